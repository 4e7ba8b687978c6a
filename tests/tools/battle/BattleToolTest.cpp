// korvane-battle on the sample missions: arguments, command files, the trace
// and the exit codes.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <sstream>

#include "support/InProcessRun.h"
#include "support/TempDir.h"
#include "tools/DataToolRunner.h"

using korv::test::WriteTextFile;
using korv::testing::Quoted;
using korv::testing::RunTool;
using korv::testing::ToolRun;

namespace {

namespace fs = std::filesystem;

// Drives the battle tool on the exported sample data and compares its exit code, standard output
// and standard error with expected text. Run puts the data folder before a test's own arguments;
// RunFile goes through Commands, which writes the command text to a new file, and then Run, with
// mission 1 and only the enemy side played by the AI. The tests expect exit code 0 when the battle
// reaches a result, 2 for bad input or a refused command, and 3 when the run stops without a
// result. Several tests compare whole traces of two runs, so equal input has to give equal output
// byte for byte.
class BattleToolTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A fatal failure in SetUp keeps the test body from running, so absent sample content
        // shows up as this one message instead of as tool errors in each test.
        ASSERT_TRUE(fs::exists(Export() + "/SampleChapter1_Mission1")) << "build the sample content first";
    }

    static std::string Export() { return std::string(KORVANE_BINARY_DIR) + "/Export"; }

    // The test's arguments come last, so an option at their end, such as a bare --commands, really
    // has no value after it.
    ToolRun Run(const std::string& arguments) {
        return RunTool(KORVANE_BATTLE_TOOL, "--data " + Quoted(Export()) + " " + arguments, scratch_.Path().string());
    }
    std::string Commands(const std::string& text) {
        // The counter gives each call its own name, commands-1.txt, then commands-2.txt, so a
        // second command file in a test leaves the first one and its path in error texts intact.
        const std::string path = files_.File("commands-" + std::to_string(++files) + ".txt");
        WriteTextFile(path, text);
        return path;
    }
    ToolRun RunFile(const std::string& text, const std::string& more = "") {
        return Run("--mission 1 --ai enemy --commands " + Quoted(Commands(text)) + " " + more);
    }

    // Each test gets a new fixture object, so the numbering starts at 1 again.
    int files = 0;
    korv::test::TempDir scratch_, files_;
};

TEST_F(BattleToolTest, BadArgumentsAndInputsExitWithTwoNamingWhatIsWrong) {
    struct Case {
        std::string arguments;
        std::string error;
    };
    // Nothing is ever written to this path; both "no such file" cases depend on that.
    const std::string missing = files_.File("none.txt");
    for (const Case& c : std::vector<Case>{
             {"--mission 99", "error: --mission: unknown mission 99\n"},
             {"--seed 3", "error: --mission: the mission to play is required (--mission ID)\n"},
             {"--mission 1 --ai both --commands", "error: --commands: needs a value (FILE)\n"},
             {"--mission 1 --ai enemy --commands " + Quoted(missing), "error: " + missing + ": no such file\n"},
             {"--mission 1 --account " + Quoted(missing), "error: " + missing + ": no such file\n"},
         }) {
        ToolRun run = Run(c.arguments);
        EXPECT_EQ(run.exitCode, 2) << c.arguments;
        // Only the start of standard error is compared, so more text may follow. An output shorter
        // than the expected text fails the comparison and does not throw.
        EXPECT_EQ(run.err.substr(0, c.error.size()), c.error) << c.arguments << "\n" << run.err;
    }
}

TEST_F(BattleToolTest, ALineThatIsNoCommandOrThatTheBattleRefusesIsNamedByFileAndLine) {
    const std::string unparsed = Commands("# first\nend\nfly\n");
    ToolRun run = Run("--mission 1 --ai enemy --commands " + Quoted(unparsed));
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_EQ(run.err, "error: " + unparsed + ":3: unknown command \"fly\"\n");
    EXPECT_EQ(run.out, "");

    // A card played on a cell far off the board.
    const std::string refused = Commands("\nuse 0 99 99\n");
    run = Run("--mission 1 --ai enemy --commands " + Quoted(refused));
    EXPECT_EQ(run.exitCode, 2);
    // rfind with position 0 matches only at the very start of the text, so comparing it with 0 is
    // a prefix test.
    EXPECT_EQ(run.err.rfind("error: " + refused + ":2: refused: ", 0), 0u) << run.err;
    EXPECT_NE(run.out.find("[UseCard],uid=5,,cardIdx=0,move=0\n"), std::string::npos) << run.out;
}

