/*
 * Checks how lists of reward items become one reward bundle, how bundles add up, and how the
 * ordered variant merges and sorts its entries. The fixture fills small card, battle pass and
 * reward tables, and the tests pass items, group ids or protocol entries to GameUtils together
 * with an account that supplies the pass points. Random draws come from a scripted source, so a
 * surplus draw fails the test. The last test needs no tables and sends a bundle through the
 * serializer and back.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "RewardRows.h"
#include "account/AccountData.h"
#include "account/BattlePassAccountData.h"
#include "account/CashAndCardsReward.h"
#include "rules/board/GameUtils.h"
#include "core/Exceptions.h"
#include "core/Log.h"
#include "core/RandomSource.h"
#include "data/economy/BattlePassLevelsDB.h"
#include "data/tables/CardFixtures.h"
#include "data/serialization/Serializer.h"
#include "data/tables/CardsDB.h"

using korv::testing::Item;
using KorvaneCommon::RewardData;
using KorvaneServer::GameData::AccountData;
using KorvaneServer::GameData::BattlePassLevelsDB;
using KorvaneServer::GameData::BoostTypes;
using KorvaneServer::GameData::CardsDB;
using KorvaneServer::GameData::RewardsDB;
using KorvaneServer::GameData::RewardType;
using Bundle = GameUtils::CashAndCardsReward;
using Ints = std::vector<int32_t>;

namespace {

// The base fixture provides the card tables and the captured log, so its SetUp runs first and its
// TearDown last.
class RewardBundleTest : public korv::testing::CardTablesTest {
protected:
    void SetUp() override {
        CardTablesTest::SetUp();
        CardsDB cards;
        korv::testing::FillTable(cards, {korv::testing::CardRow(5), korv::testing::CardRow(7)});
        // Levels 1 to 4 complete at 100, 250, 450 and 700 points.
        std::vector<ValuesMap> levels;
        // The requirements are running totals, not the size of each level: level 3 spans 250 to
        // 450 and so takes 200 points.
        const int32_t required[] = {100, 250, 450, 700};
        for (int32_t l = 1; l <= 4; ++l)
            levels.push_back(ValuesMap{{"id", l}, {"level", l}, {"required_point", required[l - 1]}});
        korv::testing::FillTable<BattlePassLevelsDB>(levels);
        // The columns are id, group, type, value, amount and weight. Without a weight, or with -1,
        // an item is fixed; one with a weight is an alternative that has to be drawn. Group 30
        // mixes both kinds, with a credits item of 0 that should vanish from the ordered result.
        korv::testing::FillRewards({{1, 30, RewardType::Lootbox, 4, 2},
                                    {2, 30, RewardType::Credits, 0},
                                    {3, 30, RewardType::Lootbox, 4, 1},
                                    {4, 30, RewardType::Lootbox, 5},
                                    {5, 30, RewardType::Parts, 9, -1, 1},
                                    {6, 31, RewardType::RandomCard, 2, -1, -1},
                                    {7, 31, RewardType::Lootbox, 4, -1, 3}});
        // The table test writes its pass points through this pointer, so it must be set before any
        // case runs.
        account_.battlePass = std::make_unique<KorvaneCommon::BattlePassAccountData>();
    }
    // The tables are shared instances, so rows left here would leak into later tests.
    void TearDown() override {
        RewardsDB::Instance().Clear();
        BattlePassLevelsDB::Instance().Clear();
        CardTablesTest::TearDown();
    }

    AccountData account_;
};

// The check is a plain function pointer, so its lambda can't capture anything and sees only the
// bundle. What a case needs from the account has to be a field here, as the pass points are.
struct BundleCase {
    std::string name;
    GameUtils::RewardItems items;
    int32_t battlePassPoints;
    void (*check)(const Bundle&);
};

TEST_F(RewardBundleTest, BuildsBundlesFromItems) {
    const std::vector<BundleCase> cases = {
        {"credits summed, skulls last wins",
         {Item(RewardType::Credits, 50), Item(RewardType::Credits, 70), Item(RewardType::Skulls, 3),
          Item(RewardType::Skulls, 5), Item(RewardType::CraftRunes, 4)},
         0,
         [](const Bundle& b) {
             // Cash slots are fixed by type: credits first, then parts, revive runes and craft
             // runes. The credits add up, 50 + 70 = 120, whereas a later skulls item replaces the
             // earlier one.
             EXPECT_EQ(b.cash, Ints({120, 0, 0, 4, 0}));
             EXPECT_EQ(b.skulls, 5);
             EXPECT_FALSE(b.cards);
         }},
        {"empty list: zero cash, nothing else",
         {},
         0,
         [](const Bundle& b) {
             // Cash is present even for an empty list, as five zeros, while the other lists stay
             // unset. Callers can't take the presence of cash as a sign that there is any.
             EXPECT_EQ(b.cash, Ints({0, 0, 0, 0, 0}));
             EXPECT_FALSE(b.cards || b.lootboxes || b.extraMates || b.mateLevels || b.battlePassBoosts);
         }},
        {"mate levels below 2 are 0",
         {Item(RewardType::Mate, 3, 1), Item(RewardType::Mate, 2, 4)},
         0,
         [](const Bundle& b) {
             // The two mate lists run in parallel: mate 3 at level 1 gives 0, mate 2 at level 4
             // gives 4. A 0 is kept as a placeholder, since dropping it would shift the levels
             // against the mates.
             EXPECT_EQ(b.extraMates, Ints({3, 2}));
             EXPECT_EQ(b.mateLevels, Ints({0, 4}));
         }},
        {"copies of cards, boxes, runes and shards",
         {Item(RewardType::SpecificCard, 7, 2), Item(RewardType::SpecificCard, 5), Item(RewardType::Lootbox, 4, 3),
          Item(RewardType::Runes, 2, 0), Item(RewardType::Shard, 8, 2), Item(RewardType::Armor, 1),
          Item(RewardType::CraftGroup, 6)},
         0,
         [](const Bundle& b) {
             // The amount becomes repeated ids, in item order: card 7 twice, then card 5, which
             // has no amount and counts once.
             EXPECT_EQ(b.cards, Ints({7, 7, 5}));
             EXPECT_EQ(b.lootboxes, Ints({4, 4, 4}));
             // An amount of 0 still gives one copy.
             EXPECT_EQ(b.runes, Ints({2}));
             EXPECT_EQ(b.shards, Ints({8, 8}));
             EXPECT_EQ(b.armor, Ints({1}));
             EXPECT_EQ(b.craftGroups, Ints({6}));
         }},
        {"pass points capped at what the last level needs",
         {Item(RewardType::BattlePassPoints, 500)},
         500,
         [](const Bundle& b) { EXPECT_EQ(b.battlePassPoints, 200); }},
        {"pass levels from the start of the current level",
         {Item(RewardType::BattlePassLevels, 1)},
         300,
         [](const Bundle& b) { EXPECT_EQ(b.battlePassPoints, 200); }},
        {"pass levels beyond the last level",
         {Item(RewardType::BattlePassLevels, 9)},
         300,
         [](const Bundle& b) { EXPECT_EQ(b.battlePassPoints, 400); }},
        {"counters, keys, points, premium, boost and challenge",
         {Item(RewardType::PvpWinsCounter, 2), Item(RewardType::SkullsX2, 1),
          Item(RewardType::PersonalTournamentKeys, 3), Item(RewardType::PersonalTournamentKeys, 4),
          Item(RewardType::PersonalTournamentPoints, 9), Item(RewardType::BattlePassPremium, 1),
          Item(RewardType::BattlePassTempBoost, 2, 30), Item(RewardType::ChallengeCompleted, 11),
          Item(RewardType::ChallengeCompleted, 12)},
         0,
         [](const Bundle& b) {
             EXPECT_EQ(b.pvpWins, 2);
             EXPECT_EQ(b.skullsX2Bonus, 1);
             // Keys add up, 3 + 4, unlike the challenge below, where the last item wins.
             EXPECT_EQ(b.personalKeys, 7);
             EXPECT_EQ(b.personalPoints, 9);
             EXPECT_TRUE(b.battlePassIsPremiun);
             // ASSERT stops the check here when the list is unset, because the next line
             // dereferences it.
             ASSERT_TRUE(b.battlePassBoosts);
             // The item's value 2 selects the boost and its amount 30 goes into the second field.
             EXPECT_EQ(*b.battlePassBoosts, std::vector<AccountData::TempBoostData>({{BoostTypes::ENERGY_MAX, 30, 0}}));
             EXPECT_EQ(b.triggeredChallengeId, 12);
         }},
        {"save and double without a card on the account do nothing",
         {Item(RewardType::SaveCard, 3), Item(RewardType::DoubleCard, 3)},
         0,
         [](const Bundle& b) { EXPECT_FALSE(b.cards || b.cardSaved || b.cardDoubled); }},
    };
    for (const BundleCase& c : cases) {
        // The lambdas don't know which case they belong to, so the trace adds the name to a
        // failure.
        SCOPED_TRACE(c.name);
        // The account is shared by all cases, so the points are set anew each time. With 500
        // points, 500 more are cut to 700 - 500 = 200. With 300 points the current level began at
        // 250, so one level is worth 450 - 250 = 200, and nine levels are cut to 700 - 300 = 400.
        account_.battlePass->currentBattlePassPoints = c.battlePassPoints;
        c.check(GameUtils::GetRewardsFromArray(c.items, account_));
    }
}

TEST_F(RewardBundleTest, UnhandledTypesAreLoggedAndSkipped) {
    // The unhandled item comes first, to show that the loop goes on to the credits after it.
    const Bundle b =
        GameUtils::GetRewardsFromArray({Item(RewardType::AlternateReward, 3), Item(RewardType::Credits, 5)}, account_);
    EXPECT_EQ(b.cash, Ints({5, 0, 0, 0, 0}));
    EXPECT_TRUE(log_->Contains(LogLevel::Error, "Unhandled reward type: AlternateReward (ignored!)"));
}

TEST_F(RewardBundleTest, ProtocolEntriesUseAmountForRangeCashAndValueOtherwise) {
    auto entry = [](RewardType type, int32_t value, int32_t amount) {
        RewardData d;
        d.RewardType = type;
        d.Value = value;
        d.Amount = amount;
        return d;
    };
    // Parts take their amount, 30, as cash, but revive runes take their value, 7, and ignore the
    // amount 3. For the lootbox the value is the id and the amount the number of copies.
    const Bundle b = GameUtils::GetReward(
        {entry(RewardType::Parts, 3, 30), entry(RewardType::ReviveRunes, 7, 3), entry(RewardType::Lootbox, 4, 2)},
        account_);
    EXPECT_EQ(b.cash, Ints({0, 30, 7, 0, 0}));
    EXPECT_EQ(b.lootboxes, Ints({4, 4}));
}

// Each group of fields has its own rule for adding: cards keep duplicates, craft groups are merged
// without them, numbers such as skulls add up, and the flag is set if either side has it. A list
// set on one side only is taken over as it is.
TEST_F(RewardBundleTest, SumsAsDocumented) {
    Bundle a, b;
    a.cash = Ints{10, 0, 0, 0, 0};
    a.cards = Ints{7};
    b.cards = Ints{7};
    a.craftGroups = Ints{2, 3};
    b.craftGroups = Ints{2};
    b.lootboxes = Ints{4};
    a.skulls = 2;
    b.skulls = 3;
    b.cardDoubled = true;
    a.personalKeys = 5;
    a.mateLevels = Ints{4};
    a.triggeredChallengeId = 9;
    a.battlePassBoosts = std::vector<AccountData::TempBoostData>{{BoostTypes::ENERGY_MAX, 1, 0}};

    const Bundle sum = a + b;
    EXPECT_EQ(sum.cash, Ints({10, 0, 0, 0, 0}));
    EXPECT_EQ(sum.cards, Ints({7, 7}));
    // Group 2 is on both sides but appears once.
    EXPECT_EQ(sum.craftGroups, Ints({2, 3}));
    EXPECT_EQ(sum.lootboxes, Ints({4}));
    EXPECT_FALSE(sum.shards);
    EXPECT_EQ(sum.skulls, 5);
    EXPECT_TRUE(sum.cardDoubled);
    // The keys, mate levels, triggered challenge and boosts set on the left side are not carried
    // into the sum. Code that needs them must read them from the operands.
    EXPECT_EQ(sum.personalKeys, 0);
    EXPECT_FALSE(sum.mateLevels);
    EXPECT_EQ(sum.triggeredChallengeId, 0);
    EXPECT_FALSE(sum.battlePassBoosts);

    Bundle zeroA, zeroB;
    zeroA.cash = Ints{0, 0, 0, 0, 0};
    zeroB.cash = Ints{0, 0, 0, 0, 0};
    // Cash that adds up to zero in all slots becomes unset, unlike the five zeros built from an
    // empty item list.
    EXPECT_FALSE((zeroA + zeroB).cash);
}

// A bundle is single when it holds one kind of reward. Copies of one card count as one, but two
// filled cash slots don't. Skulls are single only at exactly 1, and with onlyVisible they don't
// count at all, which leaves that bundle with nothing to show. A card plus a saved flag makes two.
TEST_F(RewardBundleTest, SingleRewardTest) {
    struct Case {
        std::string name;
        void (*fill)(Bundle&);
        bool onlyVisible;
        bool expected;
    };
    const std::vector<Case> cases = {
        {"two copies of one card",
         [](Bundle& b) {
             b.cards = Ints{5, 5};
         },
         true, true},
        {"credits and parts",
         [](Bundle& b) {
             b.cash = Ints{1, 2, 0, 0, 0};
         },
         true, false},
        {"skulls 3", [](Bundle& b) { b.skulls = 3; }, false, false},
        {"skulls 1", [](Bundle& b) { b.skulls = 1; }, false, true},
        {"skulls are invisible", [](Bundle& b) { b.skulls = 1; }, true, false},
        {"one challenge", [](Bundle& b) { b.completedChallenges = Ints{8}; }, false, true},
        {"a card and a saved flag",
         [](Bundle& b) {
             b.cards = Ints{5};
             b.cardSaved = true;
         },
         false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Bundle b;
        c.fill(b);
        EXPECT_EQ(b.IsSingleReward(c.onlyVisible), c.expected);
    }
}

TEST_F(RewardBundleTest, OrderedRewardMergesEntriesAndSortsStably) {
    korv::ScriptedRandom random{0};  // the weighted parts item of group 30
    ScopedRandomSource scope(random);
    // Parts get the lower key and move to the front although their row comes last. Both lootboxes
    // get the same key, so only a stable sort keeps 4 ahead of 5.
    const auto byType = [](const RewardData& e) { return e.RewardType == RewardType::Parts ? 0 : 1; };
    const auto ordered = GameUtils::GetOrderedReward(30, account_, byType, true);
    // Entries read value, amount, type. The two items for lootbox 4 merge to 2 + 1 = 3, the
    // credits of 0 are gone, and for parts the 9 stands in the amount.
    EXPECT_EQ(
        ordered.OrderedRewards,
        (std::vector<RewardData>{{3, 9, RewardType::Parts}, {4, 3, RewardType::Lootbox}, {5, 1, RewardType::Lootbox}}));
}

TEST_F(RewardBundleTest, PreviewOrderedRewardKeepsRandomCardsAndDrawsNothing) {
    korv::ScriptedRandom random;  // any draw throws
    ScopedRandomSource scope(random);
    // The null key function leaves the entries unsorted. The random card stays an undrawn entry
    // with amount 1, and the weighted lootbox is left out.
    const auto ordered = GameUtils::GetPreviewOrderedReward(31, account_, nullptr);
    EXPECT_EQ(ordered.OrderedRewards, (std::vector<RewardData>{{2, 1, RewardType::RandomCard}}));
}

TEST_F(RewardBundleTest, IncreaseOrAddGrowsByTypeOrByTypeAndValue) {
    GameUtils::CashAndCardsRewardOrdered o;
    o.IncreaseOrAdd(RewardType::Mate, 3, 2);
    o.IncreaseOrAdd(RewardType::Mate, 3, 5);  // same type and value: grows
    o.IncreaseOrAdd(RewardType::Mate, 4, 1);  // a new value is a new entry
    // An entry of amount 0 is added at first and only goes when RemoveEmptyCash runs.
    o.IncreaseOrAdd(RewardType::Credits, 2, 0);
    o.IncreaseOrAdd(RewardType::BattlePassPremium, 1, 1);
    // A second premium entry does not grow the first; its amount stays 1.
    o.IncreaseOrAdd(RewardType::BattlePassPremium, 1, 1);
    o.RemoveEmptyCash();
    EXPECT_EQ(o.OrderedRewards,
              (std::vector<RewardData>{
                  {3, 7, RewardType::Mate}, {4, 1, RewardType::Mate}, {1, 1, RewardType::BattlePassPremium}}));
}

// The limit of 10000 is inclusive and covers the whole bundle, not each list: 5000 boxes and 5001
// shards each fit alone but make 10001 together. The ordered conversion has the same limit.
TEST_F(RewardBundleTest, CapsTheEntriesOfOneBundle) {
    EXPECT_EQ(GameUtils::GetRewardsFromArray({Item(RewardType::Lootbox, 4, 10000)}, account_).lootboxes->size(),
              10000u);
    EXPECT_THROW(GameUtils::GetRewardsFromArray({Item(RewardType::Lootbox, 4, 5000), Item(RewardType::Shard, 1, 5001)},
                                                account_),
                 korv::InvalidDataException);
    EXPECT_THROW(
        GameUtils::ConvertArrayToOrderedReward({Item(RewardType::SpecificCard, 5, 10001)}, account_, false, nullptr),
        korv::InvalidDataException);
}

TEST_F(RewardBundleTest, UnknownIdsThrow) {
    // This call looks for a group and the next for a single item; 999 is neither in the fixture's
    // rows.
    EXPECT_THROW(GameUtils::GetReward(999, account_, false), korv::KeyNotFoundException);
    EXPECT_THROW(GameUtils::GetRewardFromItem(999, account_), korv::KeyNotFoundException);
}

}  // namespace

namespace {

TEST(RewardBundleProtocol, RoundTripsThroughItsTableWithoutTheTriggeredChallenge) {
    // Captures the log, because a field that fails to convert may show up only as an error message
    // there.
    CapturingLogSink log;
    Bundle original;
    original.cash = Ints{1, 2, 3, 4, 5};
    original.lootboxes = Ints{4, 4};
    original.skulls = 3;
    original.cardDoubled = true;
    original.battlePassBoosts = std::vector<AccountData::TempBoostData>{{BoostTypes::PVP_TOKENS_MAX, 2, 7}};
    // A list holding just a 0 must come back as a list, not as unset.
    original.mateLevels = Ints{0};
    original.triggeredChallengeId = 12;

    const auto table = KorvaneServer::Utils::Serializer::ToData(original);
    // The table is dereferenced below, so the test has to stop here if none was made.
    ASSERT_TRUE(table);
    Bundle copy;
    KorvaneServer::Utils::Serializer::FromData(*table, copy);
    EXPECT_TRUE(log.Messages(LogLevel::Error).empty());
    EXPECT_EQ(copy.cash, original.cash);
    EXPECT_EQ(copy.lootboxes, original.lootboxes);
    EXPECT_FALSE(copy.cards);
    EXPECT_EQ(copy.skulls, 3);
    EXPECT_TRUE(copy.cardDoubled);
    EXPECT_EQ(copy.battlePassBoosts, original.battlePassBoosts);
    EXPECT_EQ(copy.mateLevels, original.mateLevels);
    // The copy keeps its initial 0, as the challenge id is not part of the table.
    EXPECT_EQ(copy.triggeredChallengeId, 0);
}

}  // namespace
