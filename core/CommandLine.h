#pragma once
// What every command-line tool of the project shares: "--help" (or "-h")
// anywhere among the arguments asks for the usage, on standard output, exit 0.

#include <algorithm>
#include <string_view>

namespace korv {

inline bool AsksForHelp(int argc, char** argv) {
    return std::any_of(argv + 1, argv + argc, [](const char* a) { return a == std::string_view("--help") || a == std::string_view("-h"); });
}

}  // namespace korv
