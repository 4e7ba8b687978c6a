// The client run headless on a returning player's data folder whose game
// service holds the reward group 501 waiting for the claim
// (tests/fixtures/progression/pending/, tests/fixtures/progression/rewards.input):
// offline, answered in process; online, against korvane-testserver
// --pending-reward 501, after the server's news box
// (tests/fixtures/progression/news-box.input).

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <iterator>
#include <string>
#include <vector>

#include "app/ClientProcess.h"
#include "protocol/service/ServiceState.h"
#include "support/TempDir.h"

namespace {

const std::string kScript = std::string(KORVANE_SOURCE_DIR) + "/tests/fixtures/progression/rewards.input";
const std::string kPendingFolder = std::string(KORVANE_SOURCE_DIR) + "/tests/fixtures/progression/pending";
const std::string kNewsBox = std::string(KORVANE_SOURCE_DIR) + "/tests/fixtures/progression/news-box.input";
const char* const kPictures[] = {"rewards-claimed.png", "rewards-card-details.png", "rewards-map.png"};

// A copy of the returning player whose service state keeps reward group 501 for
// the claim (tests/fixtures/progression/pending/): the run claims it there.
std::string WaitingGiftPlayer(const korv::test::TempDir& dir, const std::string& name) {
    const std::string data = dir.File(name);
    std::filesystem::copy(kPendingFolder, data, std::filesystem::copy_options::recursive);
    // Today's battle-pass season seen, as in the other lobby runs.
    app_test::WriteReturningPlayer(data);
    return data;
}

TEST(ClientRewardsRun, OfflineTheClaimedGiftIsListedItsCardDetailedAndTheMapShowsItsRewardCells) {
    korv::test::TempDir dir;
    const std::string data = WaitingGiftPlayer(dir, "data");
    const app_test::ClientRun run =
        app_test::RunScriptInFolder(dir.Path(), data, kScript, "20000", {"--offline", "--pace", "off"});
    ASSERT_EQ(run.exitCode, 0) << run.Text();
    for (const char* picture : kPictures) EXPECT_TRUE(std::filesystem::exists(dir.File(picture))) << picture;
    // The claim took the group out of the service state.
    const std::string stateFile = "/" + KorvaneServer::Service::ServiceState::FILE_NAME;
    EXPECT_TRUE(KorvaneServer::Service::ServiceState::FromJson(korv::test::ReadTextFile(dir.File("data") + stateFile), "state")
                    .pendingRewards.empty());
}

// Online the server's news box comes first; once it is closed the same script claims the gift
// the server keeps for the account, and the received cards' event counters go to the server.
TEST(ClientRewardsRun, OnlineTheGiftOfTheServerIsClaimedAndItsCardsCounted) {
    korv::test::TempDir dir;
    app_test::GameServer server(dir, false, {"--pending-reward", "501"});
    ASSERT_GT(server.port, 0);
    const std::string script = dir.File("online.input");
    korv::test::WriteTextFile(script, korv::test::ReadTextFile(kNewsBox) + korv::test::ReadTextFile(kScript));
    const std::string data = dir.File("data");
    app_test::WriteReturningPlayer(data);
    // In real time (the session's answers are awaited in seconds), 50 seconds of frames.
    const app_test::ClientRun run = app_test::RunScriptInFolder(dir.Path(), data, script, "3000", server.ClientArgs());
    ASSERT_EQ(run.exitCode, 0) << run.Text();
    for (const char* picture : kPictures) EXPECT_TRUE(std::filesystem::exists(dir.File(picture))) << picture;
    const std::vector<std::string> printed = server.Requests();
    // The server prints the requests it received in the order they came, and its services'
    // answer lines after the requests of the same moment: only the requests' own lines are in
    // order with one another.
    const auto received = [](const std::string& part) {
        return [part](const std::string& line) { return line.rfind("request ", 0) == 0 && line.find(part) != std::string::npos; };
    };
    // The check, then the claim: the counters' requests follow the last.
    const auto claim = std::find_if(printed.rbegin(), printed.rend(), received(" GetPendingRewards"));
    ASSERT_NE(claim, printed.rend()) << ::testing::PrintToString(printed);
    ASSERT_NE(std::find_if(std::next(claim), printed.rend(), received(" GetPendingRewards")), printed.rend())
        << ::testing::PrintToString(printed);
    EXPECT_NE(std::find_if(printed.rbegin(), claim, received(" code 65 ")), claim) << ::testing::PrintToString(printed);
}

}  // namespace
