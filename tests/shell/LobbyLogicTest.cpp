// The lobby scene's controller over the sample bundles (read as file://
// addresses) and the sample tables: its start-up online, offline and without a
// connection, the day's tasks and the battle pass, the status text, the
// listeners, where a ready game goes, the local pump, what its end releases and
// puts back, and the bundled "Lobby" scene with its background.

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "account/AccountData.h"
#include "account/LobbyCallbacks.h"
#include "account/UtilitesAccount.h"
#include "core/Clock.h"
#include "core/Files.h"
#include "core/Log.h"
#include "core/Preferences.h"
#include "data/tables/Constants.h"
#include "data/tables/GameDataManager.h"
#include "account/SessionAccount.h"
#include "data/tables/GameParameters.h"
#include "data/tables/MissionsDB.h"
#include "engine/input/Screen.h"
#include "engine/platform/Store.h"
#include "engine/render/SoftwareRenderer.h"
#include "protocol/messages/OperationCodes.h"
#include "protocol/messages/events/GameReadyEvent.h"
#include "protocol/messages/responses/BattlePassData.h"
#include "protocol/session/ClientServices.h"
#include "protocol/session/Logger.h"
#include "protocol/session/PhotonClient.h"
#include "protocol/session/ServerRequest.h"
#include "protocol/session/SessionTestSupport.h"
#include "services/FacadeEvents.h"
#include "shell/AssetAsyncLoader.h"
#include "shell/ApplicationWrapper.h"
#include "shell/BundleWorld.h"
#include "shell/CreditsUtil.h"
#include "shell/InAppsManager.h"
#include "shell/LobbyBackgroundSamples.h"
#include "shell/LobbyControllers.h"
#include "shell/LobbyLogic.h"
#include "shell/LobbyUI.h"
#include "shell/ClientTypes.h"
#include "shell/UGUISceneLoaderLogic.h"
#include "support/FakePeer.h"
#include "support/OnlineSession.h"
#include "support/SessionHost.h"
#include "support/TempDir.h"

