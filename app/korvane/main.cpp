// korvane: the game's client, headless or in a window. See ClientOptions.h for
// the arguments; exits 0 after its frames, 1 when the awaited scene or dialog
// never came or the run ended on a fault (a failure dialog it did not await, a
// scene that did not load), 2 on a bad argument or missing resources.

#include <csignal>
#include <iostream>
#include <string>
#include <vector>

#include "app/ClientHost.h"
#include "app/ClientOptions.h"
#include "core/CommandLine.h"
#include "core/StopRequest.h"

namespace {

// SIGINT and SIGTERM end the run as a quit does (the quit notice, saved
// preferences, the screenshot), also during a load; a second one, when the
// first has not ended it yet, ends the process at once.
void OnSignal(int signal) {
    if (korv::StopRequest::Requested()) {
        std::signal(signal, SIG_DFL);
        std::raise(signal);
        return;
    }
    korv::app::ClientHost::RequestStop();
}

}  // namespace

int main(int argc, char** argv) {
    using namespace korv::app;
    if (korv::AsksForHelp(argc, argv)) {
        std::cout << "usage: korvane [options]\n" << ClientOptionsUsage();
        return EXIT_OK;
    }
    std::string error;
    std::optional<ClientOptions> options = ParseClientOptions(std::vector<std::string>(argv + 1, argv + argc), error);
    if (!options) {
        std::cerr << "korvane: " << error << "\nusage: korvane [options]\n" << ClientOptionsUsage();
        return EXIT_BAD_INPUT;
    }
    std::signal(SIGINT, OnSignal);
    std::signal(SIGTERM, OnSignal);
    try {
        ClientHost host(*options, ExecutableFolder(argv[0]), std::cout);
        return host.Run();
    } catch (const SetupError& e) {
        std::cerr << "korvane: " << e.what() << "\n";
        return EXIT_BAD_INPUT;
    } catch (const std::exception& e) {
        std::cerr << "korvane: " << e.what() << "\n";
        return 1;
    }
}
