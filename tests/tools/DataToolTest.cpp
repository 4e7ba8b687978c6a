// korvane-data as its users run it: build, dump and check on small folders.

#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>

#include "core/Stream.h"
#include "core/TextUtils.h"
#include "data/tables/DataFolderFixture.h"
#include "data/tables/DataTableRegistry.h"
#include "data/tables/ParameterFiles.h"
#include "support/TempDir.h"
#include "tools/DataToolRunner.h"

using korv::Bytes;
using korv::test::ReadTextFile;
using korv::test::WriteTextFile;
using korv::testing::Quoted;
using korv::testing::RunDataTool;
using korv::testing::ToolRun;

namespace {

// The names match English.txt and German.txt from SetUp: the check looks for one translation file
// for each language listed here.
const char* const kLanguages = R"([
  {"id": 1, "name": "English", "localized_name": "English"},
  {"id": 5, "name": "German", "localized_name": "Deutsch"}
])";
const char* const kParameters = R"({"max_deck_size": 24, "min_deck_size": 12})";
// The file holds a comment line, and a backslash followed by n rather than a line break. The build
// copies both as they are; a dump drops the comment and turns the pair into a real line break.
const char* const kEnglish = "// menu\nplay = Play\nhint = First line\\nSecond line\n";
const char* const kGerman = "play = Spielen\n";

std::string Hex(const Bytes& bytes) { return korv::HexText(bytes); }

// The check's line of a registry entry.
std::string LineOf(const std::string& output, int number) {
    char prefix[8];
    std::snprintf(prefix, sizeof prefix, "%2d  ", number);
    size_t at = 0;
    while ((at = output.find(prefix, at)) != std::string::npos) {
        if (at == 0 || output[at - 1] == '\n') return output.substr(at, output.find('\n', at) - at);
        ++at;
    }
    return "";
}

// Starts from a small valid source folder that tests then change. src_, out_ and scratch_ are
// separate, so the captured output of the tool is never taken for a source or a built file.
class DataToolTest : public ::testing::Test {
protected:
    void SetUp() override {
        Source("LanguagesDB.json", kLanguages);
        Source("GameParameters.json", kParameters);
        Source("English.txt", kEnglish);
        Source("German.txt", kGerman);
    }

    void Source(const std::string& name, const std::string& text) { WriteTextFile(src_.File(name), text); }
    std::string Out(const std::string& name) const { return out_.File(name); }

    // `environment` goes before the command in the shell line, so it applies to this run of the
    // tool and not to the test process.
    ToolRun Run(const std::string& arguments, const std::string& environment = "") {
        return RunDataTool(arguments, scratch_.Path().string(), environment);
    }
    ToolRun Build() { return Run("build " + Quoted(src_.Path().string()) + " " + Quoted(out_.Path().string())); }
    ToolRun Check() { return Run("check " + Quoted(out_.Path().string())); }
    // Without a kind the option is left out altogether, so the tool has to tell the kind from the
    // file's name.
    ToolRun Dump(const std::string& path, const std::string& kind = "") {
        return Run("dump " + Quoted(path) + (kind.empty() ? "" : " --kind " + Quoted(kind)));
    }

    korv::test::TempDir src_, out_, scratch_;
};

// The check must show what was really built, so the expected digests are computed here from the
// files' bytes and not written down as constants.
TEST_F(DataToolTest, BuildThenCheckLoadsTheFolderAsTheClientDoes) {
    ToolRun build = Build();
    ASSERT_EQ(build.exitCode, 0) << build.err;

    // A table with a class and no source gets an empty file of its own format.
    EXPECT_EQ(korv::ReadAllBytes(Out("GameParametersStr")), Bytes(4, 0));
    // Translations are copied byte for byte, including comments and escapes.
    EXPECT_EQ(ReadTextFile(Out("English")), kEnglish);

    ToolRun check = Check();
    EXPECT_EQ(check.exitCode, 0) << check.out << check.err;
    const std::string languagesMd5 = Hex(korv::testing::Md5(korv::ReadAllBytes(Out("LanguagesDB"))));
    EXPECT_EQ(LineOf(check.out, 1).substr(0, 4), " 1  ");
    EXPECT_NE(LineOf(check.out, 1).find("LanguagesDB"), std::string::npos);
    EXPECT_NE(LineOf(check.out, 1).find("version 1  rows 2  md5 " + languagesMd5), std::string::npos) << check.out;
    EXPECT_NE(LineOf(check.out, 3).find("md5 " + Hex(korv::testing::Md5(Bytes(4, 0)))), std::string::npos);
    EXPECT_NE(check.out.find("German  md5 " + Hex(korv::testing::Md5(korv::testing::ToBytes(kGerman)))),
              std::string::npos);
    EXPECT_EQ(check.out.substr(check.out.size() - 3), "OK\n");
}

