// The skulls mode screen, fed with the server's state replies: the skull
// count and boxes, the counter rows and their animations, the try that waits
// for them, the PvP-wins and real-money purchases, the boxes' dialog and
// the season's end.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <climits>
#include <fstream>

#include <memory>
#include <string>
#include <vector>

#include "account/AccountData.h"
#include "account/AccountUtils.h"
#include "account/EventCountersService.h"
#include "account/SessionAccount.h"
#include "core/GameUtilsCore.h"
#include "core/LocalizationStore.h"
#include "core/Clock.h"
#include "core/EnumNames.h"
#include "core/Preferences.h"
#include "data/economy/InappsDB.h"
#include "data/economy/SkullsBoxesDB.h"
#include "data/tables/RewardsDB.h"
#include "data/tables/RewardType.h"
#include "data/serialization/Serializer.h"
#include "data/tables/GameParameters.h"
#include "core/Files.h"
#include "core/Log.h"
#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "engine/input/Screen.h"
#include "engine/render/PictureCompare.h"
#include "engine/render/SoftwareRenderer.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "lobby/LobbyTestWorld.h"
#include "lobby/SkullBoxDialog.h"
#include "lobby/SkullsModeScreenUI.h"
#include "protocol/messages/OperationCodes.h"
#include "protocol/messages/operations/PurchaseRatingCounterRequest.h"
#include "protocol/messages/operations/StartGameRequest.h"
#include "protocol/messages/operations/UpdateSkullsModeStateRequest.h"
#include "protocol/messages/responses/PurchaseRatingCounterResponse.h"
#include "protocol/messages/responses/UpdateSkullsModeStateResponse.h"
#include "protocol/session/ServerRequest.h"
#include "services/FacadeEvents.h"
#include "shell/ClientTypes.h"
#include "shell/LobbyServices.h"
#include "shell/ShellWorld.h"
#include "shell/SkullsSurvivalServices.h"
#include "support/FakePeer.h"
#include "support/OnlineSession.h"
#include "support/SampleLobbyScene.h"
#include "support/SessionHost.h"
#include "support/TableFiles.h"
#include "support/SampleTexts.h"
#include "ui/DialogsTestSupport.h"
#include "ui/UITimer.h"
#include "progression/RewardPreviewPanels.h"
#include "progression/RewardsScreenUI.h"

namespace korvane_skulls_screen_test {

namespace engine = korv::engine;
using KorvaneCommon::UI::RewardsScreenUI;
using KorvaneCommon::UI::SkullBoxDialog;
using KorvaneCommon::UI::SkullsBoxUI;
using KorvaneCommon::UI::SkullsModeScreenUI;
using KorvaneServer::ServerRequest;
using KorvaneServer::GameData::AccountData;
using KorvaneServer::GameData::AccountUtils;
using KorvaneServer::GameData::InappData;
using KorvaneServer::GameData::InappsDB;
using KorvaneServer::GameData::RewardItemData;
using KorvaneServer::GameData::RewardsDB;
using KorvaneServer::GameData::RewardType;
using KorvaneServer::GameData::SkullsBoxData;
using KorvaneServer::GameData::SkullsBoxesDB;
using KorvaneServer::Operations::OperationCodes;
using KorvaneServer::Operations::UpdateSkullsModeStateResponse;
using Counter = SkullsModeScreenUI::CounterType;
using State = SkullsBoxUI::SkullBoxState;
using Rating = AccountData::PlayerRating;
using Strings = std::vector<std::string>;

constexpr int32_t kToday = 739000;
constexpr int32_t kGold = 4;

engine::GameObject* Child(engine::World& w, engine::GameObject* parent, const std::string& name, bool active = true) {
    return lobby_test::Child(w, parent, name, active);
}

// A state reply: difficulty 0, no try used, enough PvP wins, the season ending in three days.
std::shared_ptr<UpdateSkullsModeStateResponse> Reply(int32_t skulls, int32_t boxesState) {
    auto reply = std::make_shared<UpdateSkullsModeStateResponse>();
    reply->skullsCount = skulls;
    reply->boxesState = boxesState;
    reply->pvpWins = GameParameters::skullsPvpWinsCountPerMatch;
    reply->lastDayOfSeason = kToday + 3;
    return reply;
}

// Four boxes of 10, 20, 30 and 40 skulls (in-app products 11 to 14, shown contents 51 to 54), the
// two store rows, an online session whose account holds 1500 gold, and the screen with its
// boxes, counter rows, effects, buttons, timer and box dialog.
struct SkullsWorld {
    korv::testing::ClearedTables cleared{&SkullsBoxesDB::Instance(), &InappsDB::Instance(), &RewardsDB::Instance()};
    korv::MemoryPreferences preferences;
    korv::ScopedPreferences scopedPreferences{preferences};
    // The device clock stands at the server's time: an hour into day kToday.
    korv::ManualClock device;
    korv::ScopedClock scopedClock{device};
    korv::test::FakePeerFactory peers;
    korv::test::SessionHost host;
    shell_test::ShellWorld shell;
    engine::World& w = shell.world;
    ui_test::RegisteredDialogs dialogs{w};
    AccountData& account = [this]() -> AccountData& {
        ServerRequest::ResetForTests();
        korv::test::ConnectAuthorised(peers, host);
        ServerRequest::SetAccount(std::make_unique<AccountData>());
        return *ServerRequest::account();
    }();
    FixedSessionAccount provider{&account};
    ScopedSessionAccount scopedAccount{provider};
    RecordingSkullsSurvivalServices services;
    ScopedSkullsSurvivalServices scopedServices{services};
    analytics_test::FacadeRecorder analytics;
    RecordingLobbyServices lobbyServices;
    RecordingEventCountersService counters;
    ScopedEventCountersService scopedCounters{counters};
    RewardsScreenUI* rewards = nullptr;
    SkullsModeScreenUI* screen = nullptr;
    SkullBoxDialog* dialog = nullptr;
    engine::GameObject* loading = nullptr;

