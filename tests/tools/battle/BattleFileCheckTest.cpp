// korvane-battle refuses to play from a file no battle can be played from: a
// mission script of an unknown version, empty or missing, or with a team
// outside the battle's; a saved battle of an unknown version, with two units on
// one cell, a unit below 0 health, no unit, or of another mission. Each refusal
// names the file and exits with 2 before a command is played.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "core/GameUtilsCore.h"
#include "core/Stream.h"
#include "rules/mission/QuestEffect.h"
#include "rules/mission/QuestEvent.h"
#include "rules/mission/QuestEventManager.h"
#include "support/TempDir.h"
#include "tools/DataToolRunner.h"
#include "tools/data/SavedGameRecord.h"

using korv::testing::Quoted;
using korv::testing::RunTool;
using korv::testing::ToolRun;

namespace {

namespace fs = std::filesystem;
using KorvaneServer::QuestEvents::QuestEffect;
using KorvaneServer::QuestEvents::QuestEventManager;

const std::string SCENE = "SampleChapter1_Mission1";

std::string Export() { return std::string(KORVANE_BINARY_DIR) + "/Export"; }

// A copy of the sample data folder with one file changed, and a state folder.
class BattleFileCheckTest : public ::testing::Test {
protected:
    void SetUp() override { fs::copy(Export(), Data(), fs::copy_options::recursive); }
    std::string Data() const { return (root_.Path() / "Export").string(); }
    std::string Script() const { return Data() + "/" + SCENE + "_events"; }
    std::string Saved() const { return state_.File(SCENE + "_saved_game"); }
    ToolRun Run(const std::string& more = "") {
        return RunTool(KORVANE_BATTLE_TOOL,
                       "--mission 1 --data " + Quoted(Data()) + " --state " + Quoted(state_.Path().string()) + more,
                       scratch_.Path().string());
    }
    // The script with one change, written back.
    void ChangeScript(const std::function<void(QuestEventManager&)>& change) {
        QuestEventManager script(nullptr, nullptr);
        korv::MemoryStream in(korv::ReadAllBytes(Script()));
        script.Load(in);
        change(script);
        korv::MemoryStream out;
        script.Save(out);
        korv::WriteAllBytes(Script(), out.ToArray());
    }
    // A battle saved at round 2, then changed as JSON (or as bytes), its generator
    // state rewritten to match.
    void ChangeSaved(const std::function<void(korv::dataexport::Json&)>& change,
                     const std::function<void(korv::Bytes&)>& patch = nullptr) {
        ASSERT_EQ(Run(" --save-at 2").exitCode, 0);
        korv::dataexport::Json record = korv::dataexport::SavedGameToJson(korv::ReadAllBytes(Saved()));
        if (change) change(record);
        korv::Bytes bytes = korv::dataexport::SavedGameFromJson(record, "test");
        if (patch) patch(bytes);
        korv::WriteAllBytes(Saved(), bytes);
        const std::string rng = korv::test::ReadTextFile(Saved() + ".rng");
        const size_t state = rng.find('\n', rng.find('\n') + 1);
        korv::test::WriteTextFile(Saved() + ".rng",
                                  "1\n" + GameUtilsCore::CalculateMD5HashString(bytes) + rng.substr(state));
    }
    void ExpectRefused(const ToolRun& run, const std::string& file, const std::string& reason) {
        EXPECT_EQ(run.exitCode, 2) << run.err;
        EXPECT_EQ(run.err.rfind("error: " + file + ": ", 0), 0u) << run.err;
        EXPECT_NE(run.err.find(reason), std::string::npos) << run.err;
        EXPECT_EQ(run.out.find("[UseCard]"), std::string::npos) << "a command was played";
        EXPECT_EQ(run.out.find("botAction="), std::string::npos) << "a command was played";
    }

