// korvane-data on the Units file, and the sample game's folder.

#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>

#include "core/Stream.h"
#include "support/TempDir.h"
#include "tools/DataToolRunner.h"

using korv::test::WriteTextFile;
using korv::testing::Quoted;
using korv::testing::RunDataTool;
using korv::testing::ToolRun;

namespace {

// Builds a Units file from JSON with the command-line tool, then dumps or checks the result. SetUp
// writes a language table and one text file; a test adds its own Units.json through Source, or
// none. Build reads the source folder and writes to a separate output folder, which Check then
// examines, so a build has to come before a check. LineOf picks one table's line from the check's
// output, where a table's number is also its line number.
const char* const kLanguages = R"([{"id": 1, "name": "English", "localized_name": "English"}])";

// Two units: one with two level entries, one without; a float that needs all its digits.
const char* const kUnits = R"([
  {"id": 21, "unit_type": 7, "health": 35, "move_points": 3, "death_card": 0, "defence_points": 0,
   "visibility_range": 6, "name": "Raider", "player_unit_type": -1, "equiped_card": 0, "size": 1,
   "default_prefab_id": 21, "levels": [{"unit_level": 1, "deck_id": 201, "ai_difficulty": 40},
                                       {"unit_level": 5, "deck_id": 211, "ai_difficulty": 70}],
   "max_health_coeff1": 0.1, "max_health_coeff2": 1.0, "aggressive_behavior_type": 4, "equiped_card2": 0},
  {"id": 33, "unit_type": 1, "health": 10, "move_points": 0, "death_card": 902, "defence_points": 0,
   "visibility_range": 0, "name": "Barrel", "player_unit_type": -1, "equiped_card": 0, "size": 1,
   "default_prefab_id": 33, "levels": [], "max_health_coeff1": 0.0, "max_health_coeff2": 1.0,
   "aggressive_behavior_type": 0, "equiped_card2": 0}
])";

// The text of one line of output (1-based), or "".
std::string LineOf(const std::string& text, int number) {
    size_t start = 0;
    for (int i = 1; i < number; ++i) {
        start = text.find('\n', start);
        if (start == std::string::npos) return "";
        ++start;
    }
    // On a last line without a break, find returns npos, and the large count makes substr take the
    // rest of the text.
    return text.substr(start, text.find('\n', start) - start);
}

class UnitsToolTest : public ::testing::Test {
protected:
    // These two sources are enough for a build to succeed, as the test without a Units.json shows.
    void SetUp() override {
        Source("LanguagesDB.json", kLanguages);
        Source("English.txt", "a = b\n");
    }
    void Source(const std::string& name, const std::string& text) { WriteTextFile(src_.File(name), text); }
    ToolRun Run(const std::string& arguments) { return RunDataTool(arguments, scratch_.Path().string()); }
    // The source folder can be chosen but the output is always out_, the folder Check reads.
    ToolRun Build(const std::string& source) { return Run("build " + Quoted(source) + " " + Quoted(out_.Path().string())); }
    ToolRun Check() { return Run("check " + Quoted(out_.Path().string())); }

    korv::test::TempDir src_, out_, scratch_;
};

TEST_F(UnitsToolTest, DumpOfTheBuiltFileReproducesItsSource) {
    Source("Units.json", kUnits);
    ToolRun build = Build(src_.Path().string());
    ASSERT_EQ(build.exitCode, 0) << build.err;
    ToolRun dump = Run("dump " + Quoted(out_.File("Units")));
    ASSERT_EQ(dump.exitCode, 0) << dump.err;
    // Plain json sorts its keys, so this compares values and not the order of the columns.
    EXPECT_EQ(nlohmann::json::parse(dump.out), nlohmann::json::parse(kUnits));
    // The text itself is tested here: a float 0.1 widened to double would print as
    // 0.10000000149011612, and the dump must give the short form.
    EXPECT_NE(dump.out.find("\"max_health_coeff1\": 0.1,"), std::string::npos) << dump.out;

    ToolRun check = Check();
    EXPECT_EQ(check.exitCode, 0) << check.out;
    EXPECT_NE(LineOf(check.out, 19).find("Units"), std::string::npos);
    // Two rows for the two units of kUnits; the level entries of the first are not counted as
    // rows.
    EXPECT_NE(LineOf(check.out, 19).find("version -  rows 2  md5 "), std::string::npos) << check.out;
}

TEST_F(UnitsToolTest, UnitsWithoutASourceGetAnEmptyFile) {
    ASSERT_EQ(Build(src_.Path().string()).exitCode, 0);
    // The file is still written: the version byte 3, then four zero bytes and no unit.
    EXPECT_EQ(korv::ReadAllBytes(out_.File("Units")), (korv::Bytes{3, 0, 0, 0, 0}));
}

