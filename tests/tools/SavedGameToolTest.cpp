// korvane-data on saved battles: a battle of a sample mission saved mid-fight
// passes `check --kind saved` as a local battle of its mission; it dumps to
// JSON that builds back to the same bytes; corrupt battles are refused with
// the reader's message.

#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>

#include "account/AccountData.h"
#include "core/GameUtilsCore.h"
#include "core/RandomSource.h"
#include "core/Stream.h"
#include "data/tables/GameDataManager.h"
#include "data/tables/MissionsDB.h"
#include "protocol/messages/BattleSession.h"
#include "rules/board/GameUtils.h"
#include "rules/engine/GameOperations.h"
#include "rules/engine/ServerGameLogic.h"
#include "support/TempDir.h"
#include "tools/DataToolRunner.h"
#include "tools/data/DataCheck.h"

using korv::test::WriteTextFile;
using korv::testing::Quoted;
using korv::testing::RunDataTool;
using korv::testing::ToolRun;

namespace {

namespace fs = std::filesystem;
// Plays a short battle inside the test process, saves it, and hands the bytes to the command-line
// data tool. SetUp builds the sample data folder, which both the engine in this process and the
// tool's check read. SavedMidFight makes the saved battle, WriteSaved puts it on disk and Check
// runs the tool on it. The engine uses process-wide tables, account and random source, so TearDown
// has to put these back after each test.
const std::string kSampleSources = std::string(KORVANE_SOURCE_DIR) + "/content/sample/data";
constexpr const char* kScene = "SampleChapter1_Mission1";

class SavedGameToolTest : public ::testing::Test {
protected:
    void SetUp() override {
        ToolRun build = Run("build " + Quoted(kSampleSources) + " " + Quoted(Export()));
        ASSERT_EQ(build.exitCode, 0) << build.err;
        // The call returns the source used until now, which is kept for TearDown. The new one is a
        // member of the fixture, so it must not stay installed once the fixture is gone.
        previousRandom_ = GameUtilsCore::SetRandomSource(&random_);
    }
    // Undoes what SetUp and SavedMidFight leave in process-wide state, so that the next test in
    // the same process starts without this battle's account and tables. GoogleTest also calls it
    // when SetUp fails.
    void TearDown() override {
        GameUtilsCore::SetRandomSource(previousRandom_);
        KorvaneServer::BattleSession::ResetForTests();
        GameDataManager::Unload();
        GameDataManager::ResetForTests();
    }
    ToolRun Run(const std::string& arguments) { return RunDataTool(arguments, scratch_.Path().string()); }
    std::string Export() { return root_.File("Export"); }
    ToolRun Check(const std::string& file) {
        // Mission 1 is also the one SavedMidFight plays, so the check compares the battle with its
        // own mission.
        return Run("check --kind saved " + Quoted(file) + " --mission 1 --data " + Quoted(Export()));
    }
    // The path is the same on each call, so a test that writes several battles must check one
    // before it writes the next.
    std::string WriteSaved(const korv::Bytes& bytes) {
        const std::string path = root_.File(std::string(kScene) + "_saved_game");
        korv::WriteAllBytes(path, bytes);
        return path;
    }

    // The sample mission as a local battle, started and played for a few turns.
    korv::Bytes SavedMidFight() {
        // The tables have to be loaded before MissionsDB is asked for mission 1 below.
        // errors.front() is evaluated only when the expectation fails, that is, when the list has
        // an entry.
        const std::vector<std::string> errors = korv::dataexport::LoadDataFolder(Export());
        EXPECT_TRUE(errors.empty()) << errors.front();
        korv::MemoryStream account(korv::ReadAllBytes(Export() + "/fake_account_data"));
        KorvaneServer::BattleSession::SetAccount(std::make_unique<KorvaneServer::GameData::AccountData>(account));
        const auto* mission = KorvaneServer::GameData::MissionsDB::Get(1);
        KorvaneServer::ServerGameLogic engine(mission, KorvaneServer::GameType::UNDEFINED, false, -1);
        // Both sides are local users. They are registered, and registration is closed, before the
        // level and its script are read and the battle is started.
        engine.RegisterUser(std::make_shared<KorvaneServer::LocalUser>(), true);
        engine.RegisterUser(std::make_shared<KorvaneServer::LocalUser>(), false);
        engine.EndRegistration();
        korv::MemoryStream level(korv::ReadAllBytes(Export() + "/" + kScene));
        korv::MemoryStream script(korv::ReadAllBytes(Export() + "/" + kScene + "_events"));
        engine.Init(level, &script);
        engine.Start();
        // Three turns are ended with no other command from the test, which moves the battle past
        // its opening state.
        for (int turn = 0; turn < 3; ++turn) KorvaneServer::GameOperations::EndTurnRequest().Execute(engine);
        // An ended battle would not be the mid-fight state the tests rely on; the first one
        // expects no "ended" in the check's output.
        EXPECT_FALSE(engine.IsGameEnded());
        return GameUtils::CreateSaveGame(engine);
    }