    korv::test::TempDir root_, state_, scratch_;
};

TEST_F(BattleFileCheckTest, AMissionScriptNoBattleCanBePlayedFromIsRefused) {
    struct Case {
        const char* name;
        std::function<void()> spoil;
        std::string reason;
    };
    const std::vector<Case> cases = {
        {"missing", [&] { fs::remove(Script()); }, "missing: a battle without its mission script"},
        {"a folder",
         [&] {
             fs::remove(Script());
             fs::create_directory(Script());
         },
         "is a folder, not a file"},
        {"empty", [&] { korv::test::WriteTextFile(Script(), ""); }, "empty: a battle without its mission script"},
        {"version 0",
         [&] {
             korv::Bytes b = korv::ReadAllBytes(Script());
             b[0] = 0;
             korv::WriteAllBytes(Script(), b);
         },
         "version 0 is not one this reader knows (1 to 18)"},
        {"version 19",
         [&] {
             korv::Bytes b = korv::ReadAllBytes(Script());
             b[0] = 19;
             korv::WriteAllBytes(Script(), b);
         },
         "version 19 is not one this reader knows (1 to 18)"},
        {"version 3 on a version 18 block",
         [&] {
             korv::Bytes b = korv::ReadAllBytes(Script());
             b[0] = 3;
             korv::WriteAllBytes(Script(), b);
         },
         ""},
        {"a mission won by team 262144",
         [&] {
             ChangeScript([](QuestEventManager& script) {
                 for (const auto& event : script.GetEvents())
                     for (const auto& effect : event->GetEffects())
                         if (effect->type() == QuestEffect::Type::WinMission)
                             effect->parameters.Set(QuestEffect::KEY_VALUE, 262144);
             });
         },
         "effect: WinMission: key 8: team 262144 is neither -1 nor a team of the battle (0 to 1)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(Data());
        fs::copy(Export(), Data(), fs::copy_options::recursive);
        c.spoil();
        ExpectRefused(Run(), Script(), c.reason);
    }
}

TEST_F(BattleFileCheckTest, ALevelNoBattleCanBePlayedOnIsRefusedBeforeAnyOtherFile) {
    // The battle reads the level itself; a fault of the level is still told first,
    // with a script of its own fault beside it or not.
    const std::string level = Data() + "/" + SCENE;
    struct Case {
        const char* name;
        bool spoilScript;
    };
    for (const Case& c : {Case{"the level alone", false}, Case{"the level and the script", true}}) {
        SCOPED_TRACE(c.name);
        fs::remove_all(Data());
        fs::copy(Export(), Data(), fs::copy_options::recursive);
        korv::Bytes b = korv::ReadAllBytes(level);
        b.resize(b.size() / 2);
        korv::WriteAllBytes(level, b);
        if (c.spoilScript) korv::test::WriteTextFile(Script(), "");
        ExpectRefused(Run(), level, "");
    }
    fs::remove(level);
    ExpectRefused(Run(), level, "no such level file");
    fs::create_directory(level);
    ExpectRefused(Run(), level, "is a folder, not a file");
}

TEST_F(BattleFileCheckTest, ASavedBattleNoBattleCanGoOnFromIsRefused) {
    struct Case {
        const char* name;
        std::function<void(korv::dataexport::Json&)> change;
        std::function<void(korv::Bytes&)> patch;
        std::string reason;
    };
    auto units = [](korv::dataexport::Json& r) -> korv::dataexport::Json& { return r["board"]["units"]; };
    const std::vector<Case> cases = {
        {"version 9", nullptr, [](korv::Bytes& b) { b[0] = 9; }, "version 9 is not one this reader knows (1 to 8)"},
        {"no unit",
         [&](korv::dataexport::Json& r) {
             units(r) = korv::dataexport::Json::array();
             r["board"]["grenades"] = korv::dataexport::Json::array();
             r["currentUnitId"] = 0;
         },
         nullptr, "no unit on the board"},
        {"a unit below 0 health", [&](korv::dataexport::Json& r) { units(r).back()["health"] = -3; }, nullptr, "has health -3"},
        {"two units on one cell",
         [&](korv::dataexport::Json& r) {
             // The current unit, last on the board, moved onto the cell of the soldier before it.
             korv::dataexport::Json& list = units(r);
             list.back()["cellI"] = list[list.size() - 2]["cellI"];
             list.back()["cellJ"] = list[list.size() - 2]["cellJ"];
         },
         nullptr, "where unit "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(state_.Path());
        fs::create_directories(state_.Path());
        ChangeSaved(c.change, c.patch);
        ExpectRefused(Run(" --resume"), Saved(), c.reason);
    }
}

TEST_F(BattleFileCheckTest, ASavedBattleOfAnotherMissionIsRefused) {
    // The survival mission's saved battle under mission 1's name, on a copy of mission 1's level.
    ASSERT_EQ(RunTool(KORVANE_BATTLE_TOOL,
                      "--mission 3 --save-at 2 --data " + Quoted(Data()) + " --state " + Quoted(state_.Path().string()),
                      scratch_.Path().string())
                  .exitCode,
              0);
    fs::copy_file(Data() + "/SampleSurvival", Data() + "/" + SCENE, fs::copy_options::overwrite_existing);
    fs::rename(state_.File("SampleSurvival_saved_game"), Saved());
    fs::rename(state_.File("SampleSurvival_saved_game.rng"), Saved() + ".rng");
    ExpectRefused(Run(" --resume"), Saved(), "a saved battle of another mission");
}

}  // namespace
