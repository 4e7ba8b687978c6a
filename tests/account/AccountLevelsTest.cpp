// Armour levels, the level limits of the upgrade targets, the slots their
// levels open, and the hero's level in an upgrade tree as analytics shows it.

#include <gtest/gtest.h>

#include <vector>

#include "account/AccountData.h"
#include "rules/board/GameUtils.h"
#include "account/SessionAccount.h"
#include "core/Exceptions.h"
#include "data/tables/GameParameters.h"
#include "data/tables/UpgradeSlotsDB.h"
#include "data/tables/UpgradesDB.h"
#include "data/tables/Utilites.h"
#include "support/TableFiles.h"
#include "support/TableFixtures.h"

namespace {

using namespace KorvaneServer::GameData;
using korv::testing::FillTable;
using korv::testing::RowOf;
using Target = UpgradeData::TargetType;
using Armor = AccountData::ArmorType;

// The slot type is passed separately from the target, so one hero can have upgrades of two slot
// types at the same slot index.
ValuesMap Upgrade(int32_t id, Target target, int32_t slotIndex, UpgradeData::SlotType slotType) {
    return RowOf<UpgradeData>({{"id", id}, {"target_type", static_cast<int32_t>(target)},
                               {"slot_index", slotIndex}, {"slot_type", static_cast<int32_t>(slotType)}});
}

// Fixture with a small upgrade tree in the shared UpgradesDB. Its slots differ in size on purpose,
// because a slot holding a single upgrade is treated differently by the hero level calculation.
// The tables outlive a test and so are cleared in TearDown.
class AccountLevelsTest : public ::testing::Test {
protected:
    void SetUp() override {
        using S = UpgradeData::SlotType;
        // Scout: slot 0 {1, 2}, slot 1 {3, 4} and a Genes upgrade 8 in slot 1, slot 2 {5} alone,
        // slot 3 {6, 7}; PowerArmor: slot 0 {9, 10}.
        FillTable<UpgradesDB>({Upgrade(1, Target::HeroScout, 0, S::Armor), Upgrade(2, Target::HeroScout, 0, S::Armor),
                              Upgrade(3, Target::HeroScout, 1, S::Armor), Upgrade(8, Target::HeroScout, 1, S::Genes),
                              Upgrade(4, Target::HeroScout, 1, S::Armor), Upgrade(5, Target::HeroScout, 2, S::Armor),
                              Upgrade(6, Target::HeroScout, 3, S::Armor), Upgrade(7, Target::HeroScout, 3, S::Armor),
                              Upgrade(9, Target::HeroPowerArmor, 0, S::Armor),
                              Upgrade(10, Target::HeroPowerArmor, 0, S::Armor)});
        GameParameters::maxMateLevelAvailable = 3;
    }
    void TearDown() override {
        UpgradesDB::Instance().Clear();
        UpgradeSlotsDB::Instance().Clear();
        GameParameters::ResetForTests();
    }