namespace {

namespace engine = korv::engine;
namespace fs = std::filesystem;
using KorvaneServer::ServerRequest;
using KorvaneServer::Events::GameReadyEvent;
using KorvaneServer::GameData::AccountData;
using KorvaneServer::Operations::OperationCodes;

// Days are counted in whole multiples of this many milliseconds, 24 * 3,600,000.
constexpr int64_t kDayMs = 86'400'000;
constexpr int32_t kToday = 739'000;
constexpr uint8_t kDailyTasks = static_cast<uint8_t>(OperationCodes::DailyTasks);
constexpr uint8_t kBattlePass = static_cast<uint8_t>(OperationCodes::GetCurrentBattlePassData);

// Gives each test a whole client around one lobby: sample bundles and tables, a clock stopped on
// kToday, a scripted peer, and recorders in place of the screens, controllers and purchase flow. A
// test sets the static flags and the account first, then makes a lobby and steps frames until its
// start routine is through.
class LobbyLogicTest : public ::testing::Test {
protected:
    LobbyLogicTest() {
        Reset();
        RegisterClientTypes();
        BuildSettings::Install({0, KORVANE_BUILD_TYPE});
        BundlesData::Install(shell_test::SampleBundlesData());
        const std::string bundles = std::string("file://") + KORVANE_SAMPLE_BUNDLES_ROOT;
        // The same local folder serves as both bundle addresses.
        AssetsLoader::SetAssetBundlesURLS({bundles, bundles});
        // The sample tables, once, before a test sets its parameters.
        GameDataManager::CheckDataIsLoaded();
        EXPECT_TRUE(GameDataManager::LastLoadError().empty()) << GameDataManager::LastLoadError();
        SetToday(kToday);
    }
    ~LobbyLogicTest() override {
        // Loading a scene in Single mode ends any lobby a test has left behind. This has to come
        // before Reset and before the members go, while the recorders that the lobby talks to at
        // its end are still installed.
        shell.world.sceneManager().LoadSceneNow("Start", engine::LoadSceneMode::Single);
        Reset();
        GameDataManager::Unload();
    }
    // Runs before and after each test, since the flags, the session, the store and the scene name
    // are statics that would carry over to the next test.
    static void Reset() {
        shell_test::ResetBundleState();
        ServerRequest::ResetForTests();
        InAppsManager::ResetForTests();
        engine::Store::ResetForTests();
        KorvaneServer::Logger::ResetForTests();
        GameParameters::ResetForTests();
        Constants::IS_OFFLINE_BUILD = false;
        UGUISceneLoaderLogic::_sceneNameToLoad.clear();
    }
    void SetToday(int32_t day) {
        // One hour past midnight, on the device and the server clock alike, so that both are clear
        // of the day boundary. Day 739000 gives 739000 * 86,400,000 + 3,600,000 ms.
        clock.SetUtcMillis(day * kDayMs + 3'600'000);
        korv::Clock::SetServerTimeMillis(day * kDayMs + 3'600'000);
    }
    // The facade connected, encrypted and authorised over a scripted peer.
    void GoOnline() {
        korv::test::ConnectAuthorised(peers, host);
        // Set again after connecting, so both clocks stand on kToday whatever the connection did
        // to the server time.
        SetToday(kToday);
    }
    // Installs a named account as the session's. By default the day's tasks count as received
    // today, so a start-up has nothing to ask for. Inside this fixture the name hides the global
    // SessionAccount class, which has to be written with a leading ::.
    static void SessionAccount(int32_t dailyTasksDay = kToday) {
        auto account = std::make_unique<AccountData>();
        account->id = 4321;
        account->name = "Tester";
        account->SetDailyTasksReceivedDay(dailyTasksDay);
        ServerRequest::SetAccount(std::move(account));
    }
    // Adding the component already installs the lobby as the current callbacks and session
    // controller. The start routine needs frames after that, so a test that depends on it waits
    // for isStarted.
    LobbyLogic* MakeLobby() { return shell.world.CreateGameObject("LobbyLogic")->AddComponent<LobbyLogic>(); }
    // Steps frames until the condition holds; false after 30 seconds of real time.
    bool StepUntil(const std::function<bool()>& done) {
        // The limit is in real time because loading doesn't keep pace with the stepped 1/60
        // seconds. The short sleep in the loop gives other threads a chance to run.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (std::chrono::steady_clock::now() < deadline) {
            if (done()) return true;
            shell.world.Step(1.0f / 60);
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
        // The condition may have come true in the last step before the deadline, so it is asked
        // once more.
        return done();
    }
    // A lobby whose start routine has run to its end.
    LobbyLogic* StartedLobby() {
        LobbyLogic* lobby = MakeLobby();
        EXPECT_TRUE(StepUntil([lobby] { return lobby->isStarted(); }));
        return lobby;
    }
    // Counts the requests with this code sent through the current peer, or 0 when there is none.
    // The count grows over a whole test, so tests with several cases compare it before and after.
    int Sent(uint8_t code) const {
        int count = 0;
        if (peers.Current())
            for (const auto& sent : peers.Current()->Sends()) count += sent.code == code ? 1 : 0;
        return count;
    }

