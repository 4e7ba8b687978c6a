// The daily login reward dialog: the cells' states by the player's day and the
// day's claim, the sequence restart, the beginners' and advanced tables, the
// advanced grid's focus, the claim's answer and the lobby button's countdown.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "account/AccountData.h"
#include "account/AccountUtils.h"
#include "account/RewardRows.h"
#include "core/Clock.h"
#include "core/LocalizationStore.h"
#include "data/economy/DailyRewardsDB.h"
#include "data/tables/GameParameters.h"
#include "data/tables/RewardType.h"
#include "engine/GameObject.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "progression/DailyRewardDialogNew.h"
#include "protocol/messages/OperationCodes.h"
#include "protocol/messages/responses/GetDailyRewardResponse.h"
#include "shell/ClientTypes.h"
#include "shell/ShellWorld.h"
#include "support/OnlineSession.h"
#include "support/TableFixtures.h"
#include "ui/DialogsTestSupport.h"
#include "ui/UITimer.h"

namespace {

namespace engine = korv::engine;
using KorvaneCommon::UI::DailyRewardAdvancedTable;
using KorvaneCommon::UI::DailyRewardBeginnersTable;
using KorvaneCommon::UI::DailyRewardContainerUINew;
using KorvaneCommon::UI::DailyRewardDialogNew;
using KorvaneCommon::UI::DailyRewardTable;
using KorvaneCommon::UI::UITimer;
using KorvaneServer::ServerRequest;
using KorvaneServer::GameData::AccountData;
using KorvaneServer::GameData::AccountUtils;
using KorvaneServer::Operations::OperationCodes;
using Rating = AccountData::PlayerRating;
using Status = DailyRewardContainerUINew::RewardContainerStatus;

// Opens the daily reward dialog over two made-up reward seasons and checks its cells, tables,
// claims and timers. DailyWorld builds the lobby, the dialog and both tables by hand, fills the
// reward tables and puts an account into an authorised session. The player's progress lives in
// account ratings: tests set them first, Open draws the dialog from them, and a claim's answer
// moves them on. Clock, parameters, tables and session are static state, so a world resets what it
// changed when it goes.
constexpr int32_t kDailyToday = 739'000;

// The label shares the timer's object, so tests read the countdown as plain text from _label.
UITimer* DailyTimer(engine::World& world, engine::GameObject* parent, const std::string& name) {
    engine::GameObject* object = ui_test::Child(world, parent, name);
    auto* timer = object->AddComponent<UITimer>();
    timer->_label = object->AddComponent<engine::Text>();
    return timer;
}

// The table copies this template for its days. The done icon and the highlight are separate
// children so that a cell can show either one, or neither.
DailyRewardContainerUINew* DailyCellTemplate(engine::World& world, const std::string& name) {
    engine::GameObject* cell = world.CreateTemplate(name);
    cell->AddComponent<engine::RectTransform>();
    auto* container = cell->AddComponent<DailyRewardContainerUINew>();
    container->_isDoneIcon = ui_test::Child(world, cell, "Done");
    container->_highlight = ui_test::Child(world, cell, "Highlight");
    return container;
}

// Builds either table from the same parts. Only the advanced one gets a viewport, a scroll and a
// grid, as it is the one that scrolls to a page. The object stays inactive throughout and is
// returned that way.
template <class Table>
Table* DailyTable(engine::World& world, engine::GameObject* parent, const std::string& name) {
    engine::GameObject* object = ui_test::Child(world, parent, name);
    object->AddComponent<engine::RectTransform>();
    object->SetActive(false);
    if constexpr (std::is_same_v<Table, DailyRewardAdvancedTable>) {
        // Has to be the object's first child, with Content as its own first child, because the
        // lookup further down reaches the content by index and not by name.
        engine::GameObject* view = ui_test::Child(world, object, "Viewport");
        auto* viewRect = view->AddComponent<engine::RectTransform>();
        viewRect->SetSizeDelta({500, 400});  // 4 rows of 100
        engine::GameObject* content = ui_test::Child(world, view, "Content");
        auto* contentRect = content->AddComponent<engine::RectTransform>();
        contentRect->SetSizeDelta({500, 1000});  // 5 columns of 100
        auto* grid = content->AddComponent<engine::GridLayoutGroup>();
        // With the spacing, five cells take 5 * 90 + 4 * 10 = 490 of the 500 across and four rows
        // take 390 of the 400 down, so a full page is 20 cells.
        grid->cellSize = {90, 90};
        grid->spacing = {10, 10};
        auto* scroll = object->AddComponent<engine::ScrollRect>();
        scroll->viewport = viewRect;
        scroll->content = contentRect;
    }
    Table* table = object->AddComponent<Table>();
    if constexpr (std::is_same_v<Table, DailyRewardAdvancedTable>)
        table->_dailyRewardsContent = object->transform()->GetChild(0)->GetChild(0)->AsRectTransform();
    else
        table->_dailyRewardsContent = ui_test::Child(world, object, "Days")->AddComponent<engine::RectTransform>();
    table->_keyRewardsContent = ui_test::Child(world, object, "Keys")->AddComponent<engine::RectTransform>();
    table->_dailyRewardContainer = DailyCellTemplate(world, name + "Day");
    table->_keyRewardContainer = DailyCellTemplate(world, name + "Key");
    table->_headerText = ui_test::Child(world, object, "Header")->AddComponent<engine::Text>();
    return table;
}

// Season 0 of 10 days, season 1 of 28 (reward groups 7500 + day); the dialog of the lobby with 7 beginner days.
struct DailyWorld {
    korv::ManualClock clock;
    korv::ScopedClock scopedClock{clock};
    korv::test::FakePeerFactory peers;
    korv::test::SessionHost host;
    shell_test::ShellWorld shell;
    DailyRewardDialogNew* dialog = nullptr;
    DailyRewardBeginnersTable* beginners = nullptr;
    DailyRewardAdvancedTable* advanced = nullptr;
    UITimer* lobbyTimer = nullptr;
    AccountData* account = nullptr;