    // The items of the skulls purchases the progress service heard, each heard by the first wrapper too.
    Strings SkullsPurchases() const {
        Strings items;
        for (const auto& event : analytics.Calls("progress", "event"))
            if (event["name"] == "Skulls_Mode_Purchase") items.push_back(event["parameters"]["item"]);
        Strings product;
        for (const auto& event : analytics.Calls("product", "event"))
            if (event["name"] == "Skulls_Mode_Purchase") product.push_back(event["properties"]["item"]);
        EXPECT_EQ(product, items);
        return items;
    }

    SkullsWorld() {
        LobbyServices::SetCurrent(&lobbyServices);
        korv::Clock::SetServerTimeMillis(static_cast<int64_t>(kToday) * 86400000 + 3600000);
        device.SetUtcMillis(korv::Clock::ServerTimeMillis());
        RegisterClientTypes();
        korv::LocalizationStore::SetCurrent(
            "English", {{"dialog_text_skulls_not_enough_wins", "Buy wins for {0}?"},
                        {"dialog_text_skulls_unlock_all_boxes", "Unlock for {0}?"},
                        {"button_cancel", "Cancel"}, {"button_ok", "OK"}, {"button_get_reward", "Get"},
                        {"skulls_bonus_value", "x{0}"}});
        // Box 3's shown contents are missing from the rewards table.
        for (int32_t i = 0; i < 3; ++i)
            RewardsDB::Instance().AddItem(korv::testing::RowOf<RewardItemData>(
                {{"id", i + 1}, {"reward_id", 51 + i}, {"type", static_cast<int32_t>(RewardType::Credits)}, {"value", 10}}));
        for (int32_t i = 0; i < 4; ++i)
            SkullsBoxesDB::Instance().AddItem(korv::testing::RowOf<SkullsBoxData>(
                {{"id", i}, {"skulls", 10 * (i + 1)}, {"inapp_id", 11 + i}, {"fake_reward_id", 51 + i}}));
        InappsDB::Instance().AddItem(korv::testing::RowOf<InappData>(
            {{"id", 21}, {"product_id", SkullsModeScreenUI::QEP_TROPHY_BOOST_X2}}));
        InappsDB::Instance().AddItem(
            korv::testing::RowOf<InappData>({{"id", 22}, {"product_id", SkullsModeScreenUI::QEP_TROPHY_4}}));
        account.cash = {0, 0, 0, 0, 1500};

        engine::GameObject* rewardsObject = w.CreateGameObject("RewardsScreen");
        rewardsObject->SetActive(false);
        rewards = rewardsObject->AddComponent<RewardsScreenUI>();
        RewardsScreenUI::SetInstance(rewards);
        Build(w, nullptr);
    }

    // The screen, under the parent or at the scene's root, with every part set.
    void Build(engine::World& w, engine::GameObject* parent) {
        engine::GameObject* root = parent ? Child(w, parent, "SkullsModeScreen", false) : w.CreateGameObject("SkullsModeScreen");
        root->SetActive(false);
        screen = root->AddComponent<SkullsModeScreenUI>();
        screen->_skullsCountLabel = Child(w, root, "Count")->AddComponent<engine::Text>();
        screen->_skullsProgress = Child(w, root, "Progress")->AddComponent<engine::Slider>();
        for (int32_t i = 0; i < 4; ++i) {
            engine::GameObject* o = Child(w, root, "Box" + std::to_string(i));
            auto* box = o->AddComponent<SkullsBoxUI>();
            for (const char* state : {"NotAvailable", "Available", "Opened"}) box->_states.emplace_back(Child(w, o, state));
            screen->_skullsBoxes.emplace_back(box);
        }
        for (const char* row : {"Difficulty", "Tries", "PvpWins", "BonusX2"})
            screen->_counterGreeds.emplace_back(Child(w, root, std::string(row) + "Row"));
        screen->_skullPrefab = Child(w, root, "SkullTemplate", false);
        screen->_skullAppearEffect = Child(w, root, "AppearTemplate", false);
        screen->_skullBreakEffect = Child(w, root, "BreakTemplate", false);
        loading = Child(w, root, "Loading", false);
        screen->_loadingScreen = loading;
        screen->_fillPvpWinsButton = Child(w, root, "FillWins", false);
        screen->_purchaseBonusX2Button = Child(w, root, "BuyX2", false);
        screen->_purchaseBoxesButtons.emplace_back(Child(w, root, "BuyBoxes", false));
        screen->_bonusX2Label = Child(w, root, "BonusLabel")->AddComponent<engine::Text>();
        engine::GameObject* timerObject = Child(w, root, "Timer");
        auto* timer = timerObject->AddComponent<KorvaneCommon::UI::UITimer>();
        timer->_label = Child(w, timerObject, "Label")->AddComponent<engine::Text>();
        screen->_seasonTimer = timer;
        engine::GameObject* dialogObject = Child(w, root, "BoxDialog", false);
        dialog = dialogObject->AddComponent<SkullBoxDialog>();
        dialog->_title = Child(w, dialogObject, "Title")->AddComponent<engine::Text>();
        dialog->_buttonOkLabel = Child(w, dialogObject, "Ok")->AddComponent<engine::Text>();
        engine::GameObject* panelObject = Child(w, dialogObject, "Rewards");
        dialog->rewardsPanel = panelObject->AddComponent<KorvaneCommon::UI::SmallRewardsPanel>();
        screen->_skullBoxDialog = dialog;
    }
    ~SkullsWorld() {
        LobbyServices::SetCurrent(nullptr);
        RewardsScreenUI::SetInstance(nullptr);
        korv::LocalizationStore::ResetForTests();
        ServerRequest::ResetForTests();
        korv::Clock::SetServerTimeMillis(0);
    }

