/*
 * Checks that the chapter lookups follow data files loaded from disk and later replaced by
 * received ones. Table contents are saved to bytes, shipped as files, and loaded again before each
 * lookup.
 */
#include <gtest/gtest.h>

#include "account/ChapterUtils.h"
#include "data/tables/ChallengesDB.h"
#include "data/tables/DataFolderFixture.h"
#include "data/tables/GameDataManager.h"
#include "data/tables/MissionTables.h"
#include "support/ZipBuilder.h"

using KorvaneServer::ChapterUtils;
using KorvaneServer::GameData::ChallengesDB;
using KorvaneServer::GameData::IDatabase;
using KorvaneServer::GameData::MissionsDB;
using korv::Bytes;

namespace {

class ChapterUtilsReloadTest : public korv::testing::DataFolderTest {
protected:
    // Serialises the table as it stands now, so each call must come before the table is refilled
    // or cleared.
    static Bytes FileOf(IDatabase& table) {
        korv::MemoryStream stream;
        table.Save(stream);
        return stream.ToArray();
    }
};

TEST_F(ChapterUtilsReloadTest, ChaptersFollowTheFilesTheServerSends) {
    korv::testing::FillMissions({{1}, {2, 101}});
    korv::testing::FillChallenges({{101, 1, "m1_Victory"}, {201, 2, "m2_Victory"}});
    ShipMinimalData();
    Ship("MissionsDB", FileOf(MissionsDB::Instance()));
    Ship("ChallengesDB", FileOf(ChallengesDB::Instance()));
    // In the newer file mission 2's victory moves from 201 to 202, and 201 stays as an ordinary
    // challenge.
    korv::testing::FillChallenges({{101, 1, "m1_Victory"}, {201, 2, "m2_kills"}, {202, 2, "m2_Victory"}});
    const Bytes newer = FileOf(ChallengesDB::Instance());
    // Empties the tables so that the rows found below can come from the files alone.
    korv::testing::ClearMissionTables();

    GameDataManager::CheckDataIsLoaded();
    ASSERT_EQ(GameDataManager::LastLoadError(), "");
    EXPECT_EQ(ChapterUtils::GetVictoryChallengeId(1, 2), 201);

    GameDataManager::ReceivedFiles files;
    files.Set("ChallengesDB", korv::testing::ZipArchive({{"ChallengesDB.bytes", newer}}));
    GameDataManager::SaveData(files);
    GameDataManager::CheckDataIsLoaded();
    ASSERT_EQ(GameDataManager::LastLoadError(), "");
    // A lookup kept from the first load would still answer 201 here.
    EXPECT_EQ(ChapterUtils::GetVictoryChallengeId(1, 2), 202);
    EXPECT_TRUE(ChapterUtils::CheckIfChallengeIsOptional(201));
}

}  // namespace
