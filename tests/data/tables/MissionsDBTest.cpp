/*
 * Checks how MissionsDB orders campaign missions by their opening challenges, answers questions
 * about chapters and mission kinds, and reads and writes its data file. The chain tests need two
 * tables, since a mission names the challenge that opens it and the sceneId of that challenge
 * names the mission it belongs to. Victory and OpenedBy give both ends of this link the same id.
 * The tables are reached through static calls and so are shared by the whole process, which is why
 * they are emptied around each test.
 */
#include <gtest/gtest.h>

#include "rules/board/GameUtils.h"
#include "core/Exceptions.h"
#include "core/Stream.h"
#include "data/serialization/BinaryWriter.h"
#include "data/tables/ChallengesDB.h"
#include "data/tables/MissionTables.h"
#include "data/tables/MissionsDB.h"

using KorvaneServer::GameData::MissionData;
using KorvaneServer::GameData::MissionsDB;
using MissionType = MissionData::MissionType;
using korv::testing::ChallengeRow;
using korv::testing::MissionRow;

namespace {

// Rows left by an earlier test could supply the very challenge or mission that a case expects to
// be absent, so the tables are empty before and after each test.
class MissionsDBTest : public ::testing::Test {
protected:
    void SetUp() override { korv::testing::ClearMissionTables(); }
    void TearDown() override { korv::testing::ClearMissionTables(); }
};

// Mission m's victory challenge is 100 * m + 1.
ChallengeRow Victory(int32_t mission) {
    // The sceneId ties the challenge to its mission: Victory(2) is row 201 with sceneId 2 and the
    // name m2_Victory.
    return {100 * mission + 1, mission, "m" + std::to_string(mission) + "_Victory"};
}
// The value for requiredChallenge when the given mission is the opener. It must keep the same
// formula as Victory, or the challenge can't be found.
int32_t OpenedBy(int32_t mission) { return 100 * mission + 1; }

// The missions are listed in load order, which affects the result; chain holds the expected
// mission ids from first to last.
struct ChainCase {
    const char* what;
    std::vector<MissionRow> missions;
    std::vector<int32_t> chain;
};

// The expected chains come out as if each row were put directly behind its opener, in load order,
// with the opener placed first if it isn't there yet. In the fourth case mission 2 gives 1, 2,
// mission 3 gives 1, 2, 3, and mission 4, also opened by 1, goes in behind 1 for 1, 4, 2, 3.
TEST_F(MissionsDBTest, CampaignChain) {
    const MissionType Campaign = MissionType::PveCampaign;
    // A mission without an opening challenge enters only as the opener of another: in the fifth
    // case 1 is there because it opens 2, while 5 stays out. In the sixth, mission 3 has challenge
    // 201 as its second one, yet mission 2 isn't pulled in.
    const std::vector<ChainCase> cases = {
        {"two missions opened by one: the later added stands nearer to it",
         {{1}, {2, OpenedBy(1)}, {3, OpenedBy(1)}},
         {1, 3, 2}},
        {"an opening mission of another kind comes into the chain before it",
         {{1, 0, MissionType::PveStories}, {2, OpenedBy(1), Campaign}},
         {1, 2}},
        {"rows in reverse order still give the chain in opening order",
         {{3, OpenedBy(2)}, {2, OpenedBy(1)}, {1}},
         {1, 2, 3}},
        {"a mission goes right after its opener, not at the end",
         {{2, OpenedBy(1)}, {3, OpenedBy(2)}, {4, OpenedBy(1)}, {1}},
         {1, 4, 2, 3}},
        {"unopened and non-campaign missions stay out unless they lead somewhere",
         {{1}, {5}, {2, OpenedBy(1)}, {6, OpenedBy(2), MissionType::Pvp}, {7, OpenedBy(1), MissionType::PveSurvival}},
         {1, 2}},
        {"the second opening challenge plays no part",
         {{1}, {2}, {3, OpenedBy(1), Campaign, 1, 0, OpenedBy(2)}},
         {1, 3}},
        {"no campaign mission with an opening challenge gives an empty chain", {{1}, {2, 0}}, {}},
    };
    for (const ChainCase& c : cases) {
        SCOPED_TRACE(c.what);
        // The missions are loaded before the challenges of their case are filled in, so the links
        // can be resolved only after both fills.
        korv::testing::FillMissions(c.missions);
        std::vector<ChallengeRow> challenges;
        for (const MissionRow& m : c.missions) challenges.push_back(Victory(m.id));
        korv::testing::FillChallenges(challenges);
        EXPECT_EQ(MissionsDB::GetMissionsChain(), c.chain);
    }
}

// The first call matters here: it gives the table the chance to remember a chain, which the second
// load must then discard.
TEST_F(MissionsDBTest, ChainIsRebuiltFromTheNewRowsAfterAReload) {
    korv::testing::FillChallenges({Victory(1), Victory(2)});
    korv::testing::FillMissions({{1}, {2, OpenedBy(1)}});
    ASSERT_EQ(MissionsDB::GetMissionsChain(), (std::vector<int32_t>{1, 2}));

    // The link is turned round while both challenges stay valid: mission 1 now needs challenge
    // 201, which belongs to mission 2. A chain kept from before would still read 1, 2.
    korv::testing::FillMissions({{2}, {1, OpenedBy(2)}});
    EXPECT_EQ(MissionsDB::GetMissionsChain(), (std::vector<int32_t>{2, 1}));
}

struct CycleCase {
    const char* what;
    std::vector<MissionRow> missions;
    std::string message;
};

// Following openers from mission to mission would never end in a cycle, so it has to be detected
// and reported. In the last case the walk from 5 goes 1, 2, 3 and back to 1; the message starts at
// 1 and leaves out 5, which only leads into the cycle.
TEST_F(MissionsDBTest, CycleOfOpeningChallengesRaisesAnErrorNamingTheMissions) {
    const std::vector<CycleCase> cases = {
        {"two missions opening each other",
         {{1, OpenedBy(2)}, {2, OpenedBy(1)}},
         "The opening challenges of the missions form a cycle: mission 1 (\"mission_1\") needs a challenge of "
         "mission 2 (\"mission_2\"), which needs a challenge of mission 1 (\"mission_1\")"},
        {"a mission opened by its own challenge",
         {{4, OpenedBy(4)}},
         "The opening challenges of the missions form a cycle: mission 4 (\"mission_4\") needs a challenge of "
         "mission 4 (\"mission_4\")"},
        {"a cycle reached from a mission outside it names only the cycle",
         {{5, OpenedBy(1)}, {1, OpenedBy(2)}, {2, OpenedBy(3)}, {3, OpenedBy(1)}},
         "The opening challenges of the missions form a cycle: mission 1 (\"mission_1\") needs a challenge of "
         "mission 2 (\"mission_2\"), which needs a challenge of mission 3 (\"mission_3\"), which needs a challenge "
         "of mission 1 (\"mission_1\")"},
    };
    for (const CycleCase& c : cases) {
        SCOPED_TRACE(c.what);
        korv::testing::FillMissions(c.missions);
        std::vector<ChallengeRow> challenges;
        for (const MissionRow& m : c.missions) challenges.push_back(Victory(m.id));
        korv::testing::FillChallenges(challenges);
        try {
            MissionsDB::GetMissionsChain();
            // ADD_FAILURE records the failure and lets the loop go on, where FAIL would return and
            // skip the remaining cases.
            ADD_FAILURE() << "no exception";
        } catch (const korv::InvalidDataException& e) {
            EXPECT_EQ(e.what(), c.message);
        }
    }
}

// The link can break at either step. Challenge 999 has no row, so the challenge lookup fails;
// challenge 701 exists but its sceneId 7 has no mission, so the mission lookup fails.
TEST_F(MissionsDBTest, MissingOpeningChallengeOrMissionFailsWithTheTablesMessage) {
    struct Case {
        std::vector<MissionRow> missions;
        std::vector<ChallengeRow> challenges;
        std::string message;
    };
    const std::vector<Case> cases = {
        {{{1}, {2, 999}}, {Victory(1)}, "KorvaneServer.GameData.ChallengeData not found in DB with id=999"},
        {{{2, 701}}, {{701, 7, "m7_Victory"}}, "KorvaneServer.GameData.MissionData not found in DB with id=7"},
    };
    for (const Case& c : cases) {
        korv::testing::FillMissions(c.missions);
        korv::testing::FillChallenges(c.challenges);
        try {
            MissionsDB::GetMissionsChain();
            ADD_FAILURE() << "no exception for " << c.message;
        } catch (const korv::KeyNotFoundException& e) {
            EXPECT_EQ(e.what(), c.message);
        }
    }
}

// The highest chapter, 5, belongs to a survival mission, so a maximum taken over campaign rows
// alone would give 2.
TEST_F(MissionsDBTest, ChaptersAmountIsTheHighestChapterOfAllRows) {
    korv::testing::FillMissions({{1, 0, MissionType::PveCampaign, 2},
                                 {2, 0, MissionType::PveSurvival, 5},
                                 {3, 0, MissionType::Pvp, 0}});
    EXPECT_EQ(MissionsDB::GetChaptersAmount(), 5);

    // With no rows there is no highest chapter, and the call throws instead of returning 0.
    korv::testing::FillMissions({});
    EXPECT_THROW(MissionsDB::GetChaptersAmount(), korv::InvalidOperationException);
}

TEST_F(MissionsDBTest, MissionKindsAndMatesCount) {
    struct Case {
        int32_t type;
        bool single, survival, campaign;
    };
    // The kinds overlap: type 1 is both single-use and campaign, while type 4 is single-use
    // without being campaign.
    const std::vector<Case> cases = {
        {0, false, false, false}, {1, true, false, true},  {2, false, false, false},
        {3, false, true, false},  {4, true, false, false}, {9, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        MissionData mission;
        mission.missionType = static_cast<MissionType>(c.type);
        EXPECT_EQ(mission.IsSingleUseChallengesMission(), c.single);
        EXPECT_EQ(mission.IsSurvivalMission(), c.survival);
        EXPECT_EQ(mission.IsCampaignMission(), c.campaign);
        EXPECT_FALSE(mission.IsRandomMission());
    }
    // Only a positive forcedMateId fixes the mate and lowers the count to 1; 0 and -1 both leave
    // it at 2.
    for (auto [forcedMate, mates] : std::vector<std::pair<int32_t, int32_t>>{{0, 2}, {-1, 2}, {1, 1}, {6, 1}}) {
        MissionData mission;
        mission.forcedMateId = forcedMate;
        EXPECT_EQ(GameUtils::GetMissionMatesCount(mission), mates) << "forced mate " << forcedMate;
    }
}

// The numbers differ from column to column, so two integer columns swapped in reading would show
// up. The kind 77 must come back as that number and not be replaced by a default.
TEST_F(MissionsDBTest, FileKeepsEveryColumnAndTheKindAsRead) {
    MissionData written;
    written.id = 12;
    written.sceneName = "Chapter1_Docks";
    written.requiredChallenge = 3;
    written.requiredChallenge2 = 4;
    written.isMainMission = true;
    written.isKeyMission = true;
    written.forcedMateId = 5;
    written.minCreepsLevel = 6;
    written.maxCreepsLevel = 7;
    written.chapter = 8;
    written.noMates = true;
    written.lobbyIndex = 9;
    written.optionalNpcDataId = 10;
    written.lobbyDialogs = "shop,forge";
    written.missionType = static_cast<MissionType>(77);
    written.energyCost = 11;
    written.killsLimit = 13;

    korv::MemoryStream file;
    korv::BinaryWriter writer(file);
    // Three int32 values stand before the single row. The first is the format version, which has
    // to be 2 for the load to go through.
    writer.Write(int32_t{2});
    writer.Write(int32_t{0});
    writer.Write(int32_t{1});
    written.Save(writer);
    // Writing left the position at the end, so Load would find nothing to read without going back
    // to the start.
    file.SetPosition(0);
    MissionsDB::Instance().Load(file);

    const MissionData* read = MissionsDB::Get(12);
    EXPECT_EQ(read->sceneName, "Chapter1_Docks");
    EXPECT_EQ(read->requiredChallenge, 3);
    EXPECT_EQ(read->requiredChallenge2, 4);
    EXPECT_TRUE(read->isMainMission && read->isKeyMission && read->noMates);
    EXPECT_EQ(read->forcedMateId, 5);
    EXPECT_EQ(read->minCreepsLevel, 6);
    EXPECT_EQ(read->maxCreepsLevel, 7);
    EXPECT_EQ(read->chapter, 8);
    EXPECT_EQ(read->lobbyIndex, 9);
    EXPECT_EQ(read->optionalNpcDataId, 10);
    EXPECT_EQ(read->lobbyDialogs, "shop,forge");
    EXPECT_EQ(static_cast<int32_t>(read->missionType), 77);
    EXPECT_EQ(read->energyCost, 11);
    EXPECT_EQ(read->killsLimit, 13);

    korv::MemoryStream saved;
    MissionsDB::Instance().Save(saved);
    // Saving the loaded table must give back the same bytes, header included, which also covers
    // the order and width of the columns.
    EXPECT_EQ(saved.ToArray(), file.ToArray());
}

// The version is the first number of the file, and the refusal names both the version found and
// the one expected.
TEST_F(MissionsDBTest, VersionOneFileIsRefused) {
    korv::MemoryStream file;
    korv::BinaryWriter writer(file);
    for (int32_t v : {1, 0, 0}) writer.Write(v);
    file.SetPosition(0);
    try {
        MissionsDB::Instance().Load(file);
        FAIL() << "no exception";
    } catch (const std::exception& e) {
        EXPECT_STREQ(e.what(), "KorvaneServer.GameData.MissionsDB: data file has wrong version(1), expected: 2");
    }
}

}  // namespace
