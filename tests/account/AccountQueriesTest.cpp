// The account queries that the tables and the rules lean on.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "account/AccountData.h"
#include "core/Exceptions.h"
#include "data/tables/GameParameters.h"

namespace {

using KorvaneServer::GameData::AccountData;
using KorvaneServer::GameData::UpgradeData;
using A = AccountData;
using Target = UpgradeData::TargetType;

// The hero model ids are read from GameParameters once and then kept in static state, so a value
// set by one test would reach the next. Both ends of a test therefore clear AccountData, and the
// parameters set by a test are cleared after it.
class AccountQueriesTest : public ::testing::Test {
protected:
    void SetUp() override { A::ResetForTests(); }
    void TearDown() override {
        GameParameters::ResetForTests();
        A::ResetForTests();
    }
};

// The result is the highest entry, not the last or the selected one: {3, 7, 0, 2} gives 7. An
// empty list gives 0 instead of failing.
TEST_F(AccountQueriesTest, ArmorMaxLevel) {
    A account;
    account.armorLevels = {3, 7, 0, 2};
    EXPECT_EQ(account.ArmorMaxLevel(), 7);
    account.armorLevels.clear();
    EXPECT_EQ(account.ArmorMaxLevel(), 0);
}

// An armour counts as unlocked when customDecks has an entry for it. currentDecks is indexed by
// the armour's number and holds a deck id, not a position: Scout is 2, so currentDecks[2] = 6
// picks the second deck, "b". An id that none of the armour's decks has, such as 9, gives null.
TEST_F(AccountQueriesTest, ActiveDeckIsTheSelectedArmoursCurrentDeck) {
    A account;
    account.customDecks[A::ArmorType::Scout] = {A::AccountDeck(5, "a"), A::AccountDeck(6, "b")};
    account.currentDecks[2] = 6;
    EXPECT_EQ(account.GetActiveDeck(), nullptr);  // PowerArmor is locked
    account.selectedArmor = A::ArmorType::Scout;
    ASSERT_NE(account.GetActiveDeck(), nullptr);
    EXPECT_EQ(account.GetActiveDeck()->name, "b");
    account.currentDecks[2] = 9;
    EXPECT_EQ(account.GetActiveDeck(), nullptr);
    EXPECT_TRUE(account.IsArmorUnlocked(A::ArmorType::Scout));
    EXPECT_TRUE(account.IsArmorUnlocked(2));
    EXPECT_FALSE(account.IsArmorUnlocked(1));
}

// Armour 9 is given a deck so that the lookup gets past the locked case, which would return null.
// It then reaches currentDecks[9], beyond the armours held there, and has to throw.
TEST_F(AccountQueriesTest, ArmourOutsideTheCurrentDecksIsAClearError) {
    A account;
    const auto armour = static_cast<A::ArmorType>(9);
    account.customDecks[armour] = {A::AccountDeck(5, "a")};
    account.selectedArmor = armour;
    EXPECT_THROW(account.GetActiveDeck(), korv::IndexOutOfRangeException);
}

// The range runs past both ends, so the negative values, the hero at 0 and the first numbers after
// 14 are all shown to be no mates.
TEST_F(AccountQueriesTest, MateTypesAreTheSquadSlots1To14) {
    for (int v = -2; v <= 16; ++v)
        EXPECT_EQ(A::IsMateType(static_cast<A::PlayerUnits>(v)), v >= 1 && v <= 14) << v;
}

// The parameters are set before the first lookup because the hero ids are kept from then on. Hero
// goes through the selected armour, so Scout gives 102, while mates have a parameter of their own.
// Values that are neither hero nor mate give -1, and so does Hero when the selected armour is 4,
// one past the last.
TEST_F(AccountQueriesTest, PlayerUnitDataIds) {
    GameParameters::prefabPowerArmor = 100;
    GameParameters::prefabJuggernaut = 101;
    GameParameters::prefabScout = 102;
    GameParameters::prefabSkyleader = 103;
    GameParameters::mate1Prefab = 201;
    GameParameters::mate4Prefab = 204;
    GameParameters::mate5Prefab = 205;
    GameParameters::mate14Prefab = 214;
    A account;
    account.selectedArmor = A::ArmorType::Scout;
    struct Case {
        A::PlayerUnits unit;
        int32_t expected;
    };
    const std::vector<Case> cases = {
        {A::PlayerUnits::Hero, 102},  {A::PlayerUnits::Mate1, 201},  {A::PlayerUnits::Scout, 204},
        {A::PlayerUnits::Jugg, 205},  {A::PlayerUnits::Mate14, 214}, {A::PlayerUnits::None, -1},
        {A::PlayerUnits::ForcedMate, -1}, {static_cast<A::PlayerUnits>(15), -1},
    };
    for (const Case& c : cases) EXPECT_EQ(account.GetPlayerUnitDataId(c.unit), c.expected) << static_cast<int>(c.unit);
    account.selectedArmor = static_cast<A::ArmorType>(4);
    EXPECT_EQ(account.GetPlayerUnitDataId(A::PlayerUnits::Hero), -1);
}

// The second lookup still gives 101 after the parameter became 555, so a changed parameter has no
// effect until ResetForTests. Indexes on either side of 0 to 3 give -1 and do not throw.
TEST_F(AccountQueriesTest, HeroModelsAreReadOnceAndKept) {
    GameParameters::prefabJuggernaut = 101;
    EXPECT_EQ(A::GetArmorUnitDataId(1), 101);
    GameParameters::prefabJuggernaut = 555;
    EXPECT_EQ(A::GetArmorUnitDataId(1), 101);
    EXPECT_EQ(A::GetArmorUnitDataId(-1), -1);
    EXPECT_EQ(A::GetArmorUnitDataId(4), -1);
}

// Mates 1 to 10 map to their number plus 3 and mates 11 to 14 to their number plus 4, because one
// target value lies between the two runs. Mate10 becomes 13 and Mate11 becomes 15, so 14 is never
// a mate's target. A plain offset would be wrong from Mate11 on.
TEST_F(AccountQueriesTest, UnitTargetTypesSkipTheSkyleaderTarget) {
    EXPECT_EQ(A::GetUnitTargetType(A::PlayerUnits::Hero), Target::HeroGenetic);
    for (int v = 1; v <= 14; ++v) {
        const auto expected = static_cast<Target>(v <= 10 ? v + 3 : v + 4);
        EXPECT_EQ(A::GetUnitTargetType(static_cast<A::PlayerUnits>(v)), expected) << v;
    }
    EXPECT_EQ(A::GetUnitTargetType(A::PlayerUnits::Mate10), Target::Mate10);
    EXPECT_EQ(A::GetUnitTargetType(A::PlayerUnits::Mate11), Target::Mate11);
}

// The message shows the enum name where the value has one, as with None, and the bare number where
// it has none, as with 15.
TEST_F(AccountQueriesTest, UnhandledTypesNameTheValue) {
    struct Case {
        std::function<void()> call;
        std::string message;
    };
    const std::vector<Case> cases = {
        {[] { A::GetUnitTargetType(A::PlayerUnits::None); }, "Unhandled player unit type: None"},
        {[] { A::GetUnitTargetType(static_cast<A::PlayerUnits>(15)); }, "Unhandled player unit type: 15"},
        {[] { A::GetArmorUpgradeType(static_cast<A::ArmorType>(4)); }, "Unhandled armor type: 4"},
    };
    for (const Case& c : cases) {
        try {
            c.call();
            // Reached only when the call returned normally. Without it a row that does not throw
            // would pass unnoticed.
            ADD_FAILURE() << "no error for " << c.message;
        } catch (const korv::ArgumentException& e) {
            EXPECT_EQ(std::string(e.what()), c.message);
        }
    }
}

// The static form takes the armour as an argument and the member form uses selectedArmor, so each
// row checks that both give the same target.
TEST_F(AccountQueriesTest, ArmorUpgradeTypes) {
    const std::vector<std::pair<A::ArmorType, Target>> cases = {
        {A::ArmorType::PowerArmor, Target::HeroPowerArmor},
        {A::ArmorType::Juggernaut, Target::HeroJuggernaut},
        {A::ArmorType::Scout, Target::HeroScout},
        {A::ArmorType::Skyleader, Target::HeroSkyleader},
    };
    for (const auto& [armor, target] : cases) {
        EXPECT_EQ(A::GetArmorUpgradeType(armor), target);
        A account;
        account.selectedArmor = armor;
        EXPECT_EQ(account.GetArmorUpgradeType(), target);
    }
}

}  // namespace
