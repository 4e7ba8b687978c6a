// The older daily login reward dialog: its season pages, the day cells' states,
// the row's refill and focus, the daily-reward button's countdown in the lobby
// and in battle, the claim and its answers, the rewards screen's comings and
// goings, the lobby's screen that hosts it and the battle screen's first frame.

#include <gtest/gtest.h>

#include <memory>
#include <string>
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
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "hud/GameUI.h"
#include "progression/DailyRewardDialog.h"
#include "progression/RewardsScreenUI.h"
#include "protocol/messages/OperationCodes.h"
#include "protocol/messages/responses/GetDailyRewardResponse.h"
#include "shell/ClientTypes.h"
#include "shell/DOMoveTweener.h"
#include "shell/DOScaleTweener.h"
#include "shell/ShellWorld.h"
#include "support/OnlineSession.h"
#include "support/TableFixtures.h"
#include "ui/DialogsTestSupport.h"
#include "ui/UITimer.h"

namespace older_daily_test {

namespace engine = korv::engine;
using KorvaneCommon::UI::DailyRewardContainerUI;
using KorvaneCommon::UI::DailyRewardData;
using KorvaneCommon::UI::DailyRewardDialog;
using KorvaneCommon::UI::DailyRewardScreen;
using KorvaneCommon::UI::DailyRewardScreenScroll;
using KorvaneCommon::UI::RewardsScreenUI;
using KorvaneCommon::UI::UITimer;
using KorvaneServer::ServerRequest;
using KorvaneServer::GameData::AccountData;
using KorvaneServer::GameData::AccountUtils;
using KorvaneServer::Operations::GetDailyRewardResponse;
using KorvaneServer::Operations::OperationCodes;
using Rating = AccountData::PlayerRating;

// A day number in whole days. The fixture turns it into milliseconds for the clocks and also
// writes it, or the day before it, as the account's last reward day.
constexpr int32_t kOlderToday = 739'100;
// One id used in two places: the game parameter that names the challenge and the account's
// completed list. Clearing that list is how a test takes the special buttons away.
constexpr int32_t kOlderOffersChallenge = 7510;

// Timer and label sit on the same object, so a test can read the countdown through the timer's
// _label.
UITimer* OlderTimer(engine::World& world, engine::GameObject* parent, const std::string& name) {
    engine::GameObject* object = ui_test::Child(world, parent, name);
    auto* timer = object->AddComponent<UITimer>();
    timer->_label = object->AddComponent<engine::Text>();
    return timer;
}

// The cell that the row copies for each day. Its day text starts as "Template", a marker that
// still shows wherever the dialog has written no text of its own, which is how the not-due case is
// told apart.
DailyRewardContainerUI* OlderCellTemplate(engine::World& world) {
    engine::GameObject* cell = world.CreateTemplate("DayCell");
    cell->AddComponent<engine::RectTransform>()->SetSizeDelta({100, 100});
    auto* pulse = cell->AddComponent<DOScaleTweener>();
    // The pulse grows a cell to 1.2 in x and y. The tests ask whether a tween is running on the
    // cell, not what size it has reached.
    pulse->endValue = {1.2f, 1.2f, 1};
    auto* container = cell->AddComponent<DailyRewardContainerUI>();
    container->_isDoneIcon = ui_test::Child(world, cell, "Done");
    container->_highlight = ui_test::Child(world, cell, "Highlight");
    container->_loginNumText = ui_test::Child(world, cell, "Day")->AddComponent<engine::Text>();
    container->_loginNumText->SetText("Template");
    container->_nextRewardTimer = OlderTimer(world, cell, "Timer");
    return container;
}

// Seasons of the given lengths (reward group 7500 every day); the dialog on its lobby screen.
struct OlderDailyWorld {
    korv::ManualClock clock;
    // Takes a reference to the clock above, so it has to be declared after it. Members are
    // destroyed in reverse order, and the scope therefore ends while the clock still exists.
    korv::ScopedClock scopedClock{clock};
    korv::test::FakePeerFactory peers;
    korv::test::SessionHost host;
    shell_test::ShellWorld shell;
    // The raw pointers from here down are borrowed: the components belong to objects made in
    // shell.world, and the account is held by ServerRequest. The fixture deletes none of them.
    DailyRewardScreen* screen = nullptr;
    DailyRewardDialog* dialog = nullptr;
    DailyRewardScreenScroll* scroll = nullptr;
    engine::Button* dailyButton = nullptr;
    RewardsScreenUI* rewards = nullptr;
    AccountData* account = nullptr;

