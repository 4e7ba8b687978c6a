// The level and mission script a local battle is built from: the handed ones
// while they are held, else the loaded scene's files.

#include <gtest/gtest.h>

#include <filesystem>

#include "core/Files.h"
#include "core/Stream.h"
#include "protocol/session/LocalBattleFiles.h"
#include "support/TempDir.h"

namespace korvane_local_battle_files_test {

using KorvaneServer::LocalBattleFiles;

// The bytes a stream reads ("<none>" for no stream).
std::string Read(const std::unique_ptr<korv::Stream>& stream) {
    if (!stream) return "<none>";
    const korv::Bytes bytes = stream->ReadToEnd();
    return std::string(bytes.begin(), bytes.end());
}

korv::Bytes BytesOf(const std::string& text) { return korv::Bytes(text.begin(), text.end()); }

class LocalBattleFilesTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::filesystem::create_directories(root.Path() / "Export");
        korv::test::WriteTextFile(root.File("Export/Scene"), "level on disk");
        korv::test::WriteTextFile(root.File("Export/Scene_events"), "script on disk");
        korv::Files::SetResourcesRoot(root.Path().string());
    }
    void TearDown() override {
        LocalBattleFiles::Drop();
        korv::Files::ResetForTests();
    }
    korv::test::TempDir root;
};

TEST_F(LocalBattleFilesTest, HandedFilesAreReadInsteadOfTheScenesUntilDropped) {
    {
        LocalBattleFiles::Scoped handed(BytesOf("handed level"), BytesOf("handed script"));
        // Each opening reads the handed bytes from their start.
        for (int round = 0; round < 2; ++round) {
            EXPECT_EQ(Read(LocalBattleFiles::OpenLevel("Scene")), "handed level");
            EXPECT_EQ(Read(LocalBattleFiles::OpenScript("Scene")), "handed script");
        }
    }
    EXPECT_EQ(Read(LocalBattleFiles::OpenLevel("Scene")), "level on disk");
    EXPECT_EQ(Read(LocalBattleFiles::OpenScript("Scene")), "script on disk");
    EXPECT_EQ(Read(LocalBattleFiles::OpenLevel("Other")), "<none>");
    EXPECT_EQ(Read(LocalBattleFiles::OpenScript("Other")), "<none>");
}

}  // namespace korvane_local_battle_files_test
