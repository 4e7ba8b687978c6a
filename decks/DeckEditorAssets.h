#pragma once
// The deck editors' configurations name their templates and icons by resource
// path. A path read here that names nothing usable reads as none, and is
// logged once for the configuration that names it (a missing picture is
// logged once by the resources themselves).

#include <string>

#include "core/Dictionary.h"
#include "core/Log.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"

namespace KorvaneClient {

class DeckEditorAssets {
public:
    // owner names the configuration in the log.
    explicit DeckEditorAssets(std::string owner) : _owner(std::move(owner)) {}

    // The template at the path; null for an empty path or a missing template.
    korv::engine::GameObject* Template(const std::string& path) const;
    // The template's component of type T (kind names it in the log); null when
    // the template is missing or has none.
    template <class T>
    T* TemplateComponent(const std::string& path, const char* kind) const {
        korv::engine::GameObject* root = Template(path);
        if (!root) return nullptr;
        T* component = root->GetComponent<T>();
        if (!component) LogOnce(path, "the template '" + path + "' has no " + kind);
        return component;
    }
    // The path when it names a sprite; empty for an empty path or a missing sprite.
    static std::string Sprite(const std::string& path);

private:
    void LogOnce(const std::string& path, const std::string& what) const;

    std::string _owner;
    mutable korv::HashSet<std::string> _logged;
};

}  // namespace KorvaneClient
