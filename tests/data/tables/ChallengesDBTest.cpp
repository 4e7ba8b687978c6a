/*
 * Checks the lists of challenge ids that ChallengesDB keeps for each mission. FillChallenges loads
 * rows of id, mission and name, and GetChallenges returns the ids by reference. The tables are
 * shared, so the fixture clears them before and after a test.
 */
#include <gtest/gtest.h>

#include "data/tables/ChallengesDB.h"
#include "data/tables/MissionTables.h"

using KorvaneServer::GameData::ChallengesDB;

namespace {

class ChallengesDBTest : public ::testing::Test {
protected:
    void SetUp() override { korv::testing::ClearMissionTables(); }
    void TearDown() override { korv::testing::ClearMissionTables(); }
};

TEST_F(ChallengesDBTest, ChallengesOfEachMissionInLoadOrder) {
    // Rows are out of id order on purpose: mission 1 must give 10, 5 and not a sorted list.
    korv::testing::FillChallenges({{30, 2, "b_Victory"}, {10, 1, "a_Victory"}, {20, 2, "b_kills"}, {5, 1, "a_time"}});
    struct Case {
        int32_t mission;
        std::vector<int32_t> challenges;
    };
    for (const Case& c : std::vector<Case>{{1, {10, 5}}, {2, {30, 20}}, {3, {}}})
        EXPECT_EQ(ChallengesDB::GetChallenges(c.mission), c.challenges) << "mission " << c.mission;
}

TEST_F(ChallengesDBTest, MissionWithoutChallengesKeepsItsEmptyList) {
    korv::testing::FillChallenges({{10, 1, "a_Victory"}});
    const std::vector<int32_t>& first = ChallengesDB::GetChallenges(8);
    EXPECT_TRUE(first.empty());
    // Lists made for other missions meanwhile do not move it.
    for (int32_t mission = 100; mission < 200; ++mission) ChallengesDB::GetChallenges(mission);
    // Comparing addresses shows that a caller may keep the reference while a hundred other lists
    // are created.
    EXPECT_EQ(&ChallengesDB::GetChallenges(8), &first);
    EXPECT_EQ(&ChallengesDB::GetChallenges(1), &ChallengesDB::GetChallenges(1));
}

TEST_F(ChallengesDBTest, ReloadIndexesTheNewRowsOnly) {
    korv::testing::FillChallenges({{10, 1, "a_Victory"}, {11, 1, "a_kills"}});
    // The second fill replaces the first, so ids 10 and 11 must vanish from the index too.
    korv::testing::FillChallenges({{12, 1, "a_Victory"}, {13, 2, "b_Victory"}});
    EXPECT_EQ(ChallengesDB::GetChallenges(1), (std::vector<int32_t>{12}));
    EXPECT_EQ(ChallengesDB::GetChallenges(2), (std::vector<int32_t>{13}));
    EXPECT_EQ(ChallengesDB::Get(13)->name, "b_Victory");
    EXPECT_EQ(ChallengesDB::Get(13)->sceneId, 2);
}

}  // namespace
