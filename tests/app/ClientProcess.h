#pragma once
// The client `korvane` run as a process for a test, with its own persistent
// folder and device identifier: its exit status and every line it wrote
// (standard output and error together).

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "support/TempDir.h"
#include "support/ToolProcess.h"

namespace app_test {

inline constexpr const char* kDeviceId = "0123456789abcdef0123456789abcdef";

struct ClientRun {
    int exitCode = -1;  // -1: killed at the deadline
    std::vector<std::string> lines;

    bool HasLine(const std::string& text) const {
        return std::any_of(lines.begin(), lines.end(), [&](const std::string& l) { return l.find(text) != std::string::npos; });
    }
    // The scenes in load order, from the "scene loaded: NAME" lines.
    std::vector<std::string> ScenesLoaded() const {
        std::vector<std::string> scenes;
        const std::string prefix = "scene loaded: ";
        for (const std::string& l : lines)
            if (l.rfind(prefix, 0) == 0) scenes.push_back(l.substr(prefix.size()));
        return scenes;
    }
    std::string Text() const {
        std::string all;
        for (const std::string& l : lines) all += l + "\n";
        return all;
    }
};

// Runs the client to its end (killed after the deadline) with the persistent folder
// (and the test's device identifier unless the environment names one).
inline ClientRun RunClient(const std::vector<std::string>& args, const std::string& persistentFolder,
                           std::vector<std::string> environment = {},
                           std::chrono::seconds deadline = std::chrono::seconds(180)) {
    const bool ownId = std::any_of(environment.begin(), environment.end(),
                                   [](const std::string& e) { return e.rfind("KORVANE_DEVICE_ID=", 0) == 0; });
    if (!ownId) environment.push_back(std::string("KORVANE_DEVICE_ID=") + kDeviceId);
    environment.push_back("KORVANE_DATA=" + persistentFolder);
    korv::test::ToolProcess client(KORVANE_CLIENT_TOOL, args, environment, true);
    ClientRun run;
    std::optional<int> status = client.Wait(deadline);
    if (!status) client.Stop();
    else if (WIFEXITED(*status)) run.exitCode = WEXITSTATUS(*status);
    while (std::optional<std::string> line = client.ReadLine(std::chrono::milliseconds(100))) run.lines.push_back(*line);
    return run;
}

// Runs the headless client on the script from the folder, so that its pictures land
// there; `extra` is appended to its arguments.
inline ClientRun RunScriptInFolder(const std::filesystem::path& folder, const std::string& persistentFolder,
                                   const std::string& script, const std::string& frames,
                                   const std::vector<std::string>& extra) {
    std::vector<std::string> args = {"--headless", "--input", script, "--frames", frames};
    args.insert(args.end(), extra.begin(), extra.end());
    const auto previous = std::filesystem::current_path();
    std::filesystem::current_path(folder);
    ClientRun run = RunClient(args, persistentFolder, {}, std::chrono::seconds(240));
    std::filesystem::current_path(previous);
    return run;
}

// A loopback port that nothing listens on.
inline int ClosedPort() {
    const int fd = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address));
    socklen_t length = sizeof(address);
    getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);
    close(fd);
    return ntohs(address.sin_port);
}

// Today's server day (the server's clock counts milliseconds from the year 1).
inline int64_t TodaysServerDay() {
    constexpr int64_t kYearOneToUnixMillis = 62135596800000LL;
    constexpr int64_t kDayMillis = 86400000LL;
    const int64_t unixMillis =
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch()).count();
    return (unixMillis + kYearOneToUnixMillis) / kDayMillis;
}

// The number of the battle-pass season the game service runs today: 28-day seasons of the server day.
inline int64_t TodaysBattlePassSeason() { return TodaysServerDay() / 28 + 1; }

// The preference marking today's battle-pass season seen on this device, so that its
// start poster does not open over the main screen (a JSON member, without braces).
inline std::string SeenBattlePassSeasonPreference() {
    return R"("last_seen_battle_pass_season": )" + std::to_string(TodaysBattlePassSeason());
}

// A persistent folder whose device has seen today's battle-pass season and nothing else.
inline void WriteSawTodaysSeason(const std::string& folder) {
    std::filesystem::create_directories(std::filesystem::path(folder) / "prefs");
    korv::test::WriteTextFile(folder + "/prefs/preferences.json", "{" + SeenBattlePassSeasonPreference() + "}");
}

