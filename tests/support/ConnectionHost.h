#pragma once
// What the engine does for the connection scene, headless: loading
// "ConnectionScene" starts a new connection controller (with the scene's
// agreement manager), each frame updates the controller, the agreement and the
// session's step routines, and the logo-shown event is raised when a test says.
// The other scenes asked for are recorded; the loaded scene's name follows them.

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "core/FrameTime.h"
#include "core/LoadedScene.h"
#include "core/SceneLoading.h"
#include "protocol/session/ConnectionLogic.h"
#include "protocol/session/EULAManager.h"
#include "protocol/session/ServerRequest.h"

namespace korv::test {

class ConnectionHost : public korv::ISceneLoader {
public:
    explicit ConnectionHost(float frameSeconds = 0.1f)
        : frameTime_(frameSeconds), scopedFrames_(frameTime_), scopedScene_(loadedScene), scopedLoader_(this) {}
    ~ConnectionHost() override { KorvaneServer::EULAManager::SetInstance(nullptr); }

    void LoadScene(const std::string& sceneName) override {
        loadedScenes.push_back(sceneName);
        loadedScene.name = sceneName;
    }
    void LoadLevel(const std::string& sceneName) override {
        loadedLevels.push_back(sceneName);
        loadedScene.name = sceneName;
        if (sceneName == KorvaneServer::ConnectionLogic::SCENE_NAME) StartConnectionScene();
    }
    // The scene's objects are made anew, the controller created and started.
    void StartConnectionScene() {
        loadedScene.name = KorvaneServer::ConnectionLogic::SCENE_NAME;
        eulaViews.push_back(std::make_unique<KorvaneServer::RecordingEulaView>());
        eulas.push_back(std::make_unique<KorvaneServer::EULAManager>(*eulaViews.back()));
        KorvaneServer::EULAManager::SetInstance(eulas.back().get());
        controllers.push_back(std::make_unique<KorvaneServer::ConnectionLogic>(scene, services));
        controllers.back()->Start();
    }
    // The logo has played.
    void ShowLogo() { controllers.back()->OnLogoShown(); }

    void Frame() {
        const float dt = frameTime_.NextFrameSeconds();
        for (auto& controller : controllers) controller->Update(dt);
        if (!eulas.empty()) eulas.back()->Update(dt);
        KorvaneServer::ServerRequest::UpdateRoutines(dt);
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) Frame();
    }
    // Steps frames (with a short real pause for the network thread) until the
    // condition holds; false after the real-time limit.
    bool FramesUntil(const std::function<bool()>& condition, std::chrono::milliseconds limit = std::chrono::seconds(10)) {
        const auto end = std::chrono::steady_clock::now() + limit;
        while (!condition()) {
            if (std::chrono::steady_clock::now() > end) return false;
            Frame();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return true;
    }
    KorvaneServer::ConnectionLogic& Controller() { return *controllers.back(); }
    KorvaneServer::RecordingEulaView& EulaView() { return *eulaViews.back(); }

    FixedLoadedScene loadedScene{""};
    KorvaneServer::RecordingConnectionSceneView scene;
    KorvaneServer::RecordingConnectionServices services;
    std::vector<std::unique_ptr<KorvaneServer::RecordingEulaView>> eulaViews;
    std::vector<std::unique_ptr<KorvaneServer::EULAManager>> eulas;
    std::vector<std::unique_ptr<KorvaneServer::ConnectionLogic>> controllers;
    std::vector<std::string> loadedScenes;
    std::vector<std::string> loadedLevels;

private:
    FixedFrameTimeSource frameTime_;
    ScopedFrameTimeSource scopedFrames_;
    ScopedLoadedScene scopedScene_;
    korv::ScopedSceneLoader scopedLoader_;
};

}  // namespace korv::test
