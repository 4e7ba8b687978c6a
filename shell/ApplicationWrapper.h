#pragma once
// The client's static scene helper: the build's scene lists, scene loads, and
// the screen and memory questions of the UI. ShellCoreServices makes core's
// scene-loading service and loaded-scene name answer through it.

#include <array>
#include <string>
#include <vector>

#include "core/LoadedScene.h"
#include "core/SceneLoading.h"
#include "engine/SceneManager.h"
#include "engine/maths/Vector.h"
#include "rules/board/GameLogic.h"
#include "shell/SceneSingleton.h"

class ApplicationWrapper {
public:
    // The scenes of the build itself, in build order.
    static const std::vector<std::string>& inBuildScenes();
    // The scene of the build that starts the offline build (the agreement, the logos, then
    // the lobby or the tutorial): BundlesLoader's.
    static const std::string& inBuildOfflineFirstScene();
    // Every scene of the game (read by no run-time code).
    static const std::vector<std::string>& Scenes();

    // System memory above 1023 MB.
    static bool IsDeviceHDCompatible();
    // System memory above 1536 MB.
    static bool IsDeviceHDDefault();
    // A diagonal of at most 6.5 inches, or an aspect above 2.16.
    static bool IsSmallScreen();
    // An aspect (width / height) above 2.16.
    static bool IsIphoneX();
    // An aspect below 1.6.
    static bool IsNarrowScreen();
    static korv::engine::Vector3 SmallScreenScale() { return {1.2f, 1.2f, 1.2f}; }

    static void LoadConnectionScene() { LoadLevel("ConnectionScene"); }
    // Replaces the loaded scenes with the named one (at the end of the frame).
    static void LoadLevel(const std::string& name);
    // Starts an asynchronous single load; null (logged) when no source has the
    // scene. A scene that lies in a content bundle is loaded from it by the
    // asset loader, and none comes back (the load starts a frame later).
    static korv::engine::AsyncOperation* LoadLevelAsync(const std::string& sceneName);
    // The same, added to the loaded scenes.
    static korv::engine::AsyncOperation* LoadLevelAdditiveAsync(const std::string& sceneName);
    // The name of the first loaded scene ("" when none).
    static std::string loadedLevelName();

    // Anchor sides BottomLeft 0 .. Center 8: 100 pixels inward on screens wider than 2.16.
    static int GetAnchorPixelOffsetX(int side);
    // Dock sides Top 0 .. Fill 8: the same table one side later.
    static int GetDockPixelOffsetX(int side);
};

// Core's scene loader on the application wrapper: a heavy scene goes through
// the loading screen (UGUISceneLoaderLogic::LoadScene).
class ApplicationSceneLoader : public korv::ISceneLoader {
public:
    void LoadScene(const std::string& sceneName) override;
    void LoadLevel(const std::string& sceneName) override { ApplicationWrapper::LoadLevel(sceneName); }
};

class ApplicationLoadedScene : public ILoadedScene {
public:
    std::string LoadedSceneName() const override { return ApplicationWrapper::loadedLevelName(); }
};

// Installs both, and the battle controller's scene search, for its lifetime and
// puts the ones before back.
class ShellCoreServices {
public:
    ShellCoreServices()
        : sceneLoader_(&loader_),
          loadedScene_(loadedSceneProvider_),
          previousBattleSearch_(GameLogic::SetFinder(&FindInLoadedScenes<GameLogic>)) {}
    ~ShellCoreServices() { GameLogic::SetFinder(previousBattleSearch_); }
    ShellCoreServices(const ShellCoreServices&) = delete;
    ShellCoreServices& operator=(const ShellCoreServices&) = delete;

private:
    ApplicationSceneLoader loader_;
    ApplicationLoadedScene loadedSceneProvider_;
    korv::ScopedSceneLoader sceneLoader_;
    ScopedLoadedScene loadedScene_;
    GameLogic::Finder previousBattleSearch_;
};
