/*
 * Checks the lookups of the upgrade, price, experience and crafting tables, which are singletons
 * filled row by row through Instance(). Several of them answer from sorted lists, indexes or
 * caches, so the tests look at when these are built and dropped as well as at the values returned.
 * Some lookups span tables: an upgrade finds its required level through the slot table, and a
 * group row refers to an upgrade. The order in which rows are added therefore matters in many
 * tests, and the fixture clears the tables and global parameters between them.
 */
#include <gtest/gtest.h>

#include "rules/board/GameUtils.h"
#include "core/Exceptions.h"
#include "data/tables/CraftChancesDB.h"
#include "data/tables/CraftRunesSettingsDB.h"
#include "data/tables/GameParameters.h"
#include "data/tables/LevelExperienceDB.h"
#include "data/tables/LevelPricesDB.h"
#include "data/tables/PowerConfigRarityDB.h"
#include "data/tables/UpgradeGroupsDB.h"
#include "data/tables/UpgradeSlotsDB.h"
#include "data/tables/UpgradesDB.h"
#include "support/TableFiles.h"

using namespace KorvaneServer::GameData;
using korv::testing::ReloadFromOwnFile;
using korv::testing::Row;
using Target = UpgradeData::TargetType;
using Slot = UpgradeData::SlotType;