    // Each number is one season's length in days. {3, 4, 5} gives twelve rows with ids 1 to 12,
    // where season 1 holds ids 4 to 7 as days 0 to 3. Days and seasons count from zero here, while
    // the dialog's texts count from one.
    explicit OlderDailyWorld(const std::vector<int32_t>& seasons) {
        RegisterClientTypes();
        // Requests and account helpers keep static state, so it is reset before anything is set up
        // as well as in the destructor.
        ServerRequest::ResetForTests();
        AccountUtils::ResetForTests();
        std::vector<ValuesMap> rows;
        int32_t id = 0;
        for (int32_t season = 0; season < static_cast<int32_t>(seasons.size()); ++season)
            for (int32_t day = 0; day < seasons[static_cast<size_t>(season)]; ++day)
                rows.push_back(ValuesMap{{"id", ++id}, {"str_id", "older_daily_" + std::to_string(id)},
                                         {"reward_id", 7500}, {"day", day}, {"season", season}});
        korv::testing::FillTable<KorvaneServer::GameData::DailyRewardsDB>(rows);
        korv::testing::FillRewards({{7500, 7500, KorvaneServer::GameData::RewardType::Credits, 25}});
        GameParameters::isDailyRewardAvailable = 1;
        GameParameters::showOffersChallengeId = kOlderOffersChallenge;
        korv::test::ConnectAuthorised(peers, host);
        // One second past midnight of the test day, so a countdown to the next midnight reads
        // 23:59:59. The cast to 64 bits comes first because the product, about 6.4e13, does not
        // fit in 32 bits.
        const int64_t now = int64_t{kOlderToday} * 86'400'000 + 1000;
        // Local and server time are set to the same instant, so the day comes out the same
        // whichever of the two is asked. The fixture does not move either of them afterwards,
        // however many frames a test steps.
        clock.SetUtcMillis(now);
        korv::Clock::SetServerTimeMillis(now);
        korv::LocalizationStore::SetCurrent("English", {{"daily_reward_screen_title", "Daily rewards"},
                                                        {"today", "Today"},
                                                        {"label_day_index", "Day {0}"},
                                                        {"help_daily_reward_sequence", "Log in {0} days in a row"}});

        engine::World& w = shell.world;
        engine::GameObject* lobby = w.CreateGameObject("Lobby");
        rewards = ui_test::Child(w, lobby, "Rewards")->AddComponent<RewardsScreenUI>();
        // The instance is a static pointer into this world, so the destructor has to clear it
        // again.
        RewardsScreenUI::SetInstance(rewards);
        engine::GameObject* buttonObject = ui_test::Child(w, lobby, "DailyButton");
        dailyButton = buttonObject->AddComponent<engine::Button>();
        engine::GameObject* screenObject = ui_test::Child(w, lobby, "DailyRewardScreen");
        screen = screenObject->AddComponent<DailyRewardScreen>();
        engine::GameObject* root = ui_test::Child(w, screenObject, "DailyRewardDialog");
        // The dialog's object starts inactive, and each test switches it on itself. Some tests
        // need to change ratings, parameters or the row before that happens.
        root->SetActive(false);
        dialog = root->AddComponent<DailyRewardDialog>();
        screen->dailyRewardDialog = dialog;
        dialog->_dailyRewardButton = dailyButton;
        // This timer hangs on the lobby's daily button, outside the dialog's own object, so its
        // text can still be read after the dialog has closed.
        dialog->_externalTimer = OlderTimer(w, buttonObject, "Timer");
        dialog->_getRewardButton = ui_test::Child(w, root, "Claim");
        dialog->_exitButton = ui_test::Child(w, root, "Exit")->AddComponent<engine::Button>();
        dialog->prevButton = ui_test::Child(w, root, "Prev");
        dialog->nextButton = ui_test::Child(w, root, "Next");
        dialog->_fadeObject = ui_test::Child(w, root, "Fade");
        dialog->helpText = ui_test::Child(w, root, "Help")->AddComponent<engine::Text>();
        dialog->titleText = ui_test::Child(w, root, "Title")->AddComponent<engine::Text>();
        engine::GameObject* list = ui_test::Child(w, root, "Days");
        // The view is 300 wide and a cell 100, so three cells fit side by side and the ten-day row
        // in the focus test is longer than the view.
        list->AddComponent<engine::RectTransform>()->SetSizeDelta({300, 100});
        engine::GameObject* content = ui_test::Child(w, list, "Content");
        auto* contentRect = content->AddComponent<engine::RectTransform>();
        scroll = list->AddComponent<DailyRewardScreenScroll>();
        scroll->content = contentRect;
        scroll->_cellTemplate = OlderCellTemplate(w);
        dialog->_scrollView = scroll;

        // ServerRequest takes ownership of the account, and the next line borrows it back as a
        // plain pointer. That pointer is good until ServerRequest is reset in the destructor.
        ServerRequest::SetAccount(std::make_unique<AccountData>());
        account = ServerRequest::account();
        // All five cash slots start at zero, so the 25 granted by a claim can be read directly
        // from slot 1.
        account->cash = {0, 0, 0, 0, 0};
        account->completedChallengesData.push_back({kOlderOffersChallenge, {}, 0});
    }
    // Undoes the static state the constructor and the tests touched, so that no test depends on
    // the one before it. The body runs before the members are destroyed, so the rewards instance
    // is cleared while its world is still alive.
    ~OlderDailyWorld() {
        RewardsScreenUI::SetInstance(nullptr);
        DailyRewardDialog::IsRewardAvailable = false;
        ServerRequest::ResetForTests();
        GameParameters::ResetForTests();
        KorvaneServer::GameData::DailyRewardsDB::Instance().Clear();
        KorvaneServer::GameData::RewardsDB::Instance().Clear();
        AccountUtils::ResetForTests();
        korv::LocalizationStore::ResetForTests();
    }

