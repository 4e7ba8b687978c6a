/*
 * Checks which survival waves are open to an account. The table is filled with pairs of wave and
 * challenge, each case gives a fresh account a set of completed challenges, and the open waves
 * must come back in table order, not by wave number or order of completion.
 */
#include <gtest/gtest.h>

#include "account/AccountData.h"
#include "data/tables/MissionTables.h"
#include "data/tables/SurvivalWavesInfoDB.h"

using KorvaneServer::GameData::AccountData;
using KorvaneServer::GameData::ChallengeStatus;
using KorvaneServer::GameData::SurvivalWavesInfoDB;

namespace {

class SurvivalWavesInfoDBTest : public ::testing::Test {
protected:
    void SetUp() override { korv::testing::ClearMissionTables(); }
    void TearDown() override { korv::testing::ClearMissionTables(); }
};

TEST_F(SurvivalWavesInfoDBTest, AvailableWavesInTableOrder) {
    // Each pair is a wave and the challenge that opens it, with 0 for no challenge. Completing 51
    // therefore adds wave 3 behind waves 4 and 2.
    korv::testing::FillWaves({{4, 0}, {1, 50}, {2, 0}, {3, 51}, {5, 52}});
    struct Case {
        const char* what;
        std::vector<int32_t> completed;
        std::vector<int32_t> waves;
    };
    const std::vector<Case> cases = {
        {"waves without a challenge are always open", {}, {4, 2}},
        {"a completed challenge opens its wave", {51}, {4, 2, 3}},
        {"other completed challenges open nothing", {7, 8}, {4, 2}},
        {"all open", {52, 50, 51}, {4, 1, 2, 3, 5}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        AccountData account;
        for (int32_t id : c.completed) account.completedChallengesData.emplace_back(id, ChallengeStatus::Manually, 0);
        EXPECT_EQ(SurvivalWavesInfoDB::GetAvailableWaves(account), c.waves);
    }
    EXPECT_EQ(SurvivalWavesInfoDB::Get(3)->RewardId, 103);
}

}  // namespace
