#pragma once
// A world for the sample start-up scenes as the client runs them: the build's
// scene list, the sample scenes read from the resources root of the build,
// empty stand-ins for the scenes they lead to, core's scene loading through
// the shell, a returning player's device and preferences, and the session
// reset around each test.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "account/AccountData.h"
#include "account/AnalyticsService.h"
#include "core/DeviceInfo.h"
#include "core/Files.h"
#include "core/Preferences.h"
#include "data/tables/GameDataManager.h"
#include "data/tables/GameParameters.h"
#include "engine/World.h"
#include "engine/platform/SystemInfo.h"
#include "protocol/session/ConnectionLogic.h"
#include "protocol/session/EULAManager.h"
#include "protocol/session/ServerRequest.h"
#include "shell/AndroidPermissionsManager.h"
#include "shell/ApplicationWrapper.h"
#include "shell/ConnectionLogicBehaviour.h"
#include "shell/ServerRequestBehaviour.h"
#include "shell/ClientTypes.h"
#include "shell/UGUISceneLoaderLogic.h"
#include "support/TempDir.h"

namespace shell_test {

constexpr const char* kDeviceId = "0123456789abcdef0123456789abcdef";

inline korv::engine::ProjectSettings BuildSettings() {
    korv::engine::ProjectSettings settings;
    settings.scenes = ApplicationWrapper::inBuildScenes();
    return settings;
}

class ConnectionSceneWorld : public ::testing::Test {
protected:
    ConnectionSceneWorld() {
        ResetSession();
        // The sample scenes are the client's: every type it registers.
        RegisterClientTypes();
        auto device = std::make_shared<korv::FixedDeviceInfoProvider>();
        device->facts.model = "Test rig";
        device->facts.deviceIdentifier = kDeviceId;
        korv::DeviceInfo::SetProvider(device);
        systemSettings_ = korv::engine::SystemInfo::settings();
        korv::engine::SystemInfo::settings().deviceUniqueIdentifier = kDeviceId;
        korv::engine::SystemInfo::settings().systemMemorySize = 2048;
        // A returning player: agreement accepted, tutorial passed, no sign-in service.
        preferences.SetInt("user_accepted_eula", 1);
        preferences.SetInt("tutorial_finished_", 1);
        preferences.SetInt("should_login_to_gps", 0);
        auto standIns = std::make_unique<korv::engine::MemorySceneSource>();
        for (const char* name : {"Other", "LoadingScreen", "Lobby", "LaunchGameScene"})
            standIns->AddBuilder(name, [](korv::engine::World&) { return std::vector<korv::engine::GameObject*>{}; });
        world.sceneManager().AddSource(std::move(standIns));
    }
    ~ConnectionSceneWorld() override {
        ResetSession();
        korv::engine::SystemInfo::settings() = systemSettings_;
        korv::DeviceInfo::SetProvider(nullptr);
        GameDataManager::Unload();
        GameParameters::ResetForTests();
        KorvaneServer::GameData::AccountData::ResetForTests();
    }
    static void ResetSession() {
        KorvaneServer::ServerRequest::ResetForTests();
        KorvaneServer::ConnectionLogic::ResetForTests();
        KorvaneServer::EULAManager::SetInstance(nullptr);
        ServerRequestBehaviour::ResetForTests();
        AndroidPermissionsManager::ResetForTests();
        UGUISceneLoaderLogic::_sceneNameToLoad.clear();
    }

    void Frames(int count) {
        for (int i = 0; i < count; ++i) world.Step(1.0f / 60);
    }
    // The scene, loaded now and started by one frame.
    void Load(const std::string& scene) {
        ASSERT_NE(world.sceneManager().LoadSceneNow(scene, korv::engine::LoadSceneMode::Single), nullptr) << scene;
        Frames(1);
    }
    ConnectionLogicBehaviour* Controller() { return world.FindObjectOfType<ConnectionLogicBehaviour>(); }
    korv::engine::GameObject* Find(const std::string& path) { return korv::engine::GameObject::Find(path); }

    korv::test::TempDir persistent;
    korv::Files::ScopedFolders folders{std::filesystem::path(KORVANE_EXPORT_DIR).parent_path().string(),
                                       persistent.Path().string()};
    korv::MemoryPreferences preferences;
    korv::ScopedPreferences scopedPreferences{preferences};
    RecordingAnalyticsService analytics;
    ScopedAnalyticsService scopedAnalytics{analytics};
    korv::engine::World world{BuildSettings()};
    ShellCoreServices coreServices;

private:
    korv::engine::SystemInfoSettings systemSettings_;
};

}  // namespace shell_test
