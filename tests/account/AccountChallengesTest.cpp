// Challenges bought, the missions open to the player, the campaign milestones
// and the novice flag.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "account/AccountData.h"
#include "data/tables/GameParameters.h"
#include "data/tables/MissionTables.h"

namespace {

using KorvaneServer::GameData::AccountData;
using KorvaneServer::GameData::ChallengeStatus;

class AccountChallengesTest : public ::testing::Test {
protected:
    // The mission tables and GameParameters are shared state outside the fixture, so they are
    // filled before each test and emptied again in TearDown.
    void SetUp() override {
        // Mission 1 needs nothing, 2 needs 10, 3 needs 10 and 20, 4 needs only its second requirement 20.
        korv::testing::FillMissions({{1}, {2, 10}, {3, 10, {}, 1, 0, 20}, {4, 0, {}, 1, 0, 20}});
    }
    void TearDown() override {
        korv::testing::ClearMissionTables();
        GameParameters::ResetForTests();
    }

    // Records are stored in the order given and repeated ids are kept, which the first-record test
    // depends on.
    static std::unique_ptr<AccountData> With(std::vector<std::pair<int32_t, ChallengeStatus>> records) {
        auto account = std::make_unique<AccountData>();
        for (const auto& [id, status] : records) account->completedChallengesData.emplace_back(id, status, 0);
        return account;
    }
};

TEST_F(AccountChallengesTest, BoughtIsReadFromTheFirstRecord) {
    // Challenge 20 has two records. The first says Manually, so the later ByMoney does not make it
    // bought; 30 has no record and is not bought either.
    const auto account = With({{10, ChallengeStatus::ByMoney}, {20, ChallengeStatus::Manually},
                                      {20, ChallengeStatus::ByMoney}});
    EXPECT_TRUE(account->IsChallengeCompletedByMoney(10));
    EXPECT_FALSE(account->IsChallengeCompletedByMoney(20));
    EXPECT_FALSE(account->IsChallengeCompletedByMoney(30));
}

TEST_F(AccountChallengesTest, MissionAvailability) {
    struct Case {
        std::vector<std::pair<int32_t, ChallengeStatus>> records;
        int32_t mission;
        bool expected;
    };
    const auto won = ChallengeStatus::Manually;
    const auto bought = ChallengeStatus::ByMoney;
    // A requirement is met by a won or a bought challenge alike, and a requirement of 0 asks for
    // nothing. Mission 3 stays closed with 10 alone because 20 is missing, while mission 4 opens
    // with 20 alone.
    const std::vector<Case> cases = {
        {{}, 1, true},
        {{}, 2, false},
        {{{10, won}}, 2, true},
        {{{10, bought}}, 2, true},
        {{{10, won}}, 3, false},
        {{{10, won}, {20, bought}}, 3, true},
        {{{20, won}}, 4, true},
        {{}, 4, false},
        {{{10, won}, {20, won}}, 99, false},  // no such mission
    };
    for (const Case& c : cases) {
        const auto account = With(c.records);
        EXPECT_EQ(account->IsMissionAvailable(c.mission), c.expected)
            << "mission " << c.mission << " with " << c.records.size() << " records";
    }
}

TEST_F(AccountChallengesTest, MilestonesAndNoviceFlag) {
    const auto none = With({});
    EXPECT_FALSE(none->IsMainCampaignCompleted());
    EXPECT_FALSE(none->IsAddonAvailable());
    EXPECT_FALSE(none->IsAddonCompleted());
    // The three records are given together, so this test does not tie an id to one milestone.
    const auto all = With({{1066, ChallengeStatus::Manually}, {1164, ChallengeStatus::Manually},
                                  {1148, ChallengeStatus::ByMoney}});
    EXPECT_TRUE(all->IsMainCampaignCompleted());
    EXPECT_TRUE(all->IsAddonAvailable());
    EXPECT_TRUE(all->IsAddonCompleted());

    // The novice flag drops once the challenge named by this parameter has a record. Setting 46
    // here keeps the test independent of the table's own value.
    GameParameters::notNewbiePlayerChallengeId = 46;
    EXPECT_TRUE(none->isPiggybankNovicePlayer());
    EXPECT_FALSE(With({{46, ChallengeStatus::Manually}})->isPiggybankNovicePlayer());
}

}  // namespace
