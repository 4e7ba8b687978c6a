/*
 * Checks when an account counts a challenge as completed, above all the two challenges of the
 * newer tutorial missions, which can be completed without a record of their own. The fixture fills
 * small mission and challenge tables, builds accounts from lists of challenge ids, and compares
 * the answers of IsChallengeCompleted. The same answers are then seen through the survival waves
 * that depend on them. The tables are shared between tests, so they are cleared before and after
 * each one.
 */
#include <gtest/gtest.h>

#include <memory>

#include "account/AccountData.h"
#include "data/tables/MissionTables.h"
#include "data/tables/SurvivalWavesInfoDB.h"

using KorvaneServer::GameData::AccountData;
using KorvaneServer::GameData::ChallengeStatus;
using KorvaneServer::GameData::SurvivalWavesInfoDB;
using MissionType = KorvaneServer::GameData::MissionData::MissionType;

namespace {

constexpr int32_t OLD_FIRST = AccountData::OLD_TUTORIAL_FIRST_MISSION_CHALLENGE;   // 1059
constexpr int32_t NEW_FIRST = AccountData::NEW_TUTORIAL_FIRST_MISSION_CHALLENGE;   // 4133
constexpr int32_t NEW_SECOND = AccountData::NEW_TUTORIAL_SECOND_MISSION_CHALLENGE; // 5134
// The victory challenge of the second campaign mission, an optional challenge,
// and the victory-named challenge of a mission outside the chain.
constexpr int32_t VICTORY = 201;
constexpr int32_t OPTIONAL = 102;
constexpr int32_t OUTSIDE = 901;

// The tutorial missions open the campaign; the rule learns which challenges are
// victorious from the mission and challenge tables.
class ChallengeCompletionTest : public ::testing::Test {
protected:
    void SetUp() override {
        korv::testing::ClearMissionTables();
        // A row holds the mission id, the challenge that opens it, the type and the chapter.
        // Mission 2 therefore follows mission 1 through challenge 101, and mission 9 is linked to
        // neither.
        korv::testing::FillMissions({{1, 0, MissionType::PveStories, 1},
                                     {2, 101, MissionType::PveCampaign, 1},
                                     {9, 0, MissionType::Pvp, 0}});
        korv::testing::FillChallenges({{NEW_FIRST, 1, "tutorial_1"},
                                       {101, 1, "m1_Victory"},
                                       {OPTIONAL, 1, "m1_kills"},
                                       {VICTORY, 2, "m2_Victory"},
                                       {OUTSIDE, 9, "m9_Victory"}});
    }
    void TearDown() override { korv::testing::ClearMissionTables(); }

    // Each id becomes a full completion record, the kind the rule reads. In calls such as
    // *AccountWith({VICTORY}) the temporary owner lives until the end of the whole expression, so
    // the reference stays valid during the check.
    static std::unique_ptr<AccountData> AccountWith(const std::vector<int32_t>& completed) {
        auto account = std::make_unique<AccountData>();
        for (int32_t id : completed) account->completedChallengesData.emplace_back(id, ChallengeStatus::Manually, 0);
        return account;
    }
};

TEST_F(ChallengeCompletionTest, NewTutorialMissionsRule) {
    struct Case {
        const char* what;
        std::vector<int32_t> records;
        bool first, second;  // IsChallengeCompleted of 4133 and of 5134
    };
    // A victory stands in for both new challenges as long as neither has a record. With {201} both
    // are completed; with {4133, 201} the record of 4133 switches the substitution off, so 5134
    // needs its own record and is false.
    const std::vector<Case> cases = {
        {"older tutorial and a victory: both", {OLD_FIRST, VICTORY}, true, true},
        {"a victory alone: both", {VICTORY}, true, true},
        {"first new mission recorded: not the second", {NEW_FIRST, VICTORY}, true, false},
        {"second new mission recorded: not the first", {NEW_SECOND, VICTORY}, false, true},
        {"older tutorial without a victory: neither", {OLD_FIRST}, false, false},
        {"no records: neither", {}, false, false},
        {"an optional challenge is no victory", {OPTIONAL}, false, false},
        {"a victory name outside the chain is no victory", {OUTSIDE}, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto account = AccountWith(c.records);
        EXPECT_EQ(account->IsChallengeCompleted(NEW_FIRST), c.first);
        EXPECT_EQ(account->IsChallengeCompleted(NEW_SECOND), c.second);
    }
}

TEST_F(ChallengeCompletionTest, OtherIdsNeedTheirOwnRecord) {
    // Victory 201 lies further along the chain than 101, yet 101 is not inferred from it: outside
    // the two new tutorial ids there is no substitution.
    const auto account = AccountWith({VICTORY, OLD_FIRST});
    EXPECT_TRUE(account->IsChallengeCompleted(VICTORY));
    EXPECT_TRUE(account->IsChallengeCompleted(OLD_FIRST));
    EXPECT_FALSE(account->IsChallengeCompleted(101));
    EXPECT_FALSE(account->IsChallengeCompleted(0));
    EXPECT_FALSE(AccountWith({})->IsChallengeCompleted(VICTORY));
    // Only the records with how and when count, not the plain list the server sends.
    AccountData plain;
    plain.completedChallenges.push_back(VICTORY);
    EXPECT_FALSE(plain.IsChallengeCompleted(VICTORY));
}

TEST_F(ChallengeCompletionTest, SurvivalWaveOpenedByATutorialMission) {
    // Wave 1 needs no challenge and wave 2 needs 5134. A victory alone completes 5134 by
    // substitution and opens both; once 4133 is recorded, 5134 is open no more and wave 2 drops
    // out.
    korv::testing::FillWaves({{1, 0}, {2, NEW_SECOND}});
    EXPECT_EQ(SurvivalWavesInfoDB::GetAvailableWaves(*AccountWith({VICTORY})), (std::vector<int32_t>{1, 2}));
    EXPECT_EQ(SurvivalWavesInfoDB::GetAvailableWaves(*AccountWith({NEW_FIRST, VICTORY})), (std::vector<int32_t>{1}));
}

TEST_F(ChallengeCompletionTest, WithoutMissionTablesNoChallengeIsVictorious) {
    // Undoes the fill from SetUp. Without names and missions 201 can't be recognised as a victory,
    // but its own record still completes it.
    korv::testing::ClearMissionTables();
    const auto account = AccountWith({VICTORY});
    EXPECT_FALSE(account->IsChallengeCompleted(NEW_SECOND));
    EXPECT_TRUE(account->IsChallengeCompleted(VICTORY));
}

}  // namespace