TEST_F(BattleToolTest, TheFilesEndOrTheCommandLimitWithoutAResultExitsWithThree) {
    ToolRun run = RunFile("");
    EXPECT_EQ(run.exitCode, 3) << run.err;
    EXPECT_NE(run.out.find("\n#stop,reason=no result at the end of the command file\n"), std::string::npos);
    // Three commands against a limit of two: one is still unread when the run stops, so the reason
    // has to be the limit and not the end of the file.
    run = RunFile("end\nend\nend\n", "--max-commands 2");
    EXPECT_EQ(run.exitCode, 3) << run.err;
    EXPECT_NE(run.out.find("\n#stop,reason=no result after 2 commands\n"), std::string::npos) << run.out;
}

TEST_F(BattleToolTest, TheTraceIsThePlayLogOfTheBattleClient) {
    // One "end" closes the turn of unit 5 and lets the turn of unit 6 begin, which is enough for
    // the lines below. The file then runs out, hence exit code 3.
    ToolRun run = RunFile("end\n");
    ASSERT_EQ(run.exitCode, 3) << run.err;
    const std::string& t = run.out;
    EXPECT_EQ(t.rfind("[Start],Lvl=SampleChapter1_Mission1,fSave=0\ni=0,id=1,Barrel,enemy=1,IJ=(5,5)\n", 0), 0u) << t;
    // The first turn plays the spawns it triggered, then makes its unit current.
    EXPECT_NE(t.find("[OnServerEvent],id=UnitTurn\n[HandleServerEvent],id=UnitTurn\n[OnUnitTurn],uid=5,crdDrawed="),
              std::string::npos);
    EXPECT_NE(t.find("[OnServerEvent(f)]\n[HandleServerEvent],id=Spawn\n"), std::string::npos);
    EXPECT_NE(t.find("[SetCurrentUnit](5),before=null,after=5\nAfter OnUnitTurn->AddCards:\n"), std::string::npos);
    // The next turn's event waits behind the end-turn answer.
    EXPECT_NE(t.find("[OnEndTurn],currUid=5\n[OnServerEvent],id=UnitTurn,delayed\n[OnServerResponse],code=EndTurn\n"
                     "[HandleServerEvent],id=UnitTurn\n[OnUnitTurn],uid=6,"),
              std::string::npos)
        << t;
}

TEST_F(BattleToolTest, OneSeedGivesOneTraceAndAnotherSeedAnother) {
    // The drop shows up in the trace as "0|1|" and a line of drawn cards is expected as well, so
    // the compared traces contain a draw.
    const std::string commands = "drop 0 1\nend\nend\n";
    ToolRun first = RunFile(commands, "--seed 5");
    ToolRun again = RunFile(commands, "--seed 5");
    ToolRun other = RunFile(commands, "--seed 6");
    ASSERT_EQ(first.exitCode, 3) << first.err;
    EXPECT_NE(first.out.find("[DropCards],curr.uid=5,crdToDrop=0|1|\n"), std::string::npos) << first.out;
    EXPECT_NE(first.out.find("cardsDrawed,uid=5,currUid=5,cards="), std::string::npos) << first.out;
    // The whole output has to match for the same seed, while for another seed a single differing
    // character is enough.
    EXPECT_EQ(first.out, again.out);
    EXPECT_NE(first.out, other.out);
}

