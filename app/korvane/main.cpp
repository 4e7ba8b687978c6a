// korvane: the game's client, headless or in a window. See ClientOptions.h for
// the arguments; exits 0 after its frames, 1 when the awaited scene never
// loaded (or on a fault), 2 on a bad argument or missing resources.

#include <csignal>
#include <iostream>
#include <string>
#include <vector>

#include "app/ClientHost.h"
#include "app/ClientOptions.h"

namespace {

// SIGINT and SIGTERM end the run as a quit does: the quit notice, saved preferences, the screenshot.
void OnSignal(int) { korv::app::ClientHost::RequestStop(); }

}  // namespace

int main(int argc, char** argv) {
    using namespace korv::app;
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
