// korvane-data on level files: the sample levels build, dump back to their
// sources and pass the board's reader; corrupt files are refused with the
// reader's message, and kept oddities are reported.

#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>

#include "account/AccountData.h"
#include "core/Stream.h"
#include "data/tables/Constants.h"
#include "support/LevelBytes.h"
#include "support/TempDir.h"
#include "tools/DataToolRunner.h"

using korv::test::ReadTextFile;
using korv::test::WriteTextFile;
using korv::testing::LevelBytes;
using korv::testing::Quoted;
using korv::testing::RunDataTool;
using korv::testing::ToolRun;

namespace {

const std::string kSampleSources = std::string(KORVANE_SOURCE_DIR) + "/content/sample/data";
const char* const kSampleLevels[] = {"SampleChapter1_Mission1", "SampleChapter1_Mission2", "SampleSurvival"};

// Two temporary folders: root_ takes the source and export trees, scratch_ the single files and
// the tool's own run.
class LevelToolTest : public ::testing::Test {
protected:
    // The arguments form one command line, so a path has to go through Quoted first.
    ToolRun Run(const std::string& arguments) { return RunDataTool(arguments, scratch_.Path().string()); }
    ToolRun Check(const std::string& path) { return Run("check --kind level " + Quoted(path)); }
    std::string Write(const std::string& name, const LevelBytes& level) {
        const std::string path = scratch_.File(name);
        korv::WriteAllBytes(path, level.Build());
        return path;
    }

