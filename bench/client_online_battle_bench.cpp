// Battles per second of the client `korvane`, headless with its frames unpaced
// (`--pace off`), mission 1 played by `--autoplay` from seed 1: against the
// loopback server in this process, which hosts the battle (from the StartGame to
// the end; the sign-in before it is not timed), and the same battle offline
// (`--offline --mission 1`). Goal: online at least 0.8x the battles per second offline.

#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <ostream>
#include <string>

#include "app/Autoplay.h"
#include "app/ClientHost.h"
#include "app/ClientOptions.h"
#include "bench/ClientProcessState.h"
#include "tests/support/HostedClientRun.h"

namespace {

namespace fs = std::filesystem;

// Both benchmarks give up after this many frames, so a battle that never finishes ends as a
// skipped benchmark instead of a hang.
constexpr int kClientBattleFrames = 200000;

// A single static stream serves both benchmarks, so the reference handed to a host stays valid for
// as long as that host lives.
std::ostream& QuietClient() {
    static std::ofstream none("/dev/null");
    return none;
}

// The process id in the name keeps two runs started side by side out of each other's folder. What
// an earlier process with the same id left behind is removed, and the folder itself is not created
// here.
fs::path ClientBattleFolder(const char* name) {
    fs::path folder = fs::temp_directory_path() / ("korvane-" + std::string(name) + "-" + std::to_string(getpid()));
    fs::remove_all(folder);
    return folder;
}

void BM_ClientBattleOnline(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        const fs::path folder = ClientBattleFolder("online-battle");
        ResetClientProcessState();
        {
            // The inner block destroys the run, untimed, before its folder is removed below.
            korv::test::HostedClientRun run(folder.string(), QuietClient());
            std::string error;
            if (!run.OpenClient({"--seed", "1"}, true, error)) return state.SkipWithError(error.c_str());
            // Frames are paced only up to the lobby, so the limit of 5000 frames stands for a
            // stretch of real time; unpaced frames could use it up while the sign-in is still
            // waiting for an answer.
            run.paced = true;
            if (!run.FramesUntil([&] { return run.InLobby(); }, 5000)) return state.SkipWithError("no lobby");
            run.paced = false;
            state.ResumeTiming();
            run.StartMission(1, -1, {});
            // Autoplay is asked whether it failed only once it is done, because the first half of
            // the condition already covers running out of frames.
            if (!run.FramesUntil([&] { return run.client().AutoplayDone(); }, kClientBattleFrames) ||
                run.client().autoplay()->Failed())
                return state.SkipWithError("the online battle did not end");
            state.PauseTiming();
            state.counters["frames"] = run.client().framesRun();
        }
        fs::remove_all(folder);
        // The timer has to be running when the loop comes round, since the library stops it itself
        // after the last iteration.
        state.ResumeTiming();
    }
}
// Wall-clock time is reported because the client's own CPU time would leave out the time it spends
// waiting for the server.
BENCHMARK(BM_ClientBattleOnline)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

void BM_ClientBattleOffline(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        const fs::path folder = ClientBattleFolder("offline-battle");
        ResetClientProcessState();
        // Set before the options are parsed and the host is made, replacing any value already
        // there, and unset again once the host is gone.
        setenv("KORVANE_DATA", folder.c_str(), 1);
        std::string error;
        // Mission and seed match the online run, so that the two times can be compared.
        const std::optional<korv::app::ClientOptions> options = korv::app::ParseClientOptions(
            {"--headless", "--offline", "--mission", "1", "--autoplay", "--seed", "1", "--pace", "off", "--bundles",
             std::string("file://") + KORVANE_BINARY_DIR + "/bundles", "--frames", std::to_string(kClientBattleFrames)},
            error);
        if (!options) return state.SkipWithError(error.c_str());
        {
            korv::app::ClientHost host(*options, KORVANE_BINARY_DIR, QuietClient());
            state.ResumeTiming();
            host.Start();
            while (!host.AutoplayDone() && host.framesRun() < kClientBattleFrames) host.Frame();
            state.PauseTiming();
            if (!host.AutoplayDone() || host.autoplay()->Failed()) return state.SkipWithError("the battle did not end");
            state.counters["frames"] = host.framesRun();
        }
        ResetClientProcessState();
        unsetenv("KORVANE_DATA");
        fs::remove_all(folder);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_ClientBattleOffline)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

}  // namespace
