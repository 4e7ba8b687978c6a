/*
 * Checks the account queries that combine the account's own lists with rows of the mate, upgrade
 * and upgrade slot tables. The fixture empties those tables and gives each mate its own level, and
 * each test then adds just the rows it needs. Upgrades with the same target, slot type and slot
 * index are alternatives for one slot. The slot table is matched by type and index, and supplies
 * the level that the target must have reached.
 */
#include <gtest/gtest.h>

#include "account/AccountData.h"
#include "core/Exceptions.h"
#include "data/tables/MatesDataDB.h"
#include "data/tables/UpgradeSlotsDB.h"
#include "data/tables/UpgradesDB.h"
#include "support/TableFiles.h"

using namespace KorvaneServer::GameData;
using korv::testing::Row;
using Target = UpgradeData::TargetType;
using Slot = UpgradeData::SlotType;

namespace {

class AccountUpgradeQueriesTest : public ::testing::Test {
protected:
    // The tables are shared singletons, so rows from other tests would change the answers if they
    // were not cleared.
    korv::testing::ClearedTables cleared_{&UpgradesDB::Instance(), &UpgradeSlotsDB::Instance(),
                                          &MatesDataDB::Instance()};
    AccountData account_;

    void SetUp() override {
        // Mate index i gets level i + 1, so a level read from the wrong mate shows up as a wrong
        // number.
        for (int i = 0; i < AccountData::MATES_COUNT; ++i) account_.matesData.emplace_back(i + 1, 0);
        // The order is power armour, juggernaut, scout, skyleader. The values all differ, so a
        // mixed-up index is noticed.
        account_.armorLevels = {3, 7, 0, 2};
    }

