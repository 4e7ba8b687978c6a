// The canvas and background bundle downloaders on the sample bundles, and the
// whole path through korvane-testserver run as a process.

#include <gtest/gtest.h>

#include "data/serialization/ValuesMap.h"
#include "data/tables/GameParameters.h"
#include "data/tables/MissionsDB.h"
#include "shell/ApplicationWrapper.h"
#include "shell/AssetBundlesDownloader.h"
#include "engine/platform/SystemInfo.h"
#include "shell/BundleWorld.h"
#include "shell/GlobalAssetBundlesDownloader.h"
#include "shell/LobbyServices.h"
#include "shell/UGUIAssetBundlesDownloader.h"
#include "support/ToolProcess.h"

namespace {

using AssetBundles::AssetBundleManager;
using shell_test::BundleWorld;
namespace engine = korv::engine;

// Non-owning pointers to widgets that live in the fixture's world. MakeDownloader fills them, so a
// test can read what the downloader wrote. Passing the same Panel a second time points it at a new
// set of widgets.
struct Panel {
    engine::GameObject* parent;
    engine::Slider* bar;
    engine::Text* title;
    engine::Text* percent;
};

// The member w is built before the constructor body and destroyed after the destructor body, so
// both resets of the background downloader run while the world still exists. What the tests set
// process-wide is put back in the destructor, or it would leak into the next test.
class BundleDownloadersTest : public ::testing::Test {
protected:
    BundleDownloadersTest() { GlobalAssetBundlesDownloader::ResetForTests(); }
    ~BundleDownloadersTest() override {
        GlobalAssetBundlesDownloader::ResetForTests();
        GameParameters::ResetForTests();
        // MissionChecks registers a local object that is already gone when this destructor runs,
        // so the pointer has to be cleared here.
        LobbyServices::SetCurrent(nullptr);
        engine::ApplicationInfo::settings().reachability.reset();
    }
    // Without a panel the four widget fields stay unset, which is how the tests cover a downloader
    // that has nothing to draw on. The world keeps the component; callers do not delete it.
    UGUIAssetBundlesDownloader* MakeDownloader(Panel* panel = nullptr) {
        engine::GameObject* object = w.shell.world.CreateGameObject("Downloader");
        auto* downloader = object->AddComponent<UGUIAssetBundlesDownloader>();
        if (panel) {
            panel->parent = w.shell.world.CreateGameObject("Panel");
            panel->bar = panel->parent->AddComponent<engine::Slider>();
            panel->title = w.shell.world.CreateGameObject("Title")->AddComponent<engine::Text>();
            panel->percent = w.shell.world.CreateGameObject("Percent")->AddComponent<engine::Text>();
            downloader->_progressParent = panel->parent;
            downloader->_progressBarUI = panel->bar;
            downloader->_downloadBundleName = panel->title;
            downloader->_downloadProgressLabel = panel->percent;
        }
        return downloader;
    }
    // Starts the check as a coroutine on the downloader itself and steps frames until it has run
    // to its end. False means StepUntil reached its 30 second limit first.
    bool Run(UGUIAssetBundlesDownloader* downloader, const std::string& scene) {
        bool done = false;
        // The lambda captures nothing and takes the scene by value: parameters are copied into the
        // coroutine's frame, while captures would stay in the closure object, which is gone once
        // Run returns.
        auto routine = [](UGUIAssetBundlesDownloader* d, std::string s, bool* flag) -> engine::Routine {
            co_await d->CheckForSceneBundles(s);
            *flag = true;
        };
        downloader->StartCoroutine(routine(downloader, scene, &done));
        return w.StepUntil([&] { return done; });
    }
    BundleWorld w;
};

TEST_F(BundleDownloadersTest, SceneDownloadWithPanelThenAllCachedWithoutIt) {
    // With 0 the background downloader is not started (MissionChecks asserts this), so the
    // progress and request counts below belong to the canvas downloader alone.
    GameParameters::globalAssetBundlesDownloadEnabled = 0;
    AssetsLoader::SetAssetBundlesURLS({w.ServerBase(), w.ServerBase()});
    ASSERT_TRUE(w.InitLoader());
    Panel panel{};
    UGUIAssetBundlesDownloader* downloader = MakeDownloader(&panel);
    EXPECT_TRUE(downloader->NeedToDownloadBundlesForScene("Lobby"));
    // Read before the download, while the bundles still count as missing; the events further down
    // are compared with this figure.
    const float total = downloader->GetBundlesToDownloadTotalSize("Lobby");
    EXPECT_GT(total, 0);
    ASSERT_TRUE(Run(downloader, "Lobby"));
    EXPECT_FALSE(downloader->NeedToDownloadBundlesForScene("Lobby"));
    // One bundle from each list of SampleBundlesData: first load, scene, mandatory and preload
    // assets.
    for (const char* b : {"first_load", "scenes/lobby", "mandatory", "lobby_backgrounds"})
        EXPECT_TRUE(AssetBundleManager::IsAssetBundleLoaded(b)) << b;
    EXPECT_EQ(panel.bar->value(), 1);
    EXPECT_EQ(panel.percent->text(), "100.00 %");
    EXPECT_FALSE(panel.parent->activeSelf());
    // The events carry the size as a whole number with the fraction cut off: a total of 12.7 would
    // be logged as "12".
    const std::string size = std::to_string(static_cast<int32_t>(total));
    EXPECT_EQ(w.BundlesEvents(), (std::vector<std::string>{"Start Lobby " + size, "End Lobby " + size}));
    // x is where the current bundle's part of the bar starts and y is its length, so the sum is
    // where it ends: 1 after the last bundle.
    EXPECT_FLOAT_EQ(downloader->currentProgressBounds().x + downloader->currentProgressBounds().y, 1.0f);

    // A restart: everything lies in the cache, so nothing is fetched but the manifest.
    const int bundleRequests = w.Requests("scenes/lobby");
    // This also clears the build settings and bundle data that BundleWorld installed, so both must
    // be installed again before InitLoader. The persistent folder and the server's request counts
    // belong to w and carry over.
    shell_test::ResetBundleState();
    BuildSettings::Install({0, "Release"});
    BundlesData::Install(shell_test::SampleBundlesData());
    AssetsLoader::SetAssetBundlesURLS({w.ServerBase(), w.ServerBase()});
    ASSERT_TRUE(w.InitLoader());
    // The events are read from the parked server requests, which ResetBundleState does not name
    // among its resets. Skipping the first run's Start and End makes the empty list below
    // meaningful.
    w.ForgetBundlesEvents();
    UGUIAssetBundlesDownloader* again = MakeDownloader(&panel);
    EXPECT_FALSE(again->NeedToDownloadBundlesForScene("Lobby"));
    ASSERT_TRUE(Run(again, "Lobby"));
    w.Frames(1);  // the cached copies are taken into memory by the manager's next update
    EXPECT_TRUE(AssetBundleManager::IsAssetBundleLoaded("scenes/lobby"));
    EXPECT_TRUE(w.BundlesEvents().empty()) << "no panel, no analytics";
    EXPECT_EQ(w.Requests("scenes/lobby"), bundleRequests);
    // The manifest is requested once by each of the two InitLoader calls.
    EXPECT_EQ(w.Requests("StandaloneLinux64"), 2);
}

TEST_F(BundleDownloadersTest, MissingSizesCountMinusOneAndTheSpanStopsAtOne) {
    AssetsLoader::SetAssetBundlesURLS({w.ServerBase(), w.ServerBase()});
    ASSERT_TRUE(w.InitLoader());
    // Comes after InitLoader, so that this one-line table takes the place of the sizes loaded
    // there.
    AssetBundleManager::ParseBundlesInfo("first_load=100\n");
    UGUIAssetBundlesDownloader* downloader = MakeDownloader();
    // A bundle without a size entry counts as -1: 100 + 4 * (-1) = 96.
    EXPECT_EQ(downloader->GetBundlesToDownloadTotalSize("Lobby"), 96.0f) << "100 and four missing bundles";
    downloader->SetProgressBarValue(0.5f);  // no widgets: nothing to write, nothing breaks
    ASSERT_TRUE(Run(downloader, "Lobby"));
    const auto bounds = downloader->currentProgressBounds();
    // first_load alone is 100 of a total of 96, a share of about 1.04, so an uncut span would run
    // past the end of the bar.
    EXPECT_LE(bounds.x + bounds.y, 1.0f);
}

TEST_F(BundleDownloadersTest, AFailedBundleIsRetriedFromTheNextAddressThenTheDialogWaits) {
    // Address 0 is the live server and address 1 refuses connections, so while first_load is
    // served without content both tries fail.
    AssetsLoader::SetAssetBundlesURLS({w.ServerBase(), BundleWorld::DeadBase()});
    ASSERT_TRUE(w.InitLoader());
    // The good bytes come from the built folder, which Serve does not change, so they can be put
    // back later.
    const korv::Bytes good = shell_test::ReadFileBytes(w.Folder() + "/first_load");
    w.Serve("first_load", {});
    UGUIAssetBundlesDownloader* downloader = MakeDownloader();
    // Run is of no use here: it would wait for the end, while the routine is held up by the dialog
    // until the test answers it.
    bool done = false;
    auto routine = [](UGUIAssetBundlesDownloader* d, bool* flag) -> engine::Routine {
        co_await d->CheckForSceneBundles("Lobby");
        *flag = true;
    };
    downloader->StartCoroutine(routine(downloader, &done));
    ASSERT_TRUE(w.StepUntil([] { return !engine::NativeDialogs::openDialogs().empty(); }));
    EXPECT_TRUE(downloader->IsBusy());
    // One entry for the two failed tries: the error is reported when the addresses are used up,
    // not for each try.
    EXPECT_EQ(w.BundleErrors(), std::vector<std::string>{"first_load"});
    // The index went 0, 1 and back to 0, so the try after the dialog goes to the live server
    // again.
    EXPECT_EQ(AssetsLoader::currentUrl(), 0) << "the second address failed too";
    // The content must be back before the dialog is answered, because the answer sets off the next
    // try.
    w.Serve("first_load", good);
    engine::NativeDialogs::ScriptAnswer(0);
    ASSERT_TRUE(w.StepUntil([&] { return done; }));
    std::string error;
    EXPECT_NE(AssetBundleManager::GetLoadedAssetBundle("first_load", error), nullptr) << error;
}

TEST_F(BundleDownloadersTest, MissionChecks) {
    AssetsLoader::SetAssetBundlesURLS({w.ServerBase(), w.ServerBase()});
    ASSERT_TRUE(w.InitLoader());
    RecordingLobbyServices lobby;
    LobbyServices::SetCurrent(&lobby);
    KorvaneServer::GameData::MissionsDB::Instance().Clear();
    // Mission 7 is tied to the sample bundles through its scene name; the checks below ask for
    // Lobby's bundles because of it.
    KorvaneServer::GameData::MissionsDB::Instance().AddItem(ValuesMap{
        {"id", 7}, {"scene_name", std::string("Lobby")}, {"required_challenge", 0}, {"required_challenge2", 0},
        {"is_main_mission", true}, {"is_key_mission", false}, {"forced_mate_id", 0}, {"min_creeps_level", 1},
        {"max_creeps_level", 3}, {"chapter", 1}, {"no_mates", false}, {"lobby_index", 7},
        {"optional_npc_data_id", 0}, {"not_available_actions_in_lobby", std::string()}, {"mission_type", 0},
        {"energy_cost", 6}, {"kills_limit", 0}});
    ASSERT_EQ(KorvaneServer::GameData::MissionsDB::Get(7)->sceneName, "Lobby");
    UGUIAssetBundlesDownloader* downloader = MakeDownloader();
    GameParameters::globalAssetBundlesDownloadEnabled = 0;
    // The bundles are missing, so the start is refused and the player gets a message with a
    // choice; nothing is downloaded until its left button is called.
    EXPECT_FALSE(downloader->OnTryToStartMission(7));
    ASSERT_EQ(lobby.messages.size(), 1u);
    ASSERT_FALSE(w.BundlesEvents().empty());
    // rfind with position 0 is a starts-with test; the size that follows the scene name is left
    // open.
    EXPECT_EQ(w.BundlesEvents().back().rfind("Asked Lobby ", 0), 0u);
    lobby.messages[0].onLeft();
    // No frame is stepped between the button and this read, so Confirmed and Start must both be
    // logged inside the button's handler.
    const std::vector<std::string> steps = w.BundlesEvents();
    ASSERT_GE(steps.size(), 3u);
    EXPECT_EQ(steps[1].rfind("Confirmed Lobby ", 0), 0u);
    EXPECT_EQ(steps[2].rfind("Start Lobby ", 0), 0u) << "the download began at once";
    EXPECT_TRUE(downloader->IsBusy() || !downloader->NeedToDownloadBundlesForScene("Lobby"));
    EXPECT_FALSE(downloader->OnTryToStartMission(7)) << "busy";
    EXPECT_EQ(lobby.messages.back().text, "label_bundles_download_in_progress");
    ASSERT_TRUE(w.StepUntil([&] { return !downloader->IsBusy(); }));
    w.Frames(2);
    EXPECT_FALSE(GlobalAssetBundlesDownloader::Instance()->IsInitialized()) << "parameter 0";
    GameParameters::globalAssetBundlesDownloadEnabled = 1;
    GlobalAssetBundlesDownloader::Instance()->StopDownload(false, true);
    EXPECT_TRUE(downloader->OnTryToStartMission(7)) << "all downloaded";
    // With the parameter at 1 and a local network reported, a successful check also sets the
    // background downloader going; the call above asserts only the answer.
    engine::ApplicationInfo::settings().reachability = engine::NetworkReachability::ReachableViaLocalAreaNetwork;
    EXPECT_TRUE(downloader->OnTryToStartMission(7));
    EXPECT_TRUE(GlobalAssetBundlesDownloader::Instance()->IsInitialized());
    // This time the background downloader already exists and is initialised, so the check has to
    // leave it running rather than paused.
    EXPECT_TRUE(downloader->OnTryToStartMission(7));
    EXPECT_FALSE(GlobalAssetBundlesDownloader::Instance()->isPaused()) << "resumed";
    // The missions table is process-wide and the fixture's destructor does not clear it.
    KorvaneServer::GameData::MissionsDB::Instance().Clear();
}

TEST_F(BundleDownloadersTest, BackgroundQueueNeverTwiceAndPauseResume) {
    AssetsLoader::SetAssetBundlesURLS({w.ServerBase(), w.ServerBase()});
    ASSERT_TRUE(w.InitLoader());
    GlobalAssetBundlesDownloader* global = GlobalAssetBundlesDownloader::Instance();
    // Stopped first, so that the queue can be counted before anything is taken from it.
    global->StopDownload(false, true);
    global->DownloadBundles("Lobby");
    global->DownloadBundles("Lobby");
    global->DownloadBundles("");
    global->DownloadBundles("Empty");
    // Four calls leave two entries: the second Lobby is a duplicate and the empty name is ignored.
    EXPECT_EQ(global->downloadQueue().size(), 2u);
    global->Resume();
    ASSERT_TRUE(w.StepUntil([&] { return global->loadedBundles().size() == 2; }));
    EXPECT_EQ(global->loadedBundles(), (std::vector<std::string>{"Lobby", "Empty"})) << "an empty scene is done at once";
    global->DownloadBundles("Lobby");
    EXPECT_TRUE(global->downloadQueue().empty()) << "already downloaded";
    EXPECT_TRUE(AssetBundleManager::IsAssetBundleDownloaded("scenes/lobby"));
}

TEST_F(BundleDownloadersTest, BackgroundGivesASceneUpAtItsFirstFailedBundle) {
    AssetsLoader::SetAssetBundlesURLS({w.ServerBase(), w.ServerBase()});
    ASSERT_TRUE(w.InitLoader());
    // Replaces the content the world's constructor served, and must happen before the download is
    // queued.
    w.Serve("mandatory", {});
    GlobalAssetBundlesDownloader* global = GlobalAssetBundlesDownloader::Instance();
    global->DownloadBundles("Lobby");
    // StepUntil tests its condition before the first frame, so this relies on DownloadBundles
    // making Lobby the current scene at once. The log line checked below shows that the download
    // really ran and failed.
    ASSERT_TRUE(w.StepUntil([&] { return global->currentSceneDownload().empty(); }));
    EXPECT_TRUE(global->loadedBundles().empty());
    EXPECT_TRUE(w.log.Contains("GLOBAL_BUNDLE_MANAGER: Error with global bundles downloading: "));
}

TEST_F(BundleDownloadersTest, TheOlderTwinDownloadsOnItsOwnWidgets) {
    AssetsLoader::SetAssetBundlesURLS({w.ServerBase(), w.ServerBase()});
    ASSERT_TRUE(w.InitLoader());
    engine::GameObject* object = w.shell.world.CreateGameObject("Old downloader");
    auto* twin = object->AddComponent<AssetBundlesDownloader>();
    engine::GameObject* panel = w.shell.world.CreateGameObject("Old panel");
    auto* bar = panel->AddComponent<engine::UISlider>();
    auto* label = w.shell.world.CreateGameObject("Old percent")->AddComponent<engine::UILabel>();
    twin->progressParent = panel;
    twin->progressBarUI = bar;
    twin->downloadProgressLabel = label;
    bool done = false;
    auto routine = [](AssetBundlesDownloader* d, bool* flag) -> engine::Routine {
        co_await d->CheckForSceneBundles("Lobby");
        *flag = true;
    };
    twin->StartCoroutine(routine(twin, &done));
    // No frame has been stepped yet: the panel must be showing by the time StartCoroutine returns.
    EXPECT_TRUE(panel->activeSelf());
    ASSERT_TRUE(w.StepUntil([&] { return done; }));
    EXPECT_FALSE(panel->activeSelf());
    EXPECT_EQ(bar->value(), 1.0f);
    EXPECT_EQ(label->text, "100.00 %");
    EXPECT_FALSE(twin->NeedToDownloadBundlesForScene("Lobby"));
    EXPECT_FALSE(GlobalAssetBundlesDownloader::Instance()->IsInitialized()) << "no background downloader";
}

// The whole path: korvane-testserver serves the built sample bundles; the
// loader starts with a dead first address, the lobby's bundles download with
// the panel's progress, the scene loads from its bundle, and after a restart
// everything comes from the cache (only the manifest is fetched again).
TEST_F(BundleDownloadersTest, LobbyThroughTheTestServerProcess) {
    korv::test::ToolProcess server(KORVANE_TESTSERVER_TOOL,
                                   {"--bundles", KORVANE_SAMPLE_BUNDLES_ROOT, "--data", KORVANE_EXPORT_DIR});
    // The server's first line is not used here, but it has to be read to get to the second, which
    // carries the bundle address.
    ASSERT_TRUE(server.ReadLine(std::chrono::seconds(10)));
    std::optional<std::string> line = server.ReadLine(std::chrono::seconds(10));
    ASSERT_TRUE(line && line->starts_with("bundles ")) << line.value_or("(none)");
    // Skips the 8 characters of "bundles ", leaving the base address.
    const std::string base = line->substr(8);
    GameParameters::globalAssetBundlesDownloadEnabled = 0;
    // Both runs share w and its persistent folder, so the second finds in the cache what the first
    // downloaded, although the loader's own state is reset.
    for (int run = 0; run < 2; ++run) {
        SCOPED_TRACE(run);
        shell_test::ResetBundleState();
        // The sample bundles are built for this build's own type.
        BuildSettings::Install({0, KORVANE_BUILD_TYPE});
        BundlesData::Install(shell_test::SampleBundlesData());
        AssetsLoader::SetAssetBundlesURLS({BundleWorld::DeadBase(), base});
        ASSERT_TRUE(w.InitLoader());
        // The dead address at index 0 fails, so the loader must have moved on to index 1.
        EXPECT_EQ(AssetsLoader::currentUrl(), 1);
        Panel panel{};
        UGUIAssetBundlesDownloader* downloader = MakeDownloader(&panel);
        w.ForgetBundlesEvents();
        std::vector<float> shown;
        panel.bar->onValueChanged.AddListener([&](float v) { shown.push_back(v); });
        ASSERT_TRUE(Run(downloader, "Lobby"));
        if (run == 0) {
            EXPECT_EQ(w.BundlesEvents().size(), 2u);
            ASSERT_FALSE(shown.empty());
            EXPECT_EQ(shown.back(), 1.0f);
            // The bar never moves back between bundles; repeated equal values pass.
            EXPECT_TRUE(std::is_sorted(shown.begin(), shown.end()));
        } else {
            EXPECT_TRUE(w.BundlesEvents().empty()) << "all from the cache";
        }
        // The call hands back no operation to wait on, so the end of the load is seen from the
        // level's name.
        EXPECT_EQ(ApplicationWrapper::LoadLevelAsync("Lobby"), nullptr);
        ASSERT_TRUE(w.StepUntil([] { return ApplicationWrapper::loadedLevelName() == "Lobby"; }));
        // Back to the start scene: otherwise the next run's wait for "Lobby" would be met at once
        // by this run's scene.
        w.shell.world.sceneManager().LoadSceneNow("Start", engine::LoadSceneMode::Single);
    }
    EXPECT_EQ(server.Stop(), 0);
}

}  // namespace