    AccountData account;
};

TEST_F(AccountLevelsTest, LevelUpAndLevelLimits) {
    account.LevelUp(Armor::Skyleader, 6);
    EXPECT_EQ(account.armorLevels, (std::vector<int32_t>{0, 0, 0, 6}));
    // There are four armours, indexed 0 to 3, so 4 is the first index out of range.
    EXPECT_THROW(account.LevelUp(static_cast<Armor>(4), 1), korv::IndexOutOfRangeException);
    GameParameters::heroMaxLevel = 30;
    GameParameters::mateMaxLevel = 12;
    for (int t = 0; t <= 18; ++t) {
        const auto target = static_cast<Target>(t);
        // Targets 0 to 3 and 14 take the hero limit and the rest take the mate limit: target 4
        // gives 12, but 14 gives 30.
        const bool hero = t <= 3 || t == 14;
        EXPECT_EQ(account.GetMaxLevelOf(target), hero ? 30 : 12) << korv::EnumToString(target);
    }
}

TEST_F(AccountLevelsTest, ASlotSuitsATargetWhoseLevelReachesIt) {
    FillTable<UpgradeSlotsDB>({RowOf<UpgradeSlotData>({{"id", 1}, {"level_requirement", 3}})});
    const UpgradeSlotData& slot = *UpgradeSlotsDB::Get(1);
    // The other armours are well above the requirement, so the first check can fail only if
    // Scout's own level is the one compared. Reaching the requirement exactly is enough: 2 < 3
    // fails and 3 passes.
    account.armorLevels = {9, 9, 2, 9};
    EXPECT_FALSE(account.IsSuitable(slot, Target::HeroScout));
    account.LevelUp(Armor::Scout, 3);
    EXPECT_TRUE(account.IsSuitable(slot, Target::HeroScout));
}

// Upgrades are grouped by slot index and only armour slots are listed, so Genes upgrade 8 is
// missing from slot 1. A slot with one upgrade is still listed, and a target without rows gives an
// empty result.
TEST_F(AccountLevelsTest, UpgradesOfATargetBySlot) {
    const auto slots = Utilites::FindAllUpgrades(Target::HeroScout);
    EXPECT_EQ(slots.Keys(), (std::vector<int32_t>{0, 1, 2, 3}));
    EXPECT_EQ(slots.At(1), (std::vector<int32_t>{3, 4}));
    EXPECT_EQ(slots.At(2), (std::vector<int32_t>{5}));
    EXPECT_TRUE(Utilites::FindAllUpgrades(Target::HeroJuggernaut).empty());
}

TEST_F(AccountLevelsTest, MainHeroArmorLevel) {
    // With no session account the target form gives -1. The armour form is one higher throughout,
    // hence 0.
    EXPECT_EQ(GameUtils::GetMainHeroArmorLevel(Target::HeroScout), -1);
    EXPECT_EQ(GameUtils::GetMainHeroArmorLevel(Armor::Scout), 0);
    // The session holds a pointer to the account, so changes to its upgrades in the loop are seen
    // without setting the session up again.
    FixedSessionAccount session(&account);
    ScopedSessionAccount scoped(session);
    struct Case {
        std::vector<int32_t> selected;
        int32_t maxMateLevelAvailable;
        int32_t level;
    };
    // The level is the highest counted slot index plus 1, or 0 if none counts. With {1, 6} and a
    // limit of 10, slot 3 gives 4; with a limit of 3 that slot is left out and slot 0 gives 1.
    const std::vector<Case> cases = {
        {{}, 3, 0},
        {{1}, 3, 1},
        {{2, 4}, 3, 2},
        {{3}, 3, 2},   // a lower slot need not be chosen
        {{5}, 3, 0},   // a slot with one upgrade does not count
        {{1, 6}, 3, 1},  // slot 3 is not below maxMateLevelAvailable
        {{1, 6}, 10, 4},
        {{9}, 10, 0},  // another armour's upgrade
    };
    for (const Case& c : cases) {
        account.upgrades = c.selected;
        GameParameters::maxMateLevelAvailable = c.maxMateLevelAvailable;
        EXPECT_EQ(GameUtils::GetMainHeroArmorLevel(Target::HeroScout), c.level) << c.selected.size();
        EXPECT_EQ(GameUtils::GetMainHeroArmorLevel(Armor::Scout), c.level + 1) << c.selected.size();
    }
    // Slot 0 gives 1 and the armour form adds 1, so the result is 2. An armour value outside the
    // enum does not throw: it counts as level 0 and gives 1.
    account.upgrades = {9};
    EXPECT_EQ(GameUtils::GetMainHeroArmorLevel(Armor::PowerArmor), 2);
    EXPECT_EQ(GameUtils::GetMainHeroArmorLevel(static_cast<Armor>(7)), 1);
}

}  // namespace
