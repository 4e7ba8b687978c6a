#pragma once
// Runs a built tool executable (korvane-data, korvane-battle) and collects what it printed.

#include <string>

namespace korv::testing {

struct ToolRun {
    int exitCode = -1;
    std::string out;  // standard output
    std::string err;  // standard error
};

// Runs `korvane-data <arguments>` (arguments already quoted as the shell needs),
// with `environment` ("NAME=value ...") put before the command; the two output
// streams are caught in files of scratchDir.
ToolRun RunDataTool(const std::string& arguments, const std::string& scratchDir, const std::string& environment = "");
// The same for any built executable.
ToolRun RunTool(const std::string& tool, const std::string& arguments, const std::string& scratchDir,
                const std::string& environment = "");

// A path quoted for the shell.
std::string Quoted(const std::string& path);

}  // namespace korv::testing