// KORVANE_DATA points at a folder with an unreadable LanguagesDB. Had the check read that folder,
// it would fail; had it tidied up there, the file would be changed or gone. Both are tested.
TEST_F(DataToolTest, CheckIgnoresTheUsersDownloadedData) {
    ASSERT_EQ(Build().exitCode, 0);
    korv::test::TempDir userData;
    WriteTextFile(userData.File("LanguagesDB.bytes"), "not a table");
    ToolRun check = Run("check " + Quoted(out_.Path().string()), "KORVANE_DATA=" + Quoted(userData.Path().string()));
    EXPECT_EQ(check.exitCode, 0) << check.out;
    EXPECT_EQ(ReadTextFile(userData.File("LanguagesDB.bytes")), "not a table");
}

// One file of each sort: a table, a parameter file and a translation. The JSON is compared after
// parsing, so spacing in the dump does not matter.
TEST_F(DataToolTest, DumpOfBuiltFilesReproducesTheirSources) {
    ASSERT_EQ(Build().exitCode, 0);
    ToolRun table = Dump(Out("LanguagesDB"));
    ASSERT_EQ(table.exitCode, 0) << table.err;
    EXPECT_EQ(nlohmann::json::parse(table.out), nlohmann::json::parse(kLanguages));

    ToolRun parameters = Dump(Out("GameParameters"));
    ASSERT_EQ(parameters.exitCode, 0) << parameters.err;
    EXPECT_EQ(nlohmann::json::parse(parameters.out), nlohmann::json::parse(kParameters));

    // A translation is told by the languages file beside it, and dumped as the loader reads it.
    ToolRun texts = Dump(Out("English"));
    ASSERT_EQ(texts.exitCode, 0) << texts.err;
    EXPECT_EQ(nlohmann::json::parse(texts.out),
              nlohmann::json::parse(R"({"play": "Play", "hint": "First line\nSecond line"})"));
}

TEST_F(DataToolTest, DumpTakesTheKindFromTheOptionWhenTheNameDoesNotTellIt) {
    ASSERT_EQ(Build().exitCode, 0);
    // Copied out of the export folder under a name that matches no table, so neither the name nor
    // a languages file beside it can reveal the kind.
    std::filesystem::copy_file(Out("LanguagesDB"), scratch_.File("copy"));

    ToolRun unnamed = Dump(scratch_.File("copy"));
    EXPECT_EQ(unnamed.exitCode, 1);
    EXPECT_NE(unnamed.err.find("Cannot tell the kind of \"copy\" from its name; give --kind"), std::string::npos);

    // The option takes either the table's name or a short name for its kind, and both must lead to
    // the same dump.
    for (const char* kind : {"LanguagesDB", "languages"}) {
        ToolRun named = Dump(scratch_.File("copy"), kind);
        ASSERT_EQ(named.exitCode, 0) << kind << ": " << named.err;
        EXPECT_EQ(nlohmann::json::parse(named.out), nlohmann::json::parse(kLanguages));
    }
    // An unknown kind is a failed command with exit code 1, not a usage mistake with code 2.
    EXPECT_EQ(Dump(scratch_.File("copy"), "cards_of_nowhere").exitCode, 1);
}

// One source file that spoils an otherwise valid folder. `message` is the text that follows
// "error: " and may stop early, as it does for invalid JSON, where the parser's own words come
// after it.
struct BuildErrorCase {
    const char* what;
    const char* file;
    const char* text;
    const char* message;
};