    // The static state is reset first and the account is set last, after the session is authorised
    // and the dialog is wired.
    DailyWorld() {
        RegisterClientTypes();
        ServerRequest::ResetForTests();
        AccountUtils::ResetForTests();
        // Ids run on through both seasons: 1 to 10 are season 0 and 11 to 38 season 1. Days count
        // from 0 in each, so both seasons use group 7500 for their first day.
        std::vector<ValuesMap> rows;
        int32_t id = 0;
        for (int32_t season = 0; season < 2; ++season)
            for (int32_t day = 0; day < (season == 0 ? 10 : 28); ++day)
                rows.push_back(ValuesMap{{"id", ++id}, {"str_id", "daily_" + std::to_string(id)},
                                         {"reward_id", 7500 + day}, {"day", day}, {"season", season}});
        korv::testing::FillTable<KorvaneServer::GameData::DailyRewardsDB>(rows);
        // Only group 7500 gets a reward row, 25 credits. The groups of the later days are named by
        // the daily rows but have no contents.
        korv::testing::FillRewards({{7500, 7500, KorvaneServer::GameData::RewardType::Credits, 25}});
        GameParameters::isDailyRewardAvailable = 1;
        korv::test::ConnectAuthorised(peers, host);
        const int64_t now = int64_t{kDailyToday} * 86'400'000 + 1000;
        // Device and server time agree and stand one second into the day. 86,399 seconds remain
        // until the next one, hence the 23:59:59 in the tests. The clock moves only by hand, so
        // stepping frames does not shorten it.
        clock.SetUtcMillis(now);
        korv::Clock::SetServerTimeMillis(now);
        korv::LocalizationStore::SetCurrent("English", {{"daily_reward_screen_title", "Daily rewards"}});

        engine::World& w = shell.world;
        engine::GameObject* lobby = w.CreateGameObject("Lobby");
        lobbyTimer = DailyTimer(w, lobby, "DailyButtonTimer");
        engine::GameObject* root = ui_test::Child(w, lobby, "DailyRewardDialog");
        // The dialog starts hidden, as it does in the lobby, and is wired in that state; Open is
        // what shows it.
        root->SetActive(false);
        dialog = root->AddComponent<DailyRewardDialogNew>();
        dialog->_lobbyRewardTimer = lobbyTimer;
        dialog->_daysForBeginnersTable = 7;
        beginners = DailyTable<DailyRewardBeginnersTable>(w, root, "Beginners");
        beginners->_rewardTimer = DailyTimer(w, beginners->gameObject(), "Timer");
        advanced = DailyTable<DailyRewardAdvancedTable>(w, root, "Advanced");
        dialog->_beginnersDailyRewardTable = beginners;
        dialog->_advancedDailyRewardTable = advanced;

        ServerRequest::SetAccount(std::make_unique<AccountData>());
        // A borrowed pointer: ServerRequest was given the account, so this must not be deleted
        // here or used after the session is reset.
        account = ServerRequest::account();
    }
    // The session goes first, then the parameters and the tables, so the next world starts without
    // this one's rows.
    ~DailyWorld() {
        ServerRequest::ResetForTests();
        GameParameters::ResetForTests();
        KorvaneServer::GameData::DailyRewardsDB::Instance().Clear();
        KorvaneServer::GameData::RewardsDB::Instance().Clear();
        AccountUtils::ResetForTests();
    }

