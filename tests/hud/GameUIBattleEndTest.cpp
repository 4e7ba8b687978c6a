// The battle HUD's menu, mission panel, revive, battle end, exit, abandon and
// way back to the lobby, on the sample HUD template over a 6 x 6 local battle.
// The mission's kind comes from the session (campaign, PvP) and the mission
// script's global parameters (survival arena, skulls arena); what the HUD
// sends is read from the session's parked requests.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "account/AccountData.h"
#include "account/OperationsCalculator.h"
#include "battle/ControllerWorld.h"
#include "core/AdsService.h"
#include "core/LocalizationStore.h"
#include "core/Log.h"
#include "data/tables/MissionsDB.h"
#include "engine/Resources.h"
#include "engine/input/Screen.h"
#include "engine/render/PictureCompare.h"
#include "engine/render/SoftwareRenderer.h"
#include "engine/Transform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "hud/BigCardContainer.h"
#include "hud/CardsPanel.h"
#include "hud/ClientBackKeyScreens.h"
#include "hud/CurrentUseCardPanel.h"
#include "hud/EndGameScreenUI.h"
#include "hud/EndGameScreens.h"
#include "hud/VictoryChallengesScreenUI.h"
#include "hud/EndTurnPanel.h"
#include "hud/EquipSlot.h"
#include "hud/EquipSlotsPanel.h"
#include "hud/GhostCardController.h"
#include "hud/TargetsPanel.h"
#include "hud/WavesCounterView.h"
#include "ui/HighlightSwappers.h"
#include "ui/PopupMessager.h"
#include "hud/GameUI.h"
#include "hud/HudTypes.h"
#include "hud/PopupFxUI.h"
#include "hud/ReviveDialogUI.h"
#include "protocol/messages/BattleSession.h"
#include "rules/mission/QuestEventManager.h"
#include "shell/HardwareButtonController.h"
#include "shell/LobbyServices.h"
#include "shell/UGUISceneLoaderLogic.h"
#include "ui/MessageBox.h"
#include "ui/SettingsUI.h"
#include "ui/UITypes.h"
#include "support/SampleTexts.h"