    // Made first: the event log goes to the test's own persistent folder below.
    analytics_test::FacadeRecorder analytics;
    korv::test::TempDir persistent;
    // The second folder belongs to this test alone; the stored account file is looked for there.
    korv::Files::ScopedFolders folders{fs::path(KORVANE_EXPORT_DIR).parent_path().string(), persistent.Path().string()};
    korv::MemoryPreferences preferences;
    korv::ScopedPreferences scopedPreferences{preferences};
    korv::ManualClock clock;
    korv::ScopedClock scopedClock{clock};
    CapturingLogSink log;
    RecordingCreditsUtil credits;
    ScopedCreditsUtil scopedCredits{credits};
    RecordingLobbyUI ui;
    ScopedLobbyUI scopedUi{ui};
    RecordingLobbyControllers controllers;
    ScopedLobbyControllers scopedControllers{controllers};
    korv::test::FakePeerFactory peers;
    korv::test::SessionHost host;
    // Declared last and therefore destroyed first, while the clock, the recorders and the folders
    // it uses are still in place. The list holds the scenes the tests may move to.
    shell_test::ShellWorld shell{{"Start", "LoadingScreen", "PrelaunchGameScene", "mission_7"}};
};

// The battle pass depends on the daily tasks: it is asked for only when the tasks are from before
// today and, besides, no pass is known or the known one is over. A pass whose last day is kToday
// still counts as running, so the fifth case sends a tasks request but none for the pass.
TEST_F(LobbyLogicTest, TheDaysTasksAndTheBattlePassAreAskedForOnlyBeforeToday) {
    struct Case {
        const char* name;
        int32_t received;
        std::optional<int64_t> battlePassLastDay;  // none: no battle pass known
        int dailyTasks, battlePass;
    };
    const std::vector<Case> cases = {
        {"today, no battle pass", kToday, std::nullopt, 0, 0},
        {"today, battle pass over", kToday, kToday - 1, 0, 0},
        {"yesterday, no battle pass", kToday - 1, std::nullopt, 1, 1},
        {"yesterday, battle pass over", kToday - 1, kToday - 1, 1, 1},
        {"yesterday, battle pass running", kToday - 1, kToday, 1, 0},
        {"long ago, battle pass running", 0, kToday + 30, 1, 0},
    };
    GoOnline();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SessionAccount(c.received);
        ServerRequest::BattlePassData.reset();
        if (c.battlePassLastDay) {
            ServerRequest::BattlePassData.emplace();
            ServerRequest::BattlePassData->lastDay = *c.battlePassLastDay;
        }
        // The same peer serves all the cases, so its list of sent requests keeps growing and only
        // the difference belongs to this lobby.
        const int tasksBefore = Sent(kDailyTasks), passBefore = Sent(kBattlePass);
        LobbyLogic* lobby = StartedLobby();
        EXPECT_EQ(Sent(kDailyTasks) - tasksBefore, c.dailyTasks);
        EXPECT_EQ(Sent(kBattlePass) - passBefore, c.battlePass);
        EXPECT_EQ(ui.statusText, "Online");
        // Ends the lobby at once, so that the next case's frames don't step two of them.
        shell.world.DestroyImmediate(lobby->gameObject());
    }
}

// Runs the start-up with each of two switches on in turn. The order of the calls to the screens is
// compared exactly, so moving a step in the start routine shows up here.
TEST_F(LobbyLogicTest, TheStartUpSetsTheLobbyUpInOrder) {
    struct Case {
        int subscriptionOffers, logMission;
    };
    Constants::IS_OFFLINE_BUILD = true;
    SessionAccount();
    for (const Case& c : {Case{1, 0}, Case{0, 1}}) {
        SCOPED_TRACE(c.subscriptionOffers);
        GameParameters::subsoffersSystemIsActivated = c.subscriptionOffers;
        GameParameters::logMission = c.logMission;
        KorvaneServer::Logger::ResetForTests();
        // An entry from before the lobby. The start-up has to empty the log, and leave it active
        // only when logMission is set.
        KorvaneServer::Logger::Add("an earlier battle");
        // Assigning a fresh recorder empties its lists while the object stays where it is, so the
        // pointer installed by the fixture remains valid.
        ui = RecordingLobbyUI();
        controllers = RecordingLobbyControllers();
        ServerRequest::isPlayingFromLobby = false;
        LobbyLogic* lobby = MakeLobby();
        ASSERT_TRUE(StepUntil([lobby] { return lobby->isStarted(); }));
        const std::vector<std::string> expected = {"ShowLoadingScreen",   "MakeLoadingScreenCurrent", "Enable",
                                                   "InitPvpRatingDialog", "SetStatusText",            "InitSubscriptionOffers"};
        EXPECT_EQ(ui.calls, expected);
        EXPECT_EQ(ui.currentScreen, ui.loadingScreen);
        EXPECT_EQ(ui.statusText, "Offline");
        ASSERT_EQ(controllers.pvpRatingDialogs.size(), 1u);
        EXPECT_EQ(ui.pvpRatingDialogs, std::vector<IPvpRatingDialogController*>{controllers.pvpRatingDialogs[0].get()});
        EXPECT_EQ(controllers.subscriptionOffers.size(), static_cast<size_t>(c.subscriptionOffers));
        ASSERT_EQ(ui.subscriptionOffers.size(), 1u);
        EXPECT_EQ(ui.subscriptionOffers[0], lobby->SubscriptionOfferClientController());
        // The screens are told about subscription offers in both cases, with a null controller
        // when the system is off.
        EXPECT_EQ(ui.subscriptionOffers[0] != nullptr, c.subscriptionOffers != 0);
        // The purchase flow's recorder isn't replaced between the cases, so a count of 1 in the
        // second one means that the second lobby did not set the purchases up again.
        EXPECT_EQ(credits.inappsInitialized, 1) << "the purchase front started";
        EXPECT_TRUE(KorvaneServer::Logger::Get().find("an earlier battle") == std::string::npos);
        EXPECT_EQ(KorvaneServer::Logger::IsActive(), c.logMission != 0);
        EXPECT_TRUE(ServerRequest::isPlayingFromLobby);
        // The progress service's user card was filled and sent once.
        EXPECT_EQ(analytics.Calls("progress", "send").size(), 1u);
        EXPECT_TRUE(log.Contains("LastMission = " +
                                 std::to_string(UtilitesAccount::FindLastMission(*ServerRequest::account()))));
        // Keeps the count of sent user cards per case; without it the second case would find two.
        analytics.Clear();
        shell.world.DestroyImmediate(lobby->gameObject());
    }
}

