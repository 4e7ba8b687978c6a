// The account side of the client's helpers: the random-missions places, the
// session account's tutorial forms, the furthest campaign mission and the
// selected upgrades of a target.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "account/GameUtilsAccount.h"
#include "account/SessionAccount.h"
#include "account/UtilitesAccount.h"
#include "core/Exceptions.h"
#include "core/Log.h"
#include "core/Preferences.h"
#include "data/tables/MissionTables.h"
#include "data/tables/UpgradesDB.h"
#include "support/TableFiles.h"
#include "support/TableFixtures.h"

namespace {

using namespace KorvaneServer::GameData;
using Target = UpgradeData::TargetType;

class UtilitesAccountProgressTest : public ::testing::Test {
protected:
    // Both kinds of tables are shared by the process, so rows left here would reach later tests.
    void TearDown() override {
        korv::testing::ClearMissionTables();
        UpgradesDB::Instance().Clear();
    }
    static void Complete(AccountData& account, std::initializer_list<int32_t> challenges) {
        // Entries are appended in the order given, which lets a test undo the latest completion
        // with pop_back.
        for (int32_t id : challenges) account.completedChallengesData.emplace_back(id, ChallengeStatus::Manually, 0);
    }

    korv::MemoryPreferences preferences_;
    // Must follow the preferences it refers to: members are destroyed in reverse order, so the
    // scope ends while they still exist.
    korv::ScopedPreferences scopedPreferences_{preferences_};
    AccountData account_;
};

// A stored list as long as the account's is kept, even with a completed index. Otherwise the
// completed place is removed, and zeros are added until the account's length is reached. With 2
// missions and index 1, "5:8:2" loses the 8 and becomes "5:2"; with 4 missions and index -1,
// meaning none completed, it gains a zero.
TEST_F(UtilitesAccountProgressTest, RandomMissionPlacesFollowTheAccount) {
    struct Case {
        std::string stored;
        size_t randomMissions;
        int32_t completedIndex;
        std::string expected;
    };
    const std::vector<Case> cases = {
        {"5:8:2", 2, 1, "5:2"},
        {"5:8:2", 4, -1, "5:8:2:0"},
        {"5:8:2", 3, 1, "5:8:2"},  // as long as the account's list: unchanged
        {"", 2, -1, "0:0"},
        {"5:8:2", 0, 0, "8:2"},  // one removed, nothing added
    };
    for (const auto& c : cases) {
        preferences_.SetString("random_missions_list", c.stored);
        account_.randomMissions.assign(c.randomMissions, 1);
        UtilitesAccount::UpdateRandomMissions(account_, c.completedIndex);
        EXPECT_EQ(preferences_.GetString("random_missions_list"), c.expected) << c.stored << " " << c.randomMissions;
    }
    preferences_.SetString("random_missions_list", "5:8:2");
    // Two missions against three stored places, so the removal is really tried. Index 3 is one
    // past the last place and -2 is below the -1 for none; both must fail before the stored list
    // is touched.
    account_.randomMissions.assign(2, 1);
    EXPECT_THROW(UtilitesAccount::UpdateRandomMissions(account_, 3), korv::ArgumentOutOfRangeException);
    EXPECT_THROW(UtilitesAccount::UpdateRandomMissions(account_, -2), korv::ArgumentOutOfRangeException);
    EXPECT_EQ(preferences_.GetString("random_missions_list"), "5:8:2");
}

TEST_F(UtilitesAccountProgressTest, TutorialFormsOnTheSessionAccount) {
    // Without an account the answers differ: a tutorial counts as completed, a phase does not, and
    // setting does nothing.
    EXPECT_TRUE(UtilitesAccount::IsTutorialCompleted(2));  // no session account
    EXPECT_FALSE(UtilitesAccount::IsTutorialPhaseCompleted(2, 3));
    EXPECT_NO_THROW(UtilitesAccount::SetTutorialCompleted(2));

    FixedSessionAccount session(&account_);
    ScopedSessionAccount scoped(session);
    EXPECT_FALSE(UtilitesAccount::IsTutorialCompleted(2));
    UtilitesAccount::SetTutorialPhaseCompleted(2, 3);
    EXPECT_TRUE(UtilitesAccount::IsTutorialPhaseCompleted(2, 3));
    // Asking with the account passed directly shows that the phase was recorded in the account
    // itself, not in some state of the session.
    EXPECT_TRUE(GameUtilsAccount::IsTutorialPhaseCompleted(account_, 2, 3));
    UtilitesAccount::SetTutorialPhaseCompleted(2, 3, false);
    EXPECT_FALSE(UtilitesAccount::IsTutorialPhaseCompleted(2, 3));
    UtilitesAccount::SetTutorialCompleted(2);
    EXPECT_TRUE(UtilitesAccount::IsTutorialCompleted(2));
    EXPECT_FALSE(UtilitesAccount::IsTutorialCompleted(1));
}

TEST_F(UtilitesAccountProgressTest, FurthestCampaignMission) {
    using MissionType = MissionData::MissionType;
    // Mission 1 opens 2 (challenge 101), 2 opens 47 (201); 2084 is outside the chain.
    korv::testing::FillChallenges({{101, 1, "m1_Victory"}, {201, 2, "m2_Victory"}, {4701, 47, "m47_Victory"}});
    // The second number of a row is the challenge that opens the mission; mission 1 has none and
    // is open from the start.
    korv::testing::FillMissions({{1}, {2, 101}, {47, 201}});
    CapturingLogSink log;
    EXPECT_EQ(UtilitesAccount::GetPVEProgress(), "");  // no session account

    FixedSessionAccount session(&account_);
    ScopedSessionAccount scoped(session);
    EXPECT_EQ(UtilitesAccount::FindLastMission(account_), 1);
    EXPECT_EQ(UtilitesAccount::GetPVEProgress(), "mission_1");
    // Completing 1066 does not move FindLastMission, which stays at 47, but it makes
    // GetPVEProgress go on to mission 2084.
    Complete(account_, {101, 201, 1066});
    EXPECT_EQ(UtilitesAccount::FindLastMission(account_), 47);
    // Checked before the next call, so the error found afterwards can only come from the progress
    // lookup.
    EXPECT_TRUE(log.Lines().empty());
    EXPECT_EQ(UtilitesAccount::GetPVEProgress(), "");  // 2084 is no mission: logged
    EXPECT_TRUE(log.Contains(LogLevel::Error, "2084"));

    // Same completions as before, now with a row for 2084, so the name is returned instead of an
    // empty string.
    korv::testing::FillMissions({{1}, {2, 101}, {47, 201}, {2084, 0, MissionType::PveStories, 0}});
    EXPECT_EQ(UtilitesAccount::GetPVEProgress(), "mission_2084");
    account_.completedChallengesData.pop_back();  // 1066 no longer completed
    EXPECT_EQ(UtilitesAccount::GetPVEProgress(), "mission_47");
    // Removes 201 as well. Only 101 is left, which opens mission 2 but not 47.
    account_.completedChallengesData.pop_back();
    EXPECT_EQ(UtilitesAccount::GetPVEProgress(), "mission_2");
}

TEST_F(UtilitesAccountProgressTest, SelectedUpgradesOfATarget) {
    using S = UpgradeData::SlotType;
    // Builds a row from the four columns that matter here; the enums are cast because the columns
    // hold plain integers.
    auto upgrade = [](int32_t id, Target target, int32_t slot, S type) {
        return korv::testing::RowOf<UpgradeData>({{"id", id}, {"target_type", static_cast<int32_t>(target)},
                                                  {"slot_index", slot}, {"slot_type", static_cast<int32_t>(type)}});
    };
    korv::testing::FillTable<UpgradesDB>({upgrade(4, Target::HeroScout, 1, S::Armor),
                                          upgrade(1, Target::HeroScout, 0, S::Armor),
                                          upgrade(2, Target::HeroScout, 1, S::Genes),
                                          upgrade(3, Target::HeroPowerArmor, 0, S::Armor),
                                          upgrade(5, Target::HeroScout, 0, S::Armor)});
    // Upgrade 1 is left out of the selection and so out of the result. Upgrade 2 is selected and
    // has the right target, yet isn't returned; it differs from 4, in the same slot index, only by
    // its Genes slot type. The result is 4, 5 although the account lists 5 first, so the account's
    // order is not kept.
    account_.upgrades = {5, 4, 3, 2};
    EXPECT_EQ(UtilitesAccount::GetCurrentTargetUpgrades(account_, Target::HeroScout), (std::vector<int32_t>{4, 5}));
    EXPECT_EQ(UtilitesAccount::GetCurrentTargetUpgrades(account_, Target::HeroPowerArmor), (std::vector<int32_t>{3}));
}

}  // namespace
