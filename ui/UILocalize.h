#pragma once
// Gives a text element of the canvas UI its localised text from a key: when it
// starts, each time it becomes active again and, while active, whenever the
// language changes. An empty key takes the text the element shows as its key.

#include <string>

#include "core/Event.h"
#include "engine/Component.h"

namespace KorvaneCommon::UI {

class UILocalize : public korv::engine::Behaviour {
public:
    static void RegisterType();

    const std::string& Key() const { return _key; }
    // Sets the key without localising again.
    void SetKey(const std::string& key) { _key = key; }
    void SetPlatformKey(const std::string& key) { _key = key; }
    const std::string& GetPlatformKey() const { return _key; }
    // Shows a non-empty value on the object's text element, upper-cased when set so.
    void SetValue(const std::string& value);
    // An empty key takes the element's text; a non-empty key shows its text.
    void OnLocalize();

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

    std::string _key;
    bool _isUppercase = false;
    // Kept from the scene data; not read.
    bool _isPlatformDepend = false;
    std::string _iosKey;
    bool _started = false;

private:
    korv::ListenerId _languageListener;
};

}  // namespace KorvaneCommon::UI