TEST_F(LobbyLogicTest, SubscriptionOffersAreHandedOverHalfASecondAfterTheSetUp) {
    Constants::IS_OFFLINE_BUILD = true;
    SessionAccount();
    LobbyLogic* lobby = MakeLobby();
    // The status text is set just before the wait for the offers, which makes it the point to
    // count frames from.
    ASSERT_TRUE(StepUntil([&] { return ui.statusText == "Offline"; }));
    for (int i = 0; i < 25; ++i) shell.world.Step(1.0f / 60);  // 0.42 s
    EXPECT_TRUE(ui.subscriptionOffers.empty());
    // Brings the total to 35 frames, 0.58 s, which is past the half second.
    for (int i = 0; i < 10; ++i) shell.world.Step(1.0f / 60);
    EXPECT_EQ(ui.subscriptionOffers.size(), 1u);
    EXPECT_TRUE(lobby->isStarted());
}

// The online build leaves for the prelaunch scene right after showing its loading screen, before
// anything is set up. The offline build carries on where it is.
TEST_F(LobbyLogicTest, WithoutAConnectionTheOnlineBuildStartsOverAndTheOfflineBuildStays) {
    struct Case {
        bool offlineBuild;
        const char* scene;
    };
    for (const Case& c : {Case{false, "PrelaunchGameScene"}, Case{true, "Start"}}) {
        SCOPED_TRACE(c.scene);
        // The case before may have moved to another scene, so each one starts from "Start" again.
        shell.world.sceneManager().LoadSceneNow("Start", engine::LoadSceneMode::Single);
        Constants::IS_OFFLINE_BUILD = c.offlineBuild;
        SessionAccount();
        ui = RecordingLobbyUI();
        controllers = RecordingLobbyControllers();
        LobbyLogic* lobby = MakeLobby();
        ASSERT_TRUE(StepUntil([&] {
            // In the offline case the scene already has the expected name, so isStarted is needed
            // as well. Online, loading the new scene has ended the lobby, and the short circuit
            // keeps its pointer from being read.
            return ApplicationWrapper::loadedLevelName() == c.scene && (!c.offlineBuild || lobby->isStarted());
        }));
        if (c.offlineBuild) {
            EXPECT_EQ(ui.statusText, "Offline");
            EXPECT_EQ(controllers.pvpRatingDialogs.size(), 1u);
            // Only the offline lobby is left to end here; the other one went with its scene.
            shell.world.DestroyImmediate(lobby->gameObject());
        } else {
            EXPECT_EQ(ui.calls, std::vector<std::string>{"ShowLoadingScreen"}) << "nothing is set up";
            EXPECT_TRUE(controllers.pvpRatingDialogs.empty());
            EXPECT_FALSE(ServerRequest::isPlayingFromLobby);
        }
    }
}