TEST_F(BattleToolTest, AStaleSavedBattleIsDeletedAndIgnoredWithoutResume) {
    korv::test::TempDir state;
    // This run must come before the two files are written: it gives the trace of an empty state
    // folder, which the second run has to reproduce.
    ToolRun fresh = RunFile("end\n", "--state " + Quoted(state.Path().string()));
    WriteTextFile(state.File("SampleChapter1_Mission1_saved_game"), "not a saved battle");
    WriteTextFile(state.File("SampleChapter1_Mission1_saved_game.rng"), "stale");
    ToolRun stale = RunFile("end\n", "--state " + Quoted(state.Path().string()));
    EXPECT_EQ(stale.exitCode, fresh.exitCode) << stale.err;
    EXPECT_EQ(stale.out, fresh.out);
    // The second run is not asked to save, so after it neither the battle nor its generator file
    // may be left.
    EXPECT_FALSE(fs::exists(state.File("SampleChapter1_Mission1_saved_game")));
    EXPECT_FALSE(fs::exists(state.File("SampleChapter1_Mission1_saved_game.rng")));
}

TEST_F(BattleToolTest, EverySampleMissionPlayedByTheAiEndsWithItsResult) {
    for (int mission : {1, 2, 3}) {
        // With neither --ai nor a command file given, the tool has to play to a result without
        // further input.
        ToolRun run = Run("--mission " + std::to_string(mission));
        EXPECT_EQ(run.exitCode, 0) << mission << "\n" << run.err;
        const size_t last = run.out.rfind("\n#result,winner=");
        // This has to be fatal: with npos, last + 1 would wrap to 0 and the search below would
        // start at the top of the trace.
        ASSERT_NE(last, std::string::npos) << mission;
        // The search starts after the newline that precedes the result and finds the one that ends
        // it. In "a\n#result,winner=1\n" last is 1 and the next newline is at 18, the final index
        // of 19 characters.
        EXPECT_EQ(run.out.find('\n', last + 1), run.out.size() - 1) << "the result is the last line";
        EXPECT_NE(run.out.find("[UpdateWaitingForTurn],AI.Think,botAction=UseCard,card="), std::string::npos);
        EXPECT_NE(run.out.find("\naiTurn,ret\n"), std::string::npos);
    }
}

// Twenty seeds of each sample mission: the battle ends; the AI's commands are never
// refused (no move is skipped) and this side never loses track of the current unit.
// With --check-client the client's own board equals the battle's at every idle
// moment, and the trace is the same as without the check. A seed a test, so that the
// runs spread over the test runner's jobs (and each stays short under the sanitizers).
struct SampleSeed {
    int mission;
    int seed;
};

// The parameter comes in through WithParamInterface because BattleToolTest already derives from
// ::testing::Test; TestWithParam would bring in that base a second time.
class BattleToolSeedsTest : public BattleToolTest, public ::testing::WithParamInterface<SampleSeed> {};

TEST_P(BattleToolSeedsTest, PlayWithoutAFaultAndPassTheClientCheck) {
    // Both runs share this string, so --check-client is the only difference between them.
    const std::string arguments =
        "--mission " + std::to_string(GetParam().mission) + " --seed " + std::to_string(GetParam().seed);
    ToolRun run = Run(arguments);
    EXPECT_EQ(run.exitCode, 0) << arguments << "\n" << run.err;
    EXPECT_EQ(run.out.find("\n#skip,"), std::string::npos) << arguments;
    ToolRun checked = Run(arguments + " --check-client");
    EXPECT_EQ(checked.exitCode, run.exitCode) << arguments << "\n" << checked.err;
    EXPECT_EQ(checked.out.find("\n#diff,"), std::string::npos) << arguments;
    EXPECT_EQ(checked.out, run.out) << arguments;
}

// Gives 60 pairs, with seeds 1 to 20 of mission 1 first, then those of missions 2 and 3.
std::vector<SampleSeed> TwentySeedsOfEverySampleMission() {
    std::vector<SampleSeed> seeds;
    for (int mission : {1, 2, 3})
        for (int seed = 1; seed <= 20; ++seed) seeds.push_back({mission, seed});
    return seeds;
}

