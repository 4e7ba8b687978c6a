/*
 * Checks how a list of reward items is resolved into concrete rewards: weighted alternatives are
 * drawn, ranges rolled, card amounts split into copies and nested groups expanded. The fixture
 * builds small reward groups, and each test passes one to RewardManager with an account and a
 * starting depth. A scripted random source fixes the draws and exposes one too many or too few.
 * Resolved items carry marks that keep a second pass from drawing again. Limits on depth and item
 * count, the failures and the preview are covered too.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "RewardRows.h"
#include "account/AccountData.h"
#include "account/BattlePassAccountData.h"
#include "rules/board/GameUtils.h"
#include "account/RewardManager.h"
#include "core/Clock.h"
#include "core/Exceptions.h"
#include "core/Log.h"
#include "core/RandomSource.h"
#include "data/tables/CardFixtures.h"
#include "data/tables/CardsDB.h"

using korv::testing::Item;
using korv::testing::Resolved;
using korv::testing::Shape;
using KorvaneServer::RewardManager;
using KorvaneServer::GameData::AccountData;
using KorvaneServer::GameData::CardsDB;
using KorvaneServer::GameData::RewardsDB;
using KorvaneServer::GameData::RewardType;

namespace {

// Fixed items keep -1, so the two can be told apart. Copies split off a card amount carry this
// mark as well, while a rolled range has its -2 in the amount and keeps weight -1.
constexpr int32_t P = -2;  // weight of a drawn or rolled item

class RewardManagerTest : public korv::testing::CardTablesTest {
protected:
    void SetUp() override {
        CardTablesTest::SetUp();
        // Server day 1000: an account's premium pass (last day 0) has ended.
        serverMillis_ = korv::Clock::ServerTimeMillis();
        // The LL matters: the product, 86400000000, does not fit into 32 bits. TearDown puts back
        // the time saved just above.
        korv::Clock::SetServerTimeMillis(1000LL * 86400000);
        CardsDB cards;
        // Only cards 5 and 9 exist; a specific card is looked up when it is resolved, so other ids
        // throw.
        korv::testing::FillTable(cards, {korv::testing::CardRow(5), korv::testing::CardRow(9)});
        // The columns are id, group, type, value, amount and weight. Weight -1, also the default,
        // marks a fixed item; the items of a group with weight 0 or more compete for one draw. For
        // credits an amount above -1 is the upper end of a range, for cards it is the number of
        // copies, and for a nested group the number of expansions.
        std::vector<korv::testing::RewardRow> rows = {
            {1, 1, RewardType::Credits, 100},
            {2, 1, RewardType::Parts, 10, -1, 3},
            {3, 1, RewardType::Boosters, 7, -1, 1},
            {4, 2, RewardType::Credits, 12, 20},
            {5, 3, RewardType::Credits, 10, 10},
            {6, 4, RewardType::Parts, 5},
            {7, 4, RewardType::Credits, 1, -1, 0},
            {8, 4, RewardType::Credits, 2, -1, 0},
            {9, 5, RewardType::Reward, 6, 2},
            {10, 6, RewardType::Lootbox, 4, -1, 1},
            {11, 6, RewardType::Lootbox, 5, -1, 1},
            {12, 7, RewardType::SpecificCard, 5, 3},
            {13, 7, RewardType::SpecificCard, 9, -1, 2},
            {14, 8, RewardType::PremiumBattlePassReward, 1},
            {15, 9, RewardType::SecondReward, 44, 7, 5},
            {16, 10, RewardType::Reward, 10, 3},
            {17, 11, RewardType::SpecificCard, 5, 10000},
            {18, 12, RewardType::SpecificCard, 5, 10001},
        };
        // A chain: group 100 + k holds credits k + 1 and names group 101 + k.
        for (int32_t k = 0; k <= 11; ++k) {
            rows.push_back({1000 + 2 * k, 100 + k, RewardType::Credits, k + 1});
            // The last link, in group 111, names group 112, which has no rows. The depth limit
            // ends the chain before either group is looked up.
            rows.push_back({1001 + 2 * k, 100 + k, RewardType::Reward, 101 + k});
        }
        korv::testing::FillRewards(rows);
    }
    // Rows and clock are global to the process, so both are reset before the base fixture cleans
    // up.
    void TearDown() override {
        RewardsDB::Instance().Clear();
        korv::Clock::SetServerTimeMillis(serverMillis_);
        CardTablesTest::TearDown();
    }

    int64_t serverMillis_ = 0;
    AccountData account_;
};

struct ResolveCase {
    std::string name;
    int32_t group;
    bool resolveOnlyFixed;
    // Values the random source hands out, in this order; the case fails unless exactly these are
    // used.
    std::vector<int32_t> draws;
    std::vector<Resolved> expected;
};

TEST_F(RewardManagerTest, ResolvesGroupsUnderScriptedDraws) {
    // With weights 3 and 1, draws 0 to 2 pick the first alternative and 3 the second. A credits
    // range of 12 to 20 adds the draw to 12 and rounds up to a multiple of 5: draw 0 gives 12 and
    // so 15, draw 4 gives 16 and so 20. A range or alternative with one possible outcome still
    // uses up a draw. A group nested with amount 2 draws separately each time, so draws 1 and 0
    // give lootbox 5 and then 4.
    const std::vector<ResolveCase> cases = {
        {"fixed item and the first alternative",
         1,
         false,
         {0},
         {{RewardType::Credits, 100, -1, -1}, {RewardType::Parts, 10, -1, P}}},
        {"weights 3:1, last draw of the first alternative",
         1,
         false,
         {2},
         {{RewardType::Credits, 100, -1, -1}, {RewardType::Parts, 10, -1, P}}},
        {"weights 3:1, the second alternative",
         1,
         false,
         {3},
         {{RewardType::Credits, 100, -1, -1}, {RewardType::Boosters, 7, -1, P}}},
        {"only the fixed part", 1, true, {}, {{RewardType::Credits, 100, -1, -1}}},
        {"range rolls 12 up to 15", 2, false, {0}, {{RewardType::Credits, 15, -2, -1}}},
        {"range rolls 16 up to 20", 2, false, {4}, {{RewardType::Credits, 20, -2, -1}}},
        {"range rolls 20", 2, false, {8}, {{RewardType::Credits, 20, -2, -1}}},
        {"range of one value", 3, false, {0}, {{RewardType::Credits, 10, -2, -1}}},
        {"nested pair drawn twice",
         5,
         false,
         {1, 0},
         {{RewardType::Lootbox, 5, -1, P}, {RewardType::Lootbox, 4, -1, P}}},
        {"nested group keeps its alternatives under resolveOnlyFixed", 5, true, {}, {}},
        {"card copies and a drawn card",
         7,
         false,
         {0},
         {{RewardType::SpecificCard, 5, 0, P},
          {RewardType::SpecificCard, 5, 0, P},
          {RewardType::SpecificCard, 5, 0, P},
          {RewardType::SpecificCard, 9, -1, P}}},
        {"premium group without premium stays unexpanded",
         8,
         false,
         {},
         {{RewardType::PremiumBattlePassReward, 1, -1, -1}}},
        {"drawn second reward passes unchanged", 9, false, {0}, {{RewardType::SecondReward, 44, 7, 5}}},
    };
    for (const ResolveCase& c : cases) {
        SCOPED_TRACE(c.name);
        korv::ScriptedRandom random;
        for (int32_t d : c.draws) random.Enqueue(d);
        ScopedRandomSource scope(random);
        RewardManager::Items resolved;
        // The scripted source throws when it runs empty, so this catches a draw too many, and the
        // remaining count below catches one too few.
        EXPECT_NO_THROW(resolved = RewardManager::ResolveRandomFactors(RewardsDB::GetRewards(c.group), account_, 0,
                                                                       c.resolveOnlyFixed));
        EXPECT_EQ(Shape(resolved), c.expected);
        EXPECT_EQ(random.Remaining(), 0u);
    }
}

TEST_F(RewardManagerTest, ResolvingAResolvedListAgainDrawsNothingAndChangesNothing) {
    // Group 1 uses draw 0, group 2 draw 3 (12 + 3 = 15) and group 7 draw 1, which still falls to
    // its only alternative, of weight 2. Nothing is left for a second pass, so any draw there
    // would throw.
    korv::ScriptedRandom random{0, 3, 1};
    ScopedRandomSource scope(random);
    RewardManager::Items items;
    for (int32_t group : {1, 2, 7})
        for (auto& i : RewardManager::ResolveRandomFactors(RewardsDB::GetRewards(group), account_, 0, false))
            items.push_back(i);
    ASSERT_EQ(random.Remaining(), 0u);
    const auto before = Shape(items);
    EXPECT_EQ(Shape(RewardManager::ResolveRandomFactors(items, account_, 0, false)), before);
    // The input list itself must stay untouched, too.
    EXPECT_EQ(Shape(items), before);
}

// Both credits items have weight 0, so there is nothing to draw from. This is logged as an error
// and not thrown, and the fixed parts item still comes through.
TEST_F(RewardManagerTest, AllWeightsZeroLogsTheListAndKeepsTheFixedPart) {
    const auto resolved = RewardManager::ResolveRandomFactors(RewardsDB::GetRewards(4), account_, 0, false);
    EXPECT_EQ(Shape(resolved), (std::vector<Resolved>{{RewardType::Parts, 5, -1, -1}}));
    EXPECT_TRUE(log_->Contains(LogLevel::Error,
                               "REWARD_MANAGER: Failed to determine random reward from list: "
                               "System.Collections.Generic.List`1[KorvaneServer.GameData.RewardItemData]"));
}

TEST_F(RewardManagerTest, NestedGroupsExpandThroughDepthNine) {
    // Group 100 is read at depth 0 and each nested group one deeper, so credits k + 1 come from
    // depth k. When the call starts at depth 9, groups 100 and 101 still add their credits, and
    // the link in 101 is cut off at depth 10, which leaves two items.
    const auto resolved = RewardManager::ResolveRandomFactors(RewardsDB::GetRewards(100), account_, 0, false);
    std::vector<int32_t> credits;
    for (const auto& i : resolved) {
        EXPECT_EQ(i.type, RewardType::Credits);
        credits.push_back(i.value);
    }
    // Groups 100 to 110: the item of group 110 is met at depth 10 and adds nothing.
    EXPECT_EQ(credits, (std::vector<int32_t>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}));
    // Started deeper, the chain stops earlier.
    EXPECT_EQ(RewardManager::ResolveRandomFactors(RewardsDB::GetRewards(100), account_, 9, false).size(), 2u);
}

TEST_F(RewardManagerTest, PremiumGroupExpandsForAPremiumAccount) {
    account_.battlePass = std::make_unique<KorvaneCommon::BattlePassAccountData>();
    // The pass must end after the fixture's day 1000; here it runs to day 1005. The premium item
    // then opens group 1, where draw 3 picks the boosters.
    account_.battlePass->premiumBattlePassLastDay = GameUtils::CurrentServerDay() + 5;
    korv::ScriptedRandom random{3};
    ScopedRandomSource scope(random);
    EXPECT_EQ(Shape(RewardManager::ResolveRandomFactors(RewardsDB::GetRewards(8), account_, 0, false)),
              (std::vector<Resolved>{{RewardType::Credits, 100, -1, -1}, {RewardType::Boosters, 7, -1, P}}));
}

TEST_F(RewardManagerTest, CapsTheItemsOfOneResolution) {
    // Exactly 10000 copies are still allowed.
    EXPECT_EQ(RewardManager::ResolveRandomFactors(RewardsDB::GetRewards(11), account_, 0, false).size(), 10000u);
    // Group 12 asks for 10001 copies. Group 10 names itself three times, so it triples with each
    // depth and never yields a final item; the limit must therefore stop the expansion itself,
    // since the depth limit alone would let it reach 3^10 = 59049 branches.
    for (int32_t group : {10, 12}) {
        SCOPED_TRACE(group);
        try {
            RewardManager::ResolveRandomFactors(RewardsDB::GetRewards(group), account_, 0, false);
            // Reached only when the call returns, which would mean the limit did not hold.
            ADD_FAILURE() << "no error";
        } catch (const korv::InvalidDataException& e) {
            // The message is checked as well as the type, which is why this uses try and catch and
            // not EXPECT_THROW.
            EXPECT_NE(std::string(e.what()).find("exceeds 10000 items"), std::string::npos) << e.what();
        }
    }
}

TEST_F(RewardManagerTest, CardAndGroupFailures) {
    // Card 77 has no row in the card table, and below it group 4242 has none in the reward table.
    EXPECT_THROW(RewardManager::ResolveReward(Item(RewardType::SpecificCard, 77), account_, 0, false),
                 korv::KeyNotFoundException);
    EXPECT_THROW(RewardManager::ResolveReward(Item(RewardType::Reward, 4242), account_, 0, false),
                 korv::KeyNotFoundException);
    // A random card of a craft level without craft chances: the craft's failure comes through.
    EXPECT_THROW(RewardManager::ResolveReward(Item(RewardType::RandomCard, 2, 3), account_, 0, false),
                 korv::KeyNotFoundException);
}

TEST_F(RewardManagerTest, PreviewSkipsAlternativesAndKeepsRandomCards) {
    korv::ScriptedRandom random{4};  // the one range roll; any other draw throws
    ScopedRandomSource scope(random);
    // The weighted lootbox is dropped, and so is all of group 5, which leads only to alternatives.
    // Group 1 leaves its fixed credits of 100. The range is still rolled, 12 + 4 = 16 and so 20,
    // and the amount of card 9 is split into two copies.
    const RewardManager::Items items = {Item(RewardType::Lootbox, 4, -1, 2), Item(RewardType::RandomCard, 1),
                                        Item(RewardType::Parts, 50),         Item(RewardType::Reward, 5, 1),
                                        Item(RewardType::Reward, 1),         Item(RewardType::Credits, 12, 20),
                                        Item(RewardType::SpecificCard, 9, 2)};
    EXPECT_EQ(Shape(RewardManager::ResolveRewardsForPreview(items, account_, 0)),
              (std::vector<Resolved>{{RewardType::RandomCard, 1, -1, -1},
                                     {RewardType::Parts, 50, -1, -1},
                                     {RewardType::Credits, 100, -1, -1},
                                     {RewardType::Credits, 20, -2, -1},
                                     {RewardType::SpecificCard, 9, 0, P},
                                     {RewardType::SpecificCard, 9, 0, P}}));
    EXPECT_EQ(random.Remaining(), 0u);
}

}  // namespace
