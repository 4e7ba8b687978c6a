// The client run headless, offline, on a returning player's data folder whose
// game service holds the reward group 501 with a supply crate
// (tests/fixtures/progression/pending/, tests/fixtures/shop/lootbox.input): the
// claimed gift's button leads to the lootbox screen.

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "app/ClientProcess.h"
#include "support/TempDir.h"

namespace {

const std::string kLootboxScript = std::string(KORVANE_SOURCE_DIR) + "/tests/fixtures/shop/lootbox.input";
const std::string kLootboxPendingFolder = std::string(KORVANE_SOURCE_DIR) + "/tests/fixtures/progression/pending";

TEST(ClientLootboxRun, OfflineTheGiftsButtonLeadsToTheLootboxScreen) {
    korv::test::TempDir dir;
    const std::string data = dir.File("data");
    std::filesystem::copy(kLootboxPendingFolder, data, std::filesystem::copy_options::recursive);
    app_test::WriteReturningPlayer(data);
    const app_test::ClientRun run =
        app_test::RunScriptInFolder(dir.Path(), data, kLootboxScript, "20000", {"--offline", "--pace", "off"});
    ASSERT_EQ(run.exitCode, 0) << run.Text();
    EXPECT_TRUE(std::filesystem::exists(dir.File("lootbox-row.png")));
}

}  // namespace