    void Set(Rating rating, int32_t value) { AccountUtils::SetAccountRating(*account, rating, value); }
    int32_t Get(Rating rating) const { return AccountUtils::GetAccountRating(*account, rating); }
    // A reward is due when the last one was taken yesterday and not due when it was taken today. A
    // due account holds 739099 against a current day of 739100.
    void Due(bool due) { Set(Rating::LastRewardDay, due ? kOlderToday - 1 : kOlderToday); }
    // As the lobby's daily button opens it: the dialog shown and activated, its row filled.
    void Open() {
        // The object is switched on before the timers are reset and the dialog activated. The null
        // argument stands for the lobby, where there is no battle HUD, and the three frames give
        // the row time to fill.
        dialog->gameObject()->SetActive(true);
        dialog->ResetTimers();
        dialog->Activate(nullptr);
        Steps(3);
    }
    void Steps(int count) {
        // A frame is 0.02 seconds, so Steps(10) runs tweens for 0.2 seconds.
        for (int i = 0; i < count; ++i) shell.world.Step(0.02f);
    }
    // Like the two helpers after it, reads the cells in row order, so entry 0 belongs to the
    // season's first day. A row of the wrong length fails the comparison too.
    std::vector<bool> Done() const {
        std::vector<bool> done;
        for (const DailyRewardContainerUI* cell : scroll->Cells()) done.push_back(cell->_isDoneIcon->activeSelf());
        return done;
    }
    std::vector<bool> Highlights() const {
        std::vector<bool> lit;
        for (const DailyRewardContainerUI* cell : scroll->Cells()) lit.push_back(cell->_highlight->activeSelf());
        return lit;
    }
    std::vector<std::string> DayTexts() const {
        std::vector<std::string> texts;
        for (const DailyRewardContainerUI* cell : scroll->Cells()) texts.push_back(cell->_loginNumText->text());
        return texts;
    }
    // Counts over everything the current peer has sent so far. The numbers add up through a test
    // and do not restart between checks.
    int Sent(OperationCodes code) {
        int sent = 0;
        for (const auto& s : peers.Current()->Sends()) sent += s.code == static_cast<uint8_t>(code);
        return sent;
    }
    std::string TimerText() const { return dialog->_externalTimer->_label->text(); }
};

TEST(DailyRewardDialog, EachSeasonIsAPageWithItsDaysDoneByTheSeasonsPlace) {
    OlderDailyWorld w({3, 4, 5});
    // Season 1 with a sequence length of 2 puts the player on the third day of the middle season:
    // days 0 and 1 are done and day 2 is today. Earlier seasons are done throughout, and later
    // ones not at all.
    w.Set(Rating::LoginRewardSeason, 1);
    w.Set(Rating::LoginSequenseLength, 2);
    w.Due(true);
    w.Open();
    struct Page {
        int32_t page;
        bool prev, next, claim;
        std::vector<bool> done, lit;
        std::vector<std::string> days;
        std::string title, help;
    };
    // The order matters, because the pages are visited one after another in the same dialog: the
    // player's own page first, then one back, then two forward to the last.
    const Page pages[] = {
        {1, true, true, true, {true, true, false, false}, {false, false, true, false},
         {"Day 1", "Day 2", "Today", "Day 4"}, "Daily rewards II", "Log in 4 days in a row"},
        {0, false, true, false, {true, true, true}, {false, false, false}, {"Day 1", "Day 2", "Day 3"},
         "Daily rewards I", "Log in 3 days in a row"},
        {2, true, false, false, {false, false, false, false, false}, {false, false, false, false, false},
         {"Day 1", "Day 2", "Day 3", "Day 4", "Day 5"}, "Daily rewards III", "Log in 5 days in a row"},
    };
    for (const Page& p : pages) {
        SCOPED_TRACE(p.page);
        // The first entry is the page the dialog opens on, so no button is pressed for it. Going
        // from page 0 to page 2 presses next twice.
        if (p.page != w.dialog->CurrentPage()) {
            if (p.page < w.dialog->CurrentPage())
                w.dialog->PrevPage();
            else
                for (int i = w.dialog->CurrentPage(); i < p.page; ++i) w.dialog->NextPage();
            // Turning a page gives the row new data, and the cells are read after a few frames so
            // that it has been refilled.
            w.Steps(3);
        }
        EXPECT_EQ(w.dialog->CurrentPage(), p.page);
        EXPECT_EQ(w.dialog->prevButton->activeSelf(), p.prev);
        EXPECT_EQ(w.dialog->nextButton->activeSelf(), p.next);
        EXPECT_EQ(w.dialog->_getRewardButton->activeSelf(), p.claim);
        EXPECT_EQ(w.dialog->_exitButton->gameObject()->activeSelf(), !p.claim) << "exactly when no claim";
        EXPECT_EQ(w.Done(), p.done);
        EXPECT_EQ(w.Highlights(), p.lit);
        EXPECT_EQ(w.DayTexts(), p.days);
        EXPECT_EQ(w.dialog->titleText->text(), p.title);
        EXPECT_EQ(w.dialog->helpText->text(), p.help);
    }
    // Already on page 2, the last of three, so one more press must leave the page as it is.
    w.dialog->NextPage();
    EXPECT_EQ(w.dialog->CurrentPage(), 2) << "no page past the last season";
}

TEST(DailyRewardDialog, TodaysCellPulsesWhenDueAndOtherwiseKeepsItsTextAndCountsDown) {
    for (const bool due : {true, false}) {
        SCOPED_TRACE(due);
        OlderDailyWorld w({4});
        w.Set(Rating::LoginSequenseLength, 1);
        w.Due(due);
        w.Open();
        // More frames on top of those in Open, so that the pulse has started by the time the
        // tweens are asked.
        w.Steps(10);
        const std::vector<DailyRewardContainerUI*> cells = w.scroll->Cells();
        ASSERT_EQ(cells.size(), 4u);
        // A sequence length of 1 means one day is done, so index 1 is the player's current day.
        // Index 2 serves as the contrast: it neither pulses nor counts down in either case.
        DailyRewardContainerUI* today = cells[1];
        EXPECT_EQ(today->_highlight->activeSelf(), due);
        EXPECT_EQ(today->_loginNumText->text(), due ? "Today" : "Template") << "not due: the template's text";
        EXPECT_EQ(korv::engine::Tweens::IsTweening(today->transform()), due) << "the pulse";
        EXPECT_FALSE(korv::engine::Tweens::IsTweening(cells[2]->transform()));
        EXPECT_EQ(today->_nextRewardTimer->enabled(), !due);
        if (!due) {
            EXPECT_EQ(today->_nextRewardTimer->_label->text(), "23:59:59");
        }
        EXPECT_FALSE(cells[2]->_nextRewardTimer->enabled());
        EXPECT_EQ(w.dialog->_getRewardButton->activeSelf(), due);
    }
}

TEST(DailyRewardDialog, TheTitlesNumeralIsEmptyFromTheTwentyFirstSeason) {
    // Twenty-one seasons of one day each. Index 19 is the twentieth season and still gets XX,
    // while index 20 gets no numeral and its title ends in the space that would have stood before
    // it.
    OlderDailyWorld w(std::vector<int32_t>(21, 1));
    for (const auto& [season, title] : {std::pair{19, "Daily rewards XX"}, std::pair{20, "Daily rewards "}}) {
        // The same dialog is opened a second time with a new season rating, so the title also has
        // to follow the account on reopening.
        w.Set(Rating::LoginRewardSeason, season);
        w.Open();
        EXPECT_EQ(w.dialog->titleText->text(), title);
    }
}

TEST(DailyRewardDialog, TheRowIsFilledWhenShownAndGoesToThePlayersDay) {
    OlderDailyWorld w({10});
    w.Set(Rating::LoginSequenseLength, 6);
    w.dialog->gameObject()->SetActive(true);
    // The list is hidden before the dialog is activated. The data and the target index 6 are then
    // accepted but no cells are made, and the refill stays pending through the frames that follow.
    w.scroll->gameObject()->SetActive(false);
    w.dialog->Activate(nullptr);
    w.Steps(3);
    EXPECT_TRUE(w.scroll->NeedsRefill());
    EXPECT_EQ(w.scroll->NumberOfPanels(), 0);
    EXPECT_EQ(w.scroll->DestinatedIndex(), 6);
    // Once the list is visible, the pending refill makes the ten cells and the row goes to index
    // 6. The target then returns to -1, meaning there is nowhere left to go.
    w.scroll->gameObject()->SetActive(true);
    w.Steps(3);
    EXPECT_FALSE(w.scroll->NeedsRefill());
    ASSERT_EQ(w.scroll->NumberOfPanels(), 10);
    EXPECT_EQ(w.scroll->DestinatedIndex(), -1);
    EXPECT_EQ(w.scroll->IndexOf(w.scroll->CurrentItem()), 6);

    // Index 12 is beyond the ten cells. Passing the same data again forces a refill, which must
    // replace the cells, giving 10 and not 20, and must not drop the target it cannot reach.
    w.dialog->ScrollViewFocus(12);
    w.scroll->UpdateData(w.scroll->DailyRewardsData);
    w.Steps(3);
    EXPECT_EQ(w.scroll->DestinatedIndex(), 12) << "a focus past the row is kept, not gone to";
    EXPECT_EQ(w.scroll->NumberOfPanels(), 10) << "refilled, not added to";
}

TEST(DailyRewardDialog, TheButtonsCountdownByTheDaysStateAndWhereTheDialogIs) {
    // The first five flags set the scene and the rest are the expected results. An empty timer
    // means that the text is not checked.
    struct Case {
        const char* name;
        bool battle, due, featureOn, specialButtons, mover;
        bool available, buttonShown, fadeShown;
        std::string timer;
    };
    // Available does not mean due: the claimed case has it set as well. It follows the feature
    // switch and the special buttons, and what tells a claimed day from a due one is the fade and
    // the countdown.
    const Case cases[] = {
        {"lobby, due", false, true, true, true, false, true, true, false, "00:00:00"},
        {"lobby, claimed", false, false, true, true, false, true, true, true, "23:59:59"},
        {"battle, due", true, true, true, true, false, true, true, false, "Daily rewards"},
        {"feature off", false, true, false, true, false, false, false, false, ""},
        {"no special buttons yet", false, true, true, false, false, false, false, false, ""},
        {"no special buttons, a mover", false, true, true, false, true, false, true, false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        OlderDailyWorld w({3});
        w.Due(c.due);
        // Set after the fixture is built, because its constructor switches the feature on. The
        // destructor resets the parameters.
        GameParameters::isDailyRewardAvailable = c.featureOn;
        if (!c.specialButtons) w.account->completedChallengesData.clear();
        // With a mover on it the button stays shown although no reward is available, which is the
        // difference between the last two cases.
        if (c.mover) w.dailyButton->gameObject()->AddComponent<DOMoveTweener>();
        // Switched off first, so a fade found on afterwards was turned on by the dialog.
        w.dialog->_fadeObject->SetActive(false);
        korv::client::GameUI* hud = nullptr;
        if (c.battle) hud = w.shell.world.CreateGameObject("Hud")->AddComponent<korv::client::GameUI>();
        w.dialog->gameObject()->SetActive(true);
        // The HUD argument decides between battle and lobby; it is null in the cases outside
        // battle. In battle the button's label shows the dialog's title where the lobby shows a
        // time.
        w.dialog->Activate(hud);
        w.Steps(2);
        EXPECT_EQ(DailyRewardDialog::IsRewardAvailable, c.available);
        EXPECT_EQ(w.dailyButton->gameObject()->activeSelf(), c.buttonShown);
        EXPECT_EQ(w.dialog->_fadeObject->activeSelf(), c.fadeShown);
        if (!c.timer.empty()) {
            EXPECT_EQ(w.TimerText(), c.timer);
        }
        if (hud) {
            EXPECT_TRUE(hud->IsInputLocked()) << "opened in battle";
            w.dialog->Close();
            EXPECT_FALSE(hud->IsInputLocked());
        }
    }
}

TEST(DailyRewardDialog, AClaimSendsOnceMovesTheRatingsAndClosesTheDialog) {
    OlderDailyWorld w({3, 28});
    // Two days done in a season of three, so this claim takes the season's last day and the answer
    // can move the player on to season 1.
    w.Set(Rating::LoginSequenseLength, 2);
    w.Due(true);
    w.account->daysInGame = 4;
    w.Open();
    w.dialog->OnGetRewardClick();
    w.dialog->OnGetRewardClick();
    EXPECT_EQ(w.Sent(OperationCodes::GetDailyReward), 1) << "a second click while pending is ignored";
    EXPECT_TRUE(w.dialog->IsRequestPending());

    // An answer without a reward ends the pending state and changes nothing else, so the next
    // click may send again. The null answer further down does the same.
    w.dialog->OnRewardResponse(std::make_shared<GetDailyRewardResponse>());
    EXPECT_FALSE(w.dialog->IsRequestPending());
    EXPECT_TRUE(w.dialog->gameObject()->activeSelf()) << "no reward in the lobby: the dialog stays";
    EXPECT_EQ(w.account->daysInGame, 4);
    w.dialog->OnGetRewardClick();
    EXPECT_EQ(w.Sent(OperationCodes::GetDailyReward), 2);
    w.dialog->OnRewardResponse(nullptr);
    EXPECT_FALSE(w.dialog->IsRequestPending()) << "not a daily answer";

    w.dialog->OnGetRewardClick();
    EXPECT_EQ(w.Sent(OperationCodes::GetDailyReward), 3);
    auto answer = std::make_shared<GetDailyRewardResponse>();
    answer->reward.emplace();
    answer->reward->cash = std::vector<int32_t>{0, 25, 0, 0, 0};
    // The next day, next season and last reward day of the answer land in the sequence length,
    // season and last day ratings. Here they go from 2, 0 and yesterday to 0, 1 and today.
    answer->nextRewardDay = 0;
    answer->nextRewardSeason = 1;
    answer->lastRewardDay = kOlderToday;
    answer->rewardId = 7500;
    w.dialog->OnRewardResponse(answer);
    EXPECT_EQ(w.Get(Rating::LoginSequenseLength), 0);
    EXPECT_EQ(w.Get(Rating::LoginRewardSeason), 1);
    EXPECT_EQ(w.Get(Rating::LastRewardDay), kOlderToday);
    EXPECT_EQ(w.account->daysInGame, 5);
    EXPECT_EQ(w.account->cash[1], 25) << "granted";
    EXPECT_FALSE(w.dialog->IsRequestPending());
    EXPECT_FALSE(w.dialog->gameObject()->activeSelf()) << "closed after the claim";
    EXPECT_TRUE(w.rewards->IsShown());
    EXPECT_EQ(w.dialog->CurrentPage(), 1) << "rebuilt on the new season before closing";
    w.Steps(2);
    EXPECT_EQ(w.TimerText(), "23:59:59");

    // The answer has set the last reward day to today, so this click finds nothing due and the
    // count of requests stays at 3.
    w.dialog->OnGetRewardClick();
    EXPECT_EQ(w.Sent(OperationCodes::GetDailyReward), 3) << "nothing due: no request";
    EXPECT_FALSE(w.dialog->IsRequestPending());
}

TEST(DailyRewardDialog, TheRewardsScreenBringsTheLobbysDialogBackWithNothingClaimable) {
    OlderDailyWorld w({4});
    w.Set(Rating::LoginSequenseLength, 1);
    w.Due(true);
    w.Open();
    EXPECT_TRUE(w.rewards->IsSubscribed(w.dialog));
    EXPECT_EQ(w.Highlights(), (std::vector<bool>{false, true, false, false}));
    w.dialog->Close();
    // The argument tells whether the rewards screen is now shown, so false means that it has gone.
    // No claim was made and the account still says yesterday, so the unlit row comes from this
    // return and not from the ratings.
    w.dialog->OnRewardsScreenShow(false);
    w.Steps(3);
    EXPECT_TRUE(w.dialog->gameObject()->activeSelf());
    EXPECT_EQ(w.Highlights(), (std::vector<bool>{false, false, false, false}));
    for (const DailyRewardContainerUI* cell : w.scroll->Cells()) EXPECT_FALSE(cell->Data().IsRewardAvailable);
    // Activating had subscribed the dialog to the rewards screen, and deactivating has to take it
    // off again.
    w.dialog->OnDeactivated();
    EXPECT_FALSE(w.rewards->IsSubscribed(w.dialog));
}

TEST(DailyRewardDialog, InBattleTheRowHidesWhileTheRewardsScreenIsShown) {
    OlderDailyWorld w({4});
    auto* mover = w.dailyButton->gameObject()->AddComponent<DOMoveTweener>();
    mover->moveValue = 50;
    auto* hud = w.shell.world.CreateGameObject("Hud")->AddComponent<korv::client::GameUI>();
    w.dialog->gameObject()->SetActive(true);
    w.dialog->Activate(hud);
    w.Steps(3);
    // Read before the rewards screen comes and goes. The check at the end asks that the button has
    // moved at all, not how far.
    const float y = w.dailyButton->transform()->position().y;
    // In battle the dialog hides its row while the rewards are up, and shows it again when they
    // go.
    w.dialog->OnRewardsScreenShow(true);
    EXPECT_FALSE(w.scroll->gameObject()->activeSelf());
    w.dialog->OnRewardsScreenShow(false);
    EXPECT_TRUE(w.scroll->gameObject()->activeSelf());
    w.Steps(10);
    EXPECT_NE(w.dailyButton->transform()->position().y, y) << "the button's move on closing";
}

TEST(DailyRewardScreen, ActivatingOpensTheDialogAndBackClosesTheRewardsScreenFirst) {
    OlderDailyWorld w({3});
    w.Set(Rating::LoginSequenseLength, 1);
    w.Due(true);
    // The screen's and the dialog's objects are both switched on by hand, so the test covers what
    // Prepare and OnActivated do on top of that.
    w.screen->gameObject()->SetActive(true);
    w.dialog->gameObject()->SetActive(true);
    // Preparing already sets the button's timer, before the screen is activated. Filling the row
    // and subscribing to the rewards screen are checked after OnActivated.
    w.screen->Prepare();
    EXPECT_EQ(w.TimerText(), "00:00:00") << "prepared: the button's timer";
    EXPECT_EQ(w.screen->ScreenType(), KorvaneCommon::SwitchableScreenTypes::DAILY_REWARD);
    w.screen->OnActivated();
    w.Steps(3);
    EXPECT_EQ(w.scroll->NumberOfPanels(), 3);
    EXPECT_TRUE(w.rewards->IsSubscribed(w.dialog));

    ::GameUtilsAccount::CashAndCardsReward reward;
    reward.cash = std::vector<int32_t>{0, 25, 0, 0, 0};
    w.rewards->Show(reward, "label_promo_rewards_cash", false);
    ASSERT_TRUE(w.rewards->IsShown());
    // With the rewards on top, back closes them and leaves the dialog open beneath.
    w.screen->OnBackClick();
    EXPECT_FALSE(w.rewards->IsShown());
    EXPECT_TRUE(w.dialog->gameObject()->activeSelf());
    w.screen->OnDeactivated();
    EXPECT_FALSE(w.rewards->IsSubscribed(w.dialog));
}

}  // namespace older_daily_test
