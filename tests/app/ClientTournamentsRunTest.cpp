// The client run headless on a returning player's data folder through the
// tournaments (tests/fixtures/progression/tournaments.input): the list of the
// sample's two tournaments, the forge tournament's information, its rules, the
// rating of all players and back; offline answered in process, online by
// korvane-testserver's game service after its news box.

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

const std::string kTournamentsScript = std::string(KORVANE_SOURCE_DIR) + "/tests/fixtures/progression/tournaments.input";
const char* const kTournamentsPictures[] = {"tournaments-list.png", "tournaments-info.png", "tournaments-rules.png",
                                            "tournaments-global.png", "tournaments-closed.png"};

TEST(ClientTournamentsRun, OfflineTheListTheForgeTournamentsInformationRulesAndGlobalRating) {
    korv::test::TempDir dir;
    const std::string data = dir.File("data");
    app_test::WriteReturningPlayer(data);
    const app_test::ClientRun run =
        app_test::RunScriptInFolder(dir.Path(), data, kTournamentsScript, "20000", {"--offline", "--pace", "off"});
    ASSERT_EQ(run.exitCode, 0) << run.Text();
    for (const char* picture : kTournamentsPictures) EXPECT_TRUE(std::filesystem::exists(dir.File(picture))) << picture;
    // The service began both sample tournaments for the account.
    const std::string stateFile = data + "/" + KorvaneServer::Service::ServiceState::FILE_NAME;
    ASSERT_TRUE(std::filesystem::exists(stateFile));
    EXPECT_EQ(KorvaneServer::Service::ServiceState::FromJson(korv::test::ReadTextFile(stateFile), "state").tournaments.size(),
              2u);
}

TEST(ClientTournamentsRun, OnlineTheTestServersGameServiceAnswersTheSameRun) {
    korv::test::TempDir dir;
    app_test::GameServer server(dir);
    ASSERT_GT(server.port, 0);
    const std::string data = dir.File("data");
    app_test::WriteReturningPlayer(data);
    // Online the server's news box comes first (tests/fixtures/progression/news-box.input).
    const std::string script = dir.File("online.input");
    korv::test::WriteTextFile(script, korv::test::ReadTextFile(std::string(KORVANE_SOURCE_DIR) +
                                                               "/tests/fixtures/progression/news-box.input") +
                                          korv::test::ReadTextFile(kTournamentsScript));
    // In real time (the session's answers are awaited in seconds), 50 seconds of frames.
    const app_test::ClientRun run = app_test::RunScriptInFolder(dir.Path(), data, script, "3000", server.ClientArgs());
    ASSERT_EQ(run.exitCode, 0) << run.Text();
    for (const char* picture : kTournamentsPictures) EXPECT_TRUE(std::filesystem::exists(dir.File(picture))) << picture;
    const std::vector<std::string> printed = server.Requests();
    for (const char* request : {"request GetCurrentTournaments: ok", "request LocalTournamentRating: ok",
                                "request EarnedTournamentRewards: ok", "request GlobalTournamentRating: ok"})
        EXPECT_TRUE(std::any_of(printed.begin(), printed.end(),
                                [&](const std::string& line) { return line.find(request) != std::string::npos; }))
            << request << "\n" << ::testing::PrintToString(printed);
}

}  // namespace
