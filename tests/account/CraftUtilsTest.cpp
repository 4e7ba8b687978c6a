// Crafting: the weighted card maps of each craft level, the order and bounds of
// the draws of one craft, runes, craft-group unlocks and the rarity fallback.

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "account/AccountData.h"
#include "account/CraftUtils.h"
#include "rules/board/GameUtils.h"
#include "account/RewardCardDraw.h"
#include "core/Exceptions.h"
#include "core/RandomSource.h"
#include "data/tables/CardFixtures.h"
#include "data/tables/CardsDB.h"
#include "data/tables/CraftChancesDB.h"
#include "data/tables/CraftGroupsDB.h"
#include "data/tables/CraftRunesSettingsDB.h"
#include "data/tables/GameParameters.h"
#include "data/tables/RewardsDB.h"
#include "support/TableFiles.h"
#include "support/TableFixtures.h"

namespace {

using namespace KorvaneServer::GameData;
using korv::testing::RowOf;
using KorvaneServer::RewardCardDraw;

// A scripted source that also keeps the bound of every draw.
class RecordingRandom : public korv::ScriptedRandom {
public:
    using ScriptedRandom::ScriptedRandom;
    // The bound is noted before the scripted value is taken, so bounds lists the draws in the
    // order they were asked for.
    int32_t Next(int32_t maxExclusive) override {
        bounds.push_back(maxExclusive);
        return ScriptedRandom::Next(maxExclusive);
    }
    std::vector<int32_t> bounds;
};

// lesser and greater are the neighbours in an upgrade chain, with 0 for no neighbour; a card with
// a lesser one is an upgrade and is left out of the craft maps.
struct CardSpec {
    int32_t id;
    int32_t rarity;
    int32_t craftGroup;
    int32_t weight;
    int32_t lesser = 0;
    int32_t greater = 0;
};

ValuesMap CardOf(const CardSpec& spec) {
    ValuesMap row = korv::testing::CraftCardRow(spec.id, spec.rarity, spec.craftGroup, spec.lesser, spec.greater);
    row.Set("weight", spec.weight);
    return row;
}

// rarities must hold five weights, as they are read by index without a check. The default craft
// group -2 admits cards of every group, while -1 admits none.
ValuesMap ChanceRow(int32_t id, std::vector<int32_t> rarities, int32_t fail, int32_t craftGroup = -2,
                    int32_t armor = -1) {
    return RowOf<CraftChanceData>({{"id", id}, {"rarity0_chance", rarities[0]}, {"rarity1_chance", rarities[1]},
                                   {"rarity2_chance", rarities[2]}, {"rarity3_chance", rarities[3]},
                                   {"rarity4_chance", rarities[4]}, {"fail_chance", fail}, {"armor", armor},
                                   {"craft_group", craftGroup}, {"card_group", 0}});
}

ValuesMap GroupRow(int32_t id, int32_t weight, CraftGroupData::UnlockByObtainType unlock, int32_t challengeFrom) {
    return RowOf<CraftGroupData>({{"id", id}, {"weight", weight}, {"challenge_from", challengeFrom},
                                  {"challenge_to", 0}, {"unlock_on_get_type", static_cast<int32_t>(unlock)}});
}

ValuesMap RuneRow(int32_t runeId, int32_t price, RuneAction action) {
    return RowOf<CraftRunesSettingsData>(
        {{"id", runeId}, {"rune_id", runeId}, {"rune_price", price}, {"rune_action", static_cast<int32_t>(action)}});
}

// Writes the map in its own iteration order, empty groups included, so one string comparison
// covers entries, weights and order. Each rarity ends with a space, which the expected strings
// must have too.
std::string Text(const CraftUtils::WeightedCardsByRarity& map) {
    std::string text;
    for (const auto& [rarity, groups] : map) {
        text += korv::EnumToString(rarity) + "{";
        for (const auto& [group, cards] : groups) {
            text += std::to_string(group) + ":[";
            bool first = true;
            for (const auto& [card, weight] : cards) {
                text += (first ? "" : ",") + std::to_string(card) + "=" + std::to_string(weight);
                first = false;
            }
            text += "]";
        }
        text += "} ";
    }
    return text;
}

constexpr int32_t SUCCESS_RUNE = 100;
constexpr int32_t RARITY_RUNE = 101;
constexpr int32_t LEVEL_UP_RUNE = 102;
constexpr int32_t SAVE_RUNE = 103;

// Cards: a Common chain 1 -> 2 -> 3 -> 4 -> 5 (weight 10), Uncommon 6 (group 0,
// weight 5) and 7 (group 1, weight 7), Rare 8 (group 2, weight 3), Epic 9 and
// Legendary 10 (group 0), 11 not craftable. Group 0 is open (weight 1), group 1
// opens when a card of it is owned (weight 3), group 2 needs challenge 50
// (weight 2). Level 0: weights 10..50, fail 60; level 1: only Common, no fail;
// level 2: no group; level 3: the additional chances 1..5, fail 6; level 4:
// Legendary only; level 5: all weights 0.
class CraftUtilsTest : public korv::testing::CardTablesTest {
protected:
    void SetUp() override {
        CardTablesTest::SetUp();
        // The weighted maps outlive a test, so maps built from another test's tables have to go
        // before these tables are used.
        CraftUtils::ResetForTests();
        korv::testing::FillTable(cards_, {CardOf({1, 0, 0, 10, 0, 2}), CardOf({2, 0, 0, 10, 1, 3}),
                                          CardOf({3, 0, 0, 10, 2, 4}), CardOf({4, 0, 0, 10, 3, 5}),
                                          CardOf({5, 0, 0, 10, 4, 0}), CardOf({6, 1, 0, 5}), CardOf({7, 1, 1, 7}),
                                          CardOf({8, 2, 2, 3}), CardOf({9, 3, 0, 4}), CardOf({10, 4, 0, 2}),
                                          CardOf({11, 4, -1, 9})});
        korv::testing::FillTable<CraftChancesDB>(
            {ChanceRow(0, {10, 20, 30, 40, 50}, 60), ChanceRow(1, {10, 0, 0, 0, 0}, 0),
             ChanceRow(2, {1, 1, 1, 1, 1}, 0, -1), ChanceRow(3, {1, 2, 3, 4, 5}, 6),
             ChanceRow(4, {0, 0, 0, 0, 5}, 0), ChanceRow(5, {0, 0, 0, 0, 0}, 9)});
        using U = CraftGroupData::UnlockByObtainType;
        korv::testing::FillTable<CraftGroupsDB>(
            {GroupRow(0, 1, U::NONE, 0), GroupRow(1, 3, U::UNLOCK_INSTEAD_CHALLENGES, 0), GroupRow(2, 2, U::NONE, 50)});
        korv::testing::FillTable<CraftRunesSettingsDB>(
            {RuneRow(SUCCESS_RUNE, 2, RuneAction::SUCCESS_CHANCE),
             RuneRow(RARITY_RUNE, 1, RuneAction::INCREASE_RARITY_CHANCE),
             RuneRow(LEVEL_UP_RUNE, 5, RuneAction::HIGHER_LEVEL_CHANCE), RuneRow(SAVE_RUNE, 1, RuneAction::SAVE_CARD)});
        // This is the id of the chance row that gets added when chances are raised, here level 3
        // with 1 to 5 and fail 6.
        GameParameters::additionalCraftChance = 3;
        // Both level-up chances are compared with draws below 1000, so 250 means a quarter and 125
        // an eighth.
        GameParameters::cardLevelUpChance_1 = 250;
        GameParameters::cardLevelUpChance_2 = 125;
        // Two success runes pay for one use at price 2, and two rarity runes for two uses at price
        // 1. The level-up rune is not held at all. CraftCard takes nothing off these balances, so
        // the cases of one test can share the account.
        account_.runes = {{SUCCESS_RUNE, 2}, {RARITY_RUNE, 2}, {SAVE_RUNE, 1}};
    }
    // The base class is torn down last, the reverse of SetUp.
    void TearDown() override {
        CraftUtils::ResetForTests();
        CraftChancesDB::Instance().Clear();
        CraftGroupsDB::Instance().Clear();
        CraftRunesSettingsDB::Instance().Clear();
        CardTablesTest::TearDown();
    }