TEST_F(UnitsToolTest, BuildErrorsNameTheUnitAndColumn) {
    // The columns the cases share. id and levels are left out so that each case can repeat, omit
    // or spoil them.
    const std::string unit =
        R"("unit_type": 7, "health": 1, "move_points": 1, "death_card": 0, "defence_points": 0, "visibility_range": 1,
           "name": "U", "player_unit_type": -1, "equiped_card": 0, "size": 1, "default_prefab_id": 1,
           "max_health_coeff1": 0.0, "max_health_coeff2": 1.0, "aggressive_behavior_type": 0, "equiped_card2": 0)";
    // Units and level entries are counted from 1 in the messages. The case with unit_type 300,
    // above the 255 one byte can hold, cuts the shared text at "health" so that the column is not
    // given twice.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"[{\"id\": 1, " + unit + ", \"levels\": []}, {\"id\": 1, " + unit + ", \"levels\": []}]",
         "Units.json: unit 2: id 1 repeats unit 1"},
        {"[{\"id\": 1, " + unit + "}]", R"(Units.json: unit 1: missing column "levels")"},
        {"[{\"id\": 1, " + unit + R"(, "levels": [{"unit_level": 0, "deck_id": 0, "ai_difficulty": 0}]}])",
         "Units.json: unit 1, level entry 1: unit_level, deck_id and ai_difficulty are all 0"},
        {"[{\"id\": 1, " + unit + R"(, "levels": [{"unit_level": 1, "deck_id": 2}]}])",
         R"(Units.json: unit 1, level entry 1: missing column "ai_difficulty")"},
        {R"([{"id": 1, "unit_type": 300, )" + unit.substr(unit.find("\"health\"")) + ", \"levels\": []}]",
         R"(Units.json: unit 1, column "unit_type": 300 does not fit the one byte the file stores it in)"},
        {"[{\"id\": 1, \"colour\": 3, " + unit + ", \"levels\": []}]", R"(Units.json: unit 1: unknown column "colour")"},
        {"{}", "Units.json: expected an array of units, found an object"},
    };
    for (const auto& [text, message] : cases) {
        SCOPED_TRACE(message);
        // Replaces the Units.json of the previous case; the other sources stay as they are.
        Source("Units.json", text);
        ToolRun build = Build(src_.Path().string());
        EXPECT_EQ(build.exitCode, 1);
        EXPECT_NE(build.err.find("error: " + message), std::string::npos) << build.err;
        // A refused build must leave no file behind, not even those of the valid language sources.
        // As the cases share the folder, this also keeps it empty for the next one.
        EXPECT_TRUE(std::filesystem::is_empty(out_.Path()));
    }
}

TEST_F(UnitsToolTest, CheckAndDumpReportAWrongVersionByteThatTheClientOnlyLogs) {
    ASSERT_EQ(Build(src_.Path().string()).exitCode, 0);
    // The same bytes as the empty file above, except for the version, so the version is the one
    // thing to report.
    korv::WriteAllBytes(out_.File("Units"), korv::Bytes{2, 0, 0, 0, 0});

    ToolRun check = Check();
    EXPECT_EQ(check.exitCode, 1);
    EXPECT_NE(LineOf(check.out, 19).find("error: Units data has wrong version: 2, expected: 3"), std::string::npos)
        << check.out;
    // The dump refuses the file as well, but its message goes to the error stream, while the check
    // puts it on the table's own line of the output.
    ToolRun dump = Run("dump " + Quoted(out_.File("Units")));
    EXPECT_EQ(dump.exitCode, 1);
    EXPECT_NE(dump.err.find("Units data has wrong version: 2, expected: 3"), std::string::npos) << dump.err;
}

TEST_F(UnitsToolTest, SampleGameBuildsAndLoadsWithItsBattleTables) {
    // The sample folder is the source here, so the files SetUp wrote to src_ play no part.
    ToolRun build = Build(std::string(KORVANE_SOURCE_DIR) + "/content/sample/data");
    ASSERT_EQ(build.exitCode, 0) << build.err;
    ToolRun check = Check();
    ASSERT_EQ(check.exitCode, 0) << check.out;
    // Table number and the rows the sample gives it.
    const std::vector<std::pair<int, std::string>> tables = {
        {5, "BuffsDB"},        {6, "UpgradesDB"},  {7, "UpgradeSlotsDB"}, {16, "LevelExperienceDB"},
        {18, "WeaponsDB"},     {19, "Units"},      {30, "AmmoDB"},        {58, "MatesDataDB"},
        {64, "LevelPricesDB"}, {68, "StatusesDB"}};
    for (const auto& [number, name] : tables) {
        const std::string line = LineOf(check.out, number);
        EXPECT_NE(line.find(name), std::string::npos) << line;
        EXPECT_EQ(line.find("rows 0 "), std::string::npos) << line;
        // Needed beside the line above it: a line that shows no row count, such as one with an
        // error, would also lack "rows 0 ".
        EXPECT_NE(line.find("rows "), std::string::npos) << line;
    }
    // Units has its exact count tested, so adding a unit to the sample, or taking one out, means
    // changing this number.
    EXPECT_NE(LineOf(check.out, 19).find("rows 13 "), std::string::npos) << LineOf(check.out, 19);
}

}  // namespace