// Each case empties the session's account before the lobby starts, so the one found afterwards was
// put there by the start routine. An id of 0 marks a new account and 777 the one stored
// beforehand.
TEST_F(LobbyLogicTest, ALobbyWithoutAnAccountTakesTheStoredOrANewOne) {
    struct Case {
        const char* name;
        bool offlineBuild;
        bool storedFile;
        int32_t id;  // -1: the shipped returning player's (any named account)
    };
    const std::vector<Case> cases = {
        {"online: a new account", false, false, 0},
        {"offline: the stored account", true, true, 777},
        {"offline without a stored one: the shipped one", true, false, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Constants::IS_OFFLINE_BUILD = c.offlineBuild;
        // Removes an account file left by an earlier case; otherwise the last case would find the
        // stored account instead of the shipped one.
        fs::remove(persistent.File("account"));
        if (c.storedFile) {
            auto stored = std::make_unique<AccountData>();
            stored->id = 777;
            stored->name = "Stored";
            ServerRequest::SetAccount(std::move(stored));
            // Writes the session's account to the persistent folder. The account is then dropped
            // from the session, so the lobby can get it back only from the file.
            UtilitesAccount::SaveAccount(false);
        }
        ServerRequest::SetAccount(nullptr);
        if (!c.offlineBuild) GoOnline();
        LobbyLogic* lobby = StartedLobby();
        ASSERT_NE(ServerRequest::account(), nullptr);
        if (c.id >= 0) {
            EXPECT_EQ(ServerRequest::account()->id, c.id);
        } else {
            EXPECT_NE(ServerRequest::account()->id, 0);
            EXPECT_FALSE(ServerRequest::account()->name.empty());
        }
        EXPECT_EQ(LobbyLogic::GetUserAccount(), ServerRequest::account());
        shell.world.DestroyImmediate(lobby->gameObject());
        // Drops the account and the rest of the session, so the next case doesn't begin with what
        // this one set up.
        ServerRequest::ResetForTests();
    }
}

// A mission is known from the beginning, which shows that the listener has precedence: while one
// is set, the event goes to it and no level is loaded. With the listener gone, the lobby loads the
// mission itself.
TEST_F(LobbyLogicTest, AReadyGameGoesToTheWaitingScreenElseItsMissionLoads) {
    ServerRequest::missionData = std::make_shared<KorvaneServer::GameData::MissionData>();
    ServerRequest::missionData->sceneName = "mission_7";
    LobbyLogic* lobby = MakeLobby();
    KorvaneServer::ILobbyController& controller = KorvaneServer::ClientServices::Lobby();
    ASSERT_EQ(&controller, static_cast<KorvaneServer::ILobbyController*>(lobby));
    EXPECT_TRUE(controller.Exists());

    std::vector<const GameReadyEvent*> received;
    lobby->SetGameReadyListener([&](const GameReadyEvent& e) { received.push_back(&e); });
    GameReadyEvent ready;
    controller.OnGameReady(ready);
    shell.world.Step(1.0f / 60);
    // Compares addresses, so the listener must be given the very event that came in and not a
    // copy.
    EXPECT_EQ(received, std::vector<const GameReadyEvent*>{&ready});
    EXPECT_TRUE(UGUISceneLoaderLogic::_sceneNameToLoad.empty()) << "the screen loads the level itself";
    EXPECT_EQ(ApplicationWrapper::loadedLevelName(), "Start");

    lobby->SetGameReadyListener(nullptr);  // the screen was hidden
    controller.OnGameReady(ready);
    EXPECT_EQ(received.size(), 1u);
    // The mission's name is noted during the call, but the scene loaded next is "LoadingScreen",
    // and that takes a further step.
    EXPECT_EQ(UGUISceneLoaderLogic::_sceneNameToLoad, "mission_7");
    shell.world.Step(1.0f / 60);
    EXPECT_EQ(ApplicationWrapper::loadedLevelName(), "LoadingScreen");
}

// No mission data has been set in the session, so the event has no scene to lead to. It must pass
// without an error and leave the scene as it is.
TEST_F(LobbyLogicTest, AReadyGameWithoutAMissionLoadsNothing) {
    LobbyLogic* lobby = MakeLobby();
    lobby->OnGameReady(GameReadyEvent());
    shell.world.Step(1.0f / 60);
    EXPECT_TRUE(UGUISceneLoaderLogic::_sceneNameToLoad.empty());
    EXPECT_EQ(ApplicationWrapper::loadedLevelName(), "Start");
}

TEST_F(LobbyLogicTest, CashChangesAndPurchasesReachTheListenersInOrder) {
    LobbyLogic* lobby = MakeLobby();
    ASSERT_EQ(LobbyCallbacks::Current(), static_cast<ILobbyCallbacks*>(lobby));
    lobby->FireAccountCashChanged();  // none yet: nothing happens

    std::vector<std::string> calls;
    lobby->AddCashChangeListener([&] { calls.push_back("first"); });
    // This listener adds another while the listeners are being called. The lobby has to cope with
    // its list growing during the round and keep the new entry for the next change.
    lobby->AddCashChangeListener([&] {
        calls.push_back("second");
        lobby->AddCashChangeListener([&] { calls.push_back("added"); });
    });
    AccountData account;
    account.cash = {0, 0, 0, 0, 0};
    // The account isn't the session's; its change reaches the lobby through
    // LobbyCallbacks::Current, which was checked above.
    account.AddCash({10, 0, 0, 0, 0});  // the account rules tell the lobby
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "second"})) << "one added meanwhile waits for the next change";
    calls.clear();
    lobby->FireAccountCashChanged();
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "second", "added"}));

    std::vector<int32_t> packs;
    lobby->OnProductPurchased(3);  // none yet
    lobby->AddProductPurchasedListener([&](int32_t pack) { packs.push_back(pack); });
    lobby->AddProductPurchasedListener([&](int32_t pack) { packs.push_back(pack * 10); });
    lobby->OnProductPurchased(4);
    EXPECT_EQ(packs, (std::vector<int32_t>{4, 40}));
}

