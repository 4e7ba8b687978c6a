/*
 * Checks the skulls season: earning and opening boxes, difficulty, the season's last day and the
 * conditions and costs of a mission. The manager's progress lives in account ratings, so a test
 * writes ratings with Set, calls SkullsModeManager and reads the outcome with Get. In the longer
 * tests each step builds on the ratings left by the one before, so their order matters. The box
 * table, game parameters and server clock are shared by the process; the fixture gives them known
 * values before each of its tests and restores the clock afterwards.
 */
#include <gtest/gtest.h>

#include "account/AccountUtils.h"
#include "account/SkullsModeManager.h"
#include "core/Clock.h"
#include "core/Exceptions.h"
#include "data/economy/SkullsBoxesDB.h"
#include "data/tables/GameParameters.h"
#include "support/TableFiles.h"

using namespace KorvaneServer::GameData;
using KorvaneServer::Skulls::SkullsModeManager;
using korv::testing::Row;
using State = AccountUtils::SkullBoxState;
using Rating = AccountData::PlayerRating;

namespace {

// Milliseconds in a day: 24 * 60 * 60 * 1000.
constexpr int64_t DAY = 86400000;

class SkullsModeManagerTest : public ::testing::Test {
protected:
    korv::testing::ClearedTables cleared_{&SkullsBoxesDB::Instance()};
    AccountData account_;
    // Read when the fixture is built, before SetUp moves the clock, so TearDown can put the real
    // value back.
    int64_t savedServerTime_ = korv::Clock::ServerTimeMillis();

    void SetUp() override {
        GameParameters::ResetForTests();
        // Box i is earned at 10 * (i + 1) skulls; the expected states and the limit of 40 in the
        // tests below follow from these numbers.
        const int32_t thresholds[] = {10, 20, 30, 40};
        for (int32_t i = 0; i < 4; ++i)
            SkullsBoxesDB::Instance().AddItem(korv::testing::RowOf<SkullsBoxData>({{"id", i}, {"skulls", thresholds[i]}}));
        korv::testing::ReloadFromOwnFile(SkullsBoxesDB::Instance());
        GameParameters::skullsPvpWinsCountPerMatch = 3;
        GameParameters::skullsMatchesCountPerSeason = 4;
        GameParameters::skullsSeasonDaysCount = 7;
        GameParameters::skullsBonusMultiplier = 2;
        // Day 100 is the "today" of the tests that don't set another day.
        SetServerDay(100);
    }
    void TearDown() override {
        korv::Clock::SetServerTimeMillis(savedServerTime_);
        GameParameters::ResetForTests();
    }