    // The screen is shown (prepared and activated).
    void Show() { screen->gameObject()->SetActive(true); }
    void Frames(int count, float seconds) {
        for (int i = 0; i < count; ++i) w.Step(seconds);
    }
    std::vector<korv::test::FakePeer::Sent> SentOf(OperationCodes code) {
        std::vector<korv::test::FakePeer::Sent> sent;
        for (const auto& s : peers.Current()->Sends())
            if (s.code == static_cast<uint8_t>(code)) sent.push_back(s);
        return sent;
    }
    struct StateRequest {
        int32_t rewardBox = -1;
        bool startMission = false;
    };
    // The fields of the last state request sent.
    StateRequest LastStateRequest() {
        const auto sent = SentOf(OperationCodes::UpdateSkullsModeState);
        KorvaneServer::Operations::UpdateSkullsModeStateRequest request;
        if (!sent.empty()) KorvaneServer::Utils::Serializer::FromData(sent.back().table, request);
        return {request.rewardBox, request.startMission};
    }
    int ShownSkulls(Counter row) const {
        int shown = 0;
        for (const auto& skull : screen->CounterRow(row)) shown += skull->activeSelf() ? 1 : 0;
        return shown;
    }
    KorvaneCommon::UI::MessageBox& Box() { return *dialogs.box; }
    bool BoxShown() { return Box().gameObject()->activeSelf(); }
    void PressLeft() { Box().OnButtonClick(Box()._callToActionButton->gameObject()); }
    void PressRight() { Box().OnButtonClick(Box()._cancelButton->gameObject()); }
    void PressMiddle() { Box().OnButtonClick(Box()._middleButton->gameObject()); }
};

// Showing asks for the state; skulls above the last box's threshold show as that maximum on a
// full bar, fewer as their share; the box digits decide each box's state object; the account's
// skulls ratings take the reply.
TEST(SkullsModeScreenUI, TheStateReplyFillsTheAccountTheCountTheBarAndTheBoxes) {
    SkullsWorld s;
    s.Show();
    EXPECT_EQ(s.screen->ScreenType(), KorvaneCommon::SwitchableScreenTypes::NONE);
    EXPECT_EQ(s.screen->MaxSkullsCount(), 40);
    ASSERT_EQ(s.SentOf(OperationCodes::UpdateSkullsModeState).size(), 1u);
    const auto plain = s.LastStateRequest();
    EXPECT_FALSE(plain.startMission);
    EXPECT_EQ(plain.rewardBox, -1);
    EXPECT_TRUE(s.dialogs.progress->gameObject()->activeSelf());
    EXPECT_TRUE(s.rewards->IsSubscribed(s.screen));

    struct Case {
        int32_t skulls;
        std::string label;
        float bar;
    };
    for (const Case& c : std::vector<Case>{{55, "40", 1.0f}, {30, "30", 0.75f}, {0, "0", 0.0f}}) {
        SCOPED_TRACE(c.skulls);
        auto reply = Reply(c.skulls, 12);
        reply->currentLaunch = 1;
        reply->bonusX2Count = 2;
        s.screen->OnUpdateSkullsModeStateResponse(reply);
        EXPECT_FALSE(s.dialogs.progress->gameObject()->activeSelf());
        EXPECT_EQ(s.screen->_skullsCountLabel->text(), c.label);
        EXPECT_FLOAT_EQ(s.screen->_skullsProgress->value(), c.bar);
        EXPECT_EQ(AccountUtils::GetAccountRating(s.account, Rating::Skulls), c.skulls);
        EXPECT_EQ(AccountUtils::GetAccountRating(s.account, Rating::SkullsBoxesState), 12);
        EXPECT_EQ(AccountUtils::GetAccountRating(s.account, Rating::SkullsMatches), 1);
        EXPECT_EQ(AccountUtils::GetAccountRating(s.account, Rating::SkullsX2Bonus), 2);
        EXPECT_EQ(AccountUtils::GetAccountRating(s.account, Rating::SkullsSeasonLastDay), kToday + 3);
    }
    const std::vector<State> expected = {State::Opened, State::Available, State::NotAvailable, State::NotAvailable};
    for (size_t i = 0; i < 4; ++i) {
        SkullsBoxUI* box = s.screen->_skullsBoxes[i].get();
        EXPECT_EQ(box->GetState(), expected[i]) << i;
        for (size_t k = 0; k < box->_states.size(); ++k)
            EXPECT_EQ(box->_states[k]->activeSelf(), static_cast<int32_t>(k) == static_cast<int32_t>(expected[i])) << i;
    }
    EXPECT_EQ(s.screen->_bonusX2Label->text(), "x2");
    // Any other reply is ignored.
    s.screen->OnUpdateSkullsModeStateResponse(std::make_shared<KorvaneServer::Operations::PurchaseRatingCounterResponse>());
    EXPECT_EQ(AccountUtils::GetAccountRating(s.account, Rating::Skulls), 0);
}

// The rows keep the last shown counts: a first visit animates every filled skull (the appear
// effect placed on it), the next reply animates only the change (a lost try breaks one skull),
// and the effects go back to their pools once the delay has run.
TEST(SkullsModeScreenUI, CounterRowsAnimateOnlyWhatChangedSinceTheLastShowing) {
    SkullsWorld s;
    s.Show();
    ASSERT_EQ(s.screen->CounterRow(Counter::Difficulty).size(), 4u);
    ASSERT_EQ(s.screen->CounterRow(Counter::Tries).size(), 4u);
    ASSERT_EQ(s.screen->CounterRow(Counter::PvpWins).size(), 3u);
    ASSERT_EQ(s.screen->CounterRow(Counter::BonusX2).size(), 1u);
    auto first = Reply(0, 0);
    first->currentDifficulty = 1;
    s.screen->OnUpdateSkullsModeStateResponse(first);
    EXPECT_EQ(s.ShownSkulls(Counter::Difficulty), 2);
    EXPECT_EQ(s.ShownSkulls(Counter::Tries), 4);
    EXPECT_EQ(s.ShownSkulls(Counter::PvpWins), 3);
    EXPECT_EQ(s.ShownSkulls(Counter::BonusX2), 0);
    EXPECT_TRUE(s.screen->WaitForAnimations());
    EXPECT_FLOAT_EQ(s.screen->CurrentDelay(), 1.0f);
    EXPECT_EQ(s.screen->CounterRow(Counter::Tries)[0]->transform()->childCount(), 1) << "an appear effect on it";
    EXPECT_EQ(s.preferences.GetInt("skulls_mode_counter_Difficulty", -1), 2);
    EXPECT_EQ(s.preferences.GetInt("skulls_mode_counter_Tries", -1), 4);
    EXPECT_EQ(s.preferences.GetInt("skulls_mode_counter_PvpWins", -1), 3);
    EXPECT_EQ(s.preferences.GetInt("skulls_mode_counter_BonusX2", -1), 0);
    s.Frames(6, 0.2f);
    EXPECT_FALSE(s.screen->WaitForAnimations());
    EXPECT_EQ(s.screen->CounterRow(Counter::Tries)[0]->transform()->childCount(), 0) << "the effect is parked again";

    auto second = Reply(0, 0);
    second->currentDifficulty = 1;
    second->currentLaunch = 1;
    s.screen->OnUpdateSkullsModeStateResponse(second);
    EXPECT_EQ(s.ShownSkulls(Counter::Tries), 4) << "the lost try's skull shows while it breaks";
    EXPECT_EQ(s.screen->CounterRow(Counter::Tries)[3]->transform()->childCount(), 1);
    EXPECT_EQ(s.screen->CounterRow(Counter::Tries)[3]->transform()->GetChild(0)->gameObject()->name().rfind("BreakTemplate", 0), 0u);
    for (Counter unchanged : {Counter::Difficulty, Counter::PvpWins})
        for (const auto& skull : s.screen->CounterRow(unchanged)) EXPECT_EQ(skull->transform()->childCount(), 0);
    EXPECT_TRUE(s.screen->WaitForAnimations());
    EXPECT_EQ(s.preferences.GetInt("skulls_mode_counter_Tries", -1), 3);

    // A reply without changes animates nothing.
    s.Frames(6, 0.2f);
    s.screen->OnUpdateSkullsModeStateResponse(second);
    EXPECT_FALSE(s.screen->WaitForAnimations());
    EXPECT_EQ(s.ShownSkulls(Counter::Tries), 3);
}

// Counts at the ends of an int, in the reply and stored from an earlier showing, are shown as the rows
// can show them (0 to their skulls), counted wide, and kept so.
TEST(SkullsModeScreenUI, CountsAtTheEndsOfAnIntShowAsTheRowsCanShowThem) {
    SkullsWorld s;
    s.preferences.SetInt("skulls_mode_counter_Difficulty", INT32_MIN);
    s.preferences.SetInt("skulls_mode_counter_PvpWins", INT32_MAX);
    s.Show();
    auto reply = Reply(INT32_MIN, 0);
    reply->currentDifficulty = INT32_MAX;
    reply->currentLaunch = INT32_MIN;
    reply->pvpWins = INT32_MIN;
    reply->bonusX2Count = INT32_MAX;
    s.screen->OnUpdateSkullsModeStateResponse(reply);
    EXPECT_EQ(s.screen->_skullsCountLabel->text(), "0");
    EXPECT_FLOAT_EQ(s.screen->_skullsProgress->value(), 0.0f);
    struct Row {
        Counter row;
        int kept;
        int shown;  // while the change animates: the stored wins' three skulls show as they break
    };
    for (const Row& r : {Row{Counter::Difficulty, 4, 4}, Row{Counter::Tries, 4, 4}, Row{Counter::PvpWins, 0, 3},
                         Row{Counter::BonusX2, 1, 1}}) {
        SCOPED_TRACE(korv::EnumToString(r.row));
        EXPECT_EQ(s.preferences.GetInt("skulls_mode_counter_" + korv::EnumToString(r.row), -1), r.kept);
        EXPECT_EQ(s.ShownSkulls(r.row), r.shown);
    }
    EXPECT_EQ(s.screen->CounterRow(Counter::Difficulty)[3]->transform()->childCount(), 1) << "appearing";
    EXPECT_EQ(s.screen->CounterRow(Counter::PvpWins)[2]->transform()->childCount(), 1) << "breaking";
    // The same reply again changes nothing: each row shows what it keeps.
    s.Frames(6, 0.2f);
    s.screen->OnUpdateSkullsModeStateResponse(reply);
    EXPECT_FALSE(s.screen->WaitForAnimations());
    EXPECT_EQ(s.ShownSkulls(Counter::PvpWins), 0);
    EXPECT_EQ(s.ShownSkulls(Counter::Difficulty), 4);
}

// A reply that lets the try start starts the skulls mission at once, or, while the counters still
// animate, once their delay has run out; the play button is ignored meanwhile.
TEST(SkullsModeScreenUI, AStartingTryWaitsForTheCounterAnimations) {
    for (const bool animating : {false, true}) {
        SCOPED_TRACE(animating);
        SkullsWorld s;
        s.Show();
        if (!animating) {
            s.screen->OnUpdateSkullsModeStateResponse(Reply(0, 0));
            s.Frames(6, 0.2f);
        }
        auto reply = Reply(0, 0);
        reply->startMission = true;
        s.screen->OnUpdateSkullsModeStateResponse(reply);
        if (animating) {
            EXPECT_TRUE(s.SentOf(OperationCodes::StartGame).empty());
            EXPECT_TRUE(s.screen->HasDelayedAction());
            const size_t before = s.peers.Current()->Sends().size();
            s.screen->OnPlayClick();
            EXPECT_EQ(s.peers.Current()->Sends().size(), before) << "the play button waits too";
            s.Frames(2, 0.3f);
            EXPECT_TRUE(s.SentOf(OperationCodes::StartGame).empty()) << "0.6 s of 1 s";
            s.Frames(2, 0.3f);
        }
        const auto starts = s.SentOf(OperationCodes::StartGame);
        ASSERT_EQ(starts.size(), 1u);
        KorvaneServer::Operations::StartGameRequest start;
        KorvaneServer::Utils::Serializer::FromData(starts[0].table, start);
        EXPECT_EQ(start.missionId, 4133);
        EXPECT_TRUE(start.selectedMates.empty());
        EXPECT_EQ(start.selectedArmor, KorvaneServer::GameData::AccountDataEnums::ArmorType::PowerArmor);
        EXPECT_FALSE(start.isPvp);
        EXPECT_FALSE(start.isWaitForRealPlayer);
        EXPECT_EQ(start.currentWave, -1);
        EXPECT_TRUE(s.loading->activeSelf());
        EXPECT_EQ(s.preferences.GetInt("show_skulls_mode", 0), 1);
        // Both product-analytics wrappers start their skulls timers.
        EXPECT_FALSE(s.preferences.GetString("skulls_timer").empty());
        EXPECT_FALSE(s.preferences.GetString("dtd_skulls_timer").empty());
    }
}

// Tries left but PvP wins short: play offers the wins for gold; paying charges the account before
// any answer, a positive answer reports the purchase and asks for the try at once; a refused answer
// only hides the progress. The fill-wins button shows exactly while wins are short.
TEST(SkullsModeScreenUI, ShortWinsAreBoughtWithGoldAndThenTheTryIsAskedFor) {
    SkullsWorld s;
    s.Show();
    auto reply = Reply(5, 0);
    reply->pvpWins = 1;
    reply->currentLaunch = 1;
    s.screen->OnUpdateSkullsModeStateResponse(reply);
    EXPECT_TRUE(s.screen->_fillPvpWinsButton->activeSelf());
    EXPECT_TRUE(s.screen->_purchaseBonusX2Button->activeSelf()) << "no bonus yet, tries and time left";
    EXPECT_FALSE(s.screen->_purchaseBoxesButtons[0]->activeSelf()) << "tries left";
    s.Frames(6, 0.2f);

    s.screen->OnPlayClick();
    ASSERT_TRUE(s.BoxShown());
    EXPECT_TRUE(s.screen->StartMissionPending());
    const std::string price = "\xC2\xB6\xC2\xA0" "1000";
    EXPECT_EQ(s.Box()._textLabel->text(), "Buy wins for " + price + "?");
    EXPECT_EQ(s.Box()._callToActionButtonText->text(), price);
    EXPECT_EQ(s.Box()._canceButtonText->text(), "Cancel");
    const size_t before = s.SentOf(OperationCodes::UpdateSkullsModeState).size();
    s.PressLeft();
    ASSERT_EQ(s.lobbyServices.cashChecks, (std::vector<std::vector<int32_t>>{{0, 0, 0, 0, 1000}}));
    EXPECT_EQ(s.account.cash[kGold], 500) << "charged before the answer";
    ASSERT_EQ(s.SentOf(OperationCodes::PurchaseRatingCounter).size(), 1u);
    KorvaneServer::Operations::PurchaseRatingCounterRequest bought;
    KorvaneServer::Utils::Serializer::FromData(s.SentOf(OperationCodes::PurchaseRatingCounter)[0].table, bought);
    EXPECT_EQ(bought.rating, Rating::SkullsPvpWins);
    EXPECT_TRUE(s.dialogs.progress->gameObject()->activeSelf());

    s.screen->OnPurchasePvpWinsResponse(std::make_shared<KorvaneServer::Operations::PurchaseRatingCounterResponse>());
    EXPECT_FALSE(s.dialogs.progress->gameObject()->activeSelf()) << "a refused purchase only hides the progress";
    EXPECT_EQ(s.SentOf(OperationCodes::UpdateSkullsModeState).size(), before);

    auto answer = std::make_shared<KorvaneServer::Operations::PurchaseRatingCounterResponse>();
    answer->ratingDelta = 3;
    s.screen->OnPurchasePvpWinsResponse(answer);
    EXPECT_EQ(s.SkullsPurchases(), Strings{"SkullsPvpWins"});
    ASSERT_EQ(s.SentOf(OperationCodes::UpdateSkullsModeState).size(), before + 1);
    EXPECT_TRUE(s.LastStateRequest().startMission);

    // The fill-wins button buys wins without asking for a try.
    s.screen->OnUpdateSkullsModeStateResponse(reply);
    EXPECT_FALSE(s.screen->StartMissionPending());
    s.account.cash[kGold] = 1500;
    s.screen->OnPlusPvpWinsClick();
    EXPECT_FALSE(s.screen->StartMissionPending());
    s.PressLeft();
    s.screen->OnPurchasePvpWinsResponse(answer);
    EXPECT_FALSE(s.LastStateRequest().startMission);
}

// Box digits 2, 1, 0, 0 with no try left: the box-purchase buttons show and buy box 2's product
// (priced "xxx$" while the store is not ready); a completed purchase asks for the state and is
// reported; cancelling forgets a pending try. Play says there are no tries; the boxes open their
// dialog (collect, preview) or say they are opened.
TEST(SkullsModeScreenUI, WithoutTriesTheFirstLockedBoxIsForSaleAndTheBoxesAnswerTheirClicks) {
    SkullsWorld s;
    s.Show();
    auto reply = Reply(15, 12);
    reply->currentLaunch = GameParameters::skullsMatchesCountPerSeason;
    reply->bonusX2Count = 1;
    s.screen->OnUpdateSkullsModeStateResponse(reply);
    s.Frames(6, 0.2f);
    EXPECT_TRUE(s.screen->_purchaseBoxesButtons[0]->activeSelf());
    EXPECT_FALSE(s.screen->_fillPvpWinsButton->activeSelf());
    EXPECT_FALSE(s.screen->_purchaseBonusX2Button->activeSelf());

    s.screen->OnPlayClick();
    ASSERT_TRUE(s.BoxShown());
    EXPECT_EQ(s.Box()._textLabel->text(), "dialog_text_skulls_not_enough_tries");
    s.PressMiddle();

    s.screen->OnUnlockBoxesClick();
    ASSERT_TRUE(s.BoxShown());
    EXPECT_EQ(s.Box()._textLabel->text(), "Unlock for xxx$?");
    EXPECT_EQ(s.Box()._callToActionButtonText->text(), "xxx$");
    const size_t before = s.SentOf(OperationCodes::UpdateSkullsModeState).size();
    s.PressLeft();
    ASSERT_EQ(s.services.purchases.size(), 1u);
    EXPECT_EQ(s.services.purchases[0].inappId, "13") << "box 2's product";
    EXPECT_EQ(s.SentOf(OperationCodes::UpdateSkullsModeState).size(), before) << "nothing before the purchase completes";
    s.services.purchases[0].onPurchased();
    ASSERT_EQ(s.SentOf(OperationCodes::UpdateSkullsModeState).size(), before + 1);
    EXPECT_FALSE(s.LastStateRequest().startMission);
    EXPECT_EQ(s.services.calls, Strings{"PurchaseCredits 13"});
    EXPECT_EQ(s.SkullsPurchases(), Strings{"13"});

    // The bonus buys its store row; cancelling clears a pending try.
    s.screen->OnPurchasePvpPassClick();
    s.PressRight();
    ASSERT_TRUE(s.screen->StartMissionPending());
    s.screen->OnPurchaseX2Click();
    s.PressRight();
    EXPECT_FALSE(s.screen->StartMissionPending());
    s.screen->OnPurchaseX2Click();
    s.PressLeft();
    EXPECT_EQ(s.services.purchases.back().inappId, "21");

    // Every box locked-free: the store row of the whole set.
    s.screen->OnUpdateSkullsModeStateResponse(Reply(40, 2222));
    s.screen->OnUnlockBoxesClick();
    s.PressLeft();
    EXPECT_EQ(s.services.purchases.back().inappId, "22");

    // Boxes: collect box 1, preview box 2, box 0 already opened.
    s.screen->OnUpdateSkullsModeStateResponse(reply);
    s.screen->OnSkullsBoxClick(1);
    ASSERT_TRUE(s.dialog->gameObject()->activeSelf());
    EXPECT_EQ(s.dialog->_title->text(), "II");
    EXPECT_EQ(s.dialog->_buttonOkLabel->text(), "Get");
    EXPECT_EQ(s.dialog->rewardsPanel->gameObject()->name(), "Rewards");
    const size_t opened = s.SentOf(OperationCodes::UpdateSkullsModeState).size();
    s.dialog->OnButtonClick();
    EXPECT_FALSE(s.dialog->gameObject()->activeSelf());
    ASSERT_EQ(s.SentOf(OperationCodes::UpdateSkullsModeState).size(), opened + 1);
    EXPECT_EQ(s.LastStateRequest().rewardBox, 1);
    EXPECT_TRUE(s.dialogs.progress->gameObject()->activeSelf());

    s.screen->OnSkullsBoxClick(2);
    EXPECT_EQ(s.dialog->_title->text(), "III");
    EXPECT_EQ(s.dialog->_buttonOkLabel->text(), "OK");
    EXPECT_FALSE(s.dialog->HasCallback()) << "a preview";
    s.dialog->OnButtonClick();
    EXPECT_EQ(s.SentOf(OperationCodes::UpdateSkullsModeState).size(), opened + 1);

    s.screen->OnSkullsBoxClick(0);
    ASSERT_TRUE(s.BoxShown());
    EXPECT_EQ(s.Box()._textLabel->text(), "skulls_box_info_opened");

    // A box whose shown contents the rewards table lacks still opens its dialog, with an error.
    s.dialog->Close();
    ::CapturingLogSink log;
    s.screen->OnSkullsBoxClick(3);
    EXPECT_TRUE(s.dialog->gameObject()->activeSelf());
    EXPECT_EQ(s.dialog->_title->text(), "IV");
    EXPECT_TRUE(log.Contains(LogLevel::Error, "SkullsBoxesDB box 3: fake_reward_id 54"));
}

// The season's last day reached: play says "open the box", the bonus and fill-wins buttons hide
// and the timer's end asks for nothing. Before it, the timer counts to the start of the last day.
TEST(SkullsModeScreenUI, OnTheSeasonsLastDayPlaySaysOpenTheBox) {
    SkullsWorld s;
    s.Show();
    auto reply = Reply(5, 1);
    reply->pvpWins = 0;
    reply->lastDayOfSeason = kToday;
    s.screen->OnUpdateSkullsModeStateResponse(reply);
    s.Frames(6, 0.2f);
    EXPECT_FALSE(s.screen->_fillPvpWinsButton->activeSelf());
    EXPECT_FALSE(s.screen->_purchaseBonusX2Button->activeSelf());
    s.screen->OnPlayClick();
    ASSERT_TRUE(s.BoxShown());
    EXPECT_EQ(s.Box()._textLabel->text(), "dialog_text_skulls_open_the_box");
    EXPECT_TRUE(s.SentOf(OperationCodes::PurchaseRatingCounter).empty());

    const int64_t now = GameUtilsCore::CurrentServerTime() / 1000;
    s.screen->OnUpdateSkullsModeStateResponse(Reply(5, 1));
    EXPECT_EQ(s.screen->_seasonTimer->GetStartTimer(), now);
}

// A reply with a box's contents grants them, shows them on the rewards screen (the play and back
// buttons close it first) and counts its cards as received from the skulls mode.
TEST(SkullsModeScreenUI, ABoxsRewardIsGrantedShownAndItsCardsCounted) {
    SkullsWorld s;
    s.Show();
    auto reply = Reply(15, 12);
    reply->reward.emplace();
    reply->reward->cash = std::vector<int32_t>{100, 0, 0, 0, 0};
    reply->reward->cards = std::vector<int32_t>{};
    s.screen->OnUpdateSkullsModeStateResponse(reply);
    EXPECT_EQ(s.account.cash[0], 100);
    EXPECT_TRUE(s.rewards->IsShown());
    EXPECT_TRUE(s.counters.receivingCardsCalls.empty()) << "no cards";
    s.Frames(6, 0.2f);
    s.screen->OnPlayClick();
    EXPECT_FALSE(s.rewards->IsShown());
    EXPECT_TRUE(s.SentOf(OperationCodes::StartGame).empty());
    EXPECT_EQ(s.LastStateRequest().startMission, false);

    s.screen->OnDeactivated();
    EXPECT_FALSE(s.rewards->IsSubscribed(s.screen));
}

// In the lobby: the skulls entry opens the screen, which asks for the state; a started try marks
// the screen to be reopened, and the lobby's check reopens it once.
TEST(SkullsModeScreenUI, TheLobbyOpensTheScreenAndReopensItAfterATry) {
    SkullsWorld s;
    lobby_test::LobbyWorld lw;
    korv::ScopedPreferences skullsPreferences{s.preferences};
    s.Build(lw.shell.world, lw.screens);
    lw.lobby->_skullsModeScreen = s.screen;
    lw.Start();
    lw.Frames(3);
    lw.CompleteSwitch();
    const size_t before = s.SentOf(OperationCodes::UpdateSkullsModeState).size();
    lw.lobby->OnMorvashButtonClick();
    lw.CompleteSwitch();
    ASSERT_EQ(lw.lobby->CurrentScreen(), s.screen);
    EXPECT_EQ(s.SentOf(OperationCodes::UpdateSkullsModeState).size(), before + 1);

    auto reply = Reply(0, 0);
    reply->startMission = true;
    s.screen->OnUpdateSkullsModeStateResponse(reply);
    lw.Frames(80);
    ASSERT_EQ(s.SentOf(OperationCodes::StartGame).size(), 1u);
    EXPECT_EQ(s.preferences.GetInt("show_skulls_mode", 0), 1);

    lw.lobby->CloseCurrentScreen();
    lw.CompleteSwitch();
    ASSERT_NE(lw.lobby->CurrentScreen(), s.screen);
    lw.lobby->CheckSkullsModeScreen();
    lw.CompleteSwitch();
    EXPECT_EQ(lw.lobby->CurrentScreen(), s.screen);
    EXPECT_EQ(s.preferences.GetInt("show_skulls_mode", -1), 0);
}

// The sample lobby's skulls screen, as the player sees it after a state reply: 25 of 40 skulls,
// box I opened, box II ready, a try used, two PvP wins of three (fill-wins offered), no bonus yet.
TEST(SkullsModeScreenUI, TheSampleLobbysSkullsScreenShowsAState) {
    SkullsWorld s;
    korv::Files::SetResourceFallbacks({std::string(KORVANE_SOURCE_DIR) + "/content/sample/resources"});
    korv::test::UseSampleEnglishTexts();
    engine::Screen::SetResolution(1280, 720);
    ASSERT_NO_THROW(korv::test::LoadSampleLobbyScene(s.w.sceneManager()));
    engine::Transform* placed = korv::test::SampleLobbyScreen("SkullsModeScreen");
    ASSERT_NE(placed, nullptr);
    auto* screen = placed->gameObject()->GetComponent<SkullsModeScreenUI>();
    ASSERT_NE(screen, nullptr);
    EXPECT_FALSE(placed->gameObject()->activeSelf()) << "waits hidden";
    // Only this screen is shown: the lobby's controllers do not start their own showing.
    for (const char* controller : {"LobbyLogic", "LobbyUI"})
        if (engine::GameObject* o = engine::GameObject::Find(controller)) o->SetActive(false);
    ASSERT_EQ(screen->_skullsBoxes.size(), 4u);
    ASSERT_EQ(screen->_counterGreeds.size(), 4u);

    placed->gameObject()->SetActive(true);
    screen->Activate();
    // The first frame lays the canvas out.
    s.w.Step(1.0f / 60);
    EXPECT_EQ(screen->MaxSkullsCount(), 40);
    auto reply = Reply(25, 12);
    reply->currentLaunch = 1;
    reply->pvpWins = 2;
    screen->OnUpdateSkullsModeStateResponse(reply);
    for (int i = 0; i < 8; ++i) s.w.Step(0.2f);
    EXPECT_FALSE(screen->WaitForAnimations());
    EXPECT_EQ(screen->_skullsCountLabel->text(), "25");
    EXPECT_TRUE(screen->_fillPvpWinsButton->activeSelf());
    EXPECT_EQ(screen->_skullsBoxes[0]->_skullsCountLabel->text(), "10");
    EXPECT_EQ(screen->CounterRow(Counter::Tries).size(), 4u);
    s.w.Step(1.0f / 60);
    EXPECT_TRUE(korv::engine::test::MatchesPicture(engine::RenderFrame(s.w), "skulls_mode_screen",
                                                   std::string(KORVANE_SOURCE_DIR) + "/tests/fixtures/lobby/pictures"));
    korv::Files::SetResourceFallbacks({});
}

}  // namespace korvane_skulls_screen_test
