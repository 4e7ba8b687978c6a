// korvane-hudplay: a mission's local battle played to its end by the AI brain
// for the player's units, through the HUD with real pointer input
// (HudPlayer.h), while the client's own --record-input writes that input as a
// script for `korvane --input`. Takes the client's options; --mission and
// --record-input are required, --input and --autoplay refused. The run stops
// a while after the battle has ended. --brain-seed N seeds the brain's own
// generator and varies the play (another seed, another play); with
// --variation-odds N a turn ends instead of a command once in N (HudPlayer.h);
// --normal-speed leaves the speed button alone. Exit 0 when the battle ended in a
// victory and the client's run is clean, 1 on a defeat or a fault (the
// player's or the client's), 2 on a bad argument.

#include <algorithm>
#include <csignal>
#include <iostream>
#include <string>
#include <vector>

#include "app/ClientHost.h"
#include "app/ClientOptions.h"
#include "core/CommandLine.h"
#include "core/StopRequest.h"
#include "engine/World.h"
#include "tools/hudplay/HudPlayer.h"

namespace {

void OnSignal(int signal) {
    if (korv::StopRequest::Requested()) {
        std::signal(signal, SIG_DFL);
        std::raise(signal);
        return;
    }
    korv::app::ClientHost::RequestStop();
}

// The brain's own generator and the play's variation (--brain-seed N; 0: no variation).
constexpr uint64_t kBrainSeed = 0;

// Takes `--NAME N` out of the arguments; false with `error` set for a bad value.
bool TakeNumber(std::vector<std::string>& args, const std::string& name, uint64_t& seed, std::string& error) {
    for (size_t k = 0; k < args.size(); ++k) {
        if (args[k] != name) continue;
        const std::string value = k + 1 < args.size() ? args[k + 1] : "";
        const bool digits = !value.empty() && value.size() <= 18 &&
                            value.find_first_not_of("0123456789") == std::string::npos;
        if (!digits) {
            error = name + ": \"" + value + "\" is not a number";
            return false;
        }
        seed = std::stoull(value);
        args.erase(args.begin() + static_cast<std::ptrdiff_t>(k), args.begin() + static_cast<std::ptrdiff_t>(k) + 2);
        return true;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    using namespace korv::app;
    const char* usage =
        "usage: korvane-hudplay --mission ID --record-input FILE [--brain-seed N] [--variation-odds N] [--normal-speed] [korvane's other options]\n";
    if (korv::AsksForHelp(argc, argv)) {
        std::cout << usage << ClientOptionsUsage();
        return EXIT_OK;
    }
    std::string error;
    std::vector<std::string> args(argv + 1, argv + argc);
    uint64_t brainSeed = kBrainSeed;
    uint64_t odds = 0;
    if (!TakeNumber(args, "--brain-seed", brainSeed, error) || !TakeNumber(args, "--variation-odds", odds, error) ||
        odds > 1000) {
        if (error.empty()) error = "--variation-odds: at most 1000";
        std::cerr << "korvane-hudplay: " << error << "\n" << usage;
        return EXIT_BAD_INPUT;
    }
    const auto normalSpeed = std::find(args.begin(), args.end(), "--normal-speed");
    const bool tapSpeedButton = normalSpeed == args.end();
    if (!tapSpeedButton) args.erase(normalSpeed);
    std::optional<ClientOptions> options = ParseClientOptions(args, error);
    if (options && (!options->missionId || !options->recordInput)) error = "--mission and --record-input are required";
    if (options && (options->input || options->autoplay)) error = "--input and --autoplay do not go with the HUD player";
    if (!options || !error.empty()) {
        std::cerr << "korvane-hudplay: " << error << "\n" << usage;
        return EXIT_BAD_INPUT;
    }
    std::signal(SIGINT, OnSignal);
    std::signal(SIGTERM, OnSignal);
    try {
        ClientHost host(*options, ExecutableFolder(argv[0]), std::cout);
        korv::hudplay::HudPlayer player([](const std::string& line) { std::cout << line << "\n"; }, brainSeed);
        player.variationOdds = static_cast<int32_t>(odds);
        player.tapSpeedButton = tapSpeedButton;
        int frame = 0;
        // After the frame's layout, so that the rects it taps are where the frame drew them.
        host.world().AddPhaseWork(korv::engine::FramePhase::EndOfFrame, [&] {
            player.AfterFrame(++frame);
            if (player.Done(frame)) ClientHost::RequestStop();
        });
        const int status = host.Run();
        if (player.Failed()) return EXIT_FAULT;
        if (!player.EndedAt()) {
            std::cout << "error: hudplay: the battle did not end in " << frame << " frames\n";
            return EXIT_FAULT;
        }
        std::cout << "hudplay: the battle ended at frame " << *player.EndedAt() << (player.Won() ? " in a victory" : " in a defeat") << "\n";
        return player.Won() ? status : EXIT_FAULT;
    } catch (const SetupError& e) {
        std::cerr << "korvane-hudplay: " << e.what() << "\n";
        return EXIT_BAD_INPUT;
    } catch (const std::exception& e) {
        std::cerr << "korvane-hudplay: " << e.what() << "\n";
        return EXIT_FAULT;
    }
}