namespace {

// Adds a row to the shared upgrade table. Only the id, target and slot matter to these tests; the
// remaining columns get filler values. The required level is not part of the row, but comes from
// the slot with the same type and index.
void AddUpgrade(int32_t id, Target target, Slot slot, int32_t slotIndex) {
    UpgradesDB::Instance().AddItem(Row({{"id", id}, {"target_type", static_cast<int32_t>(target)},
                                        {"slot_type", static_cast<int32_t>(slot)}, {"slot_index", slotIndex},
                                        {"bonus_type", 1}, {"bonus_value", id * 10}, {"visual_bonus", 0},
                                        {"image_name", std::string("perk")}, {"bonus_value2", 0}}));
}

// The level given here is what a lookup of upgrades by target and level compares with, through the
// slot type and index they share.
void AddSlot(int32_t id, Slot type, int32_t index, int32_t level) {
    UpgradeSlotsDB::Instance().AddItem(Row({{"id", id}, {"slot_index", index}, {"slot_type", static_cast<int32_t>(type)},
                                            {"level_requirement", level}, {"price", 100}}));
}

class UpgradeTablesTest : public ::testing::Test {
protected:
    korv::testing::ClearedTables cleared_{&UpgradesDB::Instance(),        &UpgradeSlotsDB::Instance(),
                                          &UpgradeGroupsDB::Instance(),   &LevelExperienceDB::Instance(),
                                          &LevelPricesDB::Instance(),     &CraftChancesDB::Instance(),
                                          &CraftRunesSettingsDB::Instance(), &PowerConfigRarityDB::Instance()};
    // The game parameters are static values outside the tables, so clearing the tables does not
    // undo the heroMaxLevel and craftLevel that some tests set.
    void TearDown() override { GameParameters::ResetForTests(); }
};

TEST_F(UpgradeTablesTest, ExperienceToLevelUpTakesTheHighestRowNotAboveTheLevel) {
    EXPECT_EQ(LevelExperienceDB::GetExperienceToLevelUp(3), 1);  // empty table
    // Clear drops the sorted list too, so nothing the query on the empty table may have built can
    // hide the rows added next.
    LevelExperienceDB::Instance().Clear();
    // Out of order in the file: the cache sorts them.
    for (auto [id, level, experience] : {std::tuple{1, 10, 1000}, std::tuple{2, 1, 100}, std::tuple{3, 5, 500}})
        LevelExperienceDB::Instance().AddItem(Row({{"id", id}, {"level", level}, {"experience", experience}}));
    ReloadFromOwnFile(LevelExperienceDB::Instance());

    // Level 4 falls back to the row of level 1 and gives 100, and level 9 to the row of level 5
    // and gives 500. Levels 0 and -3 lie below the lowest row and give 1, the same answer as an
    // empty table.
    const std::vector<std::pair<int32_t, int32_t>> cases = {{0, 1},   {1, 100},  {4, 100},   {5, 500},
                                                             {9, 500}, {10, 1000}, {99, 1000}, {-3, 1}};
    for (auto [level, experience] : cases) EXPECT_EQ(LevelExperienceDB::GetExperienceToLevelUp(level), experience) << level;
    const auto& sorted = LevelExperienceDB::GetLevelExperienceConditions();
    ASSERT_EQ(sorted.size(), 3u);
    EXPECT_EQ(sorted[0]->level, 1);
    EXPECT_EQ(sorted[2]->level, 10);
}

TEST_F(UpgradeTablesTest, ClearDropsTheSortedExperienceList) {
    LevelExperienceDB::Instance().AddItem(Row({{"id", 1}, {"level", 1}, {"experience", 100}}));
    // This query has to come before Clear: it builds the sorted list from the old row. Without it,
    // a Clear that left a stale list behind would go unnoticed.
    EXPECT_EQ(LevelExperienceDB::GetExperienceToLevelUp(2), 100);
    LevelExperienceDB::Instance().Clear();
    LevelExperienceDB::Instance().AddItem(Row({{"id", 1}, {"level", 1}, {"experience", 250}}));
    EXPECT_EQ(LevelExperienceDB::GetExperienceToLevelUp(2), 250);
}

// The level-price fallback chain for armour 2 (Scout), level 7, as rows are taken away.
struct PriceChainCase {
    const char* name;
    // Key -1 stands for any armour and level 0 for the default of a key.
    std::vector<std::tuple<int32_t, int32_t, int32_t>> rows;  // id, armour key, level
    int32_t expectedId;                                        // 0: none
};

class LevelPriceChainTest : public ::testing::TestWithParam<PriceChainCase> {};

TEST_P(LevelPriceChainTest, FallsBackFromTheArmourToAnyArmour) {
    // This fixture does not derive from UpgradeTablesTest, so the price table is cleared by a
    // local guard, which also works when an expectation fails.
    korv::testing::ClearedTables cleared{&LevelPricesDB::Instance()};
    for (auto [id, key, level] : GetParam().rows)
        LevelPricesDB::Instance().AddItem(
            Row({{"id", id}, {"level", level}, {"armor_type", key}, {"price_type", 1}, {"price_value", id}}));
    ReloadFromOwnFile(LevelPricesDB::Instance());

    // The rows are tried in the order armour 2 at level 7, armour 2 at level 0, any armour at
    // level 7, any armour at level 0. A null result is compared as 0, so no row may use the id 0.
    const LevelPricesData* price = LevelPricesDB::GetPriceForLevel(AccountData::ArmorType::Scout, 7);
    EXPECT_EQ(price ? price->id : 0, GetParam().expectedId);
}

// The cases take away the winning row one after another. Row 5, for armour 2 at level 3, never
// wins: unlike the experience lookup, prices do not fall back to a lower level. Row 6 belongs to
// armour 0 and is no substitute for armour 2 either.
INSTANTIATE_TEST_SUITE_P(
    Cases, LevelPriceChainTest,
    ::testing::Values(PriceChainCase{"own_row", {{1, 2, 7}, {2, 2, 0}, {3, -1, 7}, {4, -1, 0}}, 1},
                      PriceChainCase{"own_default", {{2, 2, 0}, {3, -1, 7}, {4, -1, 0}, {5, 2, 3}}, 2},
                      PriceChainCase{"any_armour_row", {{3, -1, 7}, {4, -1, 0}, {5, 2, 3}}, 3},
                      PriceChainCase{"any_armour_default", {{4, -1, 0}, {5, 2, 3}}, 4},
                      PriceChainCase{"armour_without_rows_uses_any_armour", {{3, -1, 7}, {6, 0, 7}}, 3},
                      PriceChainCase{"no_any_armour_list", {{5, 2, 3}, {6, 0, 7}}, 0},
                      PriceChainCase{"empty_table", {}, 0},
                      // the first row of the level wins
                      PriceChainCase{"first_row_of_the_level", {{8, 2, 7}, {9, 2, 7}}, 8}),
    [](const ::testing::TestParamInfo<PriceChainCase>& info) { return std::string(info.param.name); });

TEST_F(UpgradeTablesTest, MateLevelPricesUseTheMateKeyThenAnyArmour) {
    auto add = [](int32_t id, int32_t key, int32_t level) {
        LevelPricesDB::Instance().AddItem(
            Row({{"id", id}, {"level", level}, {"armor_type", key}, {"price_type", 2}, {"price_value", id}}));
    };
    // Level 3 has a row under the mate key, level 4 only one for any armour, and level 5 only one
    // for armour 0. The last is not used for mates, nor for armour index 7, so both lookups give
    // null.
    add(1, LevelPricesDB::MATE_LEVEL_INDEX, 3);
    add(2, -1, 4);
    add(3, 0, 5);
    EXPECT_EQ(LevelPricesDB::GetPriceForMateLevel(3)->id, 1);
    EXPECT_EQ(LevelPricesDB::GetPriceForMateLevel(4)->id, 2);
    EXPECT_EQ(LevelPricesDB::GetPriceForMateLevel(5), nullptr);
    EXPECT_EQ(LevelPricesDB::GetPriceForArmorIndexAndLevel(7, 5), nullptr);
}

TEST_F(UpgradeTablesTest, PriceRowsBecomeCashArrays) {
    // The price lands in the position of its currency: 0 for credits, 1 for parts, 4 for boosters.
    // Types that are not paid from these balances, and unknown numbers such as 9, give no array at
    // all, which differs from an array of zeros.
    const std::vector<std::pair<PriceType, std::optional<std::vector<int32_t>>>> cases = {
        {PriceType::CREDITS, std::vector<int32_t>{50, 0, 0, 0, 0}}, {PriceType::PARTS, std::vector<int32_t>{0, 50, 0, 0, 0}},
        {PriceType::BOOSTERS, std::vector<int32_t>{0, 0, 0, 0, 50}}, {PriceType::ADS, std::nullopt},
        {PriceType::INAPP, std::nullopt},  {PriceType::FREE, std::nullopt}, {static_cast<PriceType>(9), std::nullopt}};
    for (const auto& [type, expected] : cases) {
        LevelPricesData row;
        row.priceType = type;
        row.priceValue = 50;
        EXPECT_EQ(LevelPricesDB::GetPriceForLevelAndArmor(row), expected) << static_cast<int>(type);
    }
}

TEST_F(UpgradeTablesTest, UpgradeByTargetAndLevelIsCachedPerPairAtAndAboveHeroMaxLevel) {
    // The expected results are the same for both limits, so lookups at, above and below
    // heroMaxLevel must agree.
    for (int32_t heroMaxLevel : {0, 5}) {
        SCOPED_TRACE(heroMaxLevel);
        // Clearing also empties the cache of target and level pairs. Otherwise the second limit
        // would be answered with results from the first.
        UpgradesDB::Instance().Clear();
        UpgradeSlotsDB::Instance().Clear();
        GameParameters::heroMaxLevel = heroMaxLevel;
        AddSlot(1, Slot::Armor, 0, 5);
        AddSlot(2, Slot::Mates, 0, 0);
        AddSlot(3, Slot::Armor, 1, 10);
        AddSlot(4, Slot::Mates, 1, 5);
        AddUpgrade(10, Target::HeroPowerArmor, Slot::Armor, 0);  // level 5
        AddUpgrade(11, Target::HeroJuggernaut, Slot::Armor, 1);  // level 10
        AddUpgrade(12, Target::Mate1, Slot::Mates, 0);           // level 0
        AddUpgrade(13, Target::Mate2, Slot::Mates, 1);           // level 5

        // Each pair asked twice: the second answer comes from the cache.
        for (int pass = 0; pass < 2; ++pass) {
            // The level must equal the requirement of the slot, not merely reach it: Mate1 needs
            // level 0 and is not found at 5. Upgrades 10 and 13 both need level 5, so the target
            // has to be compared as well.
            const std::vector<std::tuple<Target, int32_t, int32_t>> cases = {
                {Target::HeroPowerArmor, 5, 10}, {Target::HeroJuggernaut, 0, 0},   {Target::HeroJuggernaut, 10, 11},
                {Target::Mate1, 0, 12},          {Target::Mate2, 5, 13},          {Target::Mate1, 5, 0},
                {Target::HeroPowerArmor, 0, 0},  {Target::HeroScout, 5, 0}};
            for (auto [target, level, expectedId] : cases) {
                const UpgradeData* upgrade = UpgradesDB::Get(target, level);
                EXPECT_EQ(upgrade ? upgrade->id : 0, expectedId)
                    << "target " << static_cast<int>(target) << " level " << level << " pass " << pass;
            }
        }
    }
}

TEST_F(UpgradeTablesTest, CachedNullStaysUntilTheTableIsCleared) {
    AddSlot(1, Slot::Mates, 0, 3);
    // The slot exists but no upgrade uses it yet, so the answer is null, and that null is
    // remembered for the pair.
    EXPECT_EQ(UpgradesDB::Get(Target::Mate3, 3), nullptr);
    AddUpgrade(20, Target::Mate3, Slot::Mates, 0);
    // Adding a row does not invalidate the cache. Code that adds upgrades after a lookup must
    // clear or reload the table before the new row can be found.
    EXPECT_EQ(UpgradesDB::Get(Target::Mate3, 3), nullptr);

    ReloadFromOwnFile(UpgradesDB::Instance());
    ASSERT_NE(UpgradesDB::Get(Target::Mate3, 3), nullptr);
    EXPECT_EQ(UpgradesDB::Get(Target::Mate3, 3)->id, 20);
}

TEST_F(UpgradeTablesTest, UpgradesWithoutASlotRowAreSkipped) {
    // The upgrade without a slot comes first, so the search has to pass over it to reach 31. It
    // must not throw here, although GetSlotRequiredLevel does so for an upgrade without a slot.
    AddUpgrade(30, Target::Mate4, Slot::Mates, 7);  // no slot 7
    AddUpgrade(31, Target::Mate4, Slot::Mates, 0);
    AddSlot(1, Slot::Mates, 0, 0);
    EXPECT_EQ(UpgradesDB::Get(Target::Mate4, 0)->id, 31);
}

TEST_F(UpgradeTablesTest, PairedUpgradesShareTargetAndSlotIndex) {
    AddUpgrade(1, Target::Mate1, Slot::Mates, 0);
    AddUpgrade(2, Target::Mate1, Slot::Armor, 0);  // any slot type
    AddUpgrade(3, Target::Mate1, Slot::Mates, 1);
    AddUpgrade(4, Target::Mate2, Slot::Mates, 0);
    AddUpgrade(5, Target::Mate1, Slot::Mates, 0);
    AddUpgrade(6, Target::HeroGenetic, Slot::Genes, 0);
    AddUpgrade(7, Target::HeroGenetic, Slot::Genes, 0);

    // The result leaves out the upgrade itself and keeps table order. Upgrade 3 differs in slot
    // index and 4 in target, while 2 belongs despite its slot type. The repeated call must return
    // the same list, with nothing appended.
    EXPECT_EQ(UpgradesDB::GetPairedUpgrade(1), (std::vector<int32_t>{2, 5}));
    EXPECT_EQ(UpgradesDB::GetPairedUpgrade(1), (std::vector<int32_t>{2, 5}));
    EXPECT_EQ(UpgradesDB::GetPairedUpgrade(5), (std::vector<int32_t>{1, 2}));
    // Upgrades 6 and 7 match in target and slot index, yet the gene upgrades get an empty list and
    // no error.
    EXPECT_TRUE(UpgradesDB::GetPairedUpgrade(6).empty());
    EXPECT_TRUE(UpgradesDB::GetPairedUpgrade(6).empty());
    try {
        // No other upgrade shares the target and slot index of 4. That is an error, unlike the
        // empty list for genes, and an unknown id raises a different exception.
        UpgradesDB::GetPairedUpgrade(4);
        FAIL() << "no error";
    } catch (const korv::InvalidOperationException& e) {
        EXPECT_STREQ(e.what(), "No paired upgrade found for id=4");
    }
    EXPECT_THROW(UpgradesDB::GetPairedUpgrade(99), korv::KeyNotFoundException);
}

TEST_F(UpgradeTablesTest, SlotsByUpgradeAndByTarget) {
    AddSlot(1, Slot::Mates, 2, 4);
    AddSlot(2, Slot::Armor, 2, 6);
    AddSlot(3, Slot::Genes, 2, 8);
    AddSlot(4, Slot::Armor, 2, 9);
    AddUpgrade(1, Target::HeroScout, Slot::Armor, 2);
    AddUpgrade(2, Target::HeroScout, Slot::Armor, 3);

    // All four slots have index 2, so the type decides. Slots 2 and 4 are both armour slots, and
    // the first added wins, which gives level 6 and not 9.
    EXPECT_EQ(UpgradeSlotsDB::Get(*UpgradesDB::Get(1))->id, 2);
    EXPECT_EQ(UpgradesDB::Get(1)->GetSlotRequiredLevel(), 6);
    // No slot has index 3. The direct lookup reports this as null, while asking for the required
    // level throws, so callers have to handle the two differently.
    EXPECT_EQ(UpgradeSlotsDB::Get(*UpgradesDB::Get(2)), nullptr);
    EXPECT_THROW(UpgradesDB::Get(2)->GetSlotRequiredLevel(), korv::KeyNotFoundException);
    // The target alone selects the slot type: armours use the armour slot, HeroGenetic the genes
    // slot, and everything else, even the undefined 42, the mates slot.
    const std::vector<std::pair<Target, int32_t>> byTarget = {
        {Target::HeroSkyleader, 2}, {Target::HeroPowerArmor, 2}, {Target::HeroGenetic, 3}, {Target::Mate14, 1},
        {Target::Mate10, 1},        {static_cast<Target>(42), 1}};
    for (auto [target, slotId] : byTarget) EXPECT_EQ(UpgradeSlotsDB::Get(target, 2)->id, slotId) << static_cast<int>(target);
}

TEST_F(UpgradeTablesTest, GroupRowsListKnownUpgradesOnce) {
    AddUpgrade(1, Target::Mate1, Slot::Mates, 0);
    auto add = [](int32_t id, int32_t group, int32_t upgrade) {
        UpgradeGroupsDB::Instance().AddItem(Row({{"id", id}, {"upgrade_group", group}, {"upgrade_id", upgrade}}));
    };
    // A group row is linked to its upgrade when it is added. Group 9 therefore exists but stays
    // empty, even after upgrade 2 arrives further down.
    add(1, 9, 2);  // before its upgrade is known
    add(2, 8, 1);
    add(3, 8, 1);
    AddUpgrade(2, Target::Mate1, Slot::Mates, 0);
    ASSERT_NE(UpgradeGroupsDB::GetUpgradesByGroup(9), nullptr);
    EXPECT_TRUE(UpgradeGroupsDB::GetUpgradesByGroup(9)->empty());
    ASSERT_EQ(UpgradeGroupsDB::GetUpgradesByGroup(8)->size(), 1u);
    EXPECT_EQ(UpgradeGroupsDB::GetUpgradesByGroup(8)->front()->id, 1);
    // Null means that no row names the group, while an existing group without known upgrades gives
    // an empty list.
    EXPECT_EQ(UpgradeGroupsDB::GetUpgradesByGroup(7), nullptr);

    ReloadFromOwnFile(UpgradeGroupsDB::Instance());  // the upgrade is known now
    EXPECT_EQ(UpgradeGroupsDB::GetUpgradesByGroup(9)->size(), 1u);
}

TEST_F(UpgradeTablesTest, CraftChanceArraysAndWeights) {
    CraftChancesDB::Instance().AddItem(Row({{"id", 3},
                                            {"rarity0_chance", 50},
                                            {"rarity1_chance", 30},
                                            {"rarity2_chance", 15},
                                            {"rarity3_chance", 4},
                                            {"rarity4_chance", 1},
                                            {"fail_chance", 10},
                                            {"armor", 0},
                                            {"craft_group", 0},
                                            {"card_group", 0}}));
    ReloadFromOwnFile(CraftChancesDB::Instance());
    const CraftChanceData* chances = CraftChancesDB::Get(3);
    // The calculated array holds running sums: 50, 50 + 30 = 80, 80 + 15 = 95, 95 + 4 = 99. The
    // fifth sum, 100, is left out, as a roll above the last limit can only mean the highest
    // rarity.
    EXPECT_EQ(chances->ToCalculatedArray(), (std::vector<int32_t>{50, 80, 95, 99}));
    EXPECT_EQ(chances->ToSimpleArray(), (std::vector<int32_t>{50, 30, 15, 4, 1}));
    // The argument decides whether the fail chance of 10 is added to the five rarity weights,
    // which sum to 100.
    EXPECT_EQ(chances->GetTotalWeight(true), 110);
    EXPECT_EQ(chances->GetTotalWeight(false), 100);
    // The default row is the one whose id equals craftLevel.
    GameParameters::craftLevel = 3;
    EXPECT_EQ(CraftChancesDB::GetDefault(), chances);
}

TEST_F(UpgradeTablesTest, MinimalCardRarityIsTheFirstPositiveWeightBelowLegendary) {
    // Only the first four weights are examined, and rarity 4 is the answer when none of them is
    // positive. That is why all zeros and a lone 9 in the last place both give 4. A negative
    // weight counts as absent, so -1 is skipped and rarity 3 is found.
    const std::vector<std::pair<std::vector<int32_t>, int32_t>> cases = {
        {{0, 0, 5, 1, 1}, 2}, {{0, 0, 0, 0, 0}, 4}, {{7, 0, 0, 0, 0}, 0}, {{0, 0, 0, 0, 9}, 4}, {{-1, 0, 0, 3, 0}, 3}};
    int32_t level = 0;
    for (const auto& [weights, expected] : cases) {
        // Each case gets its own row id, starting at 1, so the rows pile up in the table without
        // replacing each other.
        ++level;
        ValuesMap row = Row({{"id", level}, {"fail_chance", 0}, {"armor", 0}, {"craft_group", 0}, {"card_group", 0}});
        for (int r = 0; r < 5; ++r) row.Set("rarity" + std::to_string(r) + "_chance", weights[r]);
        CraftChancesDB::Instance().AddItem(row);
        EXPECT_EQ(GameUtils::GetMinimalCardRarity(level), expected) << "case " << level;
    }
    EXPECT_THROW(GameUtils::GetMinimalCardRarity(99), korv::KeyNotFoundException);
}

TEST_F(UpgradeTablesTest, FirstRuneRowOfAnIdIsTheIndexedOne) {
    // Two rows with different ids share the rune id 5. The index by rune keeps the first, so the
    // price is 10, not 20.
    for (auto [id, price] : {std::pair{1, 10}, std::pair{2, 20}})
        CraftRunesSettingsDB::Instance().AddItem(Row({{"id", id}, {"rune_id", 5}, {"rune_price", price}, {"rune_action", 3}}));
    ASSERT_NE(CraftRunesSettingsDB::GetRuneById(5), nullptr);
    EXPECT_EQ(CraftRunesSettingsDB::GetRuneById(5)->price, 10);
    EXPECT_EQ(CraftRunesSettingsDB::GetRuneById(5)->runeAction, RuneAction::SAVE_CARD);
    EXPECT_EQ(CraftRunesSettingsDB::GetRuneById(6), nullptr);
    CraftRunesSettingsDB::Instance().Clear();
    // The index has to go together with the rows, or it would still lead to a removed one.
    EXPECT_EQ(CraftRunesSettingsDB::GetRuneById(5), nullptr);
}

TEST_F(UpgradeTablesTest, RarityMultiplierOfTheLaterRowOrZero) {
    using Rarity = CardData::Rarity;
    // Rarity 2 appears twice, and here the later row wins: 35 replaces 30. This is the opposite of
    // the rune index, where the first row is kept.
    for (auto [id, rarity, multiplier] : {std::tuple{1, 2, 30}, std::tuple{2, 0, 10}, std::tuple{3, 2, 35}})
        PowerConfigRarityDB::Instance().AddItem(Row({{"id", id}, {"rarity", rarity}, {"multiplier", multiplier}}));
    ReloadFromOwnFile(PowerConfigRarityDB::Instance());
    EXPECT_EQ(PowerConfigRarityDB::GetMultiplier(Rarity::Rare), 35);
    EXPECT_EQ(PowerConfigRarityDB::GetMultiplier(Rarity::Common), 10);
    // A rarity without a row gives 0 rather than an error, and so does every rarity once the table
    // is cleared.
    EXPECT_EQ(PowerConfigRarityDB::GetMultiplier(Rarity::Legendary), 0);
    PowerConfigRarityDB::Instance().Clear();
    EXPECT_EQ(PowerConfigRarityDB::GetMultiplier(Rarity::Rare), 0);
}

}  // namespace