INSTANTIATE_TEST_SUITE_P(TwentySeedsOfEverySampleMission, BattleToolSeedsTest,
                         ::testing::ValuesIn(TwentySeedsOfEverySampleMission()),
                         [](const ::testing::TestParamInfo<SampleSeed>& info) {
                             // Test names must be unique and made of letters and digits here, so
                             // the pair becomes a name such as Mission2Seed7.
                             return "Mission" + std::to_string(info.param.mission) + "Seed" +
                                    std::to_string(info.param.seed);
                         });

TEST_F(BattleToolTest, TheAiOnlyMovesWhereTheBattleTakesItsMove) {
    // The second mission's links join cells farther apart than neighbours: a path's first cells
    // may cost more than a card reaches. Its first seed once skipped such moves; the guard's
    // own test is SampleBattlesGuardTest.
    ToolRun run = Run("--mission 2 --seed 1");
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.out.find("\n#skip,"), std::string::npos);
    // A run without any move would also have no skip line, so the trace must show that card 1001
    // was used.
    EXPECT_NE(run.out.find("botAction=UseCard,card=1001,"), std::string::npos) << "no move was played";
}

// The play log of a trace: its lines without the designer's.
std::string PlayLog(const std::string& trace) {
    // The other lines that begin with "#", such as #stop and #result, are kept. Every kept line
    // gets its newline back, so the result can be searched for blocks of several lines.
    std::istringstream in(trace);
    std::string log;
    for (std::string line; std::getline(in, line);)
        if (line.rfind("#card,", 0) != 0 && line.rfind("#round ", 0) != 0 && line.rfind("#died ", 0) != 0)
            log += line + "\n";
    return log;
}

TEST_F(BattleToolTest, AnEnemyOnlyRunPlaysTheFileForTeamZeroThroughTheWrappers) {
    // The 4 is the card index and Left the new facing; they return in the trace as cardIdx=4 and
    // e.dir=Left.
    ToolRun run = RunFile("move 4 0 1 Left\nend\n");
    EXPECT_EQ(run.exitCode, 3) << run.err;
    EXPECT_NE(run.out.find("[SetCurrentUnit](5),before=null,after=5\n"), std::string::npos);
    // The expected block spans adjacent lines, which a designer's line between the card and its
    // answer would break up, so the search runs on the filtered log.
    EXPECT_NE(PlayLog(run.out).find("[UseCard],uid=5,,cardIdx=4,move=1\n[OnServerResponse],code=UseCard\n[OnServerEvent(f)]\n"
                           "[HandleServerEvent],id=UnitChangedDirection\n"
                           "[OnUnitChangeDirection],curr.uid=5,e.dir=Left\n[OnEndTurn],currUid=5\n"),
              std::string::npos)
        << run.out;
    // The client's board follows team 0's answers as the player's logics apply them.
    ToolRun checked = RunFile("move 4 0 1 Left\nend\n", "--check-client");
    EXPECT_EQ(checked.exitCode, run.exitCode) << checked.err;
    EXPECT_EQ(checked.out, run.out);
    // Team 0 never plays for itself: with every turn ended, the enemy wins.
    std::string ends;
    // The 300 turns are meant to outlast the battle. If the file ran out first, the exit code
    // would be 3.
    for (int n = 0; n < 300; ++n) ends += "end\n";
    run = RunFile(ends);
    // Exit code 0 says that the battle reached a result, not that team 0 won it.
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_NE(run.out.find("\n#result,winner=-1,cause=defeat,"), std::string::npos) << run.out.substr(run.out.size() - 200);
}