    static void SetServerDay(int64_t day, int64_t millisIntoDay = 0) {
        korv::Clock::SetServerTimeMillis(day * DAY + millisIntoDay);
    }
    int32_t Get(Rating rating) const { return AccountUtils::GetAccountRating(account_, rating); }
    void Set(Rating rating, int32_t value) { AccountUtils::SetAccountRating(account_, rating, value); }
};

// Each box is one decimal digit, with box 0 as the lowest: 0 is not available, 1 available, 2
// opened. The first case is 1 + 0 * 10 + 2 * 100 + 0 * 1000 = 201.
TEST(SkullsBoxPackingTest, PackAndUnpack) {
    struct Case {
        std::vector<State> states;
        int32_t packed;
    };
    const std::vector<Case> cases = {
        {{State::Available, State::NotAvailable, State::Opened, State::NotAvailable}, 201},
        {{State::NotAvailable, State::NotAvailable, State::NotAvailable, State::NotAvailable}, 0},
        {{State::Opened, State::Opened, State::Opened, State::Opened}, 2222},
        {{State::Opened, State::Available}, 12},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(SkullsModeManager::PackBoxesState(c.states), c.packed);
        auto unpacked = SkullsModeManager::UnpackBoxesState(c.packed);
        // A list shorter than four packs as if the missing boxes were not available, so they must
        // unpack that way.
        for (size_t k = 0; k < 4; ++k)
            EXPECT_EQ(unpacked[k], k < c.states.size() ? c.states[k] : State::NotAvailable) << c.packed << " box " << k;
    }
    // Digits above the four boxes are ignored.
    EXPECT_EQ(SkullsModeManager::PackBoxesState(SkullsModeManager::UnpackBoxesState(91201)), 1201);
    // Too many states are refused with an exception, while too many digits in a packed number are
    // just dropped.
    const std::vector<State> five(5, State::Opened);
    EXPECT_THROW(SkullsModeManager::PackBoxesState(five), korv::ArgumentException);
}

TEST_F(SkullsModeManagerTest, BoxesAreEarnedOpenedAndSet) {
    // 25 skulls reach the thresholds 10 and 20 but not 30, so boxes 0 and 1 become available: 11.
    // Opening box 0 turns the lowest digit into 2, which gives 12.
    Set(Rating::Skulls, 25);
    SkullsModeManager::UpdateBoxesState(account_);
    EXPECT_EQ(Get(Rating::SkullsBoxesState), 11);
    EXPECT_TRUE(SkullsModeManager::IsAnyBoxAvailable(account_));
    EXPECT_TRUE(SkullsModeManager::OpenBox(account_, 0));
    EXPECT_EQ(Get(Rating::SkullsBoxesState), 12);
    EXPECT_FALSE(SkullsModeManager::OpenBox(account_, 0));  // already opened
    EXPECT_FALSE(SkullsModeManager::OpenBox(account_, 2));  // not earned
    // Indexes outside 0 to 3 are answered with false, not an exception, and the packed state stays
    // as it was.
    EXPECT_FALSE(SkullsModeManager::OpenBox(account_, 4));
    EXPECT_FALSE(SkullsModeManager::OpenBox(account_, -1));
    EXPECT_EQ(Get(Rating::SkullsBoxesState), 12);

    // 35 skulls reach the third threshold, which only adds the digit 100 to the 12 already there.
    // The highest available box is reported by its zero-based index, 2.
    Set(Rating::Skulls, 35);
    SkullsModeManager::UpdateBoxesState(account_);  // opened and available boxes keep their state
    EXPECT_EQ(Get(Rating::SkullsBoxesState), 112);
    EXPECT_EQ(SkullsModeManager::GetMaxBoxAvailable(account_), 2);

    // Only the first call changes anything, adding 2000 for box 3. The indexes 4 and -1 are
    // ignored, and so is an empty list of states.
    SkullsModeManager::SetBoxState(account_, 3, State::Opened);
    SkullsModeManager::SetBoxState(account_, 4, State::Available);
    SkullsModeManager::SetBoxState(account_, -1, State::Available);
    EXPECT_EQ(Get(Rating::SkullsBoxesState), 2112);
    SkullsModeManager::SetBoxesState(account_, {});
    EXPECT_EQ(Get(Rating::SkullsBoxesState), 2112);

    // The check for all boxes opened needs the table rows; an emptied table makes it throw rather
    // than answer.
    SkullsBoxesDB::Instance().Clear();
    EXPECT_THROW(SkullsModeManager::AllBoxesAreOpened(account_), korv::KeyNotFoundException);
}

// The result is the smaller of the matches played and the number of the highest box earned,
// counted from one. State 12 reaches box 2, so 5 matches still give 2. In state 1000 only the
// fourth box is set, and that alone allows 4.
TEST_F(SkullsModeManagerTest, DifficultyIsBoundByMatchesAndHighestBox) {
    struct Case {
        int32_t boxes, matches, difficulty;
    };
    const std::vector<Case> cases = {{12, 0, 0}, {12, 1, 1}, {12, 5, 2}, {0, 3, 0}, {1000, 4, 4}, {2000, 2, 2}};
    for (const Case& c : cases) {
        Set(Rating::SkullsBoxesState, c.boxes);
        Set(Rating::SkullsMatches, c.matches);
        // No case expects 9, so a result that was not written back to the account would show.
        Set(Rating::SkullsDifficulty, 9);
        EXPECT_EQ(SkullsModeManager::CalculateCurrentDifficulty(account_), c.difficulty) << c.boxes << "/" << c.matches;
        EXPECT_EQ(Get(Rating::SkullsDifficulty), c.difficulty);
    }
}

TEST_F(SkullsModeManagerTest, SeasonEndsAtTheDayBoundary) {
    Set(Rating::SkullsPvpWins, 9);
    Set(Rating::SkullsX2Bonus, 2);
    Set(Rating::Skulls, 15);
    Set(Rating::SkullsMatches, 2);
    Set(Rating::SkullsMultiplier, 2);
    Set(Rating::SkullsDifficulty, 1);
    Set(Rating::SkullsBoxesState, 2);
    // Seasons end on multiples of their length, not a full length after the start: the next
    // multiple of 7 after day 100 is 105, so this season lasts five days.
    SkullsModeManager::StartNewSeason(account_);  // day 100, seasons of 7 days
    EXPECT_EQ(Get(Rating::SkullsSeasonLastDay), 105);
    for (Rating reset : {Rating::Skulls, Rating::SkullsBoxesState, Rating::SkullsDifficulty, Rating::SkullsMatches,
                         Rating::SkullsMultiplier})
        EXPECT_EQ(Get(reset), 0) << static_cast<int>(reset);
    // PvP wins and unused bonuses carry over into the new season.
    EXPECT_EQ(Get(Rating::SkullsPvpWins), 9);
    EXPECT_EQ(Get(Rating::SkullsX2Bonus), 2);

    SetServerDay(104, DAY - 1);  // the last millisecond before day 105
    EXPECT_FALSE(SkullsModeManager::SeasonIsOver(account_));
    EXPECT_TRUE(SkullsModeManager::CanStartMissionByTime(account_));
    SkullsModeManager::CheckSeason(account_);
    EXPECT_EQ(Get(Rating::SkullsSeasonLastDay), 105);

    // The last day itself no longer belongs to the season: it is over from the first millisecond
    // of day 105.
    SetServerDay(105);
    EXPECT_TRUE(SkullsModeManager::SeasonIsOver(account_));
    EXPECT_FALSE(SkullsModeManager::CanStartMissionByTime(account_));

    // An earned, unopened box holds the season open.
    Set(Rating::SkullsBoxesState, 12);
    EXPECT_FALSE(SkullsModeManager::MustStartNewSeason(account_));
    SkullsModeManager::CheckSeason(account_);
    EXPECT_EQ(Get(Rating::SkullsBoxesState), 12);
    EXPECT_EQ(Get(Rating::SkullsSeasonLastDay), 105);

    // The remaining checks make sense only if the box opened, so a failure stops the test here.
    // With the state now 22, no box waits and the season may change.
    ASSERT_TRUE(SkullsModeManager::OpenBox(account_, 1));
    SkullsModeManager::CheckSeason(account_);  // day 105 is a multiple of 7: the next season ends on 112
    EXPECT_EQ(Get(Rating::SkullsSeasonLastDay), 112);
    EXPECT_EQ(Get(Rating::SkullsBoxesState), 0);
}

TEST_F(SkullsModeManagerTest, SeasonLengthMustBePositive) {
    for (int32_t days : {0, -7}) {
        GameParameters::skullsSeasonDaysCount = days;
        // Last day 3 is long past on day 100, so a new season is due and its length is needed. The
        // exception must come before any rating is written, which the two checks after it confirm.
        Set(Rating::SkullsSeasonLastDay, 3);
        Set(Rating::Skulls, 5);
        EXPECT_THROW(SkullsModeManager::CheckSeason(account_), korv::InvalidDataException) << days;
        EXPECT_EQ(Get(Rating::SkullsSeasonLastDay), 3);
        EXPECT_EQ(Get(Rating::Skulls), 5);
    }
}

TEST_F(SkullsModeManagerTest, MissionStartConditions) {
    struct Case {
        const char* what;
        int32_t pvpWins, matches, lastDay, skulls;
        bool canStart;
    };
    // The first row sits on the edge of every limit: 3 wins of 3 needed, 3 matches of 4 allowed,
    // last day 101 on day 100, and 39 skulls below the fourth box at 40. Each later row breaks
    // exactly one condition.
    const std::vector<Case> cases = {
        {"all conditions hold", 3, 3, 101, 39, true},
        {"too few PvP wins", 2, 0, 101, 0, false},
        {"matches used up", 9, 4, 101, 0, false},
        {"season over", 9, 0, 100, 0, false},
        {"fourth box reached", 9, 0, 101, 40, false},
    };
    for (const Case& c : cases) {
        Set(Rating::SkullsPvpWins, c.pvpWins);
        Set(Rating::SkullsMatches, c.matches);
        Set(Rating::SkullsSeasonLastDay, c.lastDay);
        Set(Rating::Skulls, c.skulls);
        EXPECT_EQ(SkullsModeManager::CanStartMission(account_), c.canStart) << c.what;
    }
}

// A start costs 3 PvP wins, so 7 becomes 4, and the count stops at zero when only 2 are left. One
// bonus is spent if there is one and sets the multiplier to 2; otherwise it is 1. The start
// conditions are not checked here: the row with 2 wins still counts its match.
TEST_F(SkullsModeManagerTest, MissionStartSpendsBonusAndPvpWins) {
    struct Case {
        int32_t bonuses, pvpWins;
        int32_t multiplier, bonusesLeft, pvpWinsLeft;
    };
    const std::vector<Case> cases = {{2, 7, 2, 1, 4}, {1, 3, 2, 0, 0}, {0, 2, 1, 0, 0}, {0, 10, 1, 0, 7}};
    for (const Case& c : cases) {
        Set(Rating::SkullsX2Bonus, c.bonuses);
        Set(Rating::SkullsPvpWins, c.pvpWins);
        Set(Rating::SkullsMatches, 1);
        SkullsModeManager::OnMissionStart(account_);
        EXPECT_EQ(Get(Rating::SkullsMultiplier), c.multiplier) << c.bonuses;
        EXPECT_EQ(Get(Rating::SkullsX2Bonus), c.bonusesLeft) << c.bonuses;
        EXPECT_EQ(Get(Rating::SkullsPvpWins), c.pvpWinsLeft) << c.pvpWins;
        EXPECT_EQ(Get(Rating::SkullsMatches), 2);
    }
}

}  // namespace
