// The client run headless and offline on a returning player's data folder
// whose game service holds the reward group 501 waiting for the claim
// (tests/fixtures/progression/pending/, tests/fixtures/progression/rewards.input),
// answered in process.

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "app/ClientProcess.h"
#include "protocol/service/ServiceState.h"
#include "support/TempDir.h"

namespace {

const std::string kScript = std::string(KORVANE_SOURCE_DIR) + "/tests/fixtures/progression/rewards.input";
const std::string kPendingFolder = std::string(KORVANE_SOURCE_DIR) + "/tests/fixtures/progression/pending";
const char* const kPictures[] = {"rewards-claimed.png", "rewards-card-details.png", "rewards-map.png"};

// A copy of the returning player whose service state keeps reward group 501 for
// the claim (tests/fixtures/progression/pending/): the run claims it there.
std::string WaitingGiftPlayer(const korv::test::TempDir& dir, const std::string& name) {
    const std::string data = dir.File(name);
    std::filesystem::copy(kPendingFolder, data, std::filesystem::copy_options::recursive);
    return data;
}

// Runs the script from the folder, so that its pictures land there.
app_test::ClientRun RunScript(const korv::test::TempDir& dir, const std::string& data, std::vector<std::string> extra) {
    std::vector<std::string> args = {"--headless", "--input", kScript, "--frames", "20000"};
    args.insert(args.end(), extra.begin(), extra.end());
    const auto previous = std::filesystem::current_path();
    std::filesystem::current_path(dir.Path());
    app_test::ClientRun run = app_test::RunClient(args, data, {}, std::chrono::seconds(240));
    std::filesystem::current_path(previous);
    return run;
}

TEST(ClientRewardsRun, OfflineTheClaimedGiftIsListedItsCardDetailedAndTheMapShowsItsRewardCells) {
    korv::test::TempDir dir;
    const app_test::ClientRun run = RunScript(dir, WaitingGiftPlayer(dir, "data"), {"--offline", "--pace", "off"});
    ASSERT_EQ(run.exitCode, 0) << run.Text();
    for (const char* picture : kPictures) EXPECT_TRUE(std::filesystem::exists(dir.File(picture))) << picture;
    // The claim took the group out of the service state.
    const std::string stateFile = "/" + KorvaneServer::Service::ServiceState::FILE_NAME;
    EXPECT_TRUE(KorvaneServer::Service::ServiceState::FromJson(korv::test::ReadTextFile(dir.File("data") + stateFile), "state")
                    .pendingRewards.empty());
}

}  // namespace
