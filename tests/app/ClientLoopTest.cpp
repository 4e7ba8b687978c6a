// The offline loop of a returning player, as a process: the main screen, the
// campaign map, the set-up screen, a battle the autoplay plays for the player
// to its end screen, and the lobby again, from the script of the loop
// (tests/fixtures/lobby/loop.input), headless and in a window on SDL's
// offscreen driver, with the bundles built beside the client. The account comes
// back with exactly the mission's reward added to its cash, its credits raised,
// and both runs draw the same pictures. Online, the loop up
// to the set-up screen's play (tests/fixtures/lobby/start.input) reaches the
// loopback server as a StartGame with the screen's choice.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <future>
#include <optional>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "account/AccountData.h"
#include "app/ClientProcess.h"
#include "core/Stream.h"
#include "engine/render/Texture.h"
#include "tools/testserver/RequestPrinter.h"
#include "support/HostedClientRun.h"
#include "support/Sanitized.h"
#include "support/TempDir.h"

namespace korvane_client_loop_test {

namespace fs = std::filesystem;
namespace engine = korv::engine;
using app_test::ClientRun;
using KorvaneServer::GameData::AccountData;

const std::string kLoopScript = std::string(KORVANE_SOURCE_DIR) + "/tests/fixtures/lobby/loop.input";
const std::string kStartScript = std::string(KORVANE_SOURCE_DIR) + "/tests/fixtures/lobby/start.input";

// The pictures the loop's script takes, in its order.
std::vector<std::string> ScriptPictures(const std::string& script) {
    std::vector<std::string> files;
    std::istringstream lines(korv::test::ReadTextFile(script));
    std::string line;
    const std::regex shot(R"(^\s*\d+\s+screenshot\s+(\S.*)$)");
    std::smatch m;
    while (std::getline(lines, line))
        if (std::regex_match(line, m, shot)) files.push_back(m[1]);
    return files;
}

// The script with each picture written into the folder, its name prefixed.
std::string ScriptWritingInto(const std::string& folder, const std::string& prefix,
                              const std::string& script = kLoopScript) {
    std::istringstream lines(korv::test::ReadTextFile(script));
    std::string out, line;
    const std::regex shot(R"(^(\s*\d+\s+screenshot\s+)(\S.*)$)");
    std::smatch m;
    while (std::getline(lines, line))
        out += (std::regex_match(line, m, shot) ? m[1].str() + folder + "/" + prefix + m[2].str() : line) + "\n";
    const std::string path = folder + "/" + prefix + "loop.input";
    korv::test::WriteTextFile(path, out);
    return path;
}

ClientRun RunLoop(const korv::test::TempDir& dir, bool headless) {
    const std::string mode = headless ? "headless-" : "window-";
    const std::string data = dir.File(mode + "data");
    app_test::WriteReturningPlayer(data);
    // No --bundles: offline, the client reads the bundles built beside it.
    std::vector<std::string> args = {"--autoplay", "--seed", "1", "--input", ScriptWritingInto(dir.Path().string(), mode),
                                     "--frames", "200000", "--offline", "--first-scene", "BundlesLoaderScene",
                                     "--check-client", "--pace", "off"};
    if (headless) args.insert(args.begin(), "--headless");
    return app_test::RunClient(args, data, {"SDL_VIDEODRIVER=offscreen"}, std::chrono::seconds(600));
}

// The cash the autoplay's end line names ("reward cash(delta_cash0: 5; delta_cash1: 0; ...)"), slots 0 to 4.
std::optional<std::vector<int32_t>> RewardCash(const ClientRun& run) {
    const std::regex end(R"(the battle has ended: won, reward cash\(delta_cash0: (-?\d+); delta_cash1: (-?\d+); )"
                         R"(delta_cash2: (-?\d+); delta_cash3: (-?\d+); delta_cash4: (-?\d+);?\))");
    std::smatch m;
    for (const std::string& line : run.lines)
        if (std::regex_search(line, m, end)) {
            std::vector<int32_t> cash;
            for (size_t k = 1; k <= 5; ++k) cash.push_back(std::stoi(m[k]));
            return cash;
        }
    return std::nullopt;
}

std::vector<int32_t> CashOf(const std::string& accountFile) {
    korv::FileInputStream in(accountFile);
    const AccountData account(in);
    return account.cash;
}

// The scenes loaded, without the loading screens between them.
std::vector<std::string> PlayedScenes(const ClientRun& run) {
    std::vector<std::string> scenes;
    for (const std::string& scene : run.ScenesLoaded())
        if (scene == "Lobby" || scene.rfind("SampleChapter", 0) == 0) scenes.push_back(scene);
    return scenes;
}

// What a run of the loop must show: the scenes in turn, the player's side played by taps,
// the script gone on past the battle's end, and the account saved with the shipped
// account's cash plus the reward, nothing spent: the replay of mission 1 raises the credits.
void ExpectTheLoop(const ClientRun& run, const std::string& accountFile) {
    ASSERT_EQ(run.exitCode, 0) << run.Text();
    EXPECT_EQ(PlayedScenes(run), (std::vector<std::string>{"Lobby", "SampleChapter1_Mission1", "Lobby"})) << run.Text();
    EXPECT_FALSE(run.HasLine("client differs")) << run.Text();
    EXPECT_TRUE(run.HasLine(") selected")) << run.Text();
    const std::optional<std::vector<int32_t>> reward = RewardCash(run);
    ASSERT_TRUE(reward) << run.Text();
    const std::vector<int32_t> before = CashOf(std::string(KORVANE_BINARY_DIR) + "/Export/fake_account_data");
    ASSERT_EQ(before.size(), reward->size());
    std::vector<int32_t> expected = before;
    for (size_t k = 0; k < expected.size(); ++k) expected[k] += (*reward)[k];
    const std::vector<int32_t> after = CashOf(accountFile);
    EXPECT_EQ(after, expected);
    ASSERT_FALSE(after.empty());
    EXPECT_GT(after[0], before[0]) << "the credits, raised by the reward";
}

engine::PixelFrame Picture(const korv::test::TempDir& dir, const std::string& file) {
    return engine::DecodePng(korv::ReadAllBytes(dir.File(file)));
}

// The picture with the main screen's hero path button blanked, for comparing two runs: its countdown
// follows the clock, so runs started apart draw it apart (at 1280 x 720 the button spans x 24 to 204,
// 286 to 402 from the bottom).
engine::PixelFrame LoopComparedPicture(const korv::test::TempDir& dir, const std::string& file) {
    engine::PixelFrame frame = Picture(dir, file);
    if (frame.width != 1280 || frame.height != 720) return frame;
    for (int y = 720 - 402; y < 720 - 286; ++y)
        for (int x = 24; x < 204; ++x) frame.argb[static_cast<size_t>(y) * 1280 + static_cast<size_t>(x)] = 0;
    return frame;
}

TEST(ClientLoopTest, TheOfflineLoopBringsTheMissionsRewardBackToTheLobby) {
    korv::test::TempDir dir;
    const std::vector<std::string> pictures = ScriptPictures(kLoopScript);
    ASSERT_GE(pictures.size(), 6u);
    const ClientRun run = RunLoop(dir, true);
    ExpectTheLoop(run, dir.File("headless-data/account"));
    // Each picture of the loop another than the one before.
    for (size_t k = 0; k < pictures.size(); ++k) {
        SCOPED_TRACE(pictures[k]);
        const engine::PixelFrame picture = Picture(dir, "headless-" + pictures[k]);
        ASSERT_EQ(picture.width, 1280);
        if (k > 0) {
            EXPECT_FALSE(Picture(dir, "headless-" + pictures[k - 1]).argb == picture.argb);
        }
    }
}

TEST(ClientLoopTest, InAWindowTheLoopDrawsTheHeadlessPictures) {
    if (korv::test::SANITIZED) GTEST_SKIP() << "the window draws every frame of the battle: minutes under the sanitizer";
    korv::test::TempDir dir;
    const std::vector<std::string> pictures = ScriptPictures(kLoopScript);
    // Both runs at once: the window's frames take longer than the headless ones.
    auto windowRun = std::async(std::launch::async, [&dir] { return RunLoop(dir, false); });
    const ClientRun headless = RunLoop(dir, true);
    const ClientRun window = windowRun.get();
    ASSERT_EQ(headless.exitCode, 0) << headless.Text();
    ExpectTheLoop(window, dir.File("window-data/account"));
    for (const std::string& file : pictures) {
        SCOPED_TRACE(file);
        EXPECT_TRUE(LoopComparedPicture(dir, "headless-" + file).argb == LoopComparedPicture(dir, "window-" + file).argb);
    }
}

TEST(ClientLoopTest, OnlineTheSetUpScreensPlaySendsTheStartWithTheScreensChoice) {
    korv::test::TempDir dir;
    app_test::GameServer server(dir);
    ASSERT_GT(server.port, 0);
    std::vector<std::string> args = {"--headless", "--frames", "1500", "--input",
                                     ScriptWritingInto(dir.Path().string(), "online-", kStartScript)};
    for (const std::string& a : server.ClientArgs()) args.push_back(a);
    // A new player's folder that has seen today's battle-pass season, whose poster would open first.
    app_test::WriteSawTodaysSeason(dir.File("data"));
    const ClientRun run = app_test::RunClient(args, dir.File("data"));
    ASSERT_EQ(run.exitCode, 0) << run.Text();
    const std::vector<std::string> requests = server.Requests();
    std::string start;
    for (const std::string& line : requests)
        if (line.find("StartGame missionId") != std::string::npos) start = line;
    ASSERT_FALSE(start.empty()) << run.Text();
    // Mission 1 with the screen's armour (the account's, nothing else chosen) and its mates, no PvP, no wave.
    const std::regex fields(R"(StartGame missionId 1 selectedMates \[([^\]]+)\] selectedArmor PowerArmor isPvp false )"
                            R"(isWaitForRealPlayer false currentWave 0$)");
    std::smatch m;
    EXPECT_TRUE(std::regex_search(start, m, fields)) << start;
}

// The persistent folder of a returning player who has seen today's news and battle-pass
// season: the loopback server's news item (key 1) does not open over the main screen, as offline.
void WriteReturningPlayerWhoSawTodaysNews(const std::string& folder) {
    // The server's clock counts milliseconds from the year 1.
    constexpr int64_t kYearOneToUnixMillis = 62135596800000LL;
    constexpr int64_t kDayMillis = 86400000LL;
    const int64_t unixMillis = std::chrono::duration_cast<std::chrono::milliseconds>(
                                   std::chrono::system_clock::now().time_since_epoch())
                                   .count();
    fs::create_directories(fs::path(folder) / "prefs");
    korv::test::WriteTextFile(folder + "/prefs/preferences.json",
                              R"({"build_version": "1.4.44", "user_accepted_eula": 1, "tutorial_finished_": 1, )"
                              R"("LastShownPersonalTournament": 1, "info_event_dialog_day_1": )" +
                                  std::to_string((unixMillis + kYearOneToUnixMillis) / kDayMillis) + ", " +
                                  app_test::TournamentAnnouncementSeenToday() + ", " +
                                  app_test::SeenBattlePassSeasonPreference() + "}");
}

// The loop against the loopback server in this process, which hosts the battle. Paced as
// the other hosted-client runs: out of the battle frames take their real time (the sign-in's
// time-outs count frame time), in it they run unpaced.
TEST(ClientLoopTest, OnlineTheLoopPlaysTheBattleTheServerHostsAndComesBackToTheLobby) {
    korv::test::TempDir dir;
    // The offline loop beside it (another process), for its pictures.
    auto offline = std::async(std::launch::async, [&dir] { return RunLoop(dir, true); });
    std::ostringstream out;
    ClientRun run;
    std::vector<std::string> hostLines;
    bool startedTheMission = false;
    {
        const std::string data = dir.File("online-data");
        korv::test::HostedClientRun hosted(data, out);
        WriteReturningPlayerWhoSawTodaysNews(data);
        std::string error;
        ASSERT_TRUE(hosted.OpenClient({"--seed", "1", "--input", ScriptWritingInto(dir.Path().string(), "online-")},
                                      true, error))
            << error;
        const bool done = hosted.FramesWithin([&] { return hosted.client().AutoplayDone(); }, std::chrono::minutes(5));
        run.exitCode = done && !hosted.client().autoplay()->Failed() ? 0 : 1;
        hostLines = hosted.host().Lines();
        for (const korv::testserver::RecordedRequest& r : hosted.server().Requests())
            if (korv::testserver::StartGameFieldsLine(r).find("StartGame missionId 1 ") != std::string::npos)
                startedTheMission = true;
        hosted.CloseClient();
    }
    std::istringstream lines(out.str());
    for (std::string line; std::getline(lines, line);) run.lines.push_back(line);
    const ClientRun offlineRun = offline.get();
    ASSERT_EQ(run.exitCode, 0) << run.Text();
    ASSERT_EQ(offlineRun.exitCode, 0) << offlineRun.Text();
    EXPECT_EQ(PlayedScenes(run), (std::vector<std::string>{"Lobby", "SampleChapter1_Mission1", "Lobby"})) << run.Text();
    const std::optional<std::vector<int32_t>> reward = RewardCash(run);
    ASSERT_TRUE(reward) << run.Text();  // won
    EXPECT_GT(reward->at(0), 0) << "the replay's reward raises the credits";

    // The server's side: the StartGame, the battle's start, its commands and its end, nothing refused.
    EXPECT_TRUE(startedTheMission);
    ASSERT_GE(hostLines.size(), 3u);
    EXPECT_EQ(hostLines.front(), "battle 1 started mission 1");
    EXPECT_EQ(hostLines.back(), "battle 1 ended winner 0");
    for (size_t k = 1; k + 1 < hostLines.size(); ++k) EXPECT_EQ(hostLines[k].rfind("battle 1 command ", 0), 0u) << hostLines[k];

    // Out of the battle the pictures are the offline loop's; in it (the first own turn, the
    // end screen) they show the battle the server dealt.
    for (const std::string& file : ScriptPictures(kLoopScript)) {
        SCOPED_TRACE(file);
        const engine::PixelFrame picture = LoopComparedPicture(dir, "online-" + file);
        ASSERT_EQ(picture.width, 1280);
        if (file == "loop-first-turn.png" || file == "loop-end.png") continue;
        EXPECT_TRUE(LoopComparedPicture(dir, "headless-" + file).argb == picture.argb);
    }
}

}  // namespace korvane_client_loop_test