// The names are passed on from the screens at the moment of the call. Nothing is kept in the
// lobby, so changing the recorder's fields shows at once.
TEST_F(LobbyLogicTest, TheSessionSeesTheLobbyScreensThroughIt) {
    LobbyLogic* lobby = MakeLobby();
    ui.currentScreen = "_MainLobbyScreen";
    ui.pvpSearchScreen = "_PvpSearchScreen";
    EXPECT_EQ(lobby->CurrentScreenName(), "_MainLobbyScreen");
    EXPECT_EQ(lobby->PvpSearchScreenName(), "_PvpSearchScreen");
    lobby->SetCurrentlyRequestedGameType(KorvaneServer::GameType::PVP_DUEL);
    EXPECT_EQ(ui.requestedGameType, KorvaneServer::GameType::PVP_DUEL);
    // No screens at all: the lobby is not on a PvP search screen it does not have.
    ui.currentScreen.clear();
    ui.pvpSearchScreen.clear();
    EXPECT_NE(lobby->CurrentScreenName(), lobby->PvpSearchScreenName());
}

TEST_F(LobbyLogicTest, ItsEndDisposesThePresentControllersAndPutsBackTheLobbyBefore) {
    struct Case {
        int newSettingsMenu;
        bool deckEditors;
    };
    // Installed before any lobby is made, so these are what each lobby finds when it wakes and has
    // to put back at its end.
    RecordingLobbyCallbacks outsideCallbacks;
    ScopedLobbyCallbacks scopedCallbacks{outsideCallbacks};
    KorvaneServer::RecordingLobbyController outsideController;
    KorvaneServer::ScopedLobbyController scopedController{outsideController};
    Constants::IS_OFFLINE_BUILD = true;
    SessionAccount();
    for (const Case& c : {Case{1, true}, Case{0, false}}) {
        SCOPED_TRACE(c.newSettingsMenu);
        GameParameters::newSettingsMenuIsActivated = c.newSettingsMenu;
        controllers = RecordingLobbyControllers();
        LobbyLogic* lobby = MakeLobby();
        // The settings controller exists as soon as the component is added, before any frame. The
        // PvP rating dialog comes later, from the start routine.
        EXPECT_EQ(controllers.settingsDialogs.size(), static_cast<size_t>(c.newSettingsMenu)) << "made when created";
        EXPECT_EQ(LobbyCallbacks::Current(), static_cast<ILobbyCallbacks*>(lobby));
        ASSERT_TRUE(StepUntil([lobby] { return lobby->isStarted(); }));
        // With deck editors set in one case and left out in the other, the end of the lobby has to
        // work for controllers that are missing too.
        if (c.deckEditors) {
            lobby->SetMatesDeckEditorController(controllers.CreateMatesDeckEditorController());
            lobby->SetArmorsDeckEditorController(controllers.CreateArmorsDeckEditorController());
        }
        EXPECT_TRUE(LobbyLogic::IsExists());
        // Destroy takes effect at the end of a frame, hence the step before the checks.
        // DestroyImmediate, used elsewhere, needs none.
        shell.world.Destroy(lobby->gameObject());
        shell.world.Step(1.0f / 60);
        EXPECT_FALSE(LobbyLogic::IsExists());
        ASSERT_EQ(controllers.pvpRatingDialogs.size(), 1u);
        EXPECT_EQ(controllers.pvpRatingDialogs[0]->disposals, 1);
        for (const auto& settings : controllers.settingsDialogs) EXPECT_EQ(settings->disposals, 1);
        for (const auto& editor : controllers.matesDeckEditors) EXPECT_EQ(editor->disposals, 1);
        for (const auto& editor : controllers.armorsDeckEditors) EXPECT_EQ(editor->disposals, 1);
        EXPECT_EQ(controllers.matesDeckEditors.size(), c.deckEditors ? 1u : 0u);
        EXPECT_EQ(LobbyCallbacks::Current(), &outsideCallbacks);
        EXPECT_EQ(&KorvaneServer::ClientServices::Lobby(), &outsideController);
    }
    AccountData account;
    account.cash = {0, 0, 0, 0, 0};
    account.AddCash({1, 0, 0, 0, 0});
    EXPECT_EQ(outsideCallbacks.cashChangedCalls, 1) << "cash changes go where they went before the lobby";
}

