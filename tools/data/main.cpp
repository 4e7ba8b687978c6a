// korvane-data: the project's data tool.
//   korvane-data build SRC_DIR OUT_DIR   compile JSON sources into data files
//   korvane-data dump FILE [--kind KIND] print a data file as JSON
//   korvane-data check DIR               load a data folder as the client does
//   korvane-data check --kind KIND FILE [OPTIONS]  read one file (an account record, a level, a
//                                        mission script) as the client does; each kind names its options
//   korvane-data scene LEVEL.level.json LAYOUT.layout.json OUT  write the level's scene (OUT a file,
//                                        or a folder that gets "<scene>.scene.json")
//   korvane-data sound SOUNDS.json OUT_DIR  write the plan's generated WAV clips and their SoundConfig.xml
// Exit status: 0 on success, 1 on an error in the data, 2 on a wrong command line.

#include <iostream>
#include <string>
#include <vector>

#include "core/CommandLine.h"
#include "core/Stream.h"
#include "tools/data/DataBuild.h"
#include "tools/data/DataCheck.h"
#include "tools/data/DataDump.h"
#include "tools/data/DataFileKind.h"
#include "tools/data/SoundPlan.h"
#include "tools/data/ToolOptions.h"
#include "tools/data/scene/LevelScene.h"

namespace {

int Usage(std::ostream& out = std::cerr, int status = 2) {
    out << "usage: korvane-data build SRC_DIR OUT_DIR\n"
           "       korvane-data dump FILE [--kind KIND]\n"
           "       korvane-data check DIR\n"
           "       korvane-data scene LEVEL.level.json LAYOUT.layout.json OUT\n"
           "       korvane-data sound SOUNDS.json OUT_DIR\n";
    for (const korv::dataexport::DataFileKind& kind : korv::dataexport::DataFileKinds())
        if (kind.check) out << "       korvane-data " << korv::dataexport::CheckUsage(kind) << "\n";
    return status;
}

int Usage(const std::string& problem) {
    std::cerr << "error: " << problem << "\n";
    return Usage();
}

int Build(const std::vector<std::string>& args) {
    if (args.size() != 2) return Usage();
    std::vector<std::string> errors = korv::dataexport::BuildDataFolder(args[0], args[1]);
    for (const std::string& error : errors) std::cerr << "error: " << error << "\n";
    return errors.empty() ? 0 : 1;
}

int Dump(const std::vector<std::string>& args) {
    const auto options = korv::dataexport::ToolOptions::Parse(args);
    if (options.Arguments().size() != 1 || options.Options().Count() > (options.Find("--kind") ? 1u : 0u))
        return Usage();
    std::cout << korv::dataexport::DumpDataFileText(options.Arguments()[0], options.ValueOr("--kind", "")) << "\n";
    return 0;
}

int Check(const std::vector<std::string>& args) {
    const auto options = korv::dataexport::ToolOptions::Parse(args);
    if (options.Arguments().size() != 1) return Usage();
    const std::string& path = options.Arguments()[0];
    const std::string* kindName = options.Find("--kind");
    if (!kindName) {
        if (options.Options().Count() > 0) return Usage();
        return korv::dataexport::CheckDataFolder(path, std::cout) ? 0 : 1;
    }
    return korv::dataexport::CheckDataFile(path, *kindName, options, std::cout) ? 0 : 1;
}

int Scene(const std::vector<std::string>& args) {
    if (args.size() != 3) return Usage();
    korv::dataexport::WriteLevelScene(args[0], args[1], args[2]);
    return 0;
}

int Sound(const std::vector<std::string>& args) {
    if (args.size() != 2) return Usage();
    const korv::Bytes bytes = korv::ReadAllBytes(args[0]);
    const korv::dataexport::SoundPlan plan =
        korv::dataexport::SoundPlan::Parse(std::string(bytes.begin(), bytes.end()), args[0]);
    korv::dataexport::WriteSounds(plan, args[1]);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (korv::AsksForHelp(argc, argv)) return Usage(std::cout, 0);
    if (argc < 2) return Usage();
    const std::string command = argv[1];
    const std::vector<std::string> args(argv + 2, argv + argc);
    try {
        if (command == "build") return Build(args);
        if (command == "dump") return Dump(args);
        if (command == "check") return Check(args);
        if (command == "scene") return Scene(args);
        if (command == "sound") return Sound(args);
    } catch (const korv::dataexport::CommandLineError& e) {
        return Usage(e.what());
    } catch (const std::exception& e) {
        std::cerr << "error: " << e.what() << "\n";
        return 1;
    }
    return Usage();
}
