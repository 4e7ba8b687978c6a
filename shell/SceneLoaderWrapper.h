#pragma once
// A scene that forwards at once to another scene through the loading screen.

#include <string>

#include "engine/Component.h"

class SceneLoaderWrapper : public korv::engine::Behaviour {
public:
    std::string sceneToLoad;

    // A non-empty target is loaded through the loading screen.
    void Awake() override;

    static void RegisterType();
};