TEST_F(DataToolTest, BuildErrorsNameTheFileRowAndColumnAndWriteNothing) {
    // Rows and columns count from 1. The broken JSON has 18 characters, so its end is reported at
    // column 19. A translation's output name is its source name without .txt, which is how
    // GameParametersStr.txt collides with a table.
    const std::vector<BuildErrorCase> cases = {
        {"missing column", "LanguagesDB.json", R"([{"id": 1, "name": "English"}])",
         R"(LanguagesDB.json: row 1: missing column "localized_name")"},
        {"wrong kind", "LanguagesDB.json", R"([{"id": 1, "name": "English", "localized_name": "English"},
                                               {"id": "2", "name": "German", "localized_name": "Deutsch"}])",
         R"(LanguagesDB.json: row 2, column "id": expected an integer, found a string)"},
        {"unknown column", "LanguagesDB.json", R"([{"id": 1, "name": "E", "localized_name": "E", "nmae": "E"}])",
         R"(LanguagesDB.json: row 1: unknown column "nmae")"},
        {"unknown parameter", "GameParameters.json", R"({"minDeckSize": 3})",
         R"(GameParameters.json: parameter "minDeckSize": no parameter of this key)"},
        {"string parameter of wrong kind", "GameParametersStr.json", R"({"default_deck_name": 7})",
         R"(GameParametersStr.json: parameter "default_deck_name": expected a string, found an integer)"},
        {"not JSON", "GameParameters.json", "{\"min_deck_size\": ", "GameParameters.json: line 1, column 19: not valid JSON: "},
        {"unknown source", "Extras.json", "[]", "Extras.json: no table or file kind of this name"},
        {"translation named after a table file", "GameParametersStr.txt", "a = b",
         R"(GameParametersStr.txt: its output "GameParametersStr" is the name of another data file)"},
    };
    for (const BuildErrorCase& c : cases) {
        SCOPED_TRACE(c.what);
        // Called again for each case to restore the standard sources, since a case may have
        // overwritten LanguagesDB.json or GameParameters.json.
        SetUp();
        Source(c.file, c.text);
        ToolRun build = Build();
        EXPECT_EQ(build.exitCode, 1);
        EXPECT_NE(build.err.find(std::string("error: ") + c.message), std::string::npos) << build.err;
        // Here the output folder exists before the build, so the test is that it stays empty, not
        // that it is absent.
        EXPECT_TRUE(std::filesystem::is_empty(out_.Path()));
        // SetUp does not clear the folder. An added file such as Extras.json would otherwise stay
        // and cause an error in the next case.
        std::filesystem::remove(src_.File(c.file));
    }
}

// A wrong version in this table makes the loader throw, so the report has both an error on the
// table's line and a "client load error".
TEST_F(DataToolTest, CheckReportsAWrongVersionWithTheLoadersMessage) {
    ASSERT_EQ(Build().exitCode, 0);
    // Writes a well-formed languages file whose only fault is version 2 in place of 1.
    korv::WriteAllBytes(Out("LanguagesDB"), korv::testing::LanguagesFile({{1, "English", "English"}}, 2));
    ToolRun check = Check();
    EXPECT_EQ(check.exitCode, 1);
    EXPECT_NE(LineOf(check.out, 1).find("error: InvalidDataException: KorvaneServer.GameData.LanguagesDB: data file "
                                        "has wrong version(2), expected: 1"),
              std::string::npos)
        << check.out;
    EXPECT_NE(check.out.find("client load error: "), std::string::npos);
    EXPECT_EQ(check.out.substr(check.out.size() - 7), "FAILED\n");
}

// Two faults that don't stop the client: an unknown parameter key and an absent translation. Both
// must be reported in one run, while the intact LanguagesDB still gets its normal line, so one
// error does not hide the rest.
TEST_F(DataToolTest, CheckFailsOnErrorsTheClientOnlyLogs) {
    ASSERT_EQ(Build().exitCode, 0);
    // The client logs an unknown parameter key and goes on.
    korv::WriteAllBytes(Out("GameParameters"), ParameterFile<int32_t>({{"min_deck_size", 3}, {"nope", 5}}));
    std::filesystem::remove(Out("German"));
    ToolRun check = Check();
    EXPECT_EQ(check.exitCode, 1);
    EXPECT_NE(LineOf(check.out, 2).find("error: Not found field for parameter: nope"), std::string::npos) << check.out;
    EXPECT_NE(LineOf(check.out, 1).find("version 1  rows 2"), std::string::npos) << check.out;
    EXPECT_NE(check.out.find("German  error: no translation file"), std::string::npos) << check.out;
}

