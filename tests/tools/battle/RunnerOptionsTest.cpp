// korvane-battle's command line: the usage on --help, each refusal a sentence
// naming its option or file, a stop by SIGTERM that leaves nothing behind, and
// a run that writes nothing outside its state folder.

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <sys/wait.h>
#include <thread>

#include "support/TempDir.h"
#include "support/ToolProcess.h"
#include "tools/DataToolRunner.h"

using korv::testing::Quoted;
using korv::testing::RunTool;
using korv::testing::ToolRun;

namespace {

namespace fs = std::filesystem;

// KORVANE_BINARY_DIR has to be defined when the test is compiled; the tests that load tables pass
// this folder with --data.
std::string Export() { return std::string(KORVANE_BINARY_DIR) + "/Export"; }

// GoogleTest builds a new fixture for each test, so both folders start empty there; runs within
// one test share them.
class RunnerOptionsTest : public ::testing::Test {
protected:
    // The arguments travel as one string, so a path inside them has to go through Quoted first.
    // The environment is a string too, NAME=value pairs separated by spaces.
    ToolRun Run(const std::string& arguments, const std::string& environment = "") {
        return RunTool(KORVANE_BATTLE_TOOL, arguments, scratch_.Path().string(), environment);
    }
    korv::test::TempDir scratch_, files_;
};

TEST_F(RunnerOptionsTest, HelpPrintsTheUsageAndEveryOption) {
    // The third form puts --help behind a valid mission: help still wins, and the usage is printed
    // instead of a battle.
    for (const char* flag : {"--help", "-h", "--mission 1 --help"}) {
        ToolRun run = Run(flag);
        EXPECT_EQ(run.exitCode, 0) << flag;
        // rfind with position 0 can match only at the start, so the usage has to be the very first
        // output.
        EXPECT_EQ(run.out.rfind("usage: korvane-battle --mission ID [--seed N]", 0), 0u) << run.out;
        for (const char* option : {"--ai both|enemy", "--commands FILE", "--state DIR", "--check-client", "-h"})
            EXPECT_NE(run.out.find(option), std::string::npos) << option;
        EXPECT_EQ(run.err, "");
    }
}

TEST_F(RunnerOptionsTest, EveryRefusalNamesItsOptionOrFileAndExitsWithTwo) {
    const std::string commands = files_.File("commands.txt");
    korv::test::WriteTextFile(commands, "end\n");
    const std::string aFile = files_.File("plain.txt");
    korv::test::WriteTextFile(aFile, "x");
    // Only the last three cases name the tables; the ones before them have to be refused on the
    // command line alone.
    const std::string data = "--data " + Quoted(Export()) + " ";
    struct Case {
        std::string arguments;
        std::string error;  // the first line of standard error
    };
    // A missing --ai counts as both: --commands is refused with the same sentence in either case.
    // With --ai enemy the file becomes required, so that option alone is refused too, and the
    // folder case, which satisfies the pairing, fails only on what its path is.
    for (const Case& c : std::vector<Case>{
             {"--seed 3", "error: --mission: the mission to play is required (--mission ID)"},
             {"--mission", "error: --mission: needs a value (ID)"},
             {"--mission x", "error: --mission: \"x\" is not a whole number of at least 0"},
             {"--mission 1 --mission 2", "error: --mission: given twice; give each option once"},
             {"--mission 1 --check-client --check-client", "error: --check-client: given twice; give each option once"},
             {"--mission 1 --fast", "error: \"--fast\": no such option (--help lists them)"},
             {"--mission 1 --ai some", "error: --ai: \"some\" is neither both nor enemy"},
             {"--mission 1 --ai enemy", "error: --ai enemy: team 0 needs its commands (--commands FILE)"},
             {"--mission 1 --commands " + Quoted(commands),
              "error: --commands: the file plays team 0 only with --ai enemy; without it the AI plays every unit"},
             {"--mission 1 --ai both --commands " + Quoted(commands),
              "error: --commands: the file plays team 0 only with --ai enemy; without it the AI plays every unit"},
             {data + "--mission 1 --state " + Quoted(aFile), "error: --state: " + aFile + " is a file, not a folder"},
             {data + "--mission 1 --ai enemy --commands " + Quoted(files_.Path().string()),
              "error: " + files_.Path().string() + ": is a folder, not a command file"},
             {data + "--mission 99", "error: --mission: unknown mission 99"},
         }) {
        ToolRun run = Run(c.arguments);
        EXPECT_EQ(run.exitCode, 2) << c.arguments;
        // Later lines of standard error are left open. Without a line break find gives npos, and
        // substr then compares the whole text.
        EXPECT_EQ(run.err.substr(0, run.err.find('\n')), c.error) << c.arguments;
        EXPECT_EQ(run.out, "") << c.arguments;
    }
}

TEST_F(RunnerOptionsTest, ATableThatDoesNotLoadIsNamedByItsFile) {
    // The table is spoiled in a copy, because the other tests read the same export.
    korv::test::TempDir copy;
    const fs::path data = copy.Path() / "Export";
    fs::copy(Export(), data, fs::copy_options::recursive);
    korv::test::WriteTextFile((data / "MissionsDB").string(), "not a table");
    ToolRun run = Run("--mission 1 --data " + Quoted(data.string()));
    EXPECT_EQ(run.exitCode, 2);
    // One line, naming the table's file, not the folder.
    EXPECT_EQ(run.err.rfind("error: " + (data / "MissionsDB").string() + ": ", 0), 0u) << run.err;
    EXPECT_NE(run.err.find("wrong version"), std::string::npos) << run.err;
    // The first line break is also the last character, so there is exactly one line. Empty output
    // would satisfy this as well (npos equals 0 - 1), but the check of the line's start rules that
    // out.
    EXPECT_EQ(run.err.find('\n'), run.err.size() - 1) << run.err;
    EXPECT_EQ(run.out, "");
}

TEST_F(RunnerOptionsTest, ARunWritesNothingOutsideItsStateFolder) {
    korv::test::TempDir home, state;
    // All three variables lead to one empty folder, so a write through whichever of them shows up
    // as an entry there.
    const std::string environment = "KORVANE_DATA=" + Quoted(home.Path().string()) + " HOME=" +
                                    Quoted(home.Path().string()) + " XDG_DATA_HOME=" + Quoted(home.Path().string());
    ToolRun run = Run("--mission 1 --data " + Quoted(Export()) + " --state " + Quoted(state.Path().string()),
                      environment);
    // A run that failed early could leave the folder empty without having played, so the checks
    // below count only after a good exit.
    ASSERT_EQ(run.exitCode, 0) << run.err;
    // The message is evaluated only on failure, when the folder has an entry for the iterator to
    // point at.
    EXPECT_TRUE(fs::is_empty(home.Path())) << fs::directory_iterator(home.Path())->path();
    // Without --state the temporary folder goes at the end.
    korv::test::TempDir temp;
    run = Run("--mission 1 --data " + Quoted(Export()), environment + " TMPDIR=" + Quoted(temp.Path().string()));
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_TRUE(fs::is_empty(home.Path()));
    EXPECT_TRUE(fs::is_empty(temp.Path()));
}

TEST_F(RunnerOptionsTest, SigtermRemovesTheTemporaryFolderAndEndsTheRunByTheSignal) {
    // Nobody reads the trace: the run stops in its writes, mid-battle, its
    // temporary folder made (a run that may save its battle makes one), until
    // the signal comes.
    korv::test::TempDir temp;
    // Arguments and environment are lists here, not one string, so the paths carry no quotes.
    korv::test::ToolProcess tool(KORVANE_BATTLE_TOOL,
                                 {"--mission", "3", "--data", Export(), "--check-client", "--save-at", "999"},
                                 {"TMPDIR=" + temp.Path().string()}, true);
    // The limit turns a run that never makes its folder into a failed assertion instead of an
    // endless wait.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (fs::is_empty(temp.Path()) && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    ASSERT_FALSE(fs::is_empty(temp.Path())) << "the run made no temporary folder";
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    // A run that had already ended would leave nothing for the signal to interrupt.
    ASSERT_FALSE(tool.Wait(std::chrono::milliseconds(0))) << "the battle ended before the signal";
    ASSERT_EQ(kill(tool.pid(), SIGTERM), 0);
    // Read on, so that the run gets past its write to its next frame.
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    // The loop stops at the first read that yields no line; the time limit covers a run that goes
    // on printing despite the signal.
    while (tool.ReadLine(std::chrono::milliseconds(1000)) && std::chrono::steady_clock::now() < end) {
    }
    const std::optional<int> status = tool.Wait(std::chrono::seconds(5));
    ASSERT_TRUE(status);
    // WTERMSIG has a meaning only once WIFSIGNALED holds, hence the order. The default action of
    // SIGTERM would end the process without any cleanup, so together with the empty folder this
    // requires both: the run tidies up, and it still dies by the signal rather than returning an
    // exit code.
    EXPECT_TRUE(WIFSIGNALED(*status) && WTERMSIG(*status) == SIGTERM) << *status;
    EXPECT_TRUE(fs::is_empty(temp.Path()));
}

}  // namespace