TEST_F(BattleToolTest, AResumedBattleTracesWhatTheUninterruptedOneTracedAfterTheSave) {
    korv::test::TempDir state;
    // The text starts with a space because it is appended directly to other arguments. All three
    // runs share this folder: the first one saves there and the later two resume from it.
    const std::string stateArg = " --state " + Quoted(state.Path().string());
    // Saving does not stop the run: it plays on to its result, and the lines after the save are
    // what the resumed run is measured against.
    ToolRun full = Run("--mission 2 --save-at 3" + stateArg);
    ASSERT_EQ(full.exitCode, 0) << full.err;
    const size_t save = full.out.find("\n#save,round=3,uid=");
    ASSERT_NE(save, std::string::npos);
    EXPECT_NE(full.out.find(",file=SampleChapter1_Mission2_saved_game\n", save), std::string::npos);
    const std::string rng = korv::test::ReadTextFile(state.File("SampleChapter1_Mission2_saved_game.rng"));
    EXPECT_EQ(rng.rfind("1\n", 0), 0u) << rng;

    ToolRun resumed = Run("--mission 2 --resume" + stateArg);
    ASSERT_EQ(resumed.exitCode, 0) << resumed.err;
    // The saved current unit is current again, then the start is logged with its units.
    const std::string uid = full.out.substr(save + 19, full.out.find(',', save + 19) - save - 19);
    ASSERT_EQ(resumed.out.rfind("[SetCurrentUnit](" + uid + "),before=null,after=" + uid +
                                    "\n[Start],Lvl=SampleChapter1_Mission2,fSave=1\n",
                                0),
              0u)
        << resumed.out.substr(0, 200);
    // After the start block, the resumed run goes on as the uninterrupted one did after its save.
    std::vector<std::string> after = korv::testing::TraceLines(resumed.out);
    // The first two lines are the [SetCurrentUnit] and [Start] lines asserted above; the loop then
    // passes over the "i=" lines that list the units.
    size_t k = 2;
    while (k < after.size() && after[k].rfind("i=", 0) == 0) ++k;
    after.erase(after.begin(), after.begin() + static_cast<std::ptrdiff_t>(k));
    std::vector<std::string> uninterrupted = korv::testing::TraceLines(full.out);
    // The assertion on the save position above guarantees a match here. Without one, saveLine + 1
    // would point past the end.
    const auto saveLine = std::find_if(uninterrupted.begin(), uninterrupted.end(),
                                       [](const std::string& l) { return l.rfind("#save,", 0) == 0; });
    // The + 1 removes the save line as well, since the resumed run does not write it.
    uninterrupted.erase(uninterrupted.begin(), saveLine + 1);
    // Keeps the comparison from passing on two empty or very short remainders.
    EXPECT_GT(after.size(), 100u);
    EXPECT_EQ(after, uninterrupted);
    // The client's board of the resumed battle is built from the saved battle too.
    ToolRun checked = Run("--mission 2 --resume --check-client" + stateArg);
    EXPECT_EQ(checked.exitCode, 0) << checked.err;
    EXPECT_EQ(checked.out, resumed.out);
}

TEST_F(BattleToolTest, ResumeNeedsTheSavedBattleAndItsMatchingGeneratorState) {
    korv::test::TempDir state;
    const std::string stateArg = " --state " + Quoted(state.Path().string());
    ToolRun run = Run("--mission 1 --resume" + stateArg);
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_EQ(run.err.rfind("error: --resume: no saved battle ", 0), 0u) << run.err;
    // Leaves a saved battle and its generator state behind. The steps below damage only the
    // generator file, so the refused resumes must not remove the saved battle.
    ASSERT_EQ(Run("--mission 1 --save-at 2" + stateArg).exitCode, 0);
    // The first line is the same "1" that a real generator file starts with, so the file has to be
    // refused for belonging to another saved battle.
    WriteTextFile(state.File("SampleChapter1_Mission1_saved_game.rng"), "1\n00000000000000000000000000000000\n7\n");
    run = Run("--mission 1 --resume" + stateArg);
    EXPECT_EQ(run.exitCode, 2);
    // The path of the temporary folder comes before this text, so it is searched for anywhere in
    // the message.
    EXPECT_NE(run.err.find("_saved_game.rng: written for another saved battle than "), std::string::npos) << run.err;
    // Now the saved battle stands alone, which has to give a different error from a generator file
    // that does not match.
    fs::remove(state.File("SampleChapter1_Mission1_saved_game.rng"));
    run = Run("--mission 1 --resume" + stateArg);
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_EQ(run.err.rfind("error: --resume: no generator state ", 0), 0u) << run.err;
}

}  // namespace
