// korvane-battle: plays a local battle of a mission and prints its trace.

#include <iostream>
#include <string>
#include <vector>

#include "tools/battle/BattleRunner.h"

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    std::string error;
    std::optional<korv::battle::RunnerOptions> options = korv::battle::ParseArguments(args, error);
    if (!options) {
        std::cerr << "error: " << error << "\n"
                  << "usage: korvane-battle --mission ID [--seed N] [--ai both|enemy] [--commands FILE] "
                     "[--account FILE] [--data DIR] [--state DIR] [--save-at ROUND] [--resume] [--check-client] "
                     "[--max-commands N]\n";
        return korv::battle::EXIT_BAD_INPUT;
    }
    return korv::battle::RunBattle(*options, std::cout, std::cerr);
}
