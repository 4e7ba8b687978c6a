/*
 * Checks the arithmetic that turns battle pass points into levels, and the selection of rewards
 * for a level. Each test starts with both shared tables empty, fills the one it needs through
 * FillLevels or FillRewards, and queries it. Many cases sit on a threshold or use gaps, duplicates
 * and extreme values, because those decide the results.
 */
#include <gtest/gtest.h>

#include <vector>

#include "core/Exceptions.h"
#include "data/economy/BattlePassLevelsDB.h"
#include "data/economy/BattlePassRewardsDB.h"
#include "support/TableFixtures.h"

using KorvaneServer::GameData::BattlePassLevelsDB;
using KorvaneServer::GameData::BattlePassRewardsDB;

namespace {

struct Level {
    int32_t id, level, requiredPoint;
};

// Rows are handed over in the given order, which matters to the tests on duplicate levels.
void FillLevels(const std::vector<Level>& rows) {
    std::vector<ValuesMap> maps;
    for (const Level& r : rows) maps.push_back(ValuesMap{{"id", r.id}, {"level", r.level}, {"required_point", r.requiredPoint}});
    korv::testing::FillTable<BattlePassLevelsDB>(maps);
}

struct Reward {
    int32_t id;
    bool enabled;
    int32_t level;
    bool premium;
    int32_t rewardId;
    bool forced;
};

void FillRewards(const std::vector<Reward>& rows) {
    std::vector<ValuesMap> maps;
    for (const Reward& r : rows)
        maps.push_back(ValuesMap{{"id", r.id},
                                 {"is_enabled", r.enabled},
                                 {"battle_pass_level", r.level},
                                 {"is_premium", r.premium},
                                 {"reward_id", r.rewardId},
                                 {"is_forced", r.forced}});
    korv::testing::FillTable<BattlePassRewardsDB>(maps);
}

class BattlePassDBTest : public ::testing::Test {
protected:
    // Clearing before the test as well as after it keeps rows from elsewhere out; the empty-table
    // test depends on this.
    void SetUp() override {
        BattlePassLevelsDB::Instance().Clear();
        BattlePassRewardsDB::Instance().Clear();
    }
    void TearDown() override { SetUp(); }
    static BattlePassLevelsDB& Levels() { return BattlePassLevelsDB::Instance(); }
    static BattlePassRewardsDB& Rewards() { return BattlePassRewardsDB::Instance(); }
};

TEST_F(BattlePassDBTest, LevelMathsAtTheEdges) {
    // In table order 3, 1, 2: the maths sorts by level.
    FillLevels({{3, 3, 450}, {1, 1, 100}, {2, 2, 250}});
    struct Case {
        int32_t points, inProgress, displayed, levelPoints;
    };
    // With 260 points the thresholds 100 and 250 are met, so level 3 is in progress, 2 is
    // displayed and 260 - 250 = 10 points count towards it. Meeting a threshold exactly completes
    // the level. From 450 on, the displayed level jumps from 2 to 4, and the last threshold is not
    // subtracted: 460 - 250 = 210. Negative points are not clamped.
    const std::vector<Case> cases = {
        {0, 1, 0, 0},     {99, 1, 0, 99},   {100, 2, 1, 0},    {120, 2, 1, 20},   {260, 3, 2, 10},
        {449, 3, 2, 199}, {450, 4, 4, 200}, {460, 4, 4, 210},  {5000, 4, 4, 4750}, {-10, 1, 0, -10},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Levels().GetBattlePassLevel(c.points), c.inProgress) << c.points;
        EXPECT_EQ(Levels().GetBattlePassLevelDisplayedForUser(c.points), c.displayed) << c.points;
        EXPECT_EQ(Levels().GetCurrentLevelPoints(c.points), c.levelPoints) << c.points;
    }
    // The highest level in the table, although GetBattlePassLevel goes one beyond it once all
    // thresholds are met.
    EXPECT_EQ(Levels().GetMaxBattlePassLevel(), 3);
}

TEST_F(BattlePassDBTest, PointsOfOneLevel) {
    FillLevels({{1, 1, 100}, {2, 2, 250}, {3, 3, 450}, {4, 5, 0}, {5, 1, 999}});
    struct Case {
        int32_t level, total, own;
    };
    // A level's own points are its total less the previous level's, as in 250 - 100 = 150. Level 1
    // has nothing subtracted. Level 4 has no row and gives -1 twice; level 5 has a total of 0, for
    // which its own points are -1 too.
    const std::vector<Case> cases = {
        {1, 100, 100},  // the first row of level 1 in table order
        {2, 250, 150}, {3, 450, 200}, {4, -1, -1}, {5, 0, -1}, {0, -1, -1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Levels().GetRequiredPointsToCompleteLevel(c.level), c.total) << c.level;
        EXPECT_EQ(Levels().GetRequiredPointsToCompleteLevelFromPrevious(c.level), c.own) << c.level;
    }
}

