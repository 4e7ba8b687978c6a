// Battles played one after another in one process: each plays on the tables of
// its own data folder, loaded once for the battles of that folder.

#include <gtest/gtest.h>

#include <filesystem>

#include "core/Files.h"
#include "core/Stream.h"
#include "data/tables/GameDataManager.h"
#include "data/tables/MissionsDB.h"
#include "support/InProcessRun.h"
#include "support/TempDir.h"

namespace korvane_data_folder_test {

namespace fs = std::filesystem;

// A copy of the sample data folder in dir: dir/Export.
fs::path CopySampleData(const korv::battle::RunnerOptions& sample, const korv::test::TempDir& dir) {
    const fs::path data = dir.Path() / "Export";
    fs::copy(sample.dataDir, data, fs::copy_options::recursive);
    return data;
}

TEST(RunnerDataFolder, ABattleOfAnotherDataFolderPlaysOnThatFoldersTables) {
    const korv::battle::RunnerOptions sample = korv::testing::SampleRunOptions(1, 3);
    const korv::testing::RunnerOutcome first = korv::testing::PlayInProcess(sample);
    ASSERT_EQ(first.code, korv::battle::EXIT_ENDED) << first.err;

    // A copy of the sample data whose missions table does not load.
    korv::test::TempDir copy;
    const fs::path data = CopySampleData(sample, copy);
    korv::test::WriteTextFile((data / "MissionsDB").string(), "not a table");
    korv::battle::RunnerOptions broken = sample;
    broken.dataDir = data.string();
    const korv::testing::RunnerOutcome refused = korv::testing::PlayInProcess(broken);
    EXPECT_EQ(refused.code, korv::battle::EXIT_BAD_INPUT);
    EXPECT_EQ(refused.err.rfind("error: " + (data / "MissionsDB").string() + ": ", 0), 0u) << refused.err;
    EXPECT_EQ(refused.out, "");

    // Back on the sample data, the same battle as the first.
    const korv::testing::RunnerOutcome again = korv::testing::PlayInProcess(sample);
    EXPECT_EQ(again.code, korv::battle::EXIT_ENDED) << again.err;
    EXPECT_EQ(again.out, first.out);
}

// Tables loaded in this process by another hand (as a benchmark that loads another data folder
// leaves them) are not the battle's: it loads its own folder's.
TEST(RunnerDataFolder, ABattleAfterAnotherFoldersLoadPlaysOnItsOwnFoldersTables) {
    const korv::battle::RunnerOptions sample = korv::testing::SampleRunOptions(1, 3);
    const korv::testing::RunnerOutcome first = korv::testing::PlayInProcess(sample);
    ASSERT_EQ(first.code, korv::battle::EXIT_ENDED) << first.err;

    // A copy of the sample data without missions, loaded as the client loads its data.
    korv::test::TempDir copy;
    const fs::path data = CopySampleData(sample, copy);
    KorvaneServer::GameData::MissionsDB::Instance().Clear();
    korv::MemoryStream missions;
    KorvaneServer::GameData::MissionsDB::Instance().Save(missions);
    korv::WriteAllBytes((data / "MissionsDB").string(), missions.ToArray());
    korv::Files::SetResourcesRoot(copy.Path().string());
    GameDataManager::ResetForTests();
    GameDataManager::CheckDataIsLoaded();
    ASSERT_EQ(GameDataManager::LastLoadError(), "");
    ASSERT_EQ(KorvaneServer::GameData::MissionsDB::TryGet(1), nullptr);

    const korv::testing::RunnerOutcome again = korv::testing::PlayInProcess(sample);
    EXPECT_EQ(again.code, korv::battle::EXIT_ENDED) << again.err;
    EXPECT_EQ(again.out, first.out);
}

}  // namespace korvane_data_folder_test
