#pragma once
// Adds a ground scene to the current one and calls back once it has loaded;
// it also runs the local battle's update every frame.

#include <functional>
#include <string>

#include "engine/Component.h"
#include "engine/SceneManager.h"

class GroundLoader : public korv::engine::Behaviour {
public:
    std::string groundScene;

    // Starts adding groundScene (nothing when it is empty) and remembers the callback.
    void LoadGround(std::function<void()> callback);
    void Update() override;

    static void RegisterType();

private:
    bool _loading = false;
    korv::engine::AsyncOperation* _sceneLoadingOperation = nullptr;
    std::function<void()> _onSceneLoadedCallback;
};
