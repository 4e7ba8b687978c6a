// The tournament rows and the global rating: reward cells by the bundle's
// parts within each row's limits, the top places' gradients, claims from the
// player's own row of an ended tournament (a cell's tap claims, a refused
// claim offers it again), a group reward's every tap sent, the estimate's
// offset taken once for later tournaments, the global header and viewport.

#include <gtest/gtest.h>

#include "TournamentTestWorld.h"
#include "protocol/messages/responses/GetEarnedTournamentRewardsResponse.h"
#include "protocol/messages/responses/GetPlaceTournamentRewardResponse.h"
#include "protocol/messages/responses/GlobalTournamentRatingResponse.h"
#include "protocol/messages/responses/LocalTournamentRatingResponse.h"

namespace {

using namespace tournament_test;
using KorvaneServer::GameData::CardData;
using KorvaneServer::GameData::CardsDB;
using KorvaneServer::GameData::RewardsDB;
using KorvaneServer::GameData::TournamentsPlaceRewardsData;
using KorvaneServer::GameData::TournamentsPlaceRewardsDB;

// Gives the shown cells as their debug strings, in row order, so one vector comparison checks the
// number, order, kind and amounts of the cells together. A row with nothing shown gives an empty
// vector.
std::vector<std::string> RowCells(const KorvaneCommon::UI::TournamentRewardCells& row) {
    std::vector<std::string> cells;
    for (auto* cell : row.ShownCells()) cells.push_back(cell->DebugString());
    return cells;
}

// A place reward of tournament row 3, the row that RunningTournament puts in its data. Two rewards
// may cover the same places and differ only in the global flag, which is how the global rating's
// choice between them is tested.
TournamentsPlaceRewardsData RowsPlaceReward(int32_t id, int32_t min, int32_t max, int32_t reward, bool global) {
    TournamentsPlaceRewardsData r;
    r.id = id;
    r.tournamentId = 3;
    r.minPlace = min;
    r.maxPlace = max;
    r.rewardId = reward;
    r.enabled = true;
    r.isGlobal = global;
    return r;
}

// Adds one live rating row and one live group reward row, instantiated from the information
// dialog's templates. They hang under the canvas itself, not under the dialog, which starts
// inactive. The base constructor has run by then, so the templates and the canvas already exist.
struct RowsWorld : TournamentWorld {
    TournamentRatingItem* rating = nullptr;
    TournamentGroupRewardItem* group = nullptr;
    RowsWorld() {
        rating = w.Instantiate(info->_ratingItemPrefab.get(), canvas->transform());
        group = w.Instantiate(info->_rewardItemPrefab.get(), canvas->transform());
        CardData five;
        five.id = 5;
        CardData seven;
        seven.id = 7;
        CardsDB::SetItems({five, seven});
        // The first number is the row's own id, the second the reward id that groups rows into one
        // reward. So 7701 is three kinds of cash, 7702 is card 5 twice and card 7 once, and 7703
        // is 50 credits.
        korv::testing::FillRows<RewardsDB>(std::vector{
            TournamentRewardRow(1, 7701, RewardType::Credits, 100), TournamentRewardRow(2, 7701, RewardType::Parts, 20),
            TournamentRewardRow(3, 7701, RewardType::Boosters, 3), TournamentRewardRow(4, 7702, RewardType::SpecificCard, 5),
            TournamentRewardRow(5, 7702, RewardType::SpecificCard, 5), TournamentRewardRow(6, 7702, RewardType::SpecificCard, 7),
            TournamentRewardRow(7, 7703, RewardType::Credits, 50)});
        // Five slots at zero, the same length as the cash in the granted answer below, so a
        // claim's effect can be read directly from slot 0.
        signedIn.account.cash = {0, 0, 0, 0, 0};
    }
};

// Sets up both kinds of row with the same reward ids and expects the same cells from each, since
// both fill them by the same rules.
TEST(TournamentRewardRows, CashFillsACellPerSlotInBothRowsAndCardsACellPerIdWithItsCount) {
    RowsWorld w;
    const auto a = PlayerInGroup();
    w.rating->Setup("Ann", 4, 10, a, false, false, 3, 7701, nullptr);
    w.group->Setup(10, 0, 7701, a, false, nullptr);
    const std::vector<std::string> cash = {"val = 100; valMax = 100; reward type = Credits",
                                           "val = 20; valMax = 20; reward type = Parts",
                                           "val = 3; valMax = 3; reward type = Boosters"};
    EXPECT_EQ(RowCells(*w.rating), cash);
    EXPECT_EQ(RowCells(*w.group), cash);
    // For cards the first value is the card id and the second how many times it occurs: 5, 5, 7
    // becomes card 5 with count 2 and card 7 with count 1, so three reward rows take only two
    // cells.
    const std::vector<std::string> cards = {"val = 5; valMax = 2; reward type = SpecificCard",
                                            "val = 7; valMax = 1; reward type = SpecificCard"};
    w.rating->Setup("Ann", 4, 10, a, false, false, 3, 7702, nullptr);
    w.group->Setup(10, 0, 7702, a, false, nullptr);
    EXPECT_EQ(RowCells(*w.rating), cards);
    EXPECT_EQ(RowCells(*w.group), cards);
    // Repeats need not be adjacent: the last 5 joins the first two for a count of 3. In this input
    // the order of first appearance and ascending id order are the same, so the check does not
    // tell them apart.
    EXPECT_EQ(KorvaneCommon::UI::TournamentRewardCells::ConvertRewardToDictionary({5, 5, 7, 5}),
              (std::vector<std::pair<int32_t, int32_t>>{{5, 3}, {7, 1}}));
    // No reward id: every cell hidden.
    w.rating->Setup("Ann", 4, 10, a, false, false, 3, 0, nullptr);
    EXPECT_TRUE(RowCells(*w.rating).empty());
}

// Uses one row for places 1, 2 and 3 in turn with only two gradients set. Place 3 comes after
// place 2 on the same row, so it also shows that Setup switches the gradient components off again
// and does not just leave them off.
TEST(TournamentRewardRows, TopPlacesTakeTheirGradientsAndLaterPlacesKeepThePlainColours) {
    RowsWorld w;
    engine::Gradient gold;
    // One colour key and one alpha key, both at position 0, so sampling at 0 is enough to tell
    // gold from silver.
    gold.SetKeys({{engine::Color(1, 0.8f, 0, 1), 0}}, {{1, 0}});
    engine::Gradient silver;
    silver.SetKeys({{engine::Color(0.7f, 0.7f, 0.7f, 1), 0}}, {{1, 0}});
    w.rating->_placeGradients = {gold, silver};
    for (int place : {1, 2, 3}) {
        w.rating->Setup("Ann", place, 10, PlayerInGroup(), false, false, 3, 0, nullptr);
        EXPECT_EQ(w.rating->_placeGradient->enabled(), place <= 2) << place;
        EXPECT_EQ(w.rating->_nameGradient->enabled(), place <= 2) << place;
        // Place n uses gradient n - 1. The guard also keeps the index in range, as place 3 would
        // read element 2 of a list of two.
        if (place <= 2) {
            EXPECT_EQ(w.rating->_nameGradient->TintAt(0), w.rating->_placeGradients[place - 1].Evaluate(0)) << place;
        }
    }
}

// Takes one row through the whole claim: another player's row, the own row, a refused claim, a new
// offer, a granted claim and the tap after it. Each stage starts from the state the previous one
// left, so their order matters.
TEST(TournamentRewardRows, APlaceRewardIsClaimedFromTheOwnRowOfAnEndedTournamentAndARefusalOffersItAgain) {
    RowsWorld w;
    // Setup is handed no tournament status, so the ended tournament is put in the lobby's list.
    // Its id 9 is the tournamentId that PlayerInGroup carries.
    MainLobbyScreen::CurrentTournaments = {*RunningTournament(TournamentStatus::ENDED)};
    const auto a = PlayerInGroup();
    // Another player's row in the table never offers the claim.
    w.rating->Setup("Ann", 1, 10, a, false, false, 3, 7703, nullptr);
    w.rating->CheckClaimButton();
    EXPECT_FALSE(w.rating->_claimButton->gameObject()->activeSelf());
    // Counts calls of the details callback given to Setup, which tells a tap that claims from a
    // tap that shows the details.
    int shownDetails = 0;
    // The sixth argument is now true and marks the player's own row; place, points and reward stay
    // as they were for Ann.
    w.rating->Setup("Me", 1, 10, a, false, true, 3, 7703, [&](int32_t) { ++shownDetails; });
    w.rating->CheckClaimButton();
    EXPECT_TRUE(w.rating->_claimButton->gameObject()->activeSelf());
    // A cell's tap claims instead of showing the details; a second tap while it is under way is ignored.
    w.rating->ShownCells().front()->Button()->onClick.Invoke();
    // Had this tap not been ignored, two requests would be counted below.
    w.rating->ShownCells().front()->Button()->onClick.Invoke();
    EXPECT_EQ(w.Sent(OperationCodes::PlaceTournamentReward), 1u);
    EXPECT_EQ(shownDetails, 0);
    // Refused (no reward in the answer): no claim button, nothing earned; the next filling offers it again.
    w.rating->OnRewardClaimed(nullptr);
    EXPECT_FALSE(w.rating->_claimButton->gameObject()->activeSelf());
    EXPECT_TRUE(a->EarnedRewards.empty());
    EXPECT_EQ(w.signedIn.account.cash[0], 0);
    // Filling the row again is what ends the refused state; the refusal alone leaves the button
    // hidden.
    w.rating->Setup("Me", 1, 10, a, false, true, 3, 7703, [&](int32_t) { ++shownDetails; });
    w.rating->CheckClaimButton();
    EXPECT_TRUE(w.rating->_claimButton->gameObject()->activeSelf());
    // Granted: the account takes it, the id is earned, the button stays off; then a tap shows the details.
    w.rating->OnClaimButtonClick();
    // The click above sent a second place reward request. Answer replies to the newest one, so the
    // first request, whose refusal was played by a direct call, stays unanswered.
    KorvaneServer::Operations::GetPlaceTournamentRewardResponse granted;
    // The 50 matches reward 7703, but the account is credited from this answer: slot 0 goes from 0
    // to 50.
    granted.reward.cash = std::vector<int32_t>{50, 0, 0, 0, 0};
    w.Answer(OperationCodes::PlaceTournamentReward, granted);
    EXPECT_EQ(w.signedIn.account.cash[0], 50);
    // The earned list holds reward ids, not place reward or tournament ids.
    EXPECT_EQ(a->EarnedRewards, (korv::List<int32_t>{7703}));
    w.rating->CheckClaimButton();
    EXPECT_FALSE(w.rating->_claimButton->gameObject()->activeSelf());
    w.rating->ShownCells().front()->Button()->onClick.Invoke();
    EXPECT_EQ(shownDetails, 1);
}

// Covers the three states of a group reward that needs 10 points, then the sending of claims.
// Unlike the place reward above, a claim under way does not hold back the next tap.
TEST(TournamentRewardRows, AGroupRewardIsClaimableByPointsAndEveryTapSends) {
    RowsWorld w;
    const auto a = PlayerInGroup();
    struct Case {
        int64_t playerPoints;
        bool earned, available, pointsMark;
    };
    // With 5 points the goal is not reached and the points mark shows. Exactly 10 is enough, so
    // the reward becomes available. With 20 points and the reward already earned, the earned mark
    // and the points mark show and the button is gone.
    for (const Case& c : {Case{5, false, false, true}, Case{10, false, true, false}, Case{20, true, false, true}}) {
        w.group->Setup(10, c.playerPoints, 7703, a, c.earned, nullptr);
        EXPECT_EQ(w.group->_availibleObject->activeSelf(), c.available) << c.playerPoints;
        EXPECT_EQ(w.group->_button->gameObject()->activeSelf(), c.available) << c.playerPoints;
        EXPECT_EQ(w.group->_pointsObject->activeSelf(), c.pointsMark) << c.playerPoints;
        EXPECT_EQ(w.group->_earnedObject->activeSelf(), c.earned) << c.playerPoints;
    }
    // The row is still in the loop's last case, earned with 20 points, so even a direct call must
    // send nothing.
    w.group->EarnReward();
    EXPECT_EQ(w.Sent(OperationCodes::PointsTournamentReward), 0u) << "not claimable when earned";
    w.group->Setup(10, 10, 7703, a, false, nullptr);
    w.group->_button->onClick.Invoke();
    w.group->_button->onClick.Invoke();
    EXPECT_EQ(w.Sent(OperationCodes::PointsTournamentReward), 2u);
    // A null reward plays the refusal: the row is then neither available nor earned, and the
    // group's earned list stays empty.
    w.group->OnRewardClaimed(nullptr);
    EXPECT_FALSE(w.group->_availibleObject->activeSelf());
    EXPECT_FALSE(w.group->_earnedObject->activeSelf());
    EXPECT_TRUE(a->EarnedRewards.empty());
}

// Opens the global rating twice on the same dialog, first with the player in the table and then
// without, so that what is kept (the offset) can be told from what is worked out again (the user
// panel and the viewport).
TEST(TournamentGlobalRatingDialog, TheOffsetIsTakenOnceForLaterTournamentsAndTheViewportFollowsThePlayer) {
    RowsWorld w;
    korv::LocalizationStore::SetCurrent("English", {{"forge_cup_header", "Forge cup"},
                                                    {"forge_cup_description_global", "All players"},
                                                    {"tournament_actual_duration", "Runs"}});
    // Both rewards are for place 1 of tournament 3. Only the global flag separates them, so
    // finding 7703 on the first row below proves that the local 7701 was passed over.
    korv::testing::FillRows<TournamentsPlaceRewardsDB>(
        std::vector{RowsPlaceReward(1, 1, 1, 7703, true), RowsPlaceReward(2, 1, 1, 7701, false)});
    // Counts event 6 with a coefficient of 1000, which is one point per event: the 25 events set
    // below make 25 points.
    KorvaneServer::GameData::TournamentRulesData rule;
    rule.id = 1;
    rule.tournamentId = 3;
    rule.counterType = static_cast<KorvaneServer::GameData::AccountData::EventCountersEnum>(6);
    rule.coeff1000 = 1000;
    rule.enabled = true;
    korv::testing::FillRows<KorvaneServer::GameData::TournamentRulesDB>(std::vector{rule});
    w.signedIn.account.eventsCounters[6] = 25;
    w.global->Show(RunningTournament(), PlayerInGroup());
    EXPECT_EQ(w.global->_headerText->text(), "Forge cup");
    EXPECT_EQ(w.global->_descriptionText->text(), "All players");
    // The tournament began a minute before midnight and ends at 01:00, so the interval spans two
    // dates.
    EXPECT_EQ(w.global->_intervalText->text(), "Runs 01.01.2026 - 02.01.2026");
    EXPECT_TRUE(w.global->_keepGoingText->activeSelf());
    EXPECT_FALSE(w.global->_endTournamentHeader->activeSelf());
    // The earned list first; the rating is asked when it arrives.
    EXPECT_EQ(w.Sent(OperationCodes::GlobalTournamentRating), 0u);
    KorvaneServer::Operations::GetEarnedTournamentRewardsResponse earned;
    w.Answer(OperationCodes::EarnedTournamentRewards, earned);
    EXPECT_EQ(w.Sent(OperationCodes::GlobalTournamentRating), 1u);
    KorvaneServer::Operations::GlobalTournamentRatingResponse rating;
    rating.ratingTable = {RatingEntry(kTournamentAccountId, "Me", 20), RatingEntry(5, "Ann", 10)};
    w.Answer(OperationCodes::GlobalTournamentRating, rating);
    // The player's own count is 25 and the server's table says 20, so the offset is 25 - 20 = 5.
    EXPECT_EQ(w.global->StartPoints(), 5);
    EXPECT_EQ(w.global->RatingItems().front()->RewardId(), 7703) << "the global place reward";
    // The player is in the table, so the viewport's bottom edge is raised by the dialog's bottom
    // offset of 80.
    EXPECT_EQ(w.global->_viewportRect->offsetMin(), (engine::Vector2{0, 80}));
    EXPECT_FALSE(w.global->_progressObject->activeSelf());
    // A later tournament keeps the first offset, whatever its own list says.
    auto later = RunningTournament();
    later->Id = 10;
    w.global->Show(later, PlayerInGroup());
    // The same response object can be used again, because Answer writes the new request's id into
    // it each time.
    w.Answer(OperationCodes::EarnedTournamentRewards, earned);
    rating.ratingTable = {RatingEntry(5, "Ann", 10)};
    w.Answer(OperationCodes::GlobalTournamentRating, rating);
    EXPECT_EQ(w.global->StartPoints(), 5);
    EXPECT_FALSE(w.global->_userRatingPanel->activeSelf());
    EXPECT_EQ(w.global->_viewportRect->offsetMin(), (engine::Vector2{0, 0})) << "no player row: no offset";
    // Leaving goes back to the information dialog.
    w.global->Hide();
    EXPECT_FALSE(w.global->gameObject()->activeSelf());
    EXPECT_TRUE(w.info->gameObject()->activeSelf());
}

// The same rule for the information dialog, whose rating comes from the local request. Both tables
// contain the player, so the second one could have given a new offset.
TEST(TournamentInfoDialog, TheStartPointsAreTakenOncePerDialogAndKeptForLaterTournaments) {
    RowsWorld w;
    KorvaneServer::GameData::TournamentRulesData rule;
    rule.id = 1;
    rule.tournamentId = 3;
    rule.counterType = static_cast<KorvaneServer::GameData::AccountData::EventCountersEnum>(6);
    rule.coeff1000 = 1000;
    rule.enabled = true;
    korv::testing::FillRows<KorvaneServer::GameData::TournamentRulesDB>(std::vector{rule});
    w.signedIn.account.eventsCounters[6] = 25;
    w.info->Show(RunningTournament(), PlayerInGroup());
    KorvaneServer::Operations::LocalTournamentRatingResponse rating;
    rating.ratingTable = {RatingEntry(kTournamentAccountId, "Me", 20)};
    w.Answer(OperationCodes::LocalTournamentRating, rating);
    EXPECT_EQ(w.info->StartPoints(), 5);
    auto later = RunningTournament();
    later->Id = 10;
    // The group has to name the later tournament too, as PlayerInGroup fills in id 9.
    auto laterGroup = PlayerInGroup(8);
    laterGroup->tournamentId = 10;
    w.info->Show(later, laterGroup);
    // Worked out again, the offset would be 25 - 1 = 24; the 5 below shows that it was not.
    rating.ratingTable = {RatingEntry(kTournamentAccountId, "Me", 1)};
    w.Answer(OperationCodes::LocalTournamentRating, rating);
    EXPECT_EQ(w.info->StartPoints(), 5) << "the first tournament's offset is kept";
}

}  // namespace
