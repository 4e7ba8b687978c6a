// A headless frame of the loading screen while its content download is in
// flight: the controller, the bundle downloader and a hint label on a canvas,
// the asset loader waiting for a content server that has taken the request
// and not answered yet.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "tests/support/SilentServer.h"
#include "core/Files.h"
#include "core/HttpSettings.h"
#include "core/LocalizationStore.h"
#include "core/Log.h"
#include "core/Preferences.h"
#include "engine/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "shell/AssetBundleManager.h"
#include "shell/AssetsLoader.h"
#include "shell/BundlesData.h"
#include "shell/UGUIAssetBundlesDownloader.h"
#include "shell/UGUISceneLoaderLogic.h"

namespace {

namespace engine = korv::engine;

// Steps a world whose loading screen waits on a local server that stays silent, so each timed step
// is a frame of waiting. The benchmark first replaces process-wide state, such as the log sink,
// preferences, HTTP timeout and bundle data, and puts it back or resets it at the end. The world
// lives in an inner block so that its objects are gone before that happens. The sink drops log
// lines, which keeps their output out of the timing.
struct NullSink : ILogSink {
    void Write(LogLevel, const std::string&) override {}
};

using korv::test::SilentServer;

void BM_LoadingScreenFrameWhileDownloading(benchmark::State& state) {
    NullSink quiet;
    ILogSink* previousSink = Log::SetSink(&quiet);
    const auto folder = std::filesystem::temp_directory_path() / "korvane-loading-bench";
    korv::Files::ScopedFolders folders((folder / "res").string(), (folder / "data").string());
    korv::MemoryPreferences preferences;
    korv::Preferences* previous = korv::Preferences::SetCurrent(&preferences);
    // Ten minutes, so that the unanswered request does not time out while frames are being
    // measured.
    korv::HttpSettings::SetTimeoutSeconds(600);
    korv::LocalizationStore::SetCurrent("English", {{"loading_hint_0", "Cover wins battles"},
                                                    {"loading_hint_1", "Mind the ooze"}});
    AssetBundles::AssetBundleManager::ResetForTests();
    AssetsLoader::ResetForTests();
    BundlesData::Install(BundlesData());
    SilentServer server;
    const std::string base = "http://127.0.0.1:" + std::to_string(server.port) + AssetsLoader::kBundlesPath;
    // Both entries lead to the same silent server, so the request stays unanswered whichever one
    // is used.
    AssetsLoader::SetAssetBundlesURLS({base, base});
    {
        engine::World world;
        engine::GameObject* canvas = world.CreateGameObject("Canvas");
        canvas->AddComponent<engine::Canvas>();
        engine::GameObject* hint = world.CreateGameObject("Hint");
        hint->transform()->SetParent(canvas->transform(), false);
        // The canvas is off while its components are added and wired, so the controller starts
        // with its scene name and hint label already set.
        canvas->SetActive(false);
        UGUISceneLoaderLogic::_sceneNameToLoad = "Lobby";
        auto* loader = canvas->AddComponent<UGUISceneLoaderLogic>();
        loader->_hintLabel = hint->AddComponent<engine::Text>();
        canvas->AddComponent<UGUIAssetBundlesDownloader>();
        canvas->SetActive(true);
        for (int i = 0; i < 10; ++i) world.Step(1.0f / 60);  // the manifest request is in flight
        for (auto _ : state) world.Step(1.0f / 60);
        // If the loader had finished, some of the timed frames would not have been waiting frames.
        if (AssetsLoader::IsInited()) state.SkipWithError("the download ended");
    }
    UGUISceneLoaderLogic::_sceneNameToLoad.clear();
    AssetsLoader::ResetForTests();
    AssetBundles::AssetBundleManager::ResetForTests();
    BundlesData::ResetForTests();
    korv::LocalizationStore::ResetForTests();
    korv::HttpSettings::ResetForTests();
    korv::Preferences::SetCurrent(previous);
    // Restored last, so that anything the resets log is still dropped, and while quiet is still
    // alive.
    Log::SetSink(previousSink);
}
BENCHMARK(BM_LoadingScreenFrameWhileDownloading);

}  // namespace
