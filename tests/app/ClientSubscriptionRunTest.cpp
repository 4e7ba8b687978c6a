// The client run headless on a returning player's data folder whose game service
// offers the subscription offers (tests/fixtures/lobby/subscription.input): offline,
// the service in process (the state of tests/fixtures/lobby/subscription/) lists the
// offers, sells offer 1 for 300 credits and pays its first step; online, the same
// script against korvane-testserver --offers.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/ClientProcess.h"
#include "support/TempDir.h"

namespace {

const std::string kSubsRunScript = std::string(KORVANE_SOURCE_DIR) + "/tests/fixtures/lobby/subscription.input";
const std::string kSubsRunFixture = std::string(KORVANE_SOURCE_DIR) + "/tests/fixtures/lobby/subscription";
const char* const kSubsRunPictures[] = {"subs-button.png", "subs-offer.png",   "subs-confirmation.png", "subs-bought.png",
                                        "subs-steps.png",  "subs-rewards.png", "subs-credits.png"};

// Runs the offers' script from the folder, its last frame in subs.png.
app_test::ClientRun RunSubsScript(const korv::test::TempDir& dir, const std::string& data, const std::string& frames,
                                  std::vector<std::string> extra) {
    extra.insert(extra.begin(), {"--screenshot", dir.File("subs.png")});
    return app_test::RunScriptInFolder(dir.Path(), data, kSubsRunScript, frames, extra);
}

bool SubsRunPrinted(const std::vector<std::string>& printed, const std::string& code) {
    return std::any_of(printed.begin(), printed.end(),
                       [&](const std::string& line) { return line.find(" code " + code + " ") != std::string::npos; });
}

TEST(ClientSubscriptionRun, OfflineTheButtonTheOfferThePurchaseAndTheFirstStep) {
    korv::test::TempDir dir;
    const std::string data = dir.File("data");
    std::filesystem::copy(kSubsRunFixture, data, std::filesystem::copy_options::recursive);
    app_test::WriteReturningPlayer(data);
    const app_test::ClientRun run = RunSubsScript(dir, data, "20000", {"--offline", "--pace", "off"});
    ASSERT_EQ(run.exitCode, 0) << run.Text();
    for (const char* picture : kSubsRunPictures) EXPECT_TRUE(std::filesystem::exists(dir.File(picture))) << picture;
    // The service recorded offer 1 bought and its first step paid.
    const nlohmann::json state = nlohmann::json::parse(korv::test::ReadTextFile(data + "/service_state.json"));
    const nlohmann::json& bought = state.at("subscriptionOffers").at("bought");
    ASSERT_EQ(bought.size(), 1u) << state.dump();
    EXPECT_EQ(bought[0].at("id"), 1);
    EXPECT_EQ(bought[0].at("lastStep"), 1);
}

TEST(ClientSubscriptionRun, OnlineTheSameAgainstTheServersOffers) {
    korv::test::TempDir dir;
    app_test::GameServer server(dir, false, {"--offers"});
    ASSERT_GT(server.port, 0);
    const std::string data = dir.File("data");
    // A returning player who has seen today's news, the hero path's and today's tournament
    // announcements and this period's battle-pass season, which would otherwise come first in
    // the lobby's queue of dialogs.
    std::filesystem::create_directories(data + "/prefs");
    korv::test::WriteTextFile(data + "/prefs/preferences.json",
                              R"({"build_version": "1.4.44", "user_accepted_eula": 1, "tutorial_finished_": 1, )"
                              R"("LastShownPersonalTournament": 1, "info_event_dialog_day_1": )" +
                                  std::to_string(app_test::TodaysServerDay()) + ", " +
                                  app_test::TournamentAnnouncementSeenToday() + ", " +
                                  app_test::SeenBattlePassSeasonPreference() + "}");
    // In real time (the session's answers are awaited in seconds), 100 seconds of frames.
    const app_test::ClientRun run = RunSubsScript(dir, data, "6000", server.ClientArgs());
    ASSERT_EQ(run.exitCode, 0) << run.Text();
    for (const char* picture : kSubsRunPictures) EXPECT_TRUE(std::filesystem::exists(dir.File(picture))) << picture;
    // The offers listed (77), offer 1 bought (79) and its first step claimed (78).
    const std::vector<std::string> printed = server.Requests();
    for (const char* code : {"77", "79", "78"}) EXPECT_TRUE(SubsRunPrinted(printed, code)) << code << ::testing::PrintToString(printed);
}

}  // namespace
