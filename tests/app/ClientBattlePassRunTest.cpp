// The client run headless on a returning player's data folder that has not seen
// this period's battle-pass season (tests/fixtures/progression/battle-pass.input):
// offline, the game service in process answers the season, the purchase from the
// local store, the level claims and the task's; online, the script's start opens
// the season korvane-testserver answers.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "app/ClientProcess.h"
#include "support/TempDir.h"

namespace {

const std::string kBattlePassRunScript = std::string(KORVANE_SOURCE_DIR) + "/tests/fixtures/progression/battle-pass.input";
const char* const kBattlePassRunPictures[] = {
    "battle-pass-poster.png",          "battle-pass-track.png",        "battle-pass-button.png",
    "battle-pass-premium-dialog.png",  "battle-pass-unlocked.png",     "battle-pass-level-1-common.png",
    "battle-pass-level-1-premium.png", "battle-pass-tasks.png",        "battle-pass-task-claimed.png"};

TEST(ClientBattlePassRun, OfflineThePosterTheTrackThePremiumPurchaseTheClaimsAndTheTasksTab) {
    korv::test::TempDir dir;
    const std::string data = dir.File("data");
    app_test::WriteReturningPlayer(data, true, false);
    const app_test::ClientRun run =
        app_test::RunScriptInFolder(dir.Path(), data, kBattlePassRunScript, "20000", {"--offline", "--pace", "off"});
    ASSERT_EQ(run.exitCode, 0) << run.Text();
    for (const char* picture : kBattlePassRunPictures) EXPECT_TRUE(std::filesystem::exists(dir.File(picture))) << picture;
    // The season was seen: the device keeps its number.
    const std::string preferences = korv::test::ReadTextFile(data + "/prefs/preferences.json");
    EXPECT_NE(preferences.find(app_test::SeenBattlePassSeasonPreference()), std::string::npos) << preferences;
}

// Online, the script up to the track: the poster and the track of
// the season the server answers.
TEST(ClientBattlePassRun, OnlineThePosterOpensTheServersSeason) {
    korv::test::TempDir dir;
    app_test::GameServer server(dir);
    ASSERT_GT(server.port, 0);
    const std::string whole = korv::test::ReadTextFile(kBattlePassRunScript);
    const std::string track = "screenshot battle-pass-track.png\n";
    const size_t end = whole.find(track);
    ASSERT_NE(end, std::string::npos);
    const std::string script = dir.File("online.input");
    korv::test::WriteTextFile(script, whole.substr(0, end + track.size()));
    const std::string data = dir.File("data");
    // A returning player who has seen today's news, the hero path's and today's tournament
    // announcements, which would otherwise come first in the lobby's queue of dialogs, but not
    // this period's season.
    std::filesystem::create_directories(data + "/prefs");
    korv::test::WriteTextFile(data + "/prefs/preferences.json",
                              R"({"build_version": "1.4.44", "user_accepted_eula": 1, "tutorial_finished_": 1, )"
                              R"("LastShownPersonalTournament": 1, "info_event_dialog_day_1": )" +
                                  std::to_string(app_test::TodaysServerDay()) + ", " +
                                  app_test::TournamentAnnouncementSeenToday() + "}");
    // In real time (the session's answers are awaited in seconds), 50 seconds of frames.
    const app_test::ClientRun run = app_test::RunScriptInFolder(dir.Path(), data, script, "3000", server.ClientArgs());
    ASSERT_EQ(run.exitCode, 0) << run.Text();
    for (const char* picture : {"battle-pass-poster.png", "battle-pass-track.png"})
        EXPECT_TRUE(std::filesystem::exists(dir.File(picture))) << picture;
    const std::vector<std::string> printed = server.Requests();
    EXPECT_NE(std::find_if(printed.begin(), printed.end(),
                           [](const std::string& line) { return line.find(" code 100 ") != std::string::npos; }),
              printed.end())
        << ::testing::PrintToString(printed);
}

}  // namespace