    korv::test::TempDir root_, scratch_;
    // A fixed seed, set anew for each test, makes the battle draw the same random numbers on each
    // run.
    korv::SeededRandom random_{5};
    korv::IRandomSource* previousRandom_ = nullptr;
};

TEST_F(SavedGameToolTest, ABattleSavedMidFightPassesTheCheckAndBuildsBackFromItsDump) {
    const korv::Bytes saved = SavedMidFight();
    const std::string file = WriteSaved(saved);
    ToolRun check = Check(file);
    EXPECT_EQ(check.exitCode, 0) << check.out << check.err;
    EXPECT_NE(check.out.find("version 8\n"), std::string::npos) << check.out;
    EXPECT_NE(check.out.find("started yes\n"), std::string::npos) << check.out;
    EXPECT_EQ(check.out.find("ended"), std::string::npos) << check.out;
    EXPECT_EQ(check.out.substr(check.out.size() - 3), "OK\n");

    ToolRun dump = Run("dump " + Quoted(file) + " --kind saved");
    ASSERT_EQ(dump.exitCode, 0) << dump.err;
    const auto json = nlohmann::ordered_json::parse(dump.out);
    EXPECT_EQ(json["version"], 8);
    // Units on the board are needed for the round trip to prove much, and the corrupt cases of the
    // next test change the first of them.
    EXPECT_FALSE(json["board"]["units"].empty());
    const std::string sources = root_.File("src");
    fs::create_directories(sources);
    // The dump is written unchanged, and its file name decides the result's name:
    // scene.saved_game.json becomes scene_saved_game. The folder holds no other source, so a saved
    // battle builds without the tables beside it.
    WriteTextFile(sources + "/" + kScene + ".saved_game.json", dump.out);
    const std::string out = root_.File("built");
    ToolRun build = Run("build " + Quoted(sources) + " " + Quoted(out));
    ASSERT_EQ(build.exitCode, 0) << build.err << build.out;
    // Comparing bytes, not JSON, also catches a field that the dump leaves out or rounds.
    EXPECT_EQ(korv::ReadAllBytes(out + "/" + kScene + "_saved_game"), saved);
}

TEST_F(SavedGameToolTest, CorruptBattlesAreRefusedWithTheReadersMessage) {
    const korv::Bytes saved = SavedMidFight();
    ToolRun dump = Run("dump " + Quoted(WriteSaved(saved)) + " --kind saved");
    ASSERT_EQ(dump.exitCode, 0) << dump.err;
    const auto json = nlohmann::ordered_json::parse(dump.out);
    struct Case {
        const char* name;
        korv::Bytes bytes;
        const char* message;
    };
    // Spoils a copy of the dumped battle and returns the bytes built from it. The build has to
    // succeed, since it is the check that must refuse the value. Later calls reuse the same
    // folders, which works because the bytes are read before the function returns.
    auto fromJson = [&](auto spoil) {
        auto spoiled = json;
        spoil(spoiled);
        const std::string sources = root_.File("spoiled");
        fs::create_directories(sources);
        WriteTextFile(sources + "/" + kScene + ".saved_game.json", spoiled.dump());
        const std::string out = root_.File("spoiled-out");
        EXPECT_EQ(Run("build " + Quoted(sources) + " " + Quoted(out)).exitCode, 0);
        return korv::ReadAllBytes(out + "/" + kScene + "_saved_game");
    };
    korv::Bytes negative = saved;
    // The turn-flag count follows the version and three ints.
    const int32_t minusOne = -1;
    // One version byte and three ints of four bytes put the count at offset 1 + 3 * 4 = 13. It is
    // patched in the bytes because a JSON list can't have a negative length. All bytes of -1 are
    // 0xFF, so byte order does not matter.
    std::memcpy(negative.data() + 13, &minusOne, 4);
    // Direction 4 is the first value past the valid 0 to 3. The last case drops two bytes, so the
    // reader runs out of data at the end.
    const std::vector<Case> cases = {
        {"direction", fromJson([](auto& j) { j["board"]["units"][0]["direction"] = 4; }),
         "has direction 4, not 0 to 3"},
        {"cell", fromJson([](auto& j) { j["board"]["units"][0]["cellI"] = 200; }), "where no cell is"},
        {"negative", negative, "Negative count -1 for turn flags"},
        {"cut", korv::Bytes(saved.begin(), saved.end() - 2), "Unable to read beyond the end of the stream."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ToolRun check = Check(WriteSaved(c.bytes));
        EXPECT_EQ(check.exitCode, 1) << check.out;
        EXPECT_NE(check.out.find(c.message), std::string::npos) << check.out;
        // "FAILED" and its line break are seven characters, so the verdict must close the output
        // even after a reader's error.
        EXPECT_EQ(check.out.substr(check.out.size() - 7), "FAILED\n");
    }
}

}  // namespace
