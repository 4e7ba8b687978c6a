// korvane-data: the project's data tool.
//   korvane-data build SRC_DIR OUT_DIR   compile JSON sources into data files
//   korvane-data dump FILE [--kind KIND] print a data file as JSON
//   korvane-data check DIR               load a data folder as the client does
//   korvane-data check --kind KIND FILE  read one file (an account record, a level) as the client does
// Exit status: 0 on success, 1 on an error in the data, 2 on a wrong command line.

#include <iostream>
#include <string>
#include <vector>

#include "tools/data/DataBuild.h"
#include "tools/data/DataCheck.h"
#include "tools/data/DataDump.h"

namespace {

constexpr const char* USAGE =
    "usage: korvane-data build SRC_DIR OUT_DIR\n"
    "       korvane-data dump FILE [--kind KIND]\n"
    "       korvane-data check DIR\n"
    "       korvane-data check --kind account|level FILE\n";

int Usage() {
    std::cerr << USAGE;
    return 2;
}

int Build(const std::vector<std::string>& args) {
    if (args.size() != 2) return Usage();
    std::vector<std::string> errors = korv::dataexport::BuildDataFolder(args[0], args[1]);
    for (const std::string& error : errors) std::cerr << "error: " << error << "\n";
    return errors.empty() ? 0 : 1;
}

// A path and an optional "--kind KIND", in either order; false for anything else.
bool PathAndKind(const std::vector<std::string>& args, std::string& path, std::string& kind) {
    for (size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "--kind" && i + 1 < args.size() && kind.empty()) kind = args[++i];
        else if (path.empty() && args[i].rfind("--", 0) != 0) path = args[i];
        else return false;
    }
    return !path.empty();
}

int Dump(const std::vector<std::string>& args) {
    std::string file, kind;
    if (!PathAndKind(args, file, kind)) return Usage();
    std::cout << korv::dataexport::DumpDataFile(file, kind).dump(2) << "\n";
    return 0;
}

int Check(const std::vector<std::string>& args) {
    std::string path, kind;
    if (!PathAndKind(args, path, kind)) return Usage();
    const bool ok = kind.empty() ? korv::dataexport::CheckDataFolder(path, std::cout)
                                 : korv::dataexport::CheckDataFile(path, kind, std::cout);
    return ok ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) return Usage();
    const std::string command = argv[1];
    const std::vector<std::string> args(argv + 2, argv + argc);
    try {
        if (command == "build") return Build(args);
        if (command == "dump") return Dump(args);
        if (command == "check") return Check(args);
    } catch (const std::exception& e) {
        std::cerr << "error: " << e.what() << "\n";
        return 1;
    }
    return Usage();
}
