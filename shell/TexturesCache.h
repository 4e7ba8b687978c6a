#pragma once
// The shared work of the card-picture and skill-icon caches: one entry per
// picture name, loaded once out of its bundle through the asset loader, aged
// by its latest request, and trimmed on release to the game parameter
// `cardsTexturesPoolSize`, least recently requested first.

#include <cstdint>
#include <functional>
#include <string>

#include "core/Dictionary.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/render/Texture.h"

namespace korv::engine {
class Behaviour;
}

struct TexCounterItem {
    enum class State { Loading = 0, Loaded = 1, Error = 2 };
    korv::engine::Ref<korv::engine::Texture2D> tex;
    int32_t age = 0;
    State state = State::Loading;
};

class TexturesCache {
public:
    using Callback = std::function<void(korv::engine::Texture2D*)>;
    // Bundle and object names of a requested picture name.
    struct Names {
        std::string bundle;
        std::string object;
        // What the "Clear error state for " line names.
        std::string logged;
    };

    explicit TexturesCache(std::function<Names(const std::string&)> names) : names_(std::move(names)) {}

    korv::engine::Routine Get(std::string name, Callback callback);
    void Kill(const std::string& name);
    void KillAll();

    const korv::Dictionary<std::string, TexCounterItem>& items() const { return _texCounter; }
    int32_t texturesAge() const { return _texturesAge; }

private:
    std::function<Names(const std::string&)> names_;
    korv::Dictionary<std::string, TexCounterItem> _texCounter;
    int32_t _texturesAge = 0;
};

// A picture name in lower case with every blank turned into "_".
std::string TextureBundleName(const std::string& name);
