#pragma once
// A client world with the sample content bundles built into a fresh folder
// (bundles/1.4.44/RELEASE under it), served by a loopback HTTP server and
// readable as file:// addresses; fresh persistent folder and preferences;
// the bundle manager, asset loader and bundle data reset before and after.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>

#include "core/Files.h"
#include "core/Log.h"
#include "core/Preferences.h"
#include "engine/platform/NativeDialogs.h"
#include "services/FacadeEvents.h"
#include "shell/AssetBundleManager.h"
#include "shell/AssetsLoader.h"
#include "shell/BundlesData.h"
#include "shell/ConnectionManager.h"
#include "shell/ClientTypes.h"
#include "shell/ShellWorld.h"
#include "support/LoopbackServer.h"
#include "support/TempDir.h"
#include "tools/bundle/BundleTool.h"

namespace shell_test {

inline constexpr const char* kBundlesPath = "/res/games/korvane/bundles";
inline constexpr const char* kRelease = "/1.4.44/RELEASE";

inline void ResetBundleState() {
    AssetBundles::AssetBundleManager::ResetForTests();
    AssetsLoader::ResetForTests();
    BundlesData::ResetForTests();
    BuildSettings::ResetForTests();
    ConnectionManager::ResetForTests();
    korv::engine::NativeDialogs::ResetForTests();
}

inline korv::Bytes ReadFileBytes(const std::string& path) {
    korv::FileInputStream input(path);
    return input.ReadToEnd();
}

inline BundlesData SampleBundlesData() {
    BundlesData data;
    data.sceneBundles = {BundleInfo("scenes/lobby", {"Lobby"})};
    data.firstLoadBundles = {"first_load"};
    data.mandatoryBundles = {"mandatory"};
    data.preloadAssets = {BundleInfo("lobby_backgrounds", {"LobbyBackground"})};
    return data;
}

struct BundleWorld {
    // Made first: the event log goes to the world's own persistent folder below.
    analytics_test::FacadeRecorder analytics;
    korv::test::TempDir dir;
    korv::Files::ScopedFolders folders{dir.File("res"), dir.File("data")};
    // The lobby's scene names templates of the shipped resources (the folders put the fallbacks back).
    bool shippedResources = [] {
        korv::Files::SetResourceFallbacks({std::string(KORVANE_SOURCE_DIR) + "/content/sample/resources"});
        return true;
    }();
    korv::MemoryPreferences preferences;
    korv::Preferences* previousPreferences = korv::Preferences::SetCurrent(&preferences);
    CapturingLogSink log;
    ShellWorld shell{{"Start"}};
    korv::test::LoopbackServer server;

    BundleWorld() {
        ResetBundleState();
        // The bundled scenes place the client's components.
        RegisterClientTypes();
        korv::bundletool::BuildPlan(std::string(KORVANE_SOURCE_DIR) + "/content/sample/bundles/plan.json",
                                    Folder(), "StandaloneLinux64", korv::bundletool::SizeTable{"info", "AssetBundlesFileSize"});
        for (const auto& entry : std::filesystem::recursive_directory_iterator(Folder()))
            if (entry.is_regular_file()) {
                const std::string name = std::filesystem::relative(entry.path(), Folder()).string();
                if (name.find(".tmp") == std::string::npos) Serve(name, ReadFileBytes(entry.path().string()));
            }
        BuildSettings settings;
        settings.BuildType = "Release";
        BuildSettings::Install(settings);
        BundlesData::Install(SampleBundlesData());
    }
    ~BundleWorld() {
        ResetBundleState();
        korv::Preferences::SetCurrent(previousPreferences);
    }
    std::string Folder() const { return dir.File("out") + kRelease; }
    void Serve(const std::string& bundle, korv::Bytes bytes) {
        server.Serve(std::string(kBundlesPath) + kRelease + "/" + bundle, std::move(bytes));
    }
    int Requests(const std::string& bundle) const {
        return server.RequestCount(std::string(kBundlesPath) + kRelease + "/" + bundle);
    }
    std::string ServerBase() const { return server.Url(kBundlesPath); }
    std::string FileBase() const { return "file://" + dir.File("out"); }
    static std::string DeadBase() { return std::string("http://127.0.0.1:1") + kBundlesPath; }
    // The manager's base address for the served folder.
    std::string ServedRelease() const { return ServerBase() + kRelease; }

    // Steps frames (sleeping a little for the network) until done or 30 seconds
    // passed (a deadline in time, not frames: sanitizer builds step slowly).
    bool StepUntil(const std::function<bool()>& done) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (std::chrono::steady_clock::now() < deadline) {
            if (done()) return true;
            shell.world.Step(1.0f / 60);
            std::this_thread::sleep_for(std::chrono::microseconds(500));
        }
        return done();
    }
    // The bundle download steps logged since the last forget, "Start Lobby 2048" (event, scene, size),
    // and the bundles whose load failed, as both product-analytics wrappers heard them.
    std::vector<std::string> BundlesEvents() const {
        std::vector<std::string> steps;
        for (const auto& parked : KorvaneServer::ServerRequest::DelayedRequests()) {
            const auto* event = dynamic_cast<const KorvaneServer::Operations::LogEventRequest*>(parked.request.get());
            if (!event || event->eventName.rfind("DownloadBundles", 0) != 0) continue;
            steps.push_back(event->eventName.substr(15) + " " + event->parameters->At("Scene") + " " +
                            event->parameters->At("Size_kb"));
        }
        steps.erase(steps.begin(), steps.begin() + static_cast<long>(std::min(forgottenSteps, steps.size())));
        return steps;
    }
    void ForgetBundlesEvents() { forgottenSteps += BundlesEvents().size(); }
    std::vector<std::string> BundleErrors() const {
        std::vector<std::string> bundles;
        for (const auto& event : analytics.Calls("progress", "event"))
            if (event["name"] == "Bundle_Download_Error") bundles.push_back(event["parameters"]["bundle"]);
        std::vector<std::string> product;
        for (const auto& event : analytics.Calls("product", "event"))
            if (event["name"] == "Bundle_Download_Error") product.push_back(event["properties"]["bundle"]);
        EXPECT_EQ(product, bundles);
        return bundles;
    }
    size_t forgottenSteps = 0;

    void Frames(int count) {
        for (int i = 0; i < count; ++i) shell.world.Step(1.0f / 60);
    }
    // Starts the asset loader's initialisation and waits for its end.
    bool InitLoader() {
        AssetsLoader::Instance()->StartCoroutine(AssetsLoader::Instance()->Init());
        return StepUntil([] { return AssetsLoader::IsInited(); });
    }
};

}  // namespace shell_test
