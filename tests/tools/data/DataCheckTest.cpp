// The data tool's check inside one process: it points the file services at the
// checked folder for the check alone, and starts the loader from empty tables,
// so one check leaves nothing that changes the next.

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>

#include "core/Files.h"
#include "support/TempDir.h"
#include "tools/DataToolRunner.h"
#include "tools/data/DataBuild.h"
#include "tools/data/DataCheck.h"

namespace fs = std::filesystem;

namespace {

// A folder of the languages, the parameters and one translation (the other
// tables empty): the check fails on the missing translation of its second language.
fs::path BuildSmallFolder(const fs::path& dir) {
    const fs::path sources = dir / "src", data = dir / "data";
    fs::create_directories(sources);
    korv::test::WriteTextFile((sources / "LanguagesDB.json").string(),
                              R"([{"id": 1, "name": "English", "localized_name": "English"},
                                  {"id": 2, "name": "German", "localized_name": "Deutsch"}])");
    korv::test::WriteTextFile((sources / "GameParameters.json").string(), "{}");
    korv::test::WriteTextFile((sources / "GameParametersStr.json").string(), "{}");
    korv::test::WriteTextFile((sources / "English.txt").string(), "hello = Hello\n");
    EXPECT_EQ(korv::dataexport::BuildDataFolder(sources.string(), data.string()), std::vector<std::string>{});
    return data;
}

std::string CheckInProcess(const fs::path& folder) {
    std::ostringstream out;
    korv::dataexport::CheckDataFolder(folder.string(), out);
    return out.str();
}

TEST(DataCheckTest, TwoChecksInOneProcessPrintWhatTwoProcessesPrint) {
    korv::test::TempDir dir;
    const fs::path sample = fs::path(KORVANE_BINARY_DIR) / "Export";
    ASSERT_TRUE(fs::exists(sample / "Cards")) << "build the sample content first";
    const fs::path small = BuildSmallFolder(dir.Path());

    const std::string resourcesBefore = korv::Files::ResourcesRoot();
    const std::string persistentBefore = korv::Files::PersistentDataPath();
    const std::string sampleInProcess = CheckInProcess(sample);
    const std::string smallInProcess = CheckInProcess(small);
    EXPECT_EQ(korv::Files::ResourcesRoot(), resourcesBefore);
    EXPECT_EQ(korv::Files::PersistentDataPath(), persistentBefore);

    const korv::testing::ToolRun sampleRun =
        korv::testing::RunDataTool("check " + korv::testing::Quoted(sample.string()), dir.Path().string());
    const korv::testing::ToolRun smallRun =
        korv::testing::RunDataTool("check " + korv::testing::Quoted(small.string()), dir.Path().string());
    EXPECT_EQ(sampleRun.exitCode, 0) << sampleRun.out << sampleRun.err;
    EXPECT_EQ(smallRun.exitCode, 1) << smallRun.out << smallRun.err;
    EXPECT_EQ(sampleInProcess, sampleRun.out);
    EXPECT_EQ(smallInProcess, smallRun.out);
}

}  // namespace
