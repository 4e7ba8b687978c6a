// korvane-data on mission scripts: "<scene>.events.json" builds
// "<scene>_events", which dumps back to its source; the check reads it, refuses
// a challenge id used twice and runs the script's validations on its level.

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
// Runs the command-line data tool on mission scripts and judges it by its exit code and printed
// text. Each test first builds a data folder, either the sample sources alone or with one more
// script added by BuildWith, because the check takes its script, level and data from built files.
// Script and the small JSON helpers of the last test supply the input. Exit code 0 stands for a
// pass, 1 for a problem found in the files and 2 for arguments the tool does not accept.
const std::string kSampleSources = std::string(KORVANE_SOURCE_DIR) + "/content/sample/data";

// A script in the dump's full shape: a win at the mission start and a challenge.
nlohmann::ordered_json Script(int32_t secondChallenge) {
    // The text is cut in two so that the second event's challengeId can be put in. The first event
    // has 101, so 102 gives a valid script and 101 a repeated id. Keys stand in the dump's order,
    // since ordered_json compares objects in key order too.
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

// GoogleTest makes a new fixture object for each test, so the folders and the files built in them
// are not shared between tests.
class MissionToolTest : public ::testing::Test {
protected:
    ToolRun Run(const std::string& arguments) { return RunDataTool(arguments, scratch_.Path().string()); }
    // Builds the script as Scene_events beside the sample data and returns its path. Call it once
    // per test: a second fs::copy onto the same files would throw, as no overwrite option is
    // given.
    std::string BuildWith(const nlohmann::ordered_json& script) {
        const std::string sources = root_.File("src");
        fs::copy(kSampleSources, sources, fs::copy_options::recursive);
        WriteTextFile(sources + "/Scene.events.json", script.dump(2));
        ToolRun build = Run("build " + Quoted(sources) + " " + Quoted(Export()));
        // An ASSERT cannot stand in a function that returns a value, so a failed build is recorded
        // here and the path is returned all the same.
        EXPECT_EQ(build.exitCode, 0) << build.err;
        return Export() + "/Scene_events";
    }
    std::string Export() { return root_.File("Export"); }
    // The check of a script on a sample level with the data folder it was built into.
    ToolRun Check(const std::string& file, const std::string& scene = "SampleChapter1_Mission1") {
        // The level is named apart from the script, so a script built as Scene_events can be
        // checked on a sample level that has another name.
        return Run("check --kind mission " + Quoted(file) + " --level " + Quoted(Export() + "/" + scene) +
                   " --data " + Quoted(Export()));
    }
    korv::test::TempDir root_, scratch_;
};

TEST_F(MissionToolTest, ASourceBuildsItsEventsFileWhichDumpsBackAndPassesTheCheck) {
    const std::string file = BuildWith(Script(102));
    // BuildWith returns a path even after a failed build, so the test stops here when there is no
    // file to dump.
    ASSERT_TRUE(fs::exists(file));
    ToolRun dump = Run("dump " + Quoted(file) + " --kind mission");
    ASSERT_EQ(dump.exitCode, 0) << dump.err;
    // The built file has to hold each field of the source, including the empty textId and the
    // empty condition and effect lists of the second event.
    EXPECT_EQ(nlohmann::ordered_json::parse(dump.out), Script(102));
    ToolRun check = Check(file);
    EXPECT_EQ(check.exitCode, 0) << check.out;
    // The count takes in the second event although it is inactive. The line break in the searched
    // text keeps 20 or 21 from passing as 2.
    EXPECT_NE(check.out.find("events 2\n"), std::string::npos) << check.out;
    // The verdict has to be the last three characters, so nothing may be printed after it.
    EXPECT_EQ(check.out.substr(check.out.size() - 3), "OK\n");
}

TEST_F(MissionToolTest, ARepeatedChallengeIdFailsTheCheck) {
    // 101 is already the first event's challenge id. BuildWith expects exit code 0, so the build
    // lets the repeat through and the check is the step that refuses it.
    const std::string file = BuildWith(Script(101));
    ToolRun check = Check(file);
    EXPECT_EQ(check.exitCode, 1) << check.out;
    EXPECT_NE(check.out.find("challenge id 101 is used by more than one event"), std::string::npos) << check.out;
}

}  // namespace