TEST_F(BattlePassDBTest, ALevelWithoutAPreviousOneCountsThatOneAsMinusOne) {
    FillLevels({{1, 3, 450}});
    // The missing level 2 yields -1, and 450 - (-1) = 451.
    EXPECT_EQ(Levels().GetRequiredPointsToCompleteLevelFromPrevious(3), 451);
}

TEST_F(BattlePassDBTest, RowsOfEqualLevelKeepTableOrder) {
    FillLevels({{1, 1, 100}, {2, 2, 300}, {3, 2, 200}});
    EXPECT_EQ(Levels().GetBattlePassLevel(250), 2);
    // base walks 100, then 300 would be above 250: the level's points are 150.
    EXPECT_EQ(Levels().GetCurrentLevelPoints(250), 150);
}

TEST_F(BattlePassDBTest, AnEmptyTable) {
    // Without rows the level is 0 and no points are subtracted, but the maximum and the displayed
    // level throw instead of returning a default.
    EXPECT_EQ(Levels().GetBattlePassLevel(500), 0);
    EXPECT_EQ(Levels().GetCurrentLevelPoints(500), 500);
    EXPECT_THROW(Levels().GetMaxBattlePassLevel(), korv::InvalidOperationException);
    EXPECT_THROW(Levels().GetBattlePassLevelDisplayedForUser(500), korv::InvalidOperationException);
    EXPECT_EQ(Levels().GetRequiredPointsToCompleteLevel(1), -1);
}

TEST_F(BattlePassDBTest, ExtremeThresholdsWrapInsteadOfOverflowing) {
    FillLevels({{1, 1, INT32_MIN}, {2, 2, 5}});
    // 5 - INT32_MIN is 2147483653, which wraps to -2147483643. The expected value is computed
    // unsigned because signed overflow would be undefined in the test as well.
    EXPECT_EQ(Levels().GetRequiredPointsToCompleteLevelFromPrevious(2), static_cast<int32_t>(5u - 0x80000000u));
    // Both thresholds are met and only the first is subtracted, so the difference wraps to -1.
    EXPECT_EQ(Levels().GetCurrentLevelPoints(INT32_MAX), static_cast<int32_t>(0x7FFFFFFFu + 0x80000000u));
    FillLevels({{1, INT32_MAX, 0}});
    // The only threshold is met, so the result is one more than INT32_MAX, wrapped.
    EXPECT_EQ(Levels().GetBattlePassLevel(10), INT32_MIN);
}

TEST_F(BattlePassDBTest, RewardsOfALevel) {
    FillRewards({{1, true, 1, false, 10, false},
                 {2, true, 1, true, 11, false},
                 {3, false, 1, false, 12, false},  // disabled
                 {4, true, 1, false, 0, true},     // no reward group
                 {5, true, 1, false, 7, true},
                 {6, true, 2, false, 20, false},
                 {9, true, 1, false, 12, true},
                 {7, true, 1, false, 9, true},
                 {8, true, 1, true, 30, true}});
    // Table order, taken from rows 1, 5, 9 and 7; forced rows are included. The 12 comes from row
    // 9, as row 3 with the same reward is disabled.
    EXPECT_EQ(Rewards().GetRewardsForLevel(1, false), (std::vector<int32_t>{10, 7, 12, 9}));
    EXPECT_EQ(Rewards().GetRewardsForLevel(1, true), (std::vector<int32_t>{11, 30}));
    EXPECT_EQ(Rewards().GetRewardsForLevel(3, false), (std::vector<int32_t>{}));
    // By row id descending: rows 9, 7, 5.
    EXPECT_EQ(Rewards().GetForcedRewardsForLevel(1, false), (std::vector<int32_t>{12, 9, 7}));
    EXPECT_EQ(Rewards().GetForcedRewardsForLevel(1, true), (std::vector<int32_t>{30}));
    // Level 2 has a reward, but it is not forced.
    EXPECT_EQ(Rewards().GetForcedRewardsForLevel(2, false), (std::vector<int32_t>{}));
}

}  // namespace
