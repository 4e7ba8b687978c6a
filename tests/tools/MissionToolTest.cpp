// korvane-data on mission scripts: "<scene>.events.json" builds
// "<scene>_events", which dumps back to its source; the check reads it and
// refuses a challenge id used twice.

#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>

#include "support/TempDir.h"
#include "tools/DataToolRunner.h"

using korv::test::ReadTextFile;
using korv::test::WriteTextFile;
using korv::testing::Quoted;
using korv::testing::RunDataTool;
using korv::testing::ToolRun;

namespace {

namespace fs = std::filesystem;
const std::string kSampleSources = std::string(KORVANE_SOURCE_DIR) + "/content/sample/data";

// A script in the dump's full shape: a win at the mission start and a challenge.
nlohmann::ordered_json Script(int32_t secondChallenge) {
    return nlohmann::ordered_json::parse(R"({
      "globalParameters": [{"name": "ArenaWave", "value": 0}],
      "events": [
        {"name": "win", "id": 1, "active": true, "showAsObjective": true, "challengeId": 101, "infinite": false,
         "reusable": false, "textId": "",
         "conditions": [{"type": "UnitsOnLevelLessOrEqual", "inverse": false, "textId": "",
                         "parameters": {"9": 1, "1": 0}}],
         "effects": [{"type": "WinMission", "delay": 0.0, "parameters": {"8": 0}},
                     {"type": "GameMessage", "delay": 0.0, "parameters": {"1": 2, "4": "Well done"}}]},
        {"name": "second", "id": 2, "active": false, "showAsObjective": false, "challengeId": )" +
                                         std::to_string(secondChallenge) + R"(, "infinite": false,
         "reusable": false, "textId": "", "conditions": [], "effects": []}
      ]})");
}

class MissionToolTest : public ::testing::Test {
protected:
    ToolRun Run(const std::string& arguments) { return RunDataTool(arguments, scratch_.Path().string()); }
    std::string BuildWith(const nlohmann::ordered_json& script) {
        const std::string sources = root_.File("src");
        fs::copy(kSampleSources, sources, fs::copy_options::recursive);
        WriteTextFile(sources + "/Scene.events.json", script.dump(2));
        const std::string out = root_.File("Export");
        ToolRun build = Run("build " + Quoted(sources) + " " + Quoted(out));
        EXPECT_EQ(build.exitCode, 0) << build.err;
        return out + "/Scene_events";
    }
    korv::test::TempDir root_, scratch_;
};

TEST_F(MissionToolTest, ASourceBuildsItsEventsFileWhichDumpsBackAndPassesTheCheck) {
    const std::string file = BuildWith(Script(102));
    ASSERT_TRUE(fs::exists(file));
    ToolRun dump = Run("dump " + Quoted(file) + " --kind mission");
    ASSERT_EQ(dump.exitCode, 0) << dump.err;
    EXPECT_EQ(nlohmann::ordered_json::parse(dump.out), Script(102));
    ToolRun check = Run("check --kind mission " + Quoted(file));
    EXPECT_EQ(check.exitCode, 0) << check.out;
    EXPECT_NE(check.out.find("events 2\n"), std::string::npos) << check.out;
}

TEST_F(MissionToolTest, ARepeatedChallengeIdFailsTheCheck) {
    const std::string file = BuildWith(Script(101));
    ToolRun check = Run("check --kind mission " + Quoted(file));
    EXPECT_EQ(check.exitCode, 1) << check.out;
    EXPECT_NE(check.out.find("challenge id 101 is used by more than one event"), std::string::npos) << check.out;
}

}  // namespace

namespace {

TEST_F(MissionToolTest, TheSampleScriptsBuildAndPassTheCheck) {
    const std::string out = root_.File("Export");
    ToolRun build = Run("build " + Quoted(kSampleSources) + " " + Quoted(out));
    ASSERT_EQ(build.exitCode, 0) << build.err;
    for (const char* scene : {"SampleChapter1_Mission1", "SampleChapter1_Mission2", "SampleSurvival"}) {
        SCOPED_TRACE(scene);
        ToolRun check = Run("check --kind mission " + Quoted(out + "/" + scene + "_events"));
        EXPECT_EQ(check.exitCode, 0) << check.out;
        EXPECT_NE(check.out.find("events 5\n"), std::string::npos) << check.out;
    }
}

}  // namespace