    CardsDB cards_;
    AccountData account_;
};

TEST_F(CraftUtilsTest, LevelMapsHoldTheWeightedBaseCardsTheRowAdmits) {
    struct Case {
        int32_t level;
        std::string map;
    };
    const std::vector<Case> cases = {
        // Weights are the card's times its group's; 2 to 5 are upgrades, 11 is not craftable.
        {0, "Common{0:[1=10]} Uncommon{0:[6=5]1:[7=21]} Rare{2:[8=6]} Epic{0:[9=4]} Legendary{0:[10=2]} "},
        // Group -1 admits no card, yet every rarity and group has its entry.
        {2, "Common{0:[]} Uncommon{0:[]1:[]} Rare{2:[]} Epic{0:[]} Legendary{0:[]} "},
    };
    for (const Case& c : cases) EXPECT_EQ(Text(*CraftUtils::GetWeightedCardsByCraftLevel(c.level)), c.map) << c.level;

    EXPECT_EQ(CraftUtils::GetWeightedCardsByCraftLevel(9), nullptr);
    // The keys are the levels built so far, in order of first request: 0 and 2 from the loop, then
    // 1 from this call. Level 9 has no chance row, gave null and left no entry.
    const CraftUtils::WeightedCardsCache cache = CraftUtils::GetWeightedCardsCache(1);
    EXPECT_EQ(cache.Keys(), (std::vector<int32_t>{0, 2, 1}));
    // A stored map is kept until a forced rebuild replaces it.
    const auto before = CraftUtils::GetWeightedCardsByCraftLevel(0);
    // Without force the stored map stays, so the same pointer comes back.
    CraftUtils::ReloadWeightedCardsCaches(0, false);
    EXPECT_EQ(CraftUtils::GetWeightedCardsByCraftLevel(0), before);
    CraftUtils::ReloadWeightedCardsCaches();
    // before still owns the old map, so its address can't be reused and different pointers prove a
    // rebuild. The content is the same because the tables didn't change.
    EXPECT_NE(CraftUtils::GetWeightedCardsByCraftLevel(0), before);
    EXPECT_EQ(Text(*CraftUtils::GetWeightedCardsByCraftLevel(0)), Text(*before));
}

struct CraftCase {
    std::string name;
    int32_t level;
    std::vector<int32_t> runes;
    std::vector<int32_t> script;
    std::vector<int32_t> bounds;  // of every draw, in order
    int32_t card;
    bool success;
};

TEST_F(CraftUtilsTest, OneCraftDrawsSuccessRarityCardAndLevelUpsInThatOrder) {
    // Level 0 sums to 150. The first roll succeeds at 60 or more, the fail chance. The second
    // picks the rarity by running sums 10, 30, 60, 100, 150: 5 is Common, 10 already Uncommon. The
    // third picks the card by weight. A fail chance of 0 skips the first roll, which is why some
    // cases start with the rarity draw.
    const std::vector<CraftCase> cases = {
        {"success at the fail chance", 0, {}, {60, 5, 0}, {150, 150, 10}, 1, true},
        // The failed craft draws from the weights of level 0 plus those of level 3;
        // group 1 is not open, so only card 6 is a candidate.
        {"failure raises the rarity weights", 0, {}, {59, 11, 4}, {150, 165, 5}, 6, false},
        {"no success roll without a fail chance", 1, {}, {9, 9}, {10, 10}, 1, true},
        {"success rune clears the fail chance", 0, {SUCCESS_RUNE}, {149, 0}, {150, 2}, 10, true},
        {"rarity rune raises both totals once", 0, {RARITY_RUNE}, {0, 164, 1}, {165, 165, 2}, 10, false},
        {"two rarity runes raise twice", 0, {RARITY_RUNE, RARITY_RUNE}, {72, 0, 0}, {180, 180, 10}, 1, true},
        {"unknown and other runes change nothing", 0, {999, SAVE_RUNE}, {60, 10, 0}, {150, 150, 5}, 6, true},
        // Two level-up draws after the card: b below 125 climbs two steps, else a below 250 one.
        {"level-up rune, two steps", 1, {LEVEL_UP_RUNE}, {0, 0, 999, 124}, {10, 10, 1000, 1000}, 3, true},
        {"level-up rune, one step", 1, {LEVEL_UP_RUNE}, {0, 0, 249, 125}, {10, 10, 1000, 1000}, 2, true},
        {"level-up rune, no step", 1, {LEVEL_UP_RUNE}, {0, 0, 250, 125}, {10, 10, 1000, 1000}, 1, true},
    };
    for (const CraftCase& c : cases) {
        SCOPED_TRACE(c.name);
        RecordingRandom random;
        for (int32_t v : c.script) random.Enqueue(v);
        ScopedRandomSource scope(random);
        // Starts as the opposite of the expected value, so a craft that leaves the flag unwritten
        // fails the check below.
        bool success = !c.success;
        EXPECT_EQ(CraftUtils::CraftCard(c.level, account_, c.runes, success), c.card);
        EXPECT_EQ(success, c.success);
        // The bounds show the weights behind each draw. One rarity rune raises the sum to 165 and
        // the fail chance to 66; roll 0 then fails, but the rarity bound stays 165, so the failure
        // doesn't raise the weights a second time. With two runes the sum is 180 and the fail
        // chance 72.
        EXPECT_EQ(random.bounds, c.bounds);
        // No scripted value may be left over, which would mean that a craft made fewer draws than
        // expected.
        EXPECT_EQ(random.Remaining(), 0u);
    }
}

TEST_F(CraftUtilsTest, RunesTheAccountCannotPayForAreSkipped) {
    // One success rune is below its price of 2, and the rarity rune isn't held.
    account_.runes = {{SUCCESS_RUNE, 1}};
    RecordingRandom random{0, 11, 4};
    ScopedRandomSource scope(random);
    bool success = true;
    EXPECT_EQ(CraftUtils::CraftCard(0, account_, {SUCCESS_RUNE, RARITY_RUNE}, success), 6);
    EXPECT_FALSE(success);
    // The first bound is 150, so the rarity rune had no effect; roll 0 fails, so the fail chance
    // was not cleared either. The later 165 comes from the failure itself.
    EXPECT_EQ(random.bounds, (std::vector<int32_t>{150, 165, 5}));
}

TEST_F(CraftUtilsTest, DrawingFormTakesTheSuccessAsGiven) {
    struct Case {
        std::string name;
        int32_t level;
        bool disableCommonGroup;
        bool success;
        std::vector<int32_t> script;
        std::vector<int32_t> bounds;
        int32_t card;
    };
    // There is no success roll in this form, so the first draw picks the rarity. Turning Common
    // into Uncommon happens after that draw: the bound is still 150, draw 0 lands on Common, and
    // the card then comes from Uncommon with bound 5.
    const std::vector<Case> cases = {
        {"success keeps the level's weights", 0, false, true, {9, 0}, {150, 10}, 1},
        {"failure raises them", 0, false, false, {10, 0}, {165, 10}, 1},
        {"common turns uncommon", 0, true, true, {0, 0}, {150, 5}, 6},
        {"Legendary only", 4, false, true, {4, 1}, {5, 2}, 10},
        // All weights 0: the draw is 0 without drawing, no running sum exceeds it.
        {"all weights 0 give Legendary", 5, false, true, {1}, {2}, 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RecordingRandom random;
        for (int32_t v : c.script) random.Enqueue(v);
        ScopedRandomSource scope(random);
        EXPECT_EQ(CraftUtils::CraftCard(c.level, account_, c.disableCommonGroup, {}, c.success), c.card);
        EXPECT_EQ(random.bounds, c.bounds);
    }
}

TEST_F(CraftUtilsTest, GroupUnlocksAndTheRarityFallback) {
    struct Case {
        std::string name;
        std::vector<int32_t> owned;
        std::vector<int32_t> challenges;
        std::vector<int32_t> script;  // rarity draw, card draw
        std::vector<int32_t> bounds;
        int32_t card;
    };
    // Owning 7 opens group 1, so the Uncommon cards weigh 5 + 7 * 3 = 26 together; draw 5 passes
    // card 6 and lands on 7. Rarity draw 30 is the first value of Rare. While Rare is locked,
    // Epic's card 9 answers with bound 4; with challenge 50 done, card 8 weighs 3 * 2 = 6.
    const std::vector<Case> cases = {
        {"owning a card opens its group", {7}, {}, {10, 5}, {150, 26}, 7},
        // Rare's only group waits for challenge 50: the next rarity up is drawn from.
        {"locked rarity falls back upward", {}, {}, {30, 0}, {150, 4}, 9},
        {"completed challenge opens the group", {}, {50}, {30, 0}, {150, 6}, 8},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AccountData account;
        for (int32_t id : c.owned) account.cardsOwned.Add(id, {id, 1});
        for (int32_t id : c.challenges) account.completedChallengesData.push_back({id, {}, 0});
        RecordingRandom random;
        for (int32_t v : c.script) random.Enqueue(v);
        ScopedRandomSource scope(random);
        EXPECT_EQ(CraftUtils::CraftCard(0, account, false, {}, true), c.card);
        EXPECT_EQ(random.bounds, c.bounds);
    }

    // Without an open rarity above, the next one below is used.
    const CraftUtils::WeightedCardsByRarity map = {{CardData::Rarity::Uncommon, {{0, {{6, 5}}}}},
                                                  {CardData::Rarity::Rare, {{2, {{8, 3}}}}}};
    // account_ has no record of challenge 50, so Rare is closed, and this map has nothing above
    // it. The result refers to an entry of the map passed in, so that map must outlive it.
    EXPECT_EQ(CraftUtils::GetAvalilbleCardsByGroup(map, map.Find(CardData::Rarity::Rare), 2, account_),
              map.Find(CardData::Rarity::Uncommon));
}

TEST_F(CraftUtilsTest, LevelUpStopsAtTheTopOrAboveLevelTwo) {
    struct Case {
        int32_t from;
        int32_t to;
    };
    // Two steps each time (b = 0).
    for (const Case& c : std::vector<Case>{{1, 3}, {2, 4}, {3, 4}, {4, 4}, {10, 10}, {77, 77}}) {
        korv::ScriptedRandom random{0, 0};
        ScopedRandomSource scope(random);
        EXPECT_EQ(CraftUtils::TryToLevelUpCard(c.from, {SAVE_RUNE, LEVEL_UP_RUNE}), c.to) << c.from;
    }
    korv::ScriptedRandom none;
    ScopedRandomSource scope(none);
    // The rune's balance is not consulted; without the rune nothing is drawn.
    EXPECT_EQ(CraftUtils::TryToLevelUpCard(1, {SUCCESS_RUNE, 999}), 1);
}

TEST_F(CraftUtilsTest, RaisedChancesAddTheAdditionalRow) {
    // Row 3 is added weight by weight, 10 + 1 up to 50 + 5, and the fail chance becomes 60 + 6.
    const CraftChanceData raised = CraftUtils::IncreaseRarityChance(*CraftChancesDB::Get(0));
    EXPECT_EQ(raised.ToSimpleArray(), (std::vector<int32_t>{11, 22, 33, 44, 55}));
    EXPECT_EQ(raised.failChance, 66);
    // The raised row carries over the weights and the fail chance; armor and craft group are 0
    // instead of the source's -1 and -2.
    EXPECT_EQ(raised.armor, 0);
    EXPECT_EQ(raised.craftGroup, 0);
    // A fail chance of 0 stays 0 instead of becoming 6, so a craft that can't fail doesn't start
    // to fail through raising.
    EXPECT_EQ(CraftUtils::IncreaseRarityChance(*CraftChancesDB::Get(1)).failChance, 0);

    bool enchanced = false;
    const CraftChanceData plain = CraftUtils::GetEnchancedCraftChances(account_, *CraftChancesDB::Get(0),
                                                                       {SUCCESS_RUNE, SAVE_RUNE}, enchanced);
    // The success rune clears the fail chance but doesn't count as raising the rarity weights, so
    // the flag stays false.
    EXPECT_FALSE(enchanced);
    EXPECT_EQ(plain.failChance, 0);
    // The stored row was raised a few lines above, yet it still reads 10 to 50: raising works on a
    // copy.
    EXPECT_EQ(plain.ToSimpleArray(), (std::vector<int32_t>{10, 20, 30, 40, 50}));
    EXPECT_EQ(plain.armor, -1);
}

TEST_F(CraftUtilsTest, ZeroWeightsGiveTheFirstCandidateWithoutADraw) {
    using U = CraftGroupData::UnlockByObtainType;
    korv::testing::FillTable<CraftGroupsDB>(
        {GroupRow(0, 0, U::NONE, 0), GroupRow(1, 0, U::UNLOCK_INSTEAD_CHALLENGES, 0)});
    // Stored maps hold weights already multiplied by the group's, so new group weights take effect
    // after a rebuild.
    CraftUtils::ReloadWeightedCardsCaches();
    AccountData account;
    // Opens group 1, so both 6 and 7 are candidates, each with weight 0.
    account.cardsOwned.Add(7, {7, 1});
    RecordingRandom random{10};
    ScopedRandomSource scope(random);
    // Draw 10 picks Uncommon. The card weights sum to 0, so no card draw follows and the first
    // candidate, 6, is taken; a single bound is recorded.
    EXPECT_EQ(CraftUtils::CraftCard(0, account, false, {}, true), 6);
    EXPECT_EQ(random.bounds, (std::vector<int32_t>{150}));
}

TEST_F(CraftUtilsTest, CraftsThatCannotBeMadeThrow) {
    korv::ScriptedRandom random{0, 0, 0};
    ScopedRandomSource scope(random);
    bool success = false;
    // Level 9 has no chance row.
    EXPECT_THROW(CraftUtils::CraftCard(9, account_, {}, success), korv::KeyNotFoundException);
    // Level 2 admits no card at any rarity.
    EXPECT_THROW(CraftUtils::CraftCard(2, account_, false, {}, true), korv::InvalidOperationException);
    // No chance row has id 42, and the row is needed here because success is false and the weights
    // must be raised. SetUp sets 3 again for the next test.
    GameParameters::additionalCraftChance = 42;
    EXPECT_THROW(CraftUtils::CraftCard(0, account_, false, {}, false), korv::KeyNotFoundException);
}

TEST_F(CraftUtilsTest, WeightsBeyondTheRangeOfADrawAreRefused) {
    // Level 0 sums to 2147483648, one more than int32_t holds, and level 1 has a negative weight.
    // Level 3 fits alone, but it is also the additional row, so raising it adds it to itself.
    korv::testing::FillTable<CraftChancesDB>(
        {ChanceRow(0, {2147483647, 1, 0, 0, 0}, 5), ChanceRow(1, {1, 0, 0, 0, -2}, 5),
         ChanceRow(3, {2147483647, 0, 0, 0, 0}, 0)});
    korv::ScriptedRandom random;
    ScopedRandomSource scope(random);
    for (int32_t level : {0, 1}) {
        bool success = false;
        try {
            CraftUtils::CraftCard(level, account_, {}, success);
            // ADD_FAILURE doesn't leave the test, so the other level is still tried.
            ADD_FAILURE() << "no error at level " << level;
        } catch (const korv::InvalidDataException& e) {
            EXPECT_NE(std::string(e.what()).find("rarity weights of craft chances " + std::to_string(level)),
                      std::string::npos)
                << e.what();
        }
    }
    // The raised weights would leave the range: 2147483647 + 2147483647.
    EXPECT_THROW(CraftUtils::IncreaseRarityChance(*CraftChancesDB::Get(3)), korv::InvalidDataException);

    // Card weight times group weight is 100000 * 100000 = 10000000000, far beyond int32_t.
    korv::testing::FillTable(cards_, {CardOf({1, 0, 0, 100000})});
    using U = CraftGroupData::UnlockByObtainType;
    korv::testing::FillTable<CraftGroupsDB>({GroupRow(0, 100000, U::NONE, 0)});
    CraftUtils::ResetForTests();
    // The product is refused while the map is built, before a craft draws from it.
    EXPECT_THROW(CraftUtils::GetWeightedCardsByCraftLevel(3), korv::InvalidDataException);
}

TEST_F(CraftUtilsTest, TheSameSeedCraftsTheSameCards) {
    // No scripted source is in place here, so the draws come from the generator that Seed sets.
    // Success is stored beside each card, so two runs must agree on both.
    auto crafts = [this](int32_t seed) {
        GameUtils::Seed(seed);
        std::vector<int32_t> cards;
        for (int i = 0; i < 200; ++i) {
            bool success = false;
            cards.push_back(CraftUtils::CraftCard(0, account_, {RARITY_RUNE, LEVEL_UP_RUNE}, success));
            cards.push_back(success ? 1 : 0);
        }
        return cards;
    };
    const std::vector<int32_t> first = crafts(1234);
    EXPECT_EQ(crafts(1234), first);
    EXPECT_NE(crafts(4321), first);
}

TEST_F(CraftUtilsTest, LevelMapsBuiltFromSeveralThreadsAreOneMap) {
    // Sized before the threads start, so each thread writes its own slot and the vector doesn't
    // move under the captured reference.
    std::vector<std::shared_ptr<const CraftUtils::WeightedCardsByRarity>> seen(8);
    std::vector<std::thread> threads;
    for (size_t i = 0; i < seen.size(); ++i)
        threads.emplace_back([&seen, i] { seen[i] = CraftUtils::GetWeightedCardsByCraftLevel(0); });
    // All threads must have finished before the slots are read.
    for (std::thread& t : threads) t.join();
    // Compares pointers, not content: SetUp dropped the stored maps, so the threads may meet while
    // building level 0, and all must still receive the same object.
    for (const auto& map : seen) EXPECT_EQ(map, seen.front());
}

TEST_F(CraftUtilsTest, RandomRewardCardsAreCraftedWithSuccessAssumed) {
    RewardItemData item;
    item.type = RewardType::RandomCard;
    // For a random card the reward's value is the craft level.
    item.value = 0;
    // 149 is the last value of Legendary's range and 1 falls within card 10's weight of 2. The
    // first bound is 150 rather than 165, so the weights were not raised as after a failure.
    RecordingRandom random{149, 1};
    ScopedRandomSource scope(random);
    EXPECT_EQ(RewardCardDraw::GetCard(item, account_), 10);
    EXPECT_EQ(random.bounds, (std::vector<int32_t>{150, 2}));
}

}  // namespace