namespace game_ui_end_test {

namespace engine = korv::engine;
using controller_test::ControllerWorld;
using KorvaneServer::ServerRequest;
using KorvaneServer::GameData::AccountData;
using KorvaneServer::GameData::MissionData;
using KorvaneServer::Operations::OperationCodes;
using namespace KorvaneCommon::UI;

// The mission kinds the tests run through; the EndBattle constructor turns each into a mission
// type, a PvP flag and a script parameter. Skulls and Challenge get the same mission type and
// differ only in the "Skulls_counter" parameter, so a new kind needs both the mapping there and a
// name in KindName.
enum class Kind { Campaign, Pvp, Arena, Skulls, Challenge };

// The result becomes part of the parameterised test names, which googletest allows to hold only
// letters, digits and underscores and wants unique within a suite. The "?" after the switch is
// reached only by a value outside the enum and would not be a valid test name.
const char* KindName(Kind kind) {
    switch (kind) {
        case Kind::Campaign: return "Campaign";
        case Kind::Pvp: return "Pvp";
        case Kind::Arena: return "Arena";
        case Kind::Skulls: return "Skulls";
        case Kind::Challenge: return "Challenge";
    }
    return "?";
}

// Gives the battle's temporary resource folder the sample content by links instead of copies. The
// linking runs in a hook of the base class's setup, so the HUD template can be loaded by the time
// EndBattle's own constructor body asks for it.
ControllerWorld::Setup WithSampleResources() {
    ControllerWorld::Setup setup;
    setup.beforeController = [](ControllerWorld& w) {
        const std::filesystem::path sample = std::filesystem::path(KORVANE_SOURCE_DIR) / "content/sample/resources";
        for (const auto& entry : std::filesystem::directory_iterator(sample)) {
            // Links go one by one for the top-level entries, not for the whole folder, so what the
            // fixture has already put into "res" stays. An existing entry wins as a whole: a
            // folder present in both places is not merged with the sample's.
            const std::filesystem::path link = std::filesystem::path(w.dir.File("res")) / entry.path().filename();
            if (!std::filesystem::exists(link)) std::filesystem::create_directory_symlink(entry.path(), link);
        }
    };
    // The loading screen on the way to the lobby (empty here).
    setup.scenes.push_back({UGUISceneLoaderLogic::SCENE_NAME, [](engine::World&) { return std::vector<engine::GameObject*>{}; }});
    return setup;
}

// Own soldier 1 against soldier 2, a battle of the kind, the sample HUD at its first frame.
struct EndBattle : ControllerWorld {
    // Order matters here: the UI types are registered and the account, mission, PvP flag and
    // script parameters are set before the HUD is instantiated, because the HUD picks its buttons
    // and panels by kind during its first frames. A test that changes one of these later sees only
    // what the HUD reads afterwards.
    explicit EndBattle(Kind kind = Kind::Campaign)
        : ControllerWorld(controller_test::LevelWith({{1, 0}, {1, 1}}), {"Unit_01", "Unit_02"}, WithSampleResources()) {
        UITypes::Register();
        HudTypes::Register();
        HardwareButtonController::Instance()->Reset();
        auto account = std::make_unique<AccountData>();
        // This balance covers a revive: with it OnReviveClick opens the offer at once, while the
        // test that sets all five amounts to zero is sent to the lobby's cash check.
        account->cash = {0, 0, 5, 0, 0};
        ServerRequest::SetAccount(std::move(account));
        auto mission = std::make_shared<MissionData>();
        mission->id = 12;
        // Skulls and Challenge both fall through to PveStories. For example, Kind::Skulls fails
        // the three comparisons and becomes a stories mission, which only the script parameter
        // added below marks as a skulls arena.
        mission->missionType = kind == Kind::Campaign ? MissionData::MissionType::PveCampaign
                               : kind == Kind::Pvp    ? MissionData::MissionType::Pvp
                               : kind == Kind::Arena  ? MissionData::MissionType::PveSurvival
                                                      : MissionData::MissionType::PveStories;
        ServerRequest::missionData = mission;
        // Called for every kind, not just PvP, because the flag is static and would otherwise
        // carry over from an earlier PvP battle into the next test.
        KorvaneServer::BattleSession::SetPVP(kind == Kind::Pvp, KorvaneServer::GameType::UNDEFINED);
        if (kind == Kind::Arena) Script().AddGlobalParameter("ArenaWave", 2);
        if (kind == Kind::Skulls) Script().AddGlobalParameter("Skulls_counter", 3);
        ServerRequest::isPlayingFromLobby = true;
        korv::AdsService::_winsAfterInterstitial = 0;
        // The scene name is static too. Without clearing it, WentToLobby could report a trip made
        // by the previous test.
        UGUISceneLoaderLogic::_sceneNameToLoad.clear();
        // Both setters return what was installed before, and the destructor puts it back. The
        // installed objects are members of this fixture, so they must not stay registered after it
        // is gone.
        previousScreens = HardwareButtonController::SetScreens(&screens);
        previousServices = LobbyServices::SetCurrent(&lobby);
        const auto* original = engine::Resources::Load<engine::GameObject>("Prefabs/UI/GameUI");
        if (!original) throw std::runtime_error("no HUD template");
        hud = world.Instantiate(original)->GetComponent<korv::client::GameUI>();
        // Lets the new HUD run its first frames, so tests start with the panels and buttons
        // already set for the kind.
        Step(2);
    }
    // The body runs before the members are destroyed and before the base class takes down its
    // world, so the global pointers leave "lobby" and "screens" while both still exist. The
    // account and the PvP flag are not touched here; the next EndBattle sets them anew.
    ~EndBattle() {
        LobbyServices::SetCurrent(previousServices);
        HardwareButtonController::SetScreens(previousScreens);
        ServerRequest::missionData = nullptr;
        ServerRequest::isPlayingFromLobby = false;
        korv::AdsService::_winsAfterInterstitial = 0;
    }
    // Advances the world in fixed steps of a sixtieth of a second, so frame counts translate
    // directly into game time: Step(30) is half a second and Step(120) two seconds.
    void Step(int frames) {
        for (int i = 0; i < frames; ++i) world.Step(1.0f / 60);
    }
    KorvaneServer::QuestEvents::QuestEventManager& Script() { return *logic->GetLevel()->GetQuestEventManager(); }
    // Null counts as not shown, and so does an active object under a hidden parent. Where a test
    // wants the object's own switch regardless of its parents, it reads activeSelf instead.
    static bool Shown(const engine::Component* c) { return c && c->gameObject()->activeInHierarchy(); }
    static bool Shown(const engine::GameObject* o) { return o && o->activeInHierarchy(); }
    // Looks at the scene name that was requested, not at a loaded scene, so it can be true
    // straight after a click, before any frame has run.
    bool WentToLobby() const { return UGUISceneLoaderLogic::_sceneNameToLoad == "Lobby"; }
    // Returns whether the back key's router handled the press, so a test can tell a press that did
    // something from one that was ignored.
    bool Press() { return HardwareButtonController::Instance()->HandleEscapeEvent(); }
    // The message box's OK button (its call-to-action button).
    void AnswerOk() { MessageBox::Instance()->OnButtonClick(MessageBox::Instance()->_callToActionButton->gameObject()); }
    // Goes through the same click handler as AnswerOk; the box tells the two answers apart by the
    // button object passed in.
    void AnswerCancel() { MessageBox::Instance()->OnButtonClick(MessageBox::Instance()->_cancelButton->gameObject()); }

