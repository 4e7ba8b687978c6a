// korvane-battle: plays a local battle of a mission and prints its trace.

#include <iostream>
#include <string>
#include <vector>

#include "core/CommandLine.h"
#include "tools/battle/BattleRunner.h"

namespace {

constexpr const char* kUsage =
    "usage: korvane-battle --mission ID [--seed N] [--ai both|enemy] [--commands FILE] [--account FILE] [--data DIR] "
    "[--state DIR] [--save-at ROUND] [--resume] [--check-client] [--max-commands N]\n";

}  // namespace

int main(int argc, char** argv) {
    if (korv::AsksForHelp(argc, argv)) {
        std::cout << kUsage;
        return 0;
    }
    std::vector<std::string> args(argv + 1, argv + argc);
    std::string error;
    std::optional<korv::battle::RunnerOptions> options = korv::battle::ParseArguments(args, error);
    if (!options) {
        std::cerr << "error: " << error << "\n" << kUsage;
        return korv::battle::EXIT_BAD_INPUT;
    }
    return korv::battle::RunBattle(*options, std::cout, std::cerr);
}
