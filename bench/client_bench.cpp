// The client's host, headless and offline from the logo scene: a frame of
// the loaded lobby (its bundles read from the build's folder), a frame of
// the loading screen while its content download is in flight (a content server
// that has taken the request and not answered yet), and a frame of a loaded
// sample battle (`--mission 1`; goal: 2 ms, an eighth of a 60 Hz frame).

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <ostream>
#include <string>

#include "app/ClientHost.h"
#include "bench/ClientProcessState.h"
#include "tests/support/SilentServer.h"
#include "core/Files.h"
#include "core/HttpSettings.h"
#include "core/Preferences.h"
#include "data/tables/GameDataManager.h"
#include "protocol/session/ConnectionLogic.h"
#include "protocol/session/ServerRequest.h"
#include "shell/AssetBundleManager.h"
#include "shell/AssetsLoader.h"
#include "shell/BundlesData.h"
#include "shell/UGUISceneLoaderLogic.h"

namespace {

namespace fs = std::filesystem;

using korv::test::SilentServer;

// A fresh persistent folder whose preferences say: this build, the agreement
// accepted, the tutorial passed.
struct ReturningPlayer {
    fs::path folder = fs::temp_directory_path() / ("korvane-client-bench-" + std::to_string(getpid()));
    korv::Files::ScopedFolders folders{korv::Files::ResourcesRoot(), folder.string()};
    ReturningPlayer() {
        fs::remove_all(folder);
        fs::create_directories(folder / "prefs");
        std::ofstream(folder / "prefs/preferences.json")
            << R"({"build_version": "1.4.44", "user_accepted_eula": 1, "tutorial_finished_": 1})" << "\n";
        ResetClientProcessState();
    }
    ~ReturningPlayer() {
        ResetClientProcessState();
        fs::remove_all(folder);
    }
};

korv::app::ClientOptions OfflineOptions(const std::string& bundles, const std::string& untilScene) {
    korv::app::ClientOptions o;
    o.headless = true;
    o.offline = true;
    o.resources = KORVANE_BINARY_DIR;
    o.firstScene = "LaunchGameScene";
    o.bundles = {bundles};
    o.untilScene = untilScene;
    return o;
}

std::ostream& Quiet() {
    static std::ofstream none("/dev/null");
    return none;
}

// Steps the host until the awaited scene has had its frames after loading; false after 5000 frames.
bool FramesUntilScene(korv::app::ClientHost& host) {
    host.Start();
    for (int i = 0; i < 5000 && !host.UntilSceneDone(); ++i) host.Frame();
    return host.UntilSceneDone();
}

void BM_ClientLobbyFrame(benchmark::State& state) {
    ReturningPlayer player;
    korv::app::ClientHost host(OfflineOptions(std::string("file://") + KORVANE_BINARY_DIR + "/bundles", "Lobby"),
                               KORVANE_BINARY_DIR, Quiet());
    if (!FramesUntilScene(host)) {
        state.SkipWithError("the lobby did not load");
        return;
    }
    for (auto _ : state) host.Frame();
}
BENCHMARK(BM_ClientLobbyFrame)->Unit(benchmark::kMillisecond);

void BM_ClientLoadingScreenFrameWhileDownloading(benchmark::State& state) {
    ReturningPlayer player;
    SilentServer server;
    korv::HttpSettings::SetTimeoutSeconds(600);
    const std::string base = "http://127.0.0.1:" + std::to_string(server.port) + AssetsLoader::kBundlesPath;
    {
        korv::app::ClientHost host(OfflineOptions(base, "LoadingScreen"), KORVANE_BINARY_DIR, Quiet());
        if (!FramesUntilScene(host)) {
            state.SkipWithError("the loading screen did not load");
        } else {
            for (auto _ : state) host.Frame();
        }
    }
    korv::HttpSettings::ResetForTests();
}
BENCHMARK(BM_ClientLoadingScreenFrameWhileDownloading)->Unit(benchmark::kMillisecond);

void BM_ClientMissionFrame(benchmark::State& state) {
    ReturningPlayer player;
    korv::app::ClientOptions options =
        OfflineOptions(std::string("file://") + KORVANE_BINARY_DIR + "/bundles", "SampleChapter1_Mission1");
    options.missionId = 1;
    korv::app::ClientHost host(options, KORVANE_BINARY_DIR, Quiet());
    if (!FramesUntilScene(host)) {
        state.SkipWithError("the mission's scene did not load");
        return;
    }
    for (auto _ : state) host.Frame();
}
BENCHMARK(BM_ClientMissionFrame)->Unit(benchmark::kMillisecond);

}  // namespace
