// Armours, mates, squad slots and upgrade targets, and the mates' records.

#include <gtest/gtest.h>

#include <vector>

#include "account/AccountData.h"
#include "core/Clock.h"
#include "core/Exceptions.h"
#include "data/tables/GameParameters.h"

namespace {

using KorvaneServer::GameData::AccountData;
using KorvaneServer::GameData::UpgradeData;
using A = AccountData;
using Armor = A::ArmorType;
using Target = UpgradeData::TargetType;

class AccountSquadTest : public ::testing::Test {
protected:
    // The account class keeps static state, so it is reset before each test as well as after.
    void SetUp() override { A::ResetForTests(); }
    void TearDown() override {
        GameParameters::ResetForTests();
        A::ResetForTests();
        korv::Clock::SetServerTimeMillis(0);
    }
};

TEST_F(AccountSquadTest, MatesToTargetsSkipTheSkyleaderTarget) {
    for (int mate = 0; mate < A::MATES_COUNT; ++mate) {
        // Mates 0 to 9 map to targets 4 to 13 and later ones are shifted by one more, which leaves
        // 14 free: mate 9 gives 13, but mate 10 gives 15.
        const Target expected = static_cast<Target>(mate < 10 ? mate + 4 : mate + 5);
        EXPECT_EQ(A::MateToTarget(static_cast<A::Mate>(mate)), expected) << mate;
        // The squad slot of the mate reaches the same target.
        EXPECT_EQ(A::GetUnitTargetType(A::MateToPlayerUnit(static_cast<A::Mate>(mate))), expected) << mate;
        // The mapping between mates and squad slots must also lead back to the same mate.
        EXPECT_EQ(A::PlayerUnitToMate(A::MateToPlayerUnit(static_cast<A::Mate>(mate))), static_cast<A::Mate>(mate));
    }
    EXPECT_EQ(A::MateToTarget(A::Mate::Mate10), Target::Mate10);
    EXPECT_EQ(static_cast<int>(A::MateToTarget(A::Mate::Mate11)), 15);
}

TEST_F(AccountSquadTest, ArmoursAndHeroTargets) {
    struct Case {
        Armor armor;
        Target target;
    };
    const std::vector<Case> cases = {{Armor::PowerArmor, Target::HeroPowerArmor},
                                     {Armor::Juggernaut, Target::HeroJuggernaut},
                                     {Armor::Scout, Target::HeroScout},
                                     {Armor::Skyleader, Target::HeroSkyleader}};
    for (const Case& c : cases) {
        EXPECT_EQ(A::ArmorToTarget(c.armor), c.target);
        EXPECT_EQ(A::GetHeroArmorType(c.target), c.armor);
    }
    // An armour value outside the enum falls back to the power armour target instead of failing.
    EXPECT_EQ(A::ArmorToTarget(static_cast<Armor>(7)), Target::HeroPowerArmor);
    // Targets without an armour of their own, here the genetic one and a mate, also give the power
    // armour.
    EXPECT_EQ(A::GetHeroArmorType(Target::HeroGenetic), Armor::PowerArmor);
    EXPECT_EQ(A::GetHeroArmorType(Target::Mate3), Armor::PowerArmor);
}

TEST_F(AccountSquadTest, MateArmours) {
    for (int mate = 0; mate < A::MATES_COUNT; ++mate) {
        // The indices are zero-based, so 3 and 4 are the fourth and fifth mates.
        const Armor expected = mate == 3 ? Armor::Scout : mate == 4 ? Armor::Juggernaut : Armor::PowerArmor;
        EXPECT_EQ(A::GetMateArmorType(static_cast<A::Mate>(mate)), expected) << mate;
        // Unit values are mate values plus one, so unit 4 and mate 3 must give the same armour.
        EXPECT_EQ(A::GetMateArmorType(static_cast<A::PlayerUnits>(mate + 1)), expected) << mate;
    }
    EXPECT_EQ(A::GetMateArmorType(A::PlayerUnits::Hero), Armor::PowerArmor);
}

TEST_F(AccountSquadTest, HeroArmourByModel) {
    GameParameters::prefabPowerArmor = 100;
    GameParameters::prefabJuggernaut = 101;
    GameParameters::prefabScout = 102;
    // Shares model 101 with the juggernaut on purpose, so that the lookup has two candidates.
    GameParameters::prefabSkyleader = 101;
    // The result is the armour's index as a plain integer, with -1 when no armour uses the model.
    EXPECT_EQ(A::GetHeroArmorByPrefab(102), 2);
    EXPECT_EQ(A::GetHeroArmorByPrefab(101), 1);  // the first armour with the model
    EXPECT_EQ(A::GetHeroArmorByPrefab(5), -1);
}

TEST_F(AccountSquadTest, MateRecordsBySlotAndByMate) {
    A account;
    account.matesData = std::vector<A::MateConfig>(A::MATES_COUNT);
    // The level is written through the returned reference, so it must appear in matesData itself
    // and not in a copy.
    account.GetMateData(A::Mate::Mate11).level = 6;
    EXPECT_EQ(account.matesData[10].level, 6);
    EXPECT_EQ(account.GetMateData(A::PlayerUnits::Mate11).level, 6);
    // The hero is a squad unit but has no mate record, so asking for one throws.
    EXPECT_THROW(account.GetMateData(A::PlayerUnits::Hero), korv::IndexOutOfRangeException);
    // Records run from 0 to 13, which makes 14 the first index past the end.
    EXPECT_THROW(account.GetMateData(static_cast<A::Mate>(14)), korv::IndexOutOfRangeException);
    // A new account has no mate records yet, so even the first mate is out of range.
    A unset;
    EXPECT_THROW(unset.GetMateData(A::Mate::Mate1), korv::IndexOutOfRangeException);
}

TEST_F(AccountSquadTest, RestEndsBeforeTheServerTimeAndLevelsStopAtTheMaximum) {
    // The comparison is strict: a rest ending at 4999 is over at 5000, but one ending at 5000 is
    // not.
    korv::Clock::SetServerTimeMillis(5000);
    EXPECT_TRUE(A::MateConfig(1, 4999).IsRested());
    EXPECT_FALSE(A::MateConfig(1, 5000).IsRested());
    // Reaching the maximum is enough: level 10 of 10 counts, level 9 does not.
    GameParameters::mateMaxLevel = 10;
    EXPECT_FALSE(A::MateConfig(9, 0).IsMaxLevelReached());
    EXPECT_TRUE(A::MateConfig(10, 0).IsMaxLevelReached());
}

}  // namespace