    korv::client::ClientBackKeyScreens screens;
    IBackKeyScreens* previousScreens = nullptr;
    // Stands in for the lobby: "canPay" sets how a price check ends, and "cashChecks" keeps the
    // prices asked for, which lets tests prove that no check took place.
    RecordingLobbyServices lobby;
    ILobbyServices* previousServices = nullptr;
    // A plain pointer into the world. Once a step has carried out the load of the lobby, the HUD
    // is destroyed and this dangles, so a test that looks at the HUD after that must take an
    // engine::Ref before stepping.
    korv::client::GameUI* hud = nullptr;
};

// ---- the battle end by kind and result ----

enum class Screen { Victory, Defeat, AfterMission };

// One row of the battle-end table. The pop-up comes first for victories in PvP, the survival arena
// and a challenge, but not in a campaign or a skulls arena. The two Init flags are compared only
// when the victory or defeat screen is expected; rows with AfterMission carry false for both.
struct EndCase {
    Kind kind;
    bool victory;
    bool popupFirst;  // the victory pop-up plays before the screen
    Screen screen;
    bool isCampaign;  // the end screen's Init arguments
    bool isPvp;
};

class GameUIEndByKindTest : public ::testing::TestWithParam<EndCase> {};

TEST_P(GameUIEndByKindTest, TheLevelEndShowsTheScreenOfTheKindAndResult) {
    const EndCase& c = GetParam();
    EndBattle w(c.kind);
    w.hud->ShowLevelEnd(c.victory);
    EXPECT_TRUE(w.hud->GameEnded());
    EXPECT_EQ(w.hud->IsVictory(), c.victory);
    EXPECT_FALSE(w.hud->IsUnitControlsVisible());
    // The pop-up and the dialog holding it are switched together, so both are compared with the
    // same expectation.
    EXPECT_EQ(w.Shown(w.hud->PopupVictoryFx()), c.popupFirst);
    EXPECT_EQ(w.Shown(w.hud->_victoryDialog.get()), c.popupFirst);
    // Without the pop-up the end screen must be up within the ShowLevelEnd call itself, so no
    // frame is stepped in that case. With it, both possible victory screens must still be hidden
    // until it has played.
    if (c.popupFirst) {
        EXPECT_FALSE(w.Shown(w.hud->_newVictoryScreen.get()));
        EXPECT_FALSE(w.Shown(w.hud->_victoryChallengeScreen.get()));
        // 120 frames are 2 s, which leaves half a second of margin after the pop-up's end.
        w.Step(120);  // the pop-up ends after 1.5 s
    }
    EXPECT_FALSE(w.Shown(w.hud->PopupVictoryFx()));
    EXPECT_FALSE(w.Shown(w.hud->_victoryDialog.get()));
    EXPECT_FALSE(w.Shown(w.hud->_mainQuestContainer.get()));
    NewVictoryScreenUI& victory = *w.hud->_newVictoryScreen;
    DefeatScreenUI& defeat = *w.hud->_newDefeatScreen;
    VictoryChallengesScreenUI& after = *w.hud->_victoryChallengeScreen;
    EXPECT_EQ(w.Shown(&victory), c.screen == Screen::Victory);
    EXPECT_EQ(w.Shown(&defeat), c.screen == Screen::Defeat);
    EXPECT_EQ(w.Shown(&after), c.screen == Screen::AfterMission);
    // A null quest manager shows that a screen was not initialised, which is stricter than finding
    // it hidden: only the chosen screen may have been given the mission script.
    if (c.screen == Screen::AfterMission) {
        EXPECT_EQ(after.QuestManager(), &w.Script());
        EXPECT_FALSE(after.IsMainMission());
        EXPECT_EQ(victory.QuestManager(), nullptr);
        EXPECT_EQ(defeat.QuestManager(), nullptr);
    } else {
        // The cast gives both branches of the conditional a common type. The two screens are
        // sibling classes, and without it the compiler could not convert one to the other.
        EndGameScreenUI& shown = c.screen == Screen::Victory ? static_cast<EndGameScreenUI&>(victory) : defeat;
        EXPECT_EQ(shown.QuestManager(), &w.Script());
        EXPECT_EQ(shown.IsCampaign(), c.isCampaign);
        EXPECT_EQ(shown.IsPvp(), c.isPvp);
        EXPECT_EQ(after.QuestManager(), nullptr);
    }
}

// Each pair of kind and result occurs once, which keeps the generated names unique, for example
// "PvpVictory" and "PvpDefeat".
INSTANTIATE_TEST_SUITE_P(
    Cases, GameUIEndByKindTest,
    ::testing::Values(EndCase{Kind::Campaign, true, false, Screen::Victory, true, false},
                      EndCase{Kind::Campaign, false, false, Screen::Defeat, true, false},
                      EndCase{Kind::Pvp, true, true, Screen::Victory, false, true},
                      EndCase{Kind::Pvp, false, false, Screen::Defeat, false, true},
                      EndCase{Kind::Arena, true, true, Screen::Victory, true, false},
                      EndCase{Kind::Arena, false, false, Screen::Defeat, true, false},
                      EndCase{Kind::Skulls, true, false, Screen::AfterMission, false, false},
                      EndCase{Kind::Skulls, false, false, Screen::AfterMission, false, false},
                      EndCase{Kind::Challenge, true, true, Screen::AfterMission, false, false},
                      EndCase{Kind::Challenge, false, false, Screen::AfterMission, false, false}),
    [](const auto& info) { return std::string(KindName(info.param.kind)) + (info.param.victory ? "Victory" : "Defeat"); });

// The same call is made before and after the abandon, and only the second one may end the battle.
// The test plays the server's part: AbortConfirmed merely sends the request, and the later
// OnEndArenaGame stands for the answer.
TEST(GameUIEnd, AnArenaGameEndsThroughTheHudOnlyWhenAbandoned) {
    EndBattle w(Kind::Arena);
    w.hud->OnEndArenaGame();  // neither the defeat dialog nor an abandon: nothing
    EXPECT_FALSE(w.Shown(w.hud->_newDefeatScreen.get()));
    EXPECT_FALSE(w.logic->IsGameFinished());
    w.hud->AbortConfirmed();
    w.Step(2);
    EXPECT_TRUE(w.hud->WantsToSkipGame());
    EXPECT_TRUE(w.WasSent(OperationCodes::EndArenaGame));
    EXPECT_FALSE(w.WasSent(OperationCodes::AbortGame));
    EXPECT_FALSE(w.WentToLobby());  // the arena's end comes from the server
    w.hud->OnEndArenaGame();
    EXPECT_TRUE(w.logic->IsGameFinished());
    EXPECT_TRUE(w.Shown(w.hud->_newDefeatScreen.get()));
}

// ---- revive ----

TEST(GameUIEnd, AReviveThePlayerCanPayOpensTheOfferWhoseConfirmRevives) {
    // A revive takes two clicks. OnReviveClick only opens the offer when the balance suffices, and
    // OnReviveButtonClick in that offer asks for the price and sends the operation.
    EndBattle w;
    w.hud->ShowLevelEnd(false);
    w.hud->OnReviveClick();
    EXPECT_TRUE(w.Shown(w.hud->_useReviveRuneDialog.get()));
    EXPECT_TRUE(w.lobby.cashChecks.empty());
    EXPECT_FALSE(w.WasSent(OperationCodes::ReviveMainHero));

    // Its confirm button checks the price and revives.
    w.hud->OnReviveButtonClick();
    ASSERT_EQ(w.lobby.cashChecks.size(), 1u);
    // Compared with the calculator instead of a fixed number, so a change of the price table does
    // not break this test.
    EXPECT_EQ(w.lobby.cashChecks[0], KorvaneServer::GameData::OperationsCalculator::GetReviveCost());
    EXPECT_TRUE(w.WasSent(OperationCodes::ReviveMainHero));
    EXPECT_FALSE(w.Shown(w.hud->_useReviveRuneDialog.get()));
    EXPECT_FALSE(w.Shown(w.hud->_reviveButton.get()));
    // Reviving takes back the battle end: the HUD no longer counts as ended and the mission line
    // returns.
    EXPECT_FALSE(w.hud->GameEnded());
    EXPECT_TRUE(w.Shown(w.hud->_mainQuestLabel.get()));
}

// With no cash the offer is skipped and the click goes directly to the lobby's price check. A
// refused check must send nothing and leave the battle ended, so that the player can try again.
TEST(GameUIEnd, AReviveWithoutTheCashGoesThroughThePurchaseAndOnlyABoughtOneRevives) {
    EndBattle poor;
    ServerRequest::account()->cash = {0, 0, 0, 0, 0};
    poor.lobby.canPay = false;
    poor.hud->ShowLevelEnd(false);
    poor.hud->OnReviveClick();
    EXPECT_FALSE(poor.Shown(poor.hud->_useReviveRuneDialog.get()));
    EXPECT_EQ(poor.lobby.cashChecks.size(), 1u);
    EXPECT_FALSE(poor.WasSent(OperationCodes::ReviveMainHero));
    EXPECT_TRUE(poor.hud->GameEnded());
    // A bought revive goes on.
    poor.lobby.canPay = true;
    // The account still holds zeros at this point; it is the lobby service's answer, not the
    // balance, that lets this second click revive.
    poor.hud->OnReviveClick();
    EXPECT_TRUE(poor.WasSent(OperationCodes::ReviveMainHero));
    EXPECT_FALSE(poor.hud->GameEnded());
}

// Both ways into a revive are covered, the offer dialog and the price check, since the balance
// decides which of them a click would take.
TEST(GameUIEnd, NoReviveInPvp) {
    EndBattle w(Kind::Pvp);
    w.hud->OnReviveClick();
    EXPECT_FALSE(w.Shown(w.hud->_useReviveRuneDialog.get()));
    EXPECT_TRUE(w.lobby.cashChecks.empty());
}

// ---- exit, abandon and the lobby ----

TEST(GameUIEnd, ExitAfterAVictoryGoesStraightToTheLobby) {
    // After a victory there is nothing to give up, so the click neither asks nor sends an abort,
    // and the lobby is requested within the click.
    EndBattle w;
    w.hud->ShowLevelEnd(true);
    w.hud->OnExitClick();
    EXPECT_TRUE(w.WentToLobby());
    EXPECT_FALSE(w.WasSent(OperationCodes::AbortGame));
}

TEST(GameUIEnd, ExitFromACampaignDefeatScreenAbandonsRestsTheMatesAndGoesToTheLobby) {
    EndBattle w;
    AccountData& account = *ServerRequest::account();
    // The mates' records must exist before the abandon, because Mate1's rest time is written to
    // and read from them. Mate1 is also the only mate selected for the mission.
    account.matesData.resize(AccountData::MATES_COUNT);
    account.selectedMates = {AccountData::PlayerUnits::Mate1};
    w.hud->ShowLevelEnd(false);
    w.hud->_newDefeatScreen->OnExitClick();  // the screen's own button
    // Checked before the step, as the HUD no longer exists afterwards. The account reference stays
    // usable, because the account belongs to ServerRequest and not to the HUD.
    EXPECT_TRUE(w.hud->WantsToSkipGame());
    // The lobby's load ends the battle's scene, and the HUD with it.
    engine::Ref<korv::client::GameUI> hud = w.hud;
    w.Step(2);
    EXPECT_FALSE(hud);
    EXPECT_TRUE(w.WasSent(OperationCodes::AbortGame));
    EXPECT_GT(account.GetMateData(AccountData::PlayerUnits::Mate1).timeWhenRested, 0);  // resting
    EXPECT_TRUE(w.WentToLobby());
}

TEST(GameUIEnd, ExitDuringTheBattleAsksAndOnlyOkAbandons) {
    EndBattle w;
    w.hud->OnMenuClick();
    w.hud->OnExitClick();
    ASSERT_TRUE(MessageBox::IsShowing());
    // No texts are loaded in this fixture, so a label shows its localisation key, and comparing
    // with the key identifies the question asked.
    EXPECT_EQ(MessageBox::Instance()->_textLabel->text(), "dialog_text_abort_mission");
    EXPECT_FALSE(w.WasSent(OperationCodes::AbortGame));
    // The menu is held by an engine::Ref because the way to the lobby may destroy it along with
    // the HUD. The later check accepts either outcome, destroyed or merely hidden.
    engine::Ref<engine::GameObject> menu = w.hud->_menuDialog;
    w.AnswerOk();
    w.Step(2);
    EXPECT_TRUE(w.WasSent(OperationCodes::AbortGame));
    EXPECT_TRUE(!menu || !menu->activeSelf());
    EXPECT_TRUE(w.WentToLobby());
}

TEST(GameUIEnd, RestartDuringTheBattleAsksAndAfterTheEndRestartsAtOnce) {
    EndBattle w;
    w.hud->OnRestartClick();
    ASSERT_TRUE(MessageBox::IsShowing());
    EXPECT_EQ(MessageBox::Instance()->_textLabel->text(), "dialog_text_restart_mission");
    EXPECT_FALSE(w.WasSent(OperationCodes::RestartGame));
    w.AnswerCancel();
    EXPECT_FALSE(w.WasSent(OperationCodes::RestartGame));
    // Half a second for the box to close. It has to be gone first, or the check after the defeat
    // screen's restart could find this old box and mistake it for a new question.
    w.Step(30);
    ASSERT_FALSE(MessageBox::IsShowing());
    w.hud->ShowLevelEnd(false);
    w.hud->_newDefeatScreen->OnRestartClick();
    EXPECT_FALSE(MessageBox::IsShowing());
    EXPECT_TRUE(w.WasSent(OperationCodes::RestartGame));
}

// The flag is overwritten after the constructor, which sets it to true, and each pass builds a
// fresh battle so that the requests sent in the first do not count in the second.
TEST(GameUIEnd, VictoryContinueLeavesForTheLobbyWhenStartedThereAndRestartsOtherwise) {
    for (const bool fromLobby : {true, false}) {
        EndBattle w;
        ServerRequest::isPlayingFromLobby = fromLobby;
        w.hud->ShowLevelEnd(true);
        ASSERT_TRUE(w.Shown(w.hud->_newVictoryScreen.get()));
        w.hud->_newVictoryScreen->OnEndClick();  // no alternative rewards: straight on
        EXPECT_EQ(w.WentToLobby(), fromLobby);
        EXPECT_EQ(w.WasSent(OperationCodes::RestartGame), !fromLobby);
        EXPECT_FALSE(w.WasSent(OperationCodes::GetAlterReward));
    }
}

// The expected numbers are totals after two returns to the lobby. If an ad can be shown, it shows
// twice and the counter stays 0; if not, a player without payments is counted twice, giving 2; a
// paying player gets neither ads nor counting.
struct GateCase {
    const char* what;
    bool canShow;
    int32_t payments;
    int shown;
    int32_t counter;
};

class GameUIInterstitialGateTest : public ::testing::TestWithParam<GateCase> {};

TEST_P(GameUIInterstitialGateTest, TheWayToTheLobbyShowsAnInterstitialOrCountsTheReturn) {
    const GateCase& c = GetParam();
    EndBattle w;
    korv::RecordingAdsService ads;
    ads.canShow = c.canShow;
    // Declared after the battle, so the recording service is uninstalled before the battle is torn
    // down and before "ads" itself goes away.
    korv::ScopedAdsService scoped(ads);
    ServerRequest::account()->paymentsCount = c.payments;
    CapturingLogSink log;
    w.hud->ShowLevelEnd(true);
    w.hud->OnExitClick();
    // No frame runs between the two returns, so the HUD is still alive for the second call.
    w.hud->GoToLobby();  // a second return
    EXPECT_EQ(ads.shown, c.shown);
    EXPECT_EQ(korv::AdsService::_winsAfterInterstitial, c.counter);
    EXPECT_EQ(log.Contains(LogLevel::Info, "Try to show interstitial"), c.shown > 0);
    EXPECT_TRUE(w.WentToLobby());
}

INSTANTIATE_TEST_SUITE_P(Cases, GameUIInterstitialGateTest,
                         ::testing::Values(GateCase{"shown", true, 0, 2, 0}, GateCase{"counted", false, 0, 0, 2},
                                           GateCase{"paying", false, 1, 0, 0}),
                         [](const auto& info) { return std::string(info.param.what); });

// The sample HUD's toast view gets its controller at the first frame; a toast
// shows on it, and the way back to the lobby drops the shown and queued ones.
TEST(GameUIToasts, ShowOnTheHudsViewAndTheWayToTheLobbyDropsThem) {
    EndBattle w;
    KorvaneCommon::NewUI::PopupMessagerView* view = w.hud->_popupMessagerView.get();
    ASSERT_NE(view, nullptr);
    ASSERT_NE(w.hud->_popupMessagerController, nullptr);
    using KorvaneCommon::NewUI::PopupMessageType;
    // Four toasts are sent in one go, so some may have to wait while others are on screen. The sum
    // of shown and queued ones must be 4 however many the view shows at a time.
    for (int k = 0; k < 4; ++k) w.hud->ShowPopupMessage(PopupMessageType::BattlePassPointsReceived, {"5"});
    w.Step(2);
    const auto toasts = [&] { return view->CurrentOperations().size() + view->QueuedCount(); };
    EXPECT_EQ(toasts(), 4u);
    EXPECT_GT(view->transform()->childCount(), 0);
    w.hud->GoToLobby();
    // Holds without a further frame: GoToLobby empties the view itself and does not wait for the
    // toasts to run out.
    EXPECT_EQ(toasts(), 0u);
    EXPECT_TRUE(w.WentToLobby());
}

// ---- the menu and the back key ----

TEST(GameUIMenu, TheMenuOpensWithTheBackKeyClosesWithItAndItsRestartButtonStaysDisabled) {
    // Checks that opening and closing stay in step with the back key's list: after the resume
    // button has closed the menu, the next press must open it again, not be spent on a menu that
    // is already closed.
    EndBattle w;
    engine::GameObject* menu = w.hud->_menuDialog.get();
    EXPECT_FALSE(w.Shown(menu));
    EXPECT_TRUE(w.Press());  // nothing else registered: the battle menu
    EXPECT_TRUE(w.Shown(menu));
    EXPECT_TRUE(w.Press());
    EXPECT_FALSE(w.Shown(menu));
    // Resumed by its button, the next press opens it again.
    w.hud->OnMenuClick();
    w.hud->OnResumeClick();
    EXPECT_FALSE(w.Shown(menu));
    EXPECT_TRUE(w.Press());
    EXPECT_TRUE(w.Shown(menu));

    // The path has to match the object names in the template letter for letter, including their
    // spelling; otherwise the search returns null and the assertion below stops the test.
    engine::Transform* restart = menu->transform()->Find("ButtonsContainer/RestartMissonButton");
    ASSERT_NE(restart, nullptr);
    EXPECT_FALSE(restart->gameObject()->GetComponent<engine::Button>()->interactable);
    EXPECT_FLOAT_EQ(restart->gameObject()->GetComponentInChildren<engine::Text>(true)->color.a, 0.2f);
}

// The menu and the settings panel take turns: opening the settings hides the menu, and closing
// them brings it back. One frame is stepped after each change before the result is read.
TEST(GameUIMenu, SettingsInTheBattleOpenFromTheMenuAndClosingThemShowsTheMenuAgain) {
    EndBattle w;
    KorvaneCommon::UI::SettingsUI* settings = w.hud->SettingsDialog();
    ASSERT_NE(settings, nullptr);
    w.hud->OnMenuClick();
    w.hud->OnSettingsClick();
    w.Step(1);
    EXPECT_FALSE(w.Shown(w.hud->_menuDialog.get()));
    EXPECT_TRUE(w.Shown(settings));
    settings->OnCloseSettingsClick();
    w.Step(1);
    EXPECT_FALSE(w.Shown(settings));
    EXPECT_TRUE(w.Shown(w.hud->_menuDialog.get()));
    // The back key closes the menu, not the closed panel.
    EXPECT_TRUE(w.Press());
    EXPECT_FALSE(w.Shown(w.hud->_menuDialog.get()));
}

// Reads each button's own switch through activeSelf, since at the battle start the area around the
// buttons need not be visible. Restart and abandon belong to the campaign alone among these kinds,
// the reward button to the two arenas, and PvP has none of the three.
TEST(GameUIMenu, TheDefeatAreaButtonsFollowTheKind) {
    for (Kind kind : {Kind::Campaign, Kind::Pvp, Kind::Arena, Kind::Skulls}) {
        SCOPED_TRACE(KindName(kind));
        EndBattle w(kind);
        const bool pveOutsideArenas = kind == Kind::Campaign;
        EXPECT_EQ(w.hud->_abandonButton->activeSelf(), pveOutsideArenas);
        EXPECT_EQ(w.hud->_restartButton->activeSelf(), pveOutsideArenas);
        EXPECT_EQ(w.hud->_rewardButton->activeSelf(), kind == Kind::Arena || kind == Kind::Skulls);
        EXPECT_FALSE(w.hud->_reviveButton->activeSelf());  // hidden at the battle start
    }
}

// The counterpart of the campaign defeat: here leaving does not count as an abandon, so the skip
// flag stays false and no abort is sent, yet the lobby is still reached.
TEST(GameUIEnd, ExitFromASurvivalArenasDefeatScreenGoesToTheLobbyWithoutAnAbort) {
    EndBattle w(Kind::Arena);
    w.hud->ShowLevelEnd(false);
    w.hud->OnExitClick();
    EXPECT_FALSE(w.hud->WantsToSkipGame());
    w.Step(2);
    EXPECT_TRUE(w.WentToLobby());
    EXPECT_FALSE(w.WasSent(OperationCodes::AbortGame));
}

// ---- the mission panel ----

TEST(GameUIMissionPanel, QuestChangedFillsTheLineOfTheKind) {
    {
        EndBattle skulls(Kind::Skulls);
        EXPECT_TRUE(skulls.Shown(skulls.hud->_skullsPanel.get()));
        EXPECT_EQ(skulls.hud->_skullsCounter->text(), "x 3");
        EXPECT_EQ(skulls.hud->_mainQuestLabel->text(), "");
        // The panel is hidden by hand so that its return can only come from QuestChanged. The
        // count goes from 3 to 4 for the first call and stays at 4 for the second.
        skulls.hud->_skullsPanel->SetActive(false);
        skulls.Script().SetGlobalParameterByName("Skulls_counter", 4);
        skulls.hud->QuestChanged();
        EXPECT_EQ(skulls.hud->_skullsCounter->text(), "x 4");
        EXPECT_TRUE(skulls.Shown(skulls.hud->_skullsPanel.get()));  // a new count shows the panel
        skulls.hud->_skullsPanel->SetActive(false);
        skulls.hud->QuestChanged();
        EXPECT_FALSE(skulls.Shown(skulls.hud->_skullsPanel.get()));  // the same count does not
    }
    {
        EndBattle campaign(Kind::Campaign);
        EXPECT_FALSE(campaign.Shown(campaign.hud->_skullsPanel.get()));
        EXPECT_TRUE(campaign.Shown(campaign.hud->_mainQuestLabel.get()));
        // A text is planted first; otherwise an empty label could not show whether QuestChanged
        // had rewritten it or left it alone.
        campaign.hud->_mainQuestLabel->SetText("old");
        campaign.hud->QuestChanged();
        EXPECT_EQ(campaign.hud->_mainQuestLabel->text(), "");  // the fixture's script has no objective
        EXPECT_EQ(campaign.hud->QuestManager(), &campaign.Script());
    }
    {
        EndBattle arena(Kind::Arena);
        ASSERT_NE(arena.hud->WavesCounterView(), nullptr);
        EXPECT_EQ(arena.hud->WavesCounterView()->CounterText()->text(), "PVE_ARENA_WAVES_COUNTER_TEXT");  // no texts loaded
        EXPECT_TRUE(arena.Shown(arena.hud->_mainQuestLabel.get()));
    }
    {
        EndBattle pvp(Kind::Pvp);
        // Same planted text as in the campaign case: in PvP the mission line must be actively
        // cleared.
        pvp.hud->_mainQuestLabel->SetText("old");
        pvp.hud->QuestChanged();
        EXPECT_EQ(pvp.hud->_mainQuestLabel->text(), "");
    }
}

// ---- pictures ----

TEST(GameUIEndPicture, TheMenuAndTheDefeatScreen) {
    // The sample's English texts.
    korv::test::UseSampleEnglishTexts();
    EndBattle w;
    // The reference pictures depend on this size. The frames stepped after it let the HUD lay
    // itself out anew before anything is drawn.
    korv::engine::Screen::SetResolution(960, 540);
    w.Step(2);
    const std::string folder = std::string(KORVANE_SOURCE_DIR) + "/tests/fixtures/hud/pictures";
    w.hud->OnMenuClick();
    w.Step(30);
    EXPECT_TRUE(korv::engine::test::MatchesPicture(korv::engine::RenderFrame(w.world), "battle_menu", folder));
    w.hud->OnResumeClick();
    w.hud->ShowLevelEnd(false);
    w.Step(30);
    EXPECT_TRUE(korv::engine::test::MatchesPicture(korv::engine::RenderFrame(w.world), "defeat_screen", folder));
    // Leaves an empty text table behind, because other tests here expect labels to show their
    // keys.
    korv::LocalizationStore::SetCurrent("English", {});
}

TEST(GameUIEndPicture, TheCampaignVictoryWithItsCreditsAndTheAfterMissionScreen) {
    korv::test::UseSampleEnglishTexts();
    const std::string folder = std::string(KORVANE_SOURCE_DIR) + "/tests/fixtures/hud/pictures";
    {
        EndBattle w(Kind::Campaign);
        korv::engine::Screen::SetResolution(960, 540);
        KorvaneServer::QuestEvents::QuestEventManager::Reward reward;
        reward.cash = std::vector<int32_t>{120, 0, 0, 0, 0};
        // The reward goes into the script before the battle ends, as the victory screen is filled
        // from the script when it opens. The amount of 120 is part of the reference picture.
        w.Script().SetReward(reward);
        w.hud->ShowLevelEnd(true);
        w.Step(120);
        ASSERT_TRUE(w.Shown(w.hud->_newVictoryScreen.get()));
        EXPECT_TRUE(w.hud->_newVictoryScreen->IsContinueShown());
        EXPECT_TRUE(korv::engine::test::MatchesPicture(korv::engine::RenderFrame(w.world), "victory_screen", folder));
    }
    {
        EndBattle w(Kind::Challenge);
        korv::engine::Screen::SetResolution(960, 540);
        w.hud->ShowLevelEnd(true);
        // The challenge victory first plays its pop-up for 1.5 s, so of these 2 s at most half a
        // second is left for the after-mission screen to settle before the picture is taken.
        w.Step(120);
        ASSERT_TRUE(w.Shown(w.hud->_victoryChallengeScreen.get()));
        EXPECT_TRUE(korv::engine::test::MatchesPicture(korv::engine::RenderFrame(w.world), "after_mission_screen", folder));
        w.hud->_victoryChallengeScreen->OnContinueClick();
        // The state changes within the click, but the lobby is requested only once the fade has
        // finished, which the 30 frames below give it time to do.
        EXPECT_EQ(w.hud->_victoryChallengeScreen->State(), VictoryChallengesScreenState::Exit);
        w.Step(30);
        EXPECT_TRUE(w.WentToLobby()) << "the fade's end leaves the level";
    }
    korv::LocalizationStore::SetCurrent("English", {});
}

}  // namespace game_ui_end_test