namespace {

TEST_F(MissionToolTest, TheSampleScriptsBuildAndPassTheCheck) {
    ToolRun build = Run("build " + Quoted(kSampleSources) + " " + Quoted(Export()));
    ASSERT_EQ(build.exitCode, 0) << build.err;
    // One build serves the three scenes, and each script is checked on the level of its own scene,
    // not on the default one.
    for (const char* scene : {"SampleChapter1_Mission1", "SampleChapter1_Mission2", "SampleSurvival"}) {
        SCOPED_TRACE(scene);
        ToolRun check = Check(Export() + "/" + scene + "_events", scene);
        EXPECT_EQ(check.exitCode, 0) << check.out;
        EXPECT_NE(check.out.find("events 5\n"), std::string::npos) << check.out;
        // Notes may still appear in a passing check; a line with the word error may not.
        EXPECT_EQ(check.out.find("error"), std::string::npos) << check.out;
        EXPECT_EQ(check.out.substr(check.out.size() - 3), "OK\n");
    }
}

}  // namespace

namespace {

TEST_F(MissionToolTest, TheCheckNeedsALevelAndTakesOnlyItsOwnOptions) {
    const std::string file = BuildWith(Script(102));
    // Leaving out --level is a mistake in the arguments, so the exit code is 2 and the text goes
    // to the error stream, not to the output where the check's findings go.
    ToolRun noLevel = Run("check --kind mission " + Quoted(file));
    EXPECT_EQ(noLevel.exitCode, 2);
    EXPECT_NE(noLevel.err.find("error: check --kind mission needs --level FILE: check --kind mission FILE --level "
                               "FILE [--data DIR]"),
              std::string::npos)
        << noLevel.err;
    EXPECT_NE(noLevel.err.find("korvane-data check --kind mission FILE --level FILE [--data DIR]"), std::string::npos);
    // No level is built under the name x. The exit code 2, not the 1 of a level that can't be
    // read, shows that the option is refused first.
    ToolRun other = Run("check --kind mission " + Quoted(file) + " --level x --account y");
    EXPECT_EQ(other.exitCode, 2);
    EXPECT_NE(other.err.find("check --kind mission takes no option --account"), std::string::npos) << other.err;
    // The option --level belongs to the mission kind: an account check and the check of a whole
    // folder refuse it, and the mission check refuses it without a value.
    EXPECT_EQ(Run("check --kind account " + Quoted(file) + " --level x").exitCode, 2);
    EXPECT_EQ(Run("check " + Quoted(Export()) + " --level x").exitCode, 2);
    EXPECT_EQ(Run("check --kind mission " + Quoted(file) + " --level").exitCode, 2);
}

TEST_F(MissionToolTest, AMissingLevelOrDataFolderFailsTheCheck) {
    const std::string file = BuildWith(Script(102));
    // The arguments are well formed here and the file is what is wrong, so the exit code is 1 and
    // the message is part of the check's output.
    ToolRun level = Run("check --kind mission " + Quoted(file) + " --level " + Quoted(root_.File("none")) +
                        " --data " + Quoted(Export()));
    EXPECT_EQ(level.exitCode, 1);
    EXPECT_NE(level.out.find("error: level " + root_.File("none") + ": "), std::string::npos) << level.out;
    // The level exists this time, which leaves the data folder as the one thing that can fail.
    ToolRun data = Run("check --kind mission " + Quoted(file) + " --level " + Quoted(Export() + "/SampleSurvival") +
                       " --data " + Quoted(root_.File("none")));
    EXPECT_EQ(data.exitCode, 1);
    EXPECT_NE(data.out.find("error: data folder " + root_.File("none") + ": "), std::string::npos) << data.out;
}

// One event per problem the validations know, on the first sample level (zone
// 500, spawners 100 for the squad and 200, 300 for enemies).
TEST_F(MissionToolTest, EveryProblemOfTheScriptOnItsLevelIsReported) {
    // Joins the given condition and effect text into one event. The events share id 1, so the name
    // is what tells them apart in the messages. Fields such as challengeId are left out, and the
    // build accepts that.
    const auto event = [](const std::string& name, const std::string& conditions, const std::string& effects) {
        return R"({"name": ")" + name + R"(", "id": 1, "conditions": [)" + conditions + R"(], "effects": [)" +
               effects + "]}";
    };
    // The parameters are the inside of a JSON object, so an empty string gives an effect with no
    // parameters at all, as the first Reward event needs.
    const auto effect = [](const std::string& type, const std::string& parameters) {
        return R"({"type": ")" + type + R"(", "parameters": {)" + parameters + "}}";
    };
    // Several entries differ by a small step. Spawner 200 is on the level but belongs to the
    // enemies, so it is missing as a player spawner. Quest object 0 is an error, while 7 brings
    // only a note. The last event uses zone 500, spawner 300 and a known reward, and must stay
    // unmentioned.
    const std::vector<std::string> events = {
        event("zone", R"({"type": "EnterTriggerZone", "parameters": {"3": 999}})", ""),
        event("spawner", R"({"type": "IsMainPlayerSpawner", "parameters": {"3": 200}})", ""),
        event("position", "", effect("ActivateQuestEvent", R"("0": 99)")),
        event("object", "", effect("ActivateQuestObject", R"("2": 0)")),
        event("object 7", "", effect("DeactivateQuestObject", R"("2": 7)")),
        event("no reward", "", effect("Reward", "")),
        event("unknown reward", "", effect("Reward", R"("5": "nope")")),
        event("spawn", "", effect("SpawnUnits", R"("2": 999)")),
        event("parameter", "", effect("AddToGlobalParameter", R"("7": 5)")),
        event("passable", "", effect("MakeTriggerZonePassable", R"("2": 999)")),
        event("fine", R"({"type": "EnterTriggerZone", "parameters": {"3": 500}})",
              effect("SpawnUnits", R"("2": 300)") + "," + effect("Reward", R"("5": "mission_chest")"))};
    std::string script = R"({"globalParameters": [{"name": "kills", "value": 0}], "events": [)";
    // The comma goes before each event but the first, as JSON allows none after the last.
    for (size_t i = 0; i < events.size(); ++i) script += (i ? "," : "") + events[i];
    const std::string file = BuildWith(nlohmann::ordered_json::parse(script + "]}"));
    ToolRun check = Check(file);
    EXPECT_EQ(check.exitCode, 1);
    // The errors come in the order of the events. The text ends at "exception: " because what
    // follows is the exception's own wording, which the test leaves open. That is why the expected
    // output is compared in two blocks.
    const std::string expected =
        "error: QuestEvent name: zone: condition: EnterTriggerZone missing triggerZone with questObjectId: 999\n"
        "error: QuestEvent name: spawner: condition: IsMainPlayerSpawner missing playerSpawner with questObjectId: 200\n"
        "error: QuestEvent name: position effect: ActivateQuestEvent : missing quest event with id: 99\n"
        "error: QuestEvent name: object effect: ActivateQuestObject : missing questObjectId: 0\n"
        "error: QuestEvent name: no reward effect: Reward : rewardId is null or empty\n"
        "error: QuestEvent name: unknown reward effect: Reward : can't find reward with id: nope exception: ";
    EXPECT_NE(check.out.find(expected), std::string::npos) << check.out;
    // Event "object 7" stands fifth in the script, yet its line comes after the errors: notes are
    // printed last, just before the verdict.
    const std::string rest =
        "error: QuestEvent name: spawn effect: SpawnUnits : missing spawner with id: 999\n"
        "error: QuestEvent name: parameter effect: AddToGlobalParameter : missing global parameter id: 5\n"
        "error: QuestEvent name: passable effect: MakeTriggerZonePassable : missing triggerZone with id: 999\n"
        "note: QuestEvent name: object 7 effect: DeactivateQuestObject: questObject 7 not checked: the quest "
        "objects are known only in a battle scene\n"
        "FAILED\n";
    EXPECT_NE(check.out.find(rest), std::string::npos) << check.out;
    // A valid event must leave no trace, neither an error nor a note.
    EXPECT_EQ(check.out.find("name: fine"), std::string::npos) << check.out;
}

}  // namespace
