// korvane-bundle: builds content bundles from a plan, lists one, verifies a folder.
//   korvane-bundle build PLAN OUT --platform NAME [--size-table BUNDLE/ASSET]
//   korvane-bundle list FILE
//   korvane-bundle verify DIR --platform NAME

#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "core/CommandLine.h"
#include "tools/bundle/BundleTool.h"

namespace {

// The defaults serve a wrong command line: text to the error stream and status 2. A request for
// help passes standard output and 0 instead. Status 1 is left for work that failed.
int Usage(std::ostream& out = std::cerr, int status = 2) {
    out << "usage: korvane-bundle build PLAN OUT --platform NAME [--size-table BUNDLE/ASSET]\n"
           "       korvane-bundle list FILE\n"
           "       korvane-bundle verify DIR --platform NAME\n";
    return status;
}

}  // namespace

int main(int argc, char** argv) {
    if (korv::AsksForHelp(argc, argv)) return Usage(std::cout, 0);
    std::vector<std::string> args(argv + 1, argv + argc);
    std::vector<std::string> positional;
    std::string platform;
    std::optional<korv::bundletool::SizeTable> sizeTable;
    for (size_t i = 0; i < args.size(); ++i) {
        // An option given as the last argument has no value to take, fails this test and ends in
        // the "--" branch below as a usage error.
        if (args[i] == "--platform" && i + 1 < args.size()) {
            platform = args[++i];
        } else if (args[i] == "--size-table" && i + 1 < args.size()) {
            std::string value = args[++i];
            // Splits at the last slash because a bundle name may hold folders: "cards/hero/sizes"
            // gives bundle "cards/hero" and asset "sizes". A missing, leading or trailing slash
            // would leave one of the two empty and is refused.
            auto slash = value.rfind('/');
            if (slash == std::string::npos || slash == 0 || slash + 1 == value.size()) return Usage();
            sizeTable = korv::bundletool::SizeTable{value.substr(0, slash), value.substr(slash + 1)};
        } else if (args[i].starts_with("--")) {
            return Usage();
        } else {
            positional.push_back(args[i]);
        }
    }
    if (positional.empty()) return Usage();
    const std::string& command = positional[0];
    try {
        // Each command also checks the number of its arguments and the options it takes. A
        // mismatch falls through to the usage text at the end, as an unknown command does.
        if (command == "build" && positional.size() == 3 && !platform.empty()) {
            korv::bundletool::BuildPlan(positional[1], positional[2], platform, sizeTable);
            return 0;
        }
        if (command == "list" && positional.size() == 2 && platform.empty() && !sizeTable) {
            korv::bundletool::ListBundle(positional[1], std::cout);
            return 0;
        }
        if (command == "verify" && positional.size() == 2 && !platform.empty() && !sizeTable)
            return korv::bundletool::VerifyFolder(positional[1], platform, std::cout) ? 0 : 1;
    } catch (const std::exception& e) {
        std::cerr << "korvane-bundle: " << e.what() << "\n";
        return 1;
    }
    return Usage();
}