    // Only the target, slot type and slot index vary between rows. The other columns hold zeros or
    // an empty name, as these tests do not depend on them.
    static void AddUpgrade(int32_t id, Target target, Slot slot, int32_t slotIndex) {
        UpgradesDB::Instance().AddItem(Row({{"id", id}, {"target_type", static_cast<int32_t>(target)},
                                            {"slot_type", static_cast<int32_t>(slot)}, {"slot_index", slotIndex},
                                            {"bonus_type", 0}, {"bonus_value", 0}, {"visual_bonus", 0},
                                            {"image_name", std::string()}, {"bonus_value2", 0}}));
    }
    static void AddSlot(int32_t id, Slot type, int32_t index, int32_t level) {
        UpgradeSlotsDB::Instance().AddItem(Row({{"id", id}, {"slot_index", index}, {"slot_type", static_cast<int32_t>(type)},
                                                {"level_requirement", level}, {"price", 0}}));
    }
    static void AddMate(int32_t id, int32_t mateIndex, MateType type) {
        MatesDataDB::Instance().AddItem(Row({{"id", id}, {"mate_index", mateIndex}, {"unit_id", 10 + mateIndex},
                                             {"portrait_name", std::string()}, {"mate_type", static_cast<int32_t>(type)},
                                             {"icon_index", 0}, {"armor_loc_key", std::string()}, {"mate_order", 0}}));
    }
};

TEST_F(AccountUpgradeQueriesTest, MateIsUnlockedWhenExtraOrFree) {
    AddMate(1, 0, MateType::FREE);
    AddMate(2, 1, MateType::INAPP);
    AddMate(3, 2, MateType::PROGRESS);
    // The values are zero-based mate indices: 2 is Mate3, which its PROGRESS row alone would not
    // show as unlocked here, and 9 is Mate10.
    account_.extraMates = {2, 9};

    EXPECT_TRUE(account_.IsMateUnlocked(AccountData::Mate::Mate1));
    EXPECT_FALSE(account_.IsMateUnlocked(AccountData::Mate::Mate2));
    EXPECT_TRUE(account_.IsMateUnlocked(AccountData::Mate::Mate3));
    EXPECT_TRUE(account_.IsMateUnlocked(AccountData::Mate::Mate10));  // extra, no row
    EXPECT_FALSE(account_.IsMateUnlocked(AccountData::Mate::Mate11));  // neither
    EXPECT_TRUE(account_.IsMateUnlocked(AccountData::PlayerUnits::Mate1));
    EXPECT_FALSE(account_.IsMateUnlocked(AccountData::PlayerUnits::Mate2));
}

TEST_F(AccountUpgradeQueriesTest, LevelsOfTheUpgradeTargets) {
    // The genetic target gives 7, the highest of the armour levels. Mate11 checks that the gap in
    // the target numbers is allowed for: its target is 15, but its level comes from record 10.
    const std::vector<std::pair<Target, int32_t>> cases = {
        {Target::HeroPowerArmor, 3}, {Target::HeroJuggernaut, 7}, {Target::HeroScout, 0}, {Target::HeroSkyleader, 2},
        {Target::HeroGenetic, 7},    {Target::Mate1, 1},          {Target::Mate10, 10},   {Target::Mate11, 11},
        {Target::Mate14, 14}};
    for (auto [target, level] : cases) EXPECT_EQ(account_.GetLevelOf(target), level) << static_cast<int>(target);
    // Mate14 is target 18, so 19 is the first value past the mates. It is refused as an argument,
    // while a valid target without a record fails on the index below.
    EXPECT_THROW(account_.GetLevelOf(static_cast<Target>(19)), korv::ArgumentException);
    account_.matesData.clear();
    EXPECT_THROW(account_.GetLevelOf(Target::Mate1), korv::IndexOutOfRangeException);
}

TEST_F(AccountUpgradeQueriesTest, SlotIsUnlockedByTheUpgradeOrAnAlternative) {
    AddUpgrade(1, Target::Mate1, Slot::Mates, 0);
    AddUpgrade(2, Target::Mate1, Slot::Mates, 0);
    AddUpgrade(3, Target::Mate1, Slot::Mates, 1);
    AddUpgrade(4, Target::Mate1, Slot::Mates, 1);
    AddUpgrade(5, Target::Mate1, Slot::Mates, 2);  // no alternative
    // Upgrade 2 alone opens slot 0, so asking about its alternative 1 also gives true. Neither 3
    // nor 4 is selected, so slot 1 stays locked.
    account_.upgrades = {2};

    EXPECT_TRUE(account_.IsUpgradeSlotUnlocked(1));
    EXPECT_TRUE(account_.IsUpgradeSlotUnlocked(2));
    EXPECT_FALSE(account_.IsUpgradeSlotUnlocked(3));
    account_.upgrades.push_back(5);
    // The alternatives are asked first, so a selected upgrade without any still fails.
    EXPECT_THROW(account_.IsUpgradeSlotUnlocked(5), korv::InvalidOperationException);
}

TEST_F(AccountUpgradeQueriesTest, SlotUpgradeIsTheFirstSelectedOfTheSameTargetAndSlot) {
    AddUpgrade(1, Target::Mate1, Slot::Mates, 0);
    AddUpgrade(2, Target::Mate1, Slot::Mates, 0);
    AddUpgrade(3, Target::Mate2, Slot::Mates, 0);
    // The search follows the order of the account's list, not the ids: 3 belongs to another target
    // and is passed over, then 2 matches before 1 is reached.
    account_.upgrades = {3, 2, 1};
    EXPECT_EQ(account_.GetSlotUpgrade(*UpgradesDB::Get(1)), 2);
    EXPECT_EQ(account_.GetSlotUpgrade(*UpgradesDB::Get(3)), 3);
    account_.upgrades = {3};
    // No selected upgrade matches the target and slot, which gives -1 and not an error.
    EXPECT_EQ(account_.GetSlotUpgrade(*UpgradesDB::Get(1)), -1);
    // Each selected id is looked up in turn, so the unknown 77 throws before the matching 1 is
    // reached.
    account_.upgrades = {77, 1};
    EXPECT_THROW(account_.GetSlotUpgrade(*UpgradesDB::Get(1)), korv::KeyNotFoundException);
}

TEST_F(AccountUpgradeQueriesTest, AvailableSlotsAreLockedReachedAndNotGenes) {
    AddSlot(1, Slot::Mates, 0, 1);
    AddSlot(2, Slot::Mates, 1, 5);
    // The requirement of 0 is met at any level, so it cannot be the level that keeps the genes
    // slot out.
    AddSlot(3, Slot::Genes, 0, 0);
    AddUpgrade(1, Target::Mate3, Slot::Mates, 0);  // level 1
    AddUpgrade(2, Target::Mate3, Slot::Mates, 0);
    AddUpgrade(3, Target::Mate3, Slot::Mates, 1);  // level 5
    AddUpgrade(4, Target::Mate3, Slot::Mates, 1);
    AddUpgrade(5, Target::HeroGenetic, Slot::Genes, 0);
    // These two are never selected, yet the query must turn false further down, so an upgrade
    // whose slot has no row does not count as available.
    AddUpgrade(6, Target::Mate3, Slot::Mates, 9);  // no slot row
    AddUpgrade(7, Target::Mate3, Slot::Mates, 9);
    // Index 2 is Mate3. Level 3 meets the requirement of slot 0 but not that of slot 1.
    account_.matesData[2].level = 3;

    EXPECT_TRUE(account_.HasAvailableUpgradeSlots(Target::Mate3));  // slot 0 is open and locked
    account_.upgrades = {1};
    EXPECT_FALSE(account_.HasAvailableUpgradeSlots(Target::Mate3));  // slot 1 needs level 5
    // A level equal to the requirement is enough to make the slot available.
    account_.matesData[2].level = 5;
    EXPECT_TRUE(account_.HasAvailableUpgradeSlots(Target::Mate3));
    // Upgrade 4 fills slot 1 just as 3 would, so no slot is left to choose for.
    account_.upgrades = {1, 4};
    EXPECT_FALSE(account_.HasAvailableUpgradeSlots(Target::Mate3));
    EXPECT_FALSE(account_.HasAvailableUpgradeSlots(Target::HeroGenetic));  // genes never count
    EXPECT_FALSE(account_.HasAvailableUpgradeSlots(Target::Mate4));
    // The overload with a predicate selects upgrade rows directly. Row 4 leads to slot 1, which is
    // locked again and whose level 5 Mate3 has reached.
    account_.upgrades = {};
    EXPECT_TRUE(account_.HasAvailableUpgradeSlots([](const UpgradeData& row) { return row.id == 4; }));
}

}  // namespace
