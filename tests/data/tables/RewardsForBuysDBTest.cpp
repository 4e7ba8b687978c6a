/*
 * Checks how RewardsForBuysDB finds a row by its inapp id and when that row's reward is acceptable
 * for an account. Acceptance combines two conditions: the account's shop counter must fit the
 * row's buy period, and its paying group must lie within the row's limits. The group follows from
 * the number of payments through PayingUserGroupsDB, so the fixture fills that table too.
 */
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "account/AccountData.h"
#include "data/economy/PayingUserGroupsDB.h"
#include "data/tables/RewardsForBuysDB.h"
#include "support/TableFixtures.h"

using KorvaneServer::GameData::AccountData;
using KorvaneServer::GameData::PayingUserGroupsDB;
using KorvaneServer::GameData::RewardsForBuysData;
using KorvaneServer::GameData::RewardsForBuysDB;

namespace {

// The cases fill these by position, so the order of the members matters.
struct Row {
    int32_t id, inappId, rewardId, buyPeriod, minGroup, maxGroup;
};

// Each call replaces the rows loaded before.
void Fill(const std::vector<Row>& rows) {
    std::vector<ValuesMap> maps;
    for (const Row& r : rows)
        maps.push_back(ValuesMap{{"id", r.id},
                                 {"inapp_id", r.inappId},
                                 {"reward_id", r.rewardId},
                                 {"buy_period", r.buyPeriod},
                                 {"min_payment_group", r.minGroup},
                                 {"max_payment_group", r.maxGroup}});
    korv::testing::FillTable<RewardsForBuysDB>(maps);
}

// Both tables are shared instances and are emptied afterwards, so the sample paying groups don't
// reach other tests.
class RewardsForBuysDBTest : public ::testing::Test {
protected:
    void SetUp() override {
        RewardsForBuysDB::Instance().Clear();
        // Groups by purchases: 0 -> 0, 1..4 -> 1, 5 and more -> 2.
        korv::testing::FillTable<PayingUserGroupsDB>({ValuesMap{{"id", 1}, {"purchases_count", 0}},
                                                      ValuesMap{{"id", 2}, {"purchases_count", 1}},
                                                      ValuesMap{{"id", 3}, {"purchases_count", 5}}});
    }
    void TearDown() override {
        RewardsForBuysDB::Instance().Clear();
        PayingUserGroupsDB::Instance().Clear();
    }
};

TEST_F(RewardsForBuysDBTest, TheFirstRowOfAnInappIdWinsAndNegativeIdsAreNotIndexed) {
    Fill({{1, 50, 100, 0, 0, 9}, {2, 50, 200, 0, 0, 9}, {3, -1, 300, 0, 0, 9}, {4, 60, 400, 0, 0, 9}});
    // Stops the test on null, since the next line dereferences the result.
    ASSERT_NE(RewardsForBuysDB::GetByInappId(50), nullptr);
    EXPECT_EQ(RewardsForBuysDB::GetByInappId(50)->id, 1);
    EXPECT_EQ(RewardsForBuysDB::GetByInappId(60)->rewardId, 400);
    EXPECT_EQ(RewardsForBuysDB::GetByInappId(-1), nullptr);
    EXPECT_EQ(RewardsForBuysDB::GetByInappId(70), nullptr);
    EXPECT_EQ(RewardsForBuysDB::Get(2)->inappId, 50);  // still a row of the table
}

// The same row id returns with another inapp id, so a leftover index entry would still answer for
// 50.
TEST_F(RewardsForBuysDBTest, AReloadEmptiesTheIndex) {
    Fill({{1, 50, 100, 0, 0, 9}});
    Fill({{1, 51, 100, 0, 0, 9}});
    EXPECT_EQ(RewardsForBuysDB::GetByInappId(50), nullptr);
    EXPECT_NE(RewardsForBuysDB::GetByInappId(51), nullptr);
}

// With period 3 the reward is due at counters 0, 3 and 6, and an absent counter counts as 0.
// Period 0 accepts only a counter of 0. The group limits are inclusive: with 1..1, one and four
// payments pass, while zero and five don't. The last case has a fitting group and fails on the
// period alone, since 3 isn't a multiple of 2.
TEST_F(RewardsForBuysDBTest, IsRewardAcceptableByBuyPeriodAndPayingGroup) {
    struct Case {
        int32_t buyPeriod, minGroup, maxGroup;
        int32_t payments;
        std::optional<int32_t> counter;  // the shop counter of the row's id; none: absent
        bool acceptable;
    };
    // INT32_MIN with period -1 is an edge case of its own: the quotient doesn't fit in an int32,
    // so a plain remainder would be undefined in C++.
    const std::vector<Case> cases = {
        {3, 0, 2, 0, std::nullopt, true}, {3, 0, 2, 0, 0, true},  {3, 0, 2, 0, 1, false},
        {3, 0, 2, 0, 2, false},           {3, 0, 2, 0, 3, true},  {3, 0, 2, 0, 4, false},
        {3, 0, 2, 0, 6, true},            {0, 0, 2, 0, 0, true},  {0, 0, 2, 0, std::nullopt, true},
        {0, 0, 2, 0, 1, false},           {0, 0, 2, 0, 3, false}, {-2, 0, 2, 0, 4, true},
        {-1, 0, 2, 0, INT32_MIN, true},   {1, 1, 1, 0, 0, false},  // group 0 below the range
        {1, 1, 1, 1, 0, true},            {1, 1, 1, 4, 0, true},  {1, 1, 1, 5, 0, false},  // group 2 above it
        {2, 2, 2, 7, 3, false},
    };
    for (const Case& c : cases) {
        Fill({{8, 50, 100, c.buyPeriod, c.minGroup, c.maxGroup}});
        AccountData account;
        account.paymentsCount = c.payments;
        account.shopCounters.Add(99, 1);  // the counter of another row
        // The counter is keyed by the row's id, 8, and not by its inapp id 50.
        if (c.counter) account.shopCounters.Set(8, *c.counter);
        // In the failure text, -999 stands for an absent counter.
        EXPECT_EQ(RewardsForBuysDB::Get(8)->IsRewardAcceptable(account), c.acceptable)
            << "period " << c.buyPeriod << ", groups " << c.minGroup << ".." << c.maxGroup << ", payments "
            << c.payments << ", counter " << c.counter.value_or(-999);
    }
}

}  // namespace
