#pragma once
// The loading screen's controller and the one way into a heavy scene. LoadScene
// stores the target and opens "LoadingScreen"; there the controller shows a
// random hint, waits for the asset loader and a settled frame rate, has the
// target's bundles downloaded or loaded, creates the preloaded shared objects
// that are not yet present, and then loads the target asynchronously (from its
// content bundle when it lives in one). An empty target keeps the screen up.

#include <string>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/SceneManager.h"
#include "engine/ui/Text.h"

class UGUISceneLoaderLogic : public korv::engine::Behaviour {
public:
    static constexpr const char* SCENE_NAME = "LoadingScreen";
    static constexpr const char* PVP_SCENE_NAME = "PvpLoadingScreen";

    // The target; set before the loading scene opens and kept after the load.
    static inline std::string _sceneNameToLoad;

    // Set in the scene.
    korv::engine::Ref<korv::engine::Text> _hintLabel;

    // Leaving the lobby resets the piggybank cache (when that system is on);
    // "Lobby" while the last mission is the second tutorial mission starts that
    // mission instead; otherwise the loading screen opens for the scene.
    static void LoadScene(const std::string& sceneName);
    // Stores the target and opens the PvP loading screen at once.
    static void LoadPvpScene(const std::string& sceneName);
    // Starts the asynchronous load of the target.
    void StartSceneLoading();

    void Awake() override;
    void Start() override;
    void LateUpdate() override;

    int maxHintId() const { return _maxHintId; }
    bool isLoadingStarted() const { return _isLoadingStarted; }
    bool isSceneLoadStarted() const { return _sceneLoadStarted; }

    static void RegisterType();

private:
    korv::engine::Routine StartRoutine();
    korv::engine::Routine ResourcesRoutine();
    korv::engine::Routine PreloadAssets();
    void ShowHint();

    int _maxHintId = -1;
    bool _isLoadingStarted = false;
    // The load has been started; a scene from a content bundle has no operation.
    bool _sceneLoadStarted = false;
    korv::engine::AsyncOperation* _asyncLoading = nullptr;
};