// Adds four bytes to one built file at a time. Cards, Units, Decks and MissionsDB have no source
// here, so the rule is tested on files without rows too.
TEST_F(DataToolTest, CheckReportsBytesAfterAFilesLastRecord) {
    for (const char* file : {"LanguagesDB", "GameParameters", "Cards", "Units", "Decks", "MissionsDB"}) {
        // Rebuilds for each file because the folder is removed at the end of the loop. Without
        // that, the bytes added to one file would still be reported while the next is tested.
        ASSERT_EQ(Build().exitCode, 0);
        Bytes bytes = korv::ReadAllBytes(Out(file));
        bytes.insert(bytes.end(), {'J', 'U', 'N', 'K'});
        korv::WriteAllBytes(Out(file), bytes);
        ToolRun check = Check();
        EXPECT_EQ(check.exitCode, 1) << file;
        EXPECT_NE(check.out.find(std::string("  error: ") + file + ": 4 bytes after the last record\n"),
                  std::string::npos)
            << file << ": " << check.out;
        EXPECT_EQ(check.out.find("client load error"), std::string::npos) << file;  // the client reads on
        std::filesystem::remove_all(out_.Path());
    }
}

// No command, a missing second folder, an unknown command and a missing path all give exit code 2
// with the usage on standard error. Commands that are understood but fail give 1.
TEST_F(DataToolTest, CommandLineMistakesShowTheUsage) {
    for (const char* arguments : {"", "build onlyone", "frobnicate x", "dump"}) {
        ToolRun run = Run(arguments);
        EXPECT_EQ(run.exitCode, 2) << arguments;
        EXPECT_NE(run.err.find("usage: korvane-data build SRC_DIR OUT_DIR"), std::string::npos);
    }
}

}  // namespace

namespace {

using korv::testing::Quoted;
using korv::testing::ToolRun;

// A translation file of garbled bytes, or of no "key = text" line: the check
// refuses it, naming the language's file and why; the dump names the file.
TEST_F(DataToolTest, CheckAndDumpRefuseATranslationFileThatIsNoTranslation) {
    ASSERT_EQ(Build().exitCode, 0);
    struct Case {
        std::string bytes, why;
    };
    // The first line is 15 bytes long with its line break, so the first invalid byte, 0xFF, is at
    // offset 15 counted from 0. The line before it is a valid translation, which shows that one
    // good line does not save the file.
    static const char kGarbled[] = "play = Spielen\n\xff\xfe\x00\x81 garbled";
    const std::vector<Case> cases = {
        {std::string(kGarbled, sizeof kGarbled - 1), "not UTF-8 text at byte 15"},
        {"just words\nand more\n", "no \"key = text\" line"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        korv::WriteAllBytes(Out("German"), std::span(reinterpret_cast<const uint8_t*>(c.bytes.data()), c.bytes.size()));
        const ToolRun check = Check();
        EXPECT_NE(check.exitCode, 0);
        EXPECT_NE(check.out.find("German  error: German: not a translation file: " + c.why), std::string::npos) << check.out;
        const ToolRun dump = Dump(Out("German"));
        EXPECT_NE(dump.exitCode, 0);
        EXPECT_NE(dump.err.find("German: not a translation file: " + c.why), std::string::npos) << dump.err;
        // Text that is not UTF-8 also makes nlohmann's JSON writer throw. Its message must not
        // appear, because the tool has to refuse the file before it gets that far.
        EXPECT_EQ(dump.err.find("json.exception"), std::string::npos) << dump.err;
    }
}

// Help that was asked for is a success: exit code 0, with the usage at the very start of standard
// output. After a command line mistake the data tool prints it on standard error instead.
TEST(ToolHelpTest, TheDataToolAndTheBattleRunnerAnswerHelpWithTheirUsage) {
    korv::test::TempDir scratch;
    for (const char* tool : {KORVANE_DATA_TOOL, KORVANE_BATTLE_TOOL}) {
        const ToolRun run = korv::testing::RunTool(tool, "--help", scratch.Path().string());
        EXPECT_EQ(run.exitCode, 0) << tool << run.err;
        EXPECT_EQ(run.out.rfind("usage: ", 0), 0u) << tool << run.out;
    }
}

}  // namespace
