/*
 * Checks how missions and challenges are turned into chapters, victory positions and a campaign
 * progress text. Most tests start from one small campaign whose rows are deliberately out of
 * order, then query it by chapter and position, by challenge id or through an account's records.
 * The later tests refill the tables between queries, because the lookups have to follow the
 * tables' current content. Tables are shared, so the fixture empties them around every test.
 */
#include <gtest/gtest.h>

#include <memory>

#include "account/AccountData.h"
#include "account/ChapterUtils.h"
#include "core/Exceptions.h"
#include "data/tables/MissionTables.h"

using KorvaneServer::ChapterUtils;
using KorvaneServer::GameData::AccountData;
using KorvaneServer::GameData::ChallengeStatus;
using MissionType = KorvaneServer::GameData::MissionData::MissionType;

namespace {

// Chapter 1 holds missions 1, 2, 3 and chapter 2 missions 4, 5, chained in that
// order although the rows come in another; mission m's victory challenge is
// 100 * m + 1. A PvP mission (9) and a survival mission in chapter 3 (7) are not
// in the chain.
void FillCampaign() {
    const MissionType Campaign = MissionType::PveCampaign;
    // The second value is the challenge that opens the mission, and it alone gives the order: 1
    // opens 2 through 101, 2 opens 3 through 201, and so on to mission 5 through 401.
    korv::testing::FillMissions({{3, 201, Campaign, 1},
                                 {1, 0, Campaign, 1},
                                 {2, 101, Campaign, 1},
                                 {4, 301, Campaign, 2},
                                 {5, 401, Campaign, 2},
                                 {9, 0, MissionType::Pvp, 0},
                                 {7, 0, MissionType::PveSurvival, 3}});
    korv::testing::FillChallenges({{301, 3, "m3_Victory"},
                                   {102, 1, "m1_kills"},
                                   {101, 1, "m1_Victory"},
                                   {201, 2, "m2_Victory"},
                                   {202, 2, "m2_no_damage"},
                                   {401, 4, "m4_Victory"},
                                   {501, 5, "m5_Victory"},
                                   {502, 5, "m5_fast"},
                                   {901, 9, "m9_Victory"},
                                   {701, 7, "w7_Victory"}});
}

// The records are added in the order given, which lets a test show that their order has no effect.
std::unique_ptr<AccountData> AccountWith(const std::vector<int32_t>& completed) {
    auto account = std::make_unique<AccountData>();
    for (int32_t id : completed) account->completedChallengesData.emplace_back(id, ChallengeStatus::Manually, 0);
    return account;
}

class ChapterUtilsTest : public ::testing::Test {
protected:
    void SetUp() override { korv::testing::ClearMissionTables(); }
    void TearDown() override { korv::testing::ClearMissionTables(); }
};

TEST_F(ChapterUtilsTest, VictoryChallengesByChapterAndPosition) {
    FillCampaign();
    // The maximum comes from survival mission 7, although it is outside the chain. Chapter 3
    // therefore exists but has no victory challenges, and a caller must expect an empty list below
    // the maximum too.
    EXPECT_EQ(ChapterUtils::GetMaxChapter(), 3);
    EXPECT_EQ(ChapterUtils::GetVictoryChallenges(1), (std::vector<int32_t>{101, 201, 301}));
    EXPECT_EQ(ChapterUtils::GetVictoryChallenges(2), (std::vector<int32_t>{401, 501}));
    EXPECT_TRUE(ChapterUtils::GetVictoryChallenges(3).empty());
    EXPECT_TRUE(ChapterUtils::GetVictoryChallenges(4).empty());
    EXPECT_TRUE(ChapterUtils::HasChapter(3));

    struct Case {
        int32_t chapter, position, challenge;
    };
    // Positions count from 1 within a chapter, so {2, 2} is mission 5 and gives 501. Chapter 1 has
    // three missions, so position 4 gives -1, the answer for every pair without a victory
    // challenge.
    const std::vector<Case> cases = {
        {1, 1, 101}, {1, 3, 301}, {2, 2, 501}, {1, 4, -1}, {3, 1, -1},
        // position 0, chapter 0, chapters above the maximum, negative values
        {1, 0, -1}, {0, 1, -1}, {4, 1, -1}, {-1, 1, -1}, {1, -1, -1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ChapterUtils::GetVictoryChallengeId(c.chapter, c.position), c.challenge)
            << "chapter " << c.chapter << ", position " << c.position;
        EXPECT_EQ(ChapterUtils::HasVictoryChallengeInChapter(c.chapter, c.position), c.challenge != -1);
    }
}

TEST_F(ChapterUtilsTest, KindsOfChallenge) {
    FillCampaign();
    struct Case {
        int32_t challenge;
        bool victorious, optional;
    };
    // Challenges of missions outside the chain are neither, whatever their name.
    const std::vector<Case> cases = {{101, true, false}, {501, true, false}, {102, false, true},
                                     {502, false, true}, {901, false, false}, {701, false, false},
                                     {12345, false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.challenge);
        EXPECT_EQ(ChapterUtils::CheckIfChallengeIsVictorious(c.challenge), c.victorious);
        EXPECT_EQ(ChapterUtils::CheckIfChallengeIsOptional(c.challenge), c.optional);
        // A mission quest is a challenge of either kind, so 901 and 701, which are neither, are no
        // quests.
        EXPECT_EQ(ChapterUtils::CheckIfChallengeIsMissionQuest(c.challenge), c.victorious || c.optional);
    }
}

TEST_F(ChapterUtilsTest, AccountCampaignProgress) {
    FillCampaign();
    struct Case {
        const char* what;
        std::vector<int32_t> completed;
        std::string progress;
    };
    // The text is chapter, underscore, position of the furthest victory. For {101, 201, 301, 401}
    // the furthest is 401, the first position of chapter 2, hence "2_1"; without a victory the
    // text is "1_0".
    const std::vector<Case> cases = {
        {"nothing completed", {}, "1_0"},
        {"only optional and outside challenges", {102, 901, 701}, "1_0"},
        {"first mission won", {101, 102}, "1_1"},
        {"the furthest victory counts", {101, 201, 301, 401}, "2_1"},
        {"a later victory counts without the earlier ones", {501}, "2_2"},
        {"record order does not matter", {301, 101, 201}, "1_3"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ChapterUtils::GetAccountCampainProgress(*AccountWith(c.completed)), c.progress) << c.what;
}

TEST_F(ChapterUtilsTest, NoChapters) {
    // The tables are still empty here: the maximum is 0, and a recorded 101 that no table knows
    // leaves the progress at its start.
    EXPECT_EQ(ChapterUtils::GetMaxChapter(), 0);
    EXPECT_EQ(ChapterUtils::GetAccountCampainProgress(*AccountWith({101})), "1_0");

    korv::testing::FillMissions({{9, 0, MissionType::Pvp, 0}});
    korv::testing::FillChallenges({{901, 9, "m9_Victory"}});
    // The PvP mission has chapter 0 and so doesn't raise the maximum.
    EXPECT_EQ(ChapterUtils::GetMaxChapter(), 0);
    EXPECT_FALSE(ChapterUtils::HasChapter(1));
    EXPECT_EQ(ChapterUtils::GetVictoryChallengeId(1, 1), -1);
    EXPECT_EQ(ChapterUtils::GetAccountCampainProgress(*AccountWith({901})), "1_0");
}

TEST_F(ChapterUtilsTest, RebuiltAfterTheTablesAreReloaded) {
    FillCampaign();
    // These first queries make the lookups exist before the tables change; otherwise the refill
    // below would have nothing outdated to replace.
    ASSERT_EQ(ChapterUtils::GetVictoryChallengeId(1, 1), 101);
    ASSERT_EQ(ChapterUtils::GetMaxChapter(), 3);

    // The missions stay as they are and only the names change places: 102 is now mission 1's
    // victory, and 101 becomes optional.
    korv::testing::FillChallenges({{101, 1, "m1_intro"}, {102, 1, "m1_Victory"}});
    EXPECT_EQ(ChapterUtils::GetVictoryChallengeId(1, 1), 102);
    EXPECT_TRUE(ChapterUtils::CheckIfChallengeIsOptional(101));

    korv::testing::FillMissions({{1, 0, MissionType::PveCampaign, 4}, {2, 102, MissionType::PveCampaign, 4}});
    EXPECT_EQ(ChapterUtils::GetMaxChapter(), 4);
    // Both missions are now in chapter 4, but mission 2 has no challenge row, so the list holds
    // just mission 1's 102. Chapter 1 lies below the maximum and is empty.
    EXPECT_EQ(ChapterUtils::GetVictoryChallenges(4), (std::vector<int32_t>{102}));
    EXPECT_TRUE(ChapterUtils::GetVictoryChallenges(1).empty());
}

TEST_F(ChapterUtilsTest, VictoryChallengeOfAMissionBeforeChapterOneIsRefused) {
    korv::testing::FillMissions({{1, 0, MissionType::PveStories, 0}, {2, 101, MissionType::PveCampaign, 1}});
    korv::testing::FillChallenges({{101, 1, "tutorial_Victory"}, {201, 2, "m2_Victory"}});
    try {
        // The refusal comes from the query, not from filling the tables, so the fill stays outside
        // the try block.
        ChapterUtils::GetMaxChapter();
        FAIL() << "no exception";
    } catch (const korv::InvalidDataException& e) {
        EXPECT_STREQ(e.what(),
                     "Victory challenge 101 (\"tutorial_Victory\") belongs to mission 1 of chapter 0, but chapters "
                     "start at 1");
    }
    // Mended data is read on the next use.
    korv::testing::FillChallenges({{101, 1, "tutorial_done"}, {201, 2, "m2_Victory"}});
    // Mission 1 no longer has a victory challenge, so its chapter 0 does no harm. Mission 2 is
    // first in chapter 1, which puts 201 at position 1.
    EXPECT_EQ(ChapterUtils::GetVictoryChallengeId(1, 1), 201);
}

}  // namespace
