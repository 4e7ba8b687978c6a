/*
 * Checks how a number of purchases is turned into a paying group and how the group rule uses the
 * result. The group is a position in the table, so the rows are loaded in a chosen order and their
 * ids are deliberately mixed up in places. The rule tests go through the same table singleton and
 * therefore need it filled, or deliberately empty, before they ask.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/economy/EligibilityRules.h"
#include "data/economy/PayingUserGroupsDB.h"
#include "support/TableFixtures.h"

using KorvaneServer::GameData::EligibilityRules;
using KorvaneServer::GameData::PayingUserGroupsDB;

namespace {

struct GroupRow {
    int32_t id;
    int32_t purchasesCount;
};

// Fills the table with these rows in this order.
void FillGroups(const std::vector<GroupRow>& rows) {
    std::vector<ValuesMap> maps;
    // The keys are column names of the table; the row is described by these two values alone.
    for (const GroupRow& row : rows) maps.push_back(ValuesMap{{"id", row.id}, {"purchases_count", row.purchasesCount}});
    korv::testing::FillTable<PayingUserGroupsDB>(maps);
}

class PayingUserGroupsDBTest : public ::testing::Test {
protected:
    // The table is a singleton that outlives a test, so rows left by another test would change the
    // groups here.
    void SetUp() override { PayingUserGroupsDB::Instance().Clear(); }
    void TearDown() override { PayingUserGroupsDB::Instance().Clear(); }
};

struct GroupCase {
    std::string name;
    std::vector<GroupRow> rows;
    int32_t purchases;
    int32_t group;
};

TEST_F(PayingUserGroupsDBTest, GroupIsThePositionOfTheLastRowWhoseThresholdIsReached) {
    const std::vector<GroupRow> rising = {{1, 0}, {2, 1}, {3, 5}, {4, 20}};
    // Ids that do not follow the table order: the group is still the position.
    const std::vector<GroupRow> shuffledIds = {{40, 0}, {10, 1}, {30, 5}, {20, 20}};
    // The search runs from the last row back and stops at the first threshold that is reached.
    // With thresholds 0, 20, 5 and 10 purchases it meets 5 at position 2 and never looks at 20.
    // Group 0 is also the answer when no threshold is reached or the table is empty.
    const std::vector<GroupCase> cases = {
        {"no purchase", rising, 0, 0},
        {"below the third threshold", rising, 4, 1},
        {"on the third threshold", rising, 5, 2},
        {"far above the last", rising, 100, 3},
        {"below every threshold", {{1, 2}, {2, 5}}, 1, 0},
        {"negative count", rising, -1, 0},
        {"ids are not groups", shuffledIds, 5, 2},
        {"thresholds out of order stop at the first from the end", {{1, 0}, {2, 20}, {3, 5}}, 10, 2},
        {"out of order, above all", {{1, 0}, {2, 20}, {3, 5}}, 25, 2},
        {"out of order, below the last", {{1, 0}, {2, 20}, {3, 5}}, 4, 0},
        {"empty table", {}, 50, 0},
    };
    for (const GroupCase& c : cases) {
        FillGroups(c.rows);
        EXPECT_EQ(PayingUserGroupsDB::GetAccountPayingGroupByPurchasesCount(c.purchases), c.group) << c.name;
    }
}

TEST_F(PayingUserGroupsDBTest, ARowInsertedInTheMiddleShiftsTheLaterGroups) {
    FillGroups({{1, 0}, {2, 5}, {3, 20}});
    EXPECT_EQ(PayingUserGroupsDB::GetAccountPayingGroupByPurchasesCount(25), 2);
    // The new row with threshold 2 takes position 1 and pushes the later ones up: 25 purchases
    // move from group 2 to 3. Limits stored as group numbers then mean other players.
    FillGroups({{1, 0}, {4, 2}, {2, 5}, {3, 20}});
    EXPECT_EQ(PayingUserGroupsDB::GetAccountPayingGroupByPurchasesCount(25), 3);
    EXPECT_EQ(PayingUserGroupsDB::GetAccountPayingGroupByPurchasesCount(5), 2);
}

TEST_F(PayingUserGroupsDBTest, PayingGroupRuleIncludesBothBounds) {
    FillGroups({{1, 0}, {2, 1}, {3, 5}, {4, 20}});
    struct Case {
        int32_t min, max, purchases;
        bool matches;
    };
    // In the last case 5 purchases give group 2, which is above the maximum of 1; a range with its
    // bounds reversed matches no group.
    const std::vector<Case> cases = {
        {1, 2, 1, true},    // group 1, the lower bound
        {1, 2, 5, true},    // group 2, the upper bound
        {1, 2, 0, false},   // group 0
        {1, 2, 20, false},  // group 3
        {0, 0, 0, true},    {3, 3, 1000, true}, {2, 1, 5, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(EligibilityRules::IsPayingUserGroupMatches(c.min, c.max, c.purchases), c.matches)
            << c.min << ".." << c.max << " with " << c.purchases << " purchases";
}

TEST_F(PayingUserGroupsDBTest, AnEmptyTablePutsEveryPlayerInGroupZero) {
    // Without rows even 500 purchases give group 0, so only ranges that include 0 match.
    EXPECT_TRUE(EligibilityRules::IsPayingUserGroupMatches(0, 0, 500));
    EXPECT_FALSE(EligibilityRules::IsPayingUserGroupMatches(1, 3, 500));
}

}  // namespace
