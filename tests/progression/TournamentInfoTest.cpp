// The tournament information dialog: the points estimate, the target button by
// kind, a tournament not begun (rewards only, no request), the local rating
// asked once a minute per group and patched with the estimate in between, an
// own entry appended at the end, earned ids kept once, the group rewards by
// points highest first; the list opening the dialog for a running tournament.

#include <gtest/gtest.h>

#include "TournamentTestWorld.h"
#include "protocol/messages/responses/GetEarnedTournamentRewardsResponse.h"
#include "protocol/messages/responses/LocalTournamentRatingResponse.h"

namespace {

using namespace tournament_test;
using KorvaneServer::GameData::TournamentGroupRewardsData;
using KorvaneServer::GameData::TournamentGroupRewardsDB;
using KorvaneServer::GameData::TournamentRulesData;
using KorvaneServer::GameData::TournamentRulesDB;
using KorvaneServer::Operations::GetEarnedTournamentRewardsResponse;
using KorvaneServer::Operations::LocalTournamentRatingResponse;
using Counter = KorvaneServer::GameData::AccountData::EventCountersEnum;

// The rule belongs to tournament data id 3, the one RunningTournament carries, as the estimate
// test shows by changing that id to 5 and finding no rules. The counter is a plain number cast to
// the enum, so that a test can pass one beyond the account's counters, such as 5000.
TournamentRulesData InfoRule(int32_t id, int32_t counter, int32_t coeff1000) {
    TournamentRulesData r;
    r.id = id;
    r.tournamentId = 3;
    r.counterType = static_cast<Counter>(counter);
    r.coeff1000 = coeff1000;
    r.enabled = true;
    return r;
}

// Group 4 is fixed; the tests that use these rows open the dialog with PlayerInGroup() and its
// default group, so the two must stay in step.
TournamentGroupRewardsData InfoGroupReward(int32_t id, int32_t points, int32_t reward) {
    TournamentGroupRewardsData r;
    r.id = id;
    r.groupId = 4;
    r.pointsToReach = points;
    r.rewardId = reward;
    r.enabled = true;
    return r;
}

// Delivers the rating only when a test calls it, which leaves room to check the dialog between
// request and answer. The order of the entries matters: the places come from it.
void AnswerRating(TournamentWorld& w, std::vector<TournamentRatingData> entries) {
    LocalTournamentRatingResponse rating;
    rating.ratingTable.assign(entries.begin(), entries.end());
    w.Answer(OperationCodes::LocalTournamentRating, rating);
}

// The earned list is a second request with its own answer; one answered does not stand for the
// other.
void AnswerEarned(TournamentWorld& w, std::vector<int32_t> ids) {
    GetEarnedTournamentRewardsResponse earned;
    earned.earnedRewards.assign(ids.begin(), ids.end());
    w.Answer(OperationCodes::EarnedTournamentRewards, earned);
}

// Skips rows that are switched off, since a row object may exist without being on display. Each
// row reads as name and points, such as "Ann:40", in display order.
std::vector<std::string> InfoNames(const TournamentInfoDialog& info) {
    std::vector<std::string> names;
    for (const auto& row : info.RatingItems())
        if (row->gameObject()->activeSelf()) names.push_back(row->_nameLabel->text() + ":" + row->_pointsLabel->text());
    return names;
}

TEST(TournamentInfoDialog, TheEstimateDropsEachCoefficientsThousandthsBeforeMultiplying) {
    TournamentWorld w;
    // Dividing before multiplying loses the fractions: 2500 counts as 2 and 500 as 0. Multiplying
    // first would give 17 + 50 + 3 = 70 in place of 17.
    korv::testing::FillRows<TournamentRulesDB>(
        std::vector{InfoRule(1, 6, 2500), InfoRule(2, 8, 500), InfoRule(3, 5000, 9000), InfoRule(4, 9, 1000)});
    w.signedIn.account.eventsCounters[6] = 7;
    w.signedIn.account.eventsCounters[8] = 100;
    w.signedIn.account.eventsCounters[9] = 3;
    // 7 * 2 + 100 * 0 + 3 * 1; the counter past the account's counters is left out.
    EXPECT_EQ(TournamentInfoDialog::EstimatePoints(*RunningTournament(), w.signedIn.account), 17);
    // The rules are found by the id inside Data, so changing only that leaves the counters in
    // place and still yields nothing.
    KorvaneServer::GameData::CurrentTournamentData other = *RunningTournament();
    other.Data->id = 5;
    EXPECT_EQ(TournamentInfoDialog::EstimatePoints(other, w.signedIn.account), 0) << "no rules";
}

TEST(TournamentInfoDialog, TheTargetButtonByKindAndAtournamentWithoutAccountDataShowsOnlyIt) {
    TournamentWorld w;
    struct Case {
        TournamentType kind;
        bool shown;
        const char* text;
    };
    // Two kinds share the forge text and two the missions text; the last two have no button, and
    // their text must stay untouched.
    for (const Case& c : {Case{TournamentType::FORGE, true, "To the forge"}, Case{TournamentType::RUNE_SPEND, true, "To the forge"},
                          Case{TournamentType::MISSIONS, true, "To the missions"},
                          Case{TournamentType::PVE_COMPANY_KILLS, true, "To the missions"},
                          Case{TournamentType::NONE, false, ""}, Case{TournamentType::PVP_WINS_ONLY, false, ""}}) {
        // Emptied before each showing, so that a text left by the case before cannot pass for this
        // one's.
        w.info->_targetButtonText->SetText("");
        w.info->Show(RunningTournament(TournamentStatus::ACTIVE, c.kind), nullptr);
        EXPECT_EQ(w.info->_targetButton->gameObject()->activeSelf(), c.shown) << korv::EnumToString(c.kind);
        EXPECT_EQ(w.info->_targetButtonText->text(), c.text) << korv::EnumToString(c.kind);
    }
    EXPECT_TRUE(w.info->_progressObject->activeSelf()) << "without account data the waiting mark stays";
    EXPECT_EQ(w.info->_headerText->text(), "") << "nor is the header set";
    EXPECT_EQ(w.Sent(OperationCodes::LocalTournamentRating), 0u);
    // The button's way out closes the dialog (no lobby here to go to).
    w.info->Show(RunningTournament(), nullptr);
    // The dialog was just shown again, so its being closed afterwards is the click's doing.
    w.info->_targetButton->onClick.Invoke();
    EXPECT_FALSE(w.info->gameObject()->activeSelf());
}

TEST(TournamentInfoDialog, ATournamentNotBegunShowsItsRewardsHighestFirstWithoutAskingTheRating) {
    TournamentWorld w;
    // The rows are stored as 10, 50, 10 and must be listed as 50, 10, 10: sorted by points, with
    // both rewards of equal points kept.
    korv::testing::FillRows<TournamentGroupRewardsDB>(
        std::vector{InfoGroupReward(1, 10, 0), InfoGroupReward(2, 50, 0), InfoGroupReward(3, 10, 0)});
    w.info->Show(RunningTournament(TournamentStatus::VISIBLE), PlayerInGroup());
    EXPECT_EQ(w.info->_headerText->text(), "Forge cup");
    EXPECT_EQ(w.info->_descriptionText->text(), "Craft cards");
    ASSERT_EQ(w.info->RewardItems().size(), 3u);
    std::vector<std::string> order;
    for (const auto& row : w.info->RewardItems()) order.push_back(row->_pointsToReachText->text());
    EXPECT_EQ(order, (std::vector<std::string>{"50", "10", "10"}));
    EXPECT_EQ(w.Sent(OperationCodes::LocalTournamentRating), 0u);
    EXPECT_EQ(w.Sent(OperationCodes::EarnedTournamentRewards), 0u);
    EXPECT_FALSE(w.info->_ratingContainer->gameObject()->activeSelf());
}

TEST(TournamentInfoDialog, TheRatingIsAskedOnceAMinuteAndPatchedWithTheEstimateInBetween) {
    TournamentWorld w;
    // A coefficient of 1000 makes one point per event, so the estimate equals the counter: 30
    // here, 60 later on.
    korv::testing::FillRows<TournamentRulesDB>(std::vector{InfoRule(1, 6, 1000)});
    w.signedIn.account.eventsCounters[6] = 30;
    // Opening sends both requests at once, and the waiting mark stays until they are answered.
    w.info->Show(RunningTournament(), PlayerInGroup());
    EXPECT_EQ(w.Sent(OperationCodes::LocalTournamentRating), 1u);
    EXPECT_EQ(w.Sent(OperationCodes::EarnedTournamentRewards), 1u);
    EXPECT_TRUE(w.info->_progressObject->activeSelf());
    // The server counts 20 of the estimate's 30: the offset 10 is kept.
    AnswerRating(w, {RatingEntry(5, "Ann", 40), RatingEntry(kTournamentAccountId, "Me", 20), RatingEntry(6, "Bo", 10)});
    AnswerEarned(w, {});
    EXPECT_EQ(InfoNames(*w.info), (std::vector<std::string>{"Ann:40", "Me:20", "Bo:10"}));
    EXPECT_FALSE(w.info->_progressObject->activeSelf());
    // The estimate of 30 less the server's 20. The offset lets later estimates continue from the
    // server's number, so the table does not jump when the two count differently.
    EXPECT_EQ(w.info->StartPoints(), 10);
    // The place is the position in the server's list, where the own entry is second.
    EXPECT_EQ(w.info->_userRatingItem->_placeLabel->text(), "2");
    // Reopened within the minute, points unchanged: the same table, no request.
    w.info->Hide();
    w.Step(30);
    w.info->Show(RunningTournament(), PlayerInGroup());
    EXPECT_EQ(w.Sent(OperationCodes::LocalTournamentRating), 1u);
    EXPECT_EQ(w.Sent(OperationCodes::EarnedTournamentRewards), 1u);
    // The kept table is on display at once, with no waiting mark, since nothing was asked.
    EXPECT_TRUE(w.info->_ratingContainer->gameObject()->activeSelf());
    EXPECT_FALSE(w.info->_progressObject->activeSelf());
    // The counter moved: the own entry takes estimate - offset, the places as the server gave them.
    w.signedIn.account.eventsCounters[6] = 60;
    w.info->Show(RunningTournament(), PlayerInGroup());
    // 60 - 10 = 50, more than Ann's 40, yet the own row stays second: patching changes the points
    // and does not sort again.
    EXPECT_EQ(InfoNames(*w.info), (std::vector<std::string>{"Ann:40", "Me:50", "Bo:10"}));
    EXPECT_EQ(w.Sent(OperationCodes::LocalTournamentRating), 1u);
    // A minute after the answer both requests go again.
    w.Step(31);
    w.info->Show(RunningTournament(), PlayerInGroup());
    EXPECT_EQ(w.Sent(OperationCodes::LocalTournamentRating), 2u);
    EXPECT_EQ(w.Sent(OperationCodes::EarnedTournamentRewards), 2u);
}

TEST(TournamentInfoDialog, AnOwnEntryMissingFromTheServersListIsAppendedAtTheEnd) {
    TournamentWorld w;
    korv::testing::FillRows<TournamentRulesDB>(std::vector{InfoRule(1, 6, 1000)});
    w.info->Show(RunningTournament(), PlayerInGroup());
    // Neither entry has the player's account id, so there is no own row to show and no server
    // number to take an offset from.
    AnswerRating(w, {RatingEntry(5, "Ann", 40), RatingEntry(6, "Bo", 10)});
    EXPECT_FALSE(w.info->_userRatingPanel->activeSelf()) << "the player is not in the list";
    // The next showing has no new answer and works from the kept table. The estimate is 4 with
    // nothing subtracted, so "Me:4" is added behind Bo and takes place 3.
    w.signedIn.account.eventsCounters[6] = 4;
    w.info->Show(RunningTournament(), PlayerInGroup());
    EXPECT_EQ(InfoNames(*w.info), (std::vector<std::string>{"Ann:40", "Bo:10", "Me:4"}));
    EXPECT_EQ(w.info->_userRatingItem->_placeLabel->text(), "3");
    EXPECT_TRUE(w.info->_userRatingPanel->activeSelf());
}

TEST(TournamentInfoDialog, EarnedIdsAreKeptOnceAcrossLeavingAndReopening) {
    TournamentWorld w;
    korv::testing::FillRows<TournamentGroupRewardsDB>(std::vector{InfoGroupReward(1, 10, 0)});
    w.info->Show(RunningTournament(), PlayerInGroup());
    AnswerEarned(w, {7701});
    EXPECT_EQ(w.info->AccountTournamentData()->EarnedRewards, (korv::List<int32_t>{7701}));
    for (int i = 0; i < 4; ++i) {
        // Added before Hide, while the dialog still holds this data. From the second pass on the
        // reopened data already has 7702, so the list is 7701, 7702, 7702 at the moment of
        // leaving, and the kept one must still hold each id once.
        w.info->AccountTournamentData()->EarnedRewards.push_back(7702);
        w.info->Hide();
        EXPECT_TRUE(w.list->gameObject()->activeSelf()) << "leaving goes back to the list";
        w.info->Show(RunningTournament(), PlayerInGroup());
    }
    // After four rounds there are two ids, not five: the repeated 7702 was merged every time.
    EXPECT_EQ(*w.info->CachedEarnedRewards(9), (korv::List<int32_t>{7701, 7702}));
    // Reopened: the data takes the kept list; the rewards table waits for the earned list's answer.
    EXPECT_EQ(w.info->AccountTournamentData()->EarnedRewards, (korv::List<int32_t>{7701, 7702}));
    EXPECT_FALSE(w.info->_rewardsContainer->gameObject()->activeSelf()) << "hidden while the list is asked";
}

TEST(TournamentsListDialog, ARunningTournamentsTapOpensItsInformationWithTheAccountsEntry) {
    TournamentWorld w;
    // Group 6 differs from the helper's default, so finding it in the dialog shows that the entry
    // came from the account's list.
    MainLobbyScreen::AccountTournamentsData = {*PlayerInGroup(6)};
    w.list->Show({*RunningTournament()});
    w.list->OnTournamentClick(*RunningTournament());
    EXPECT_FALSE(w.list->gameObject()->activeSelf());
    EXPECT_TRUE(w.info->gameObject()->activeSelf());
    // Stops the test here if no entry was found, since the next line reads through it.
    ASSERT_TRUE(w.info->AccountTournamentData());
    EXPECT_EQ(w.info->AccountTournamentData()->groupId, 6);
    EXPECT_EQ(w.Sent(OperationCodes::LocalTournamentRating), 1u);
}

}  // namespace
