// The client run headless on a returning player's data folder through the
// hero path (tests/fixtures/progression/hero-path.input): the main screen's
// button and countdown, the map, its rules, points bought from the local
// store, a slot's open dialog, its opening and the map with the slot claimed,
// offline answered in process; online by korvane-testserver's game service
// after its news box, up to the rules.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "app/ClientProcess.h"
#include "protocol/service/ServiceState.h"
#include "support/TempDir.h"

namespace {

const std::string kHeroPathScript = std::string(KORVANE_SOURCE_DIR) + "/tests/fixtures/progression/hero-path.input";
const char* const kHeroPathPictures[] = {"hero-path-button.png", "hero-path-map.png",  "hero-path-rules.png",
                                         "hero-path-points.png", "hero-path-open.png", "hero-path-slot-rewards.png",
                                         "hero-path-claimed.png"};

TEST(ClientHeroPathRun, OfflineTheButtonTheMapItsRulesAPurchaseAndASlotOpened) {
    korv::test::TempDir dir;
    const std::string data = dir.File("data");
    app_test::WriteReturningPlayer(data);
    const app_test::ClientRun run =
        app_test::RunScriptInFolder(dir.Path(), data, kHeroPathScript, "20000", {"--offline", "--pace", "off"});
    ASSERT_EQ(run.exitCode, 0) << run.Text();
    for (const char* picture : kHeroPathPictures) EXPECT_TRUE(std::filesystem::exists(dir.File(picture))) << picture;
    // The service keeps the run with the first slot claimed.
    const std::string stateFile = data + "/" + KorvaneServer::Service::ServiceState::FILE_NAME;
    ASSERT_TRUE(std::filesystem::exists(stateFile));
    const auto state = KorvaneServer::Service::ServiceState::FromJson(korv::test::ReadTextFile(stateFile), "state");
    ASSERT_EQ(state.personalTournaments.size(), 1u);
    EXPECT_EQ(state.personalTournaments[0].claimedSlots, std::vector<int32_t>{1});
}

TEST(ClientHeroPathRun, OnlineTheTestServersGameServiceAnswersTheSameRun) {
    korv::test::TempDir dir;
    app_test::GameServer server(dir);
    ASSERT_GT(server.port, 0);
    const std::string data = dir.File("data");
    app_test::WriteReturningPlayer(data);
    // Online the server's news box comes first (tests/fixtures/progression/news-box.input).
    const std::string script = dir.File("online.input");
    korv::test::WriteTextFile(script, korv::test::ReadTextFile(std::string(KORVANE_SOURCE_DIR) +
                                                               "/tests/fixtures/progression/news-box.input") +
                                          korv::test::ReadTextFile(kHeroPathScript));
    // In real time (the session's answers are awaited in seconds), 75 seconds of frames.
    const app_test::ClientRun run = app_test::RunScriptInFolder(dir.Path(), data, script, "4500", server.ClientArgs());
    ASSERT_EQ(run.exitCode, 0) << run.Text();
    for (const char* picture : kHeroPathPictures) EXPECT_TRUE(std::filesystem::exists(dir.File(picture))) << picture;
    const std::vector<std::string> printed = server.Requests();
    for (const char* request : {"request GetPersonalTournaments: ok", "request PurchaseCash: ok", "request OpenHeroPathSlot: ok"})
        EXPECT_TRUE(std::any_of(printed.begin(), printed.end(),
                                [&](const std::string& line) { return line.find(request) != std::string::npos; }))
            << request << "\n" << ::testing::PrintToString(printed);
}

}  // namespace