// The second lobby wakes while the first is still installed. The first one's end must then leave
// the installed pointers alone, since they are no longer its own. When the second ends, the
// outside recorder has to come back and not the first lobby, which no longer exists.
TEST_F(LobbyLogicTest, ALobbyEndingAfterTheNextOneWokeLeavesTheNextInstalled) {
    RecordingLobbyCallbacks outside;
    ScopedLobbyCallbacks scoped{outside};
    LobbyLogic* first = MakeLobby();
    LobbyLogic* second = MakeLobby();
    shell.world.DestroyImmediate(first->gameObject());
    EXPECT_EQ(LobbyCallbacks::Current(), static_cast<ILobbyCallbacks*>(second));
    EXPECT_EQ(&KorvaneServer::ClientServices::Lobby(), static_cast<KorvaneServer::ILobbyController*>(second));
    shell.world.DestroyImmediate(second->gameObject());
    EXPECT_EQ(LobbyCallbacks::Current(), &outside);
}

// An offline request is parked in DelayedRequests. Ten frames without a lobby leave it there; once
// a lobby exists, its frames answer the request, and the listener gets one response with the code
// of the request.
TEST_F(LobbyLogicTest, EveryFrameRunsTheLocalRequests) {
    Constants::IS_OFFLINE_BUILD = true;
    SessionAccount();
    korv::test::RecordingPhotonListener scene;
    ServerRequest::SetPhotonListener(&scene);
    ServerRequest::GetDailyTasks(nullptr);
    ASSERT_EQ(ServerRequest::DelayedRequests().size(), 1u);
    for (int i = 0; i < 10; ++i) shell.world.Step(1.0f / 60);
    EXPECT_EQ(ServerRequest::DelayedRequests().size(), 1u) << "nothing answers it without a lobby";
    MakeLobby();
    ASSERT_TRUE(StepUntil([] { return ServerRequest::DelayedRequests().empty(); }));
    ASSERT_EQ(scene.responses.size(), 1u) << "the parked request was answered";
    EXPECT_EQ(scene.responses[0]->code(), OperationCodes::DailyTasks);
    // The listener is a local, so the pointer to it is cleared before the test returns.
    ServerRequest::SetPhotonListener(nullptr);
}

