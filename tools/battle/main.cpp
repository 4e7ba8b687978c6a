// korvane-battle: plays a local battle of a mission and prints its trace.

#include <csignal>
#include <cstdio>
#include <iostream>
#include <string>
#include <vector>

#include "core/CommandLine.h"
#include "core/Log.h"
#include "tools/battle/BattleRunner.h"

namespace {

volatile std::sig_atomic_t g_stopSignal = 0;

// Standard error holds faults only: the log's warnings and errors, not its notes
// (a mission script's parameter changes).
class FaultsToStandardError : public ILogSink {
public:
    void Write(LogLevel level, const std::string& message) override {
        if (level == LogLevel::Info) return;
        std::fprintf(stderr, "%s%s\n", level == LogLevel::Error ? "E " : "W ", message.c_str());
    }
};

extern "C" void OnStopSignal(int signal) {
    g_stopSignal = signal;
    korv::battle::RequestStop();
}

// SIGTERM and SIGINT end the battle at its next frame, so that what the run made
// (its temporary state folder) is removed before the process ends.
void CatchStopSignals() {
    struct sigaction action {};
    action.sa_handler = OnStopSignal;
    sigemptyset(&action.sa_mask);
    sigaction(SIGTERM, &action, nullptr);
    sigaction(SIGINT, &action, nullptr);
}

}  // namespace

int main(int argc, char** argv) {
    if (korv::AsksForHelp(argc, argv)) {
        std::cout << korv::battle::Help();
        return 0;
    }
    std::vector<std::string> args(argv + 1, argv + argc);
    std::string error;
    std::optional<korv::battle::RunnerOptions> options = korv::battle::ParseArguments(args, error);
    if (!options) {
        std::cerr << "error: " << error << "\n" << korv::battle::Usage();
        return korv::battle::EXIT_BAD_INPUT;
    }
    FaultsToStandardError faults;
    Log::SetSink(&faults);
    CatchStopSignals();
    const int code = korv::battle::RunBattle(*options, std::cout, std::cerr);
    Log::SetSink(nullptr);
    if (code == korv::battle::EXIT_STOPPED && g_stopSignal != 0) {
        // Cleaned up: now end as the signal would have ended the process.
        std::cout.flush();
        std::signal(g_stopSignal, SIG_DFL);
        std::raise(g_stopSignal);
    }
    return code;
}