// The preference of today's tournament announcement seen (the lobby shows one a day, over the screen a
// script taps): the device's day in days since 0001-01-01 UTC (719162 of them before 1970).
inline std::string TournamentAnnouncementSeenToday() {
    const auto unixDays =
        std::chrono::duration_cast<std::chrono::hours>(std::chrono::system_clock::now().time_since_epoch()).count() / 24;
    return "\"LastShownTournamentDay\": " + std::to_string(unixDays + 719162);
}

// A persistent folder of a returning player of this build: the agreement
// accepted, the tutorial passed, today's tournament announcement and the news
// of the game service's first hero path run (id 1) seen, and today's
// battle-pass season seen (unless told otherwise).
inline void WriteReturningPlayer(const std::string& folder, bool tutorialPassed = true, bool sawTheSeason = true) {
    std::filesystem::create_directories(std::filesystem::path(folder) / "prefs");
    korv::test::WriteTextFile(folder + "/prefs/preferences.json",
                              std::string(R"({"build_version": "1.4.44", "user_accepted_eula": 1, "tutorial_finished_": )") +
                                  (tutorialPassed ? "1" : "0") + R"(, "LastShownPersonalTournament": 1, )" +
                                  TournamentAnnouncementSeenToday() +
                                  (sawTheSeason ? ", " + SeenBattlePassSeasonPreference() : "") + "}");
}

// The analytics event log of a persistent folder (empty without one).
inline std::string EventLog(const std::string& folder) {
    const std::string path = folder + "/analytics-events.jsonl";
    return std::filesystem::exists(path) ? korv::test::ReadTextFile(path) : std::string();
}

// The log holds an event of that name.
inline bool HasEvent(const std::string& log, const std::string& name) {
    return log.find("\"name\":\"" + name + "\"") != std::string::npos;
}

// The loopback server serving the game and the sample bundles, its authority in the folder.
struct GameServer {
    // With withCrosspromo, it also serves the sample cross-promotion banners (at `crosspromo`);
    // `extra` is appended to its arguments.
    explicit GameServer(const korv::test::TempDir& dir, bool withCrosspromo = false, std::vector<std::string> extra = {})
        : ca(dir.File("ca.pem")), process(KORVANE_TESTSERVER_TOOL, Args(ca, withCrosspromo, std::move(extra))) {
        std::optional<std::string> portLine = process.ReadLine(std::chrono::seconds(10));
        std::optional<std::string> bundlesLine = process.ReadLine(std::chrono::seconds(10));
        if (portLine) port = std::stoi(*portLine);
        if (bundlesLine && bundlesLine->rfind("bundles ", 0) == 0) bundles = bundlesLine->substr(8);
        if (!withCrosspromo) return;
        std::optional<std::string> crosspromoLine = process.ReadLine(std::chrono::seconds(10));
        if (crosspromoLine && crosspromoLine->rfind("crosspromo ", 0) == 0) crosspromo = crosspromoLine->substr(11);
    }
    static std::vector<std::string> Args(const std::string& ca, bool withCrosspromo, std::vector<std::string> extra) {
        std::vector<std::string> args = {"--bundles", std::string(KORVANE_BINARY_DIR) + "/bundles", "--ca", ca,
                                         "--data", std::string(KORVANE_BINARY_DIR) + "/Export"};
        if (withCrosspromo) {
            args.push_back("--crosspromo");
            args.push_back(std::string(KORVANE_SOURCE_DIR) + "/content/sample/crosspromo");
        }
        args.insert(args.end(), extra.begin(), extra.end());
        return args;
    }
    std::vector<std::string> ClientArgs() const {
        return {"--server", "127.0.0.1:" + std::to_string(port), "--ca", ca, "--bundles", bundles};
    }
    // The request lines printed so far.
    std::vector<std::string> Requests() {
        std::vector<std::string> lines;
        while (std::optional<std::string> line = process.ReadLine(std::chrono::milliseconds(500))) lines.push_back(*line);
        return lines;
    }
    std::string ca;
    korv::test::ToolProcess process;
    int port = 0;
    std::string bundles;
    std::string crosspromo;
};

}  // namespace app_test