// The bundled scene: the controller comes up with it, and its background is
// placed from its own bundle under the lobby canvas, where it is drawn.
TEST_F(LobbyLogicTest, TheBundledLobbyComesUpWithItsBackground) {
    Constants::IS_OFFLINE_BUILD = true;
    SessionAccount();
    // Past the early phase: the lobby opens on its main screen, not on the campaign map.
    ::SessionAccount::Get()->completedChallengesData.push_back({GameParameters::missionLockChallenge, {}, 0});
    // The lobby's screen is laid out for 1280x720 (its frame and news box leave the samples' points free there).
    engine::Screen::SetResolution(1280, 720);
    // The scene comes from a bundle, so the loader has to be initialised before the level is asked
    // for.
    AssetsLoader::Instance()->StartCoroutine(AssetsLoader::Instance()->Init());
    ASSERT_TRUE(StepUntil([] { return AssetsLoader::IsInited(); }));
    // No handle comes back here, so the test waits by watching the name of the loaded level.
    EXPECT_EQ(ApplicationWrapper::LoadLevelAsync(LobbyLogic::SCENE_NAME), nullptr);
    ASSERT_TRUE(StepUntil([] { return ApplicationWrapper::loadedLevelName() == LobbyLogic::SCENE_NAME; }));
    // Just loaded, before its background arrives: the camera's colour everywhere.
    const engine::Color32 bare = engine::RenderFrame(shell.world).GetPixel(640, 680);
    EXPECT_EQ(bare.r, 0x10);
    EXPECT_EQ(bare.b, 0x18);
    ASSERT_TRUE(LobbyLogic::IsExists());
    LobbyLogic* lobby = LobbyLogic::Instance();
    EXPECT_EQ(&KorvaneServer::ClientServices::Lobby(), static_cast<KorvaneServer::ILobbyController*>(lobby));
    ASSERT_TRUE(StepUntil([lobby] { return lobby->isStarted(); }));

    engine::GameObject* holder = nullptr;
    shell.world.ForEachSceneObject([&](engine::GameObject& o) {
        if (o.name() == "Background") holder = &o;
        // Returning false ends the walk over the scene, so it stops at the first object with the
        // name. The search for the fade below works the same way.
        return holder == nullptr;
    });
    ASSERT_NE(holder, nullptr);
    auto* loader = holder->GetComponent<AssetAsyncLoader>();
    ASSERT_NE(loader, nullptr);
    // The background loads separately from the scene and arrives some frames later, so a started
    // lobby alone doesn't mean that it is there.
    ASSERT_TRUE(StepUntil([loader] { return loader->asset() != nullptr; }));
    EXPECT_EQ(loader->asset()->name(), "LobbyBackground(Clone)");
    EXPECT_EQ(loader->asset()->transform()->parent(), holder->transform());
    // The lobby switches to its main screen behind its fade: the background shows once the fade is gone.
    engine::GameObject* fade = nullptr;
    shell.world.ForEachSceneObject([&](engine::GameObject& o) {
        if (o.name() == "BackgroundFade") fade = &o;
        return fade == nullptr;
    });
    ASSERT_NE(fade, nullptr);
    ASSERT_TRUE(StepUntil([fade] { return !fade->activeSelf(); }));
    // One more frame after the fade has been switched off, before the picture is taken.
    shell.world.Step(1.0f / 60);

    const engine::PixelFrame& frame = engine::RenderFrame(shell.world);
    ASSERT_EQ(frame.width, 1280);
    shell_test::ExpectLobbyBackground(frame);
    engine::Screen::SetResolution(1280, 720);
}

}  // namespace