    void Set(Rating rating, int32_t value) { AccountUtils::SetAccountRating(*account, rating, value); }
    int32_t Get(Rating rating) const { return AccountUtils::GetAccountRating(*account, rating); }
    // As the lobby's daily button opens it.
    void Open() {
        dialog->gameObject()->SetActive(true);
        dialog->ResetTimers();
        dialog->Activate(nullptr);
        // Five short frames give the table time to build its cells before a test reads them.
        Steps(5);
    }
    void Steps(int count) {
        for (int i = 0; i < count; ++i) shell.world.Step(0.02f);
    }
    // One status per day cell in day order, so a whole row of cells compares with a single vector.
    std::vector<Status> Statuses(const DailyRewardTable& table) const {
        std::vector<Status> statuses;
        for (const DailyRewardContainerUINew* cell : table.DailyCells()) statuses.push_back(cell->Status());
        return statuses;
    }
    // Counts what went out through the current peer under this operation code, which keeps
    // requests of other kinds out of the number.
    int Sent(OperationCodes code) {
        int sent = 0;
        for (const auto& s : peers.Current()->Sends()) sent += s.code == static_cast<uint8_t>(code);
        return sent;
    }
};

// A sequence length of 2 means days 0 and 1 are behind the player and the cell at index 2 is
// today's. The cases differ only in whether that cell may be claimed.
TEST(DailyRewardDialogNew, TheDaysBeforeThePlayersAreDoneAndTodaysIsClaimableOnlyWhenDue) {
    constexpr Status D = Status::Recieved, R = Status::Ready, N = Status::Neutral;
    struct Case {
        const char* name;
        int32_t featureOn;
        int32_t lastRewardDay;
        std::vector<Status> statuses;
        std::string lobbyTimer;
    };
    const Case cases[] = {
        {"due", 1, kDailyToday - 1, {D, D, R, N, N, N, N}, "Daily rewards"},
        {"claimed today", 1, kDailyToday, {D, D, N, N, N, N, N}, "23:59:59"},
        {"feature off", 0, kDailyToday - 1, {D, D, N, N, N, N, N}, "23:59:59"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DailyWorld w;
        // The world's constructor switches the feature on, so the case's value is written after it
        // and before Open reads it.
        GameParameters::isDailyRewardAvailable = c.featureOn;
        w.Set(Rating::LoginSequenseLength, 2);
        w.Set(Rating::LastRewardDay, c.lastRewardDay);
        w.Open();
        EXPECT_EQ(w.dialog->CurrentTable(), w.beginners);
        EXPECT_EQ(w.Statuses(*w.beginners), c.statuses);
        const auto cells = w.beginners->DailyCells();
        for (size_t d = 0; d < cells.size(); ++d) {
            // The button, the icon and the highlight all follow from the status: a ready cell has
            // the button and the highlight, a received one the icon, and a neutral one none of
            // them.
            EXPECT_EQ(cells[d]->GetRewardButton() != nullptr, c.statuses[d] == R) << d;
            EXPECT_EQ(cells[d]->_isDoneIcon->activeSelf(), c.statuses[d] == D) << d;
            EXPECT_EQ(cells[d]->_highlight->activeSelf(), c.statuses[d] == R) << d;
        }
        // When a reward is due the lobby shows the title in place of a time. With the feature off
        // it counts down just as after a claim.
        EXPECT_EQ(w.lobbyTimer->_label->text(), c.lobbyTimer);
        EXPECT_EQ(w.beginners->_headerText->text(), "Daily rewards I") << "always the first numeral";
    }
}

TEST(DailyRewardDialogNew, AMissedDayRestartsTheSequenceBeforeTheCellsAreBuilt) {
    DailyWorld w;
    GameParameters::resetDailyRewardAfter24h = 1;
    w.Set(Rating::LoginSequenseLength, 5);
    // Two days back means that yesterday's reward was not taken, which breaks the sequence.
    w.Set(Rating::LastRewardDay, kDailyToday - 2);
    w.Open();
    // The restart is written into the account's rating, not just drawn, and the cell of day 0
    // becomes the claimable one.
    EXPECT_EQ(w.Get(Rating::LoginSequenseLength), 0);
    EXPECT_EQ(w.Statuses(*w.beginners).front(), Status::Ready);
}

TEST(DailyRewardDialogNew, TheBeginnersSeeTheirDaysAndOneKeyAndTheAdvancedTheWholeSeason) {
    DailyWorld w;
    w.Set(Rating::LoginRewardSeason, 1);
    // Today's reward counts as taken, so nothing is due and the sequence is not restarted while
    // the tables are compared.
    w.Set(Rating::LastRewardDay, kDailyToday);
    w.Open();
    EXPECT_TRUE(w.dialog->IsBeginner());
    // The sequence length was never set, so the player is still within the first 7 days and sees
    // only those of the season's 28.
    EXPECT_EQ(w.beginners->NumberOfDailyPanels(), 7) << "7 of 28";
    ASSERT_EQ(w.beginners->NumberOfKeyPanels(), 1);
    EXPECT_EQ(w.beginners->KeyCells()[0]->Data().RewardDay, 0);
    EXPECT_EQ(w.beginners->KeyCells()[0]->_dailyRewardType, KorvaneCommon::UI::DailyRewardTypeEnum::Key);

    // 9 is past the 7 beginner days. Init is called directly on the open dialog, which picks and
    // fills the other table without the steps of Open.
    w.Set(Rating::LoginSequenseLength, 9);
    w.dialog->Init(w.account);
    w.Steps(5);
    EXPECT_EQ(w.dialog->CurrentTable(), w.advanced);
    EXPECT_TRUE(w.beginners->gameObject()->activeSelf()) << "Init leaves the other table shown";
    EXPECT_EQ(w.advanced->NumberOfDailyPanels(), 28);
    // The beginners had day 0 as their one key cell; the advanced table has the other 27 days, 1
    // to 27.
    ASSERT_EQ(w.advanced->NumberOfKeyPanels(), 27);
    EXPECT_EQ(w.advanced->KeyCells().front()->Data().RewardDay, 1);
    EXPECT_EQ(w.advanced->KeyCells().back()->Data().RewardDay, 27);
    // Hiding the beginners' table is this call's job, so Init alone leaves both tables active.
    w.dialog->SwitchPanelToAdvanced();
    EXPECT_FALSE(w.beginners->gameObject()->activeSelf());
}

TEST(DailyRewardDialogNew, TheAdvancedGridScrollsToTheRowOfTheFocusedPage) {
    DailyWorld w;
    // The table is driven directly, without Open, so both objects have to be activated by hand for
    // the layout to work.
    w.dialog->gameObject()->SetActive(true);
    w.advanced->gameObject()->SetActive(true);
    std::vector<KorvaneCommon::NewUI::DailyRewardData> days;
    // 45 days make nine rows of five, more than two full pages of 20, so the last page is a short
    // one. All of them use the one filled reward group.
    for (int32_t d = 0; d < 45; ++d) days.emplace_back(d, 7500, 0, false);
    w.advanced->UpdateData(days, {});
    w.Steps(3);
    ASSERT_EQ(w.advanced->NumberOfDailyPanels(), 45);
    struct Case {
        int32_t focus, child;
    };
    // The results fit (focus + 1) / 20 * 20 in whole numbers: 25 gives 26 / 20 = 1 and child 20,
    // 38 still gives 20, and 39 gives 40 / 20 = 2 and child 40. On the first page, as with 10, the
    // answer is -1.
    for (const Case& c : {Case{25, 20}, Case{38, 20}, Case{39, 40}, Case{10, -1}}) {
        SCOPED_TRACE(c.focus);
        EXPECT_EQ(w.advanced->FocusChild(c.focus), c.child) << "4 rows of 5 visible";
    }
    // With 40 cells the last index is 39, so the child 40 that focus 39 led to before no longer
    // exists.
    days.resize(40);
    w.advanced->UpdateData(days, {});
    w.Steps(3);
    EXPECT_EQ(w.advanced->FocusChild(39), 39) << "past the last cell: the last cell";
}

TEST(DailyRewardDialogNew, AClaimMovesTheRatingsAndRedrawsOnlyItsCell) {
    DailyWorld w;
    w.Set(Rating::LoginSequenseLength, 2);
    // Yesterday was claimed, so the third cell is due today.
    w.Set(Rating::LastRewardDay, kDailyToday - 1);
    w.account->daysInGame = 4;
    w.Open();
    DailyRewardContainerUINew* today = w.beginners->DailyCells().at(2);
    DailyRewardContainerUINew* tomorrow = w.beginners->DailyCells().at(3);
    // This cell is two days ahead and neutral, yet its click sends the request, as what counts is
    // whether a reward is due and not which cell was pressed.
    w.beginners->DailyCells().at(4)->OnGetRewardClick();
    EXPECT_EQ(w.Sent(OperationCodes::GetDailyReward), 1) << "any day cell claims today's reward";

    // The answers are handed to the cell directly, so the test needs no reply from the peer and
    // chooses which cell receives it.
    today->OnRewardResponse(std::make_shared<KorvaneServer::Operations::GetDailyRewardResponse>());
    EXPECT_EQ(today->Status(), Status::Ready) << "an answer without a reward changes nothing";
    EXPECT_EQ(w.account->daysInGame, 4);

    auto answer = std::make_shared<KorvaneServer::Operations::GetDailyRewardResponse>();
    // The presence of a reward is what makes the answer count; the earlier one lacked it and was
    // dropped.
    answer->reward.emplace();
    answer->nextRewardDay = 3;
    answer->nextRewardSeason = 1;
    answer->lastRewardDay = kDailyToday;
    answer->rewardId = 7502;
    today->OnRewardResponse(answer);
    // The new ratings are the server's values, taken over as sent: nextRewardDay becomes the
    // sequence length and nextRewardSeason the season. Only daysInGame is counted up locally, from
    // 4 to 5.
    EXPECT_EQ(w.Get(Rating::LoginSequenseLength), 3);
    EXPECT_EQ(w.Get(Rating::LoginRewardSeason), 1);
    EXPECT_EQ(w.Get(Rating::LastRewardDay), kDailyToday);
    EXPECT_EQ(w.account->daysInGame, 5);
    EXPECT_EQ(today->Status(), Status::Recieved);
    EXPECT_EQ(today->GetRewardButton(), nullptr);
    // The sequence now stands at 3, this cell's day, but it was drawn neutral and stays so, since
    // its reward is not due until tomorrow.
    EXPECT_EQ(tomorrow->Status(), Status::Neutral) << "the other cells are not redrawn";
    EXPECT_EQ(w.lobbyTimer->_label->text(), "Daily rewards") << "nor the lobby timer, until closed";

    // Closing hides the dialog and refreshes the lobby's timer, which now finds today's reward
    // claimed and counts down to the next day.
    w.dialog->OnCloseButtonClick();
    w.Steps(1);
    EXPECT_FALSE(w.dialog->gameObject()->activeSelf());
    EXPECT_EQ(w.lobbyTimer->_label->text(), "23:59:59");
    // The same click that sent a request earlier sends none now, because lastRewardDay is today.
    // The count stays at the one from before the claim.
    today->OnGetRewardClick();
    EXPECT_EQ(w.Sent(OperationCodes::GetDailyReward), 1) << "nothing due: no request";
}

}  // namespace
