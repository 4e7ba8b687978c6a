// The client run headless on a returning player's data folder through the
// forge, the shards screen and the boosters (tests/fixtures/decks/forge.input):
// offline, answered in process, the account file holds what the run made;
// online, against korvane-testserver, after the server's news box
// (tests/fixtures/progression/news-box.input), the server prints the craft,
// the merge and the booster's requests.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "account/AccountData.h"
#include "app/ClientProcess.h"
#include "core/Stream.h"
#include "support/TempDir.h"

namespace {

using KorvaneServer::GameData::AccountData;

const std::string kForgeScript = std::string(KORVANE_SOURCE_DIR) + "/tests/fixtures/decks/forge.input";
const std::string kForgeNewsBox = std::string(KORVANE_SOURCE_DIR) + "/tests/fixtures/progression/news-box.input";
const char* const kForgePictures[] = {"forge-runes.png", "forge-crafted.png", "shards.png", "shards-merged.png",
                                      "boosters.png"};
constexpr int32_t kForgeGoldSlot = 4;

int32_t ForgeCount(const korv::Dictionary<int32_t, int32_t>& counts, int32_t id) {
    const int32_t* count = counts.Find(id);
    return count ? *count : 0;
}

int32_t ForgeCopies(const AccountData& account, int32_t cardId) {
    const auto* card = account.cardsOwned.Find(cardId);
    return card ? card->count : 0;
}

TEST(ClientForgeRun, OfflineTheForgeCraftsWithARuneTheShardsMergeAndABoosterIsOpened) {
    korv::test::TempDir dir;
    const std::string data = dir.File("data");
    app_test::WriteReturningPlayer(data);
    const app_test::ClientRun run =
        app_test::RunScriptInFolder(dir.Path(), data, kForgeScript, "6000", {"--offline", "--pace", "off"});
    ASSERT_EQ(run.exitCode, 0) << run.Text();
    for (const char* picture : kForgePictures) EXPECT_TRUE(std::filesystem::exists(dir.File(picture))) << picture;
    EXPECT_FALSE(run.HasLine("no parameter")) << "the forge's gates are set before they awake\n" << run.Text();

    korv::FileInputStream in(data + "/service_account");
    const AccountData account(in);
    EXPECT_EQ(ForgeCount(account.runes, 1), 1) << "the iron rune of the craft spent";
    EXPECT_EQ(ForgeCount(account.shards, 1005), 5) << "25 shards made two copies";
    EXPECT_EQ(ForgeCount(account.shards, 1101), 7) << "too few to merge";
    EXPECT_GE(ForgeCopies(account, 1005), 2);
    EXPECT_EQ(account.cash.at(kForgeGoldSlot), 49) << "one gold for the booster";
}

// Online the server's news box comes first; the same script then crafts, merges and opens a
// booster through the server. Run in real time beside the whole suite like the other online
// runs of the lobby, so it waits for its answers in seconds.
TEST(ClientForgeRun, OnlineTheServerAnswersTheCraftTheMergeAndTheBooster) {
    korv::test::TempDir dir;
    app_test::GameServer server(dir);
    ASSERT_GT(server.port, 0);
    const std::string script = dir.File("online.input");
    korv::test::WriteTextFile(script, korv::test::ReadTextFile(kForgeNewsBox) + korv::test::ReadTextFile(kForgeScript));
    const std::string data = dir.File("data");
    app_test::WriteReturningPlayer(data);
    const app_test::ClientRun run = app_test::RunScriptInFolder(dir.Path(), data, script, "6000", server.ClientArgs());
    ASSERT_EQ(run.exitCode, 0) << run.Text();
    const std::vector<std::string> printed = server.Requests();
    for (const char* code : {" code 15 ", " code 75 ", " code 21 "})
        EXPECT_NE(std::find_if(printed.begin(), printed.end(),
                               [code](const std::string& line) { return line.find(code) != std::string::npos; }),
                  printed.end())
            << code << ::testing::PrintToString(printed);
}

}  // namespace
