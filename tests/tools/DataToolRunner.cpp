/*
 * Runs a tool through the shell with both output streams sent to files, waits for it to end, and
 * returns its exit code with the text of those files.
 */
#include "tools/DataToolRunner.h"

#include <cstdlib>
#include <sys/wait.h>

#include "support/TempDir.h"

namespace korv::testing {

std::string Quoted(const std::string& path) {
    std::string quoted = "'";
    // A single quote can't stand inside a quoted string, so the string is closed, an escaped quote
    // added, and a new one opened: a'b becomes 'a'\''b'.
    for (char c : path) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
}

ToolRun RunDataTool(const std::string& arguments, const std::string& scratchDir, const std::string& environment) {
    return RunTool(KORVANE_DATA_TOOL, arguments, scratchDir, environment);
}

ToolRun RunTool(const std::string& tool, const std::string& arguments, const std::string& scratchDir,
                const std::string& environment) {
    // The names are fixed, so each run in the same folder overwrites the output of the last.
    const std::string outFile = scratchDir + "/tool.out";
    const std::string errFile = scratchDir + "/tool.err";
    const std::string command = environment + (environment.empty() ? "" : " ") + Quoted(tool) + " " +
                                arguments + " >" + Quoted(outFile) + " 2>" + Quoted(errFile);
    int status = std::system(command.c_str());
    ToolRun run;
    // A tool ended by a signal has no exit code and gives -1, which no expected code equals.
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    run.out = korv::test::ReadTextFile(outFile);
    run.err = korv::test::ReadTextFile(errFile);
    return run;
}

}  // namespace korv::testing