    korv::test::TempDir root_, scratch_;
};

TEST_F(LevelToolTest, SampleLevelsBuildDumpBackAndPassTheReader) {
    const std::string out = root_.File("Export");
    // A single build of the whole source folder; levels are exported under their names without
    // ".level.json", which is how the loop finds them.
    ToolRun build = Run("build " + Quoted(kSampleSources) + " " + Quoted(out));
    ASSERT_EQ(build.exitCode, 0) << build.err;
    for (const char* scene : kSampleLevels) {
        SCOPED_TRACE(scene);
        ToolRun dump = Run("dump " + Quoted(out + "/" + scene) + " --kind level");
        ASSERT_EQ(dump.exitCode, 0) << dump.err;
        // ordered_json keeps the keys in file order, so the comparison also covers the order of
        // the keys, which plain json would lose by sorting them.
        const auto source = nlohmann::ordered_json::parse(ReadTextFile(kSampleSources + "/" + scene + ".level.json"));
        EXPECT_EQ(nlohmann::ordered_json::parse(dump.out), source);
        ToolRun check = Check(out + "/" + scene);
        EXPECT_EQ(check.exitCode, 0) << check.out;
        // The newline ends the number, so that "version 100" wouldn't match.
        EXPECT_NE(check.out.find("version 10\n"), std::string::npos) << check.out;
        EXPECT_EQ(check.out.find("warning"), std::string::npos) << check.out;
    }
}

TEST_F(LevelToolTest, CorruptLevelsAreRefusedWithTheReadersMessage) {
    LevelBytes good = LevelBytes::OpenGrid(2, 2);
    good.spawners.push_back({1, 0, 2, 1, false, true, 0, {{0, 0, 0}}, {1}, {0}, {1}});
    struct Case {
        const char* name;
        LevelBytes level;
        bool cut;
        const char* message;
    };
    // Copies the good level, changes the copy and returns it, so the cases don't affect one
    // another and each message comes from a single change.
    auto spoiled = [&](auto spoil) {
        LevelBytes level = good;
        spoil(level);
        return level;
    };
    // The numbers in the messages count from 0. The 2 x 2 grid has four links, 0 to 3, so the one
    // added in "link" is link 4, and the spawner added in "weights" is spawner 1.
    const std::vector<Case> cases = {
        {"version9", spoiled([](LevelBytes& l) { l.version = 9; }), false,
         "You need to reexport level. Binary level data has wrong version: 9. Expected: 10"},
        {"version11", spoiled([](LevelBytes& l) { l.version = 11; }), false,
         "You need to reexport level. Binary level data has wrong version: 11. Expected: 10"},
        {"cut", good, true, "EndOfStreamException"},
        {"wide", spoiled([](LevelBytes& l) { l.cellNumI = 300; }), false, "cellNumI 300 is above 256"},
        {"link", spoiled([](LevelBytes& l) { l.Link(0, 0, 9, 9); }), false,
         "link 4 (0, 0)-(9, 9) names a position without a cell"},
        {"spawn", spoiled([](LevelBytes& l) { l.spawners[0].cells[0] = {5, 0, 0}; }), false,
         "spawner 0 spawn cell 0 (5, 0) names a position without a cell"},
        {"direction", spoiled([](LevelBytes& l) { l.spawners[0].cells[0].direction = 9; }), false,
         "spawner 0 spawn cell 0 (0, 0) has direction 9, not 0 to 3"},
        {"squadless", spoiled([](LevelBytes& l) { l.spawners[0].cells.clear(); }), false,
         "spawner 0 (questObjectId 1) is a player spawner without spawn cells"},
        {"heroless", spoiled([](LevelBytes& l) { l.spawners[0].units.clear(); }), false,
         "spawner 0 (questObjectId 1) is a player spawner without units"},
        {"weights",
         spoiled([](LevelBytes& l) {
             // Each weight fits a 32-bit int by itself; the sum, 2147483647 + 1 = 2147483648, is
             // one past its largest value.
             l.spawners.push_back({4, 1, 40, 2, true, false, 0, {{1, 1, 0}}, {1, 2}, {0, 0}, {2147483647, 1}});
         }),
         false, "spawner 1 (questObjectId 4) has unit weights summing to 2147483648, which cannot be drawn"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        korv::Bytes bytes = c.level.Build();
        // A file that ends too early can't be made by changing a field, so this case cuts the
        // built bytes down to 28 and the reader runs out of data.
        if (c.cut) bytes.resize(21 + 5 + 2);
        const std::string path = scratch_.File(c.name);
        korv::WriteAllBytes(path, bytes);
        ToolRun check = Check(path);
        EXPECT_EQ(check.exitCode, 1);
        // The check command puts its message in out, while a failed build puts it in err, as the
        // last test shows.
        EXPECT_NE(check.out.find(c.message), std::string::npos) << check.out;
        EXPECT_NE(check.out.find("FAILED"), std::string::npos) << check.out;
    }
}

TEST_F(LevelToolTest, CheckReportsWhatTheReaderKeeps) {
    LevelBytes level = LevelBytes::OpenGrid(2, 2);
    // The grid's cells are 0 to 3, so these two are cells 4 and 5 of the warnings. Cell 4 has no
    // place in the 2 x 2 grid, and cell 5 stands where one already is.
    level.cells.push_back({4, 4});
    level.cells.push_back({0, 0});
    level.spawners.push_back({1, 0, 2, 1, false, true, 5, {{0, 0, 0}}, {1}, {0}, {1}});
    level.units.push_back({3, 7, 7, 1, 0, 21, 0, 0});
    // The zone lists one cell that exists and one that doesn't; the warning names (6, 6).
    level.zones.push_back({8, false, {{0, 0}, {6, 6}}});
    ToolRun check = Check(Write("odd", level));
    // Warnings alone leave the exit code at 0, unlike the faults in the test above, which give 1.
    EXPECT_EQ(check.exitCode, 0) << check.out;
    for (const char* line : {"warning: cell 4 (4, 4) lies outside the grid\n",
                             "warning: cell 5 (0, 0) replaces an earlier cell at that position\n",
                             "warning: spawner 0 has AI behaviour 5, not 0 to 2\n",
                             "warning: placed unit 0 stands at (7, 7), where no cell is\n",
                             "warning: Trigger zone (questObjectId: 8) cell not in map (null). Cell coords: (6, 6).\n"})
        EXPECT_NE(check.out.find(line), std::string::npos) << line << check.out;
}

// With an account, every player spawner must list the selected mates: a battle
// leaves out a mate its spawner does not list.
TEST_F(LevelToolTest, CheckWithAnAccountReportsTheSelectedMatesASpawnerDoesNotList) {
    using A = KorvaneServer::GameData::AccountData;
    // This export gives the sample level, the sample account and the folder passed with --data, so
    // the three fit together.
    const std::string data = root_.File("Export");
    ASSERT_EQ(Run("build " + Quoted(kSampleSources) + " " + Quoted(data)).exitCode, 0);
    const std::string sampleLevel = data + "/SampleChapter1_Mission1";
    const std::string sampleAccount = data + "/" + Constants::FAKE_ACCOUNT_FILE;
    // The sample account selects Mate1 and Mate2 (units 11 and 12 of the sample parameters).
    korv::MemoryStream accountBytes(korv::ReadAllBytes(sampleAccount));
    A account(accountBytes);
    // Mate1 is still listed by the sample level's spawner, so the expected error names Mate3
    // alone, whose unit is 0.
    account.selectedMates = {A::PlayerUnits::Mate3, A::PlayerUnits::Mate1};
    korv::MemoryStream written;
    account.Write(written);
    const std::string mate3Account = scratch_.File("mate3_account");
    korv::WriteAllBytes(mate3Account, written.ToArray());
    // The sample mission 1 level with the first mate's unit changed to 99.
    ToolRun dump = Run("dump --kind level " + Quoted(sampleLevel));
    ASSERT_EQ(dump.exitCode, 0) << dump.err;
    auto source = nlohmann::ordered_json::parse(dump.out);
    // Both loops go by reference, so the assignment changes source itself. Other spawners keep
    // their unit 11, since the check concerns player spawners.
    for (auto& spawner : source["spawners"])
        for (auto& unit : spawner["units"])
            if (spawner["isPlayerSpawn"] == true && unit == 11) unit = 99;
    const std::string sources = root_.File("src");
    // The build command takes a whole folder, so the changed level gets a source folder of its
    // own.
    std::filesystem::create_directories(sources);
    WriteTextFile(sources + "/Changed.level.json", source.dump());
    ASSERT_EQ(Run("build " + Quoted(sources) + " " + Quoted(root_.File("out"))).exitCode, 0);
    const std::string changedLevel = root_.File("out") + "/Changed";

    struct Case {
        const char* name;
        // The error holds the account's path as it is passed on the command line, so the cases are
        // built after these paths are known.
        std::string level, account, error;
    };
    const std::vector<Case> cases = {
        {"sample", sampleLevel, sampleAccount, ""},
        {"unit_changed", changedLevel, sampleAccount,
         "error: Changed: player spawner 0 (questObjectId 100) does not list the selected mate Mate1 (unit 11) of " +
             sampleAccount + ", which a battle leaves out\n"},
        {"mate3", sampleLevel, mate3Account,
         "error: SampleChapter1_Mission1: player spawner 0 (questObjectId 100) does not list the selected mate Mate3 "
         "(unit 0) of " + mate3Account + ", which a battle leaves out\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Without the account the level is fine.
        EXPECT_EQ(Check(c.level).exitCode, 0);
        ToolRun check = Run("check --kind level " + Quoted(c.level) + " --account " + Quoted(c.account) + " --data " +
                            Quoted(data));
        // A case without an expected error has to pass; the others have to fail through the
        // account alone, since the plain check above accepted the same level.
        if (c.error.empty()) {
            EXPECT_EQ(check.exitCode, 0) << check.out;
            EXPECT_NE(check.out.find("OK\n"), std::string::npos) << check.out;
        } else {
            EXPECT_EQ(check.exitCode, 1) << check.out;
            EXPECT_NE(check.out.find(c.error), std::string::npos) << check.out;
            EXPECT_NE(check.out.find("FAILED\n"), std::string::npos) << check.out;
        }
    }
}

TEST_F(LevelToolTest, ASourceErrorNamesThePlace) {
    const std::string sources = root_.File("src");
    std::filesystem::create_directories(sources);
    // The source is made by dumping a good level, so the one value changed below is its only
    // fault.
    ToolRun dump = Run("dump " + Quoted(Write("small", LevelBytes::OpenGrid(1, 2))) + " --kind level");
    ASSERT_EQ(dump.exitCode, 0) << dump.err;
    auto source = nlohmann::ordered_json::parse(dump.out);
    // The second cell's first number, set one past the largest byte, 255. The message uses the
    // same indexes, cells[1][0].
    source["cells"][1][0] = 256;
    WriteTextFile(sources + "/Broken.level.json", source.dump());
    ToolRun build = Run("build " + Quoted(sources) + " " + Quoted(root_.File("out")));
    EXPECT_EQ(build.exitCode, 1);
    EXPECT_NE(build.err.find("Broken.level.json: level source: level.cells[1][0]: integer 256 is out of 0 to 255"),
              std::string::npos)
        << build.err;
}

}  // namespace
