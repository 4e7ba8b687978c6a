// Battles driven by the brain on both sides: every command it gives must be
// accepted by the engine, and the battle must reach a result.

#include <filesystem>
#include <functional>
#include <string>

#include "core/Stream.h"
#include "data/tables/DataTableRegistry.h"
#include "data/tables/GameDataManager.h"
#include "rules/ai/Brain.h"
#include "rules/engine/EngineFixture.h"
#include "support/TableFiles.h"

namespace korv::testing {
namespace {

using KorvaneServer::AI::Brain;
using KorvaneServer::GameOperations::EndTurnRequest;

struct BattleRun {
    int32_t commands = 0;
    std::vector<std::string> refused;
};

// Plays the battle with one brain for every unit until it ends or the limit is reached;
// prepare sees each unit when its turn begins. A unit without a command ends its turn.
BattleRun DriveWithBrain(ServerGameLogic& engine, int32_t limit, const std::function<void(ServerUnit&)>& prepare) {
    BattleRun run;
    Brain brain(engine.GetLevel());
    int32_t turn = -1;
    while (!engine.IsGameEnded() && run.commands < limit) {
        ServerUnit* unit = engine.GetCurrentUnit();
        if (!unit) break;
        if (engine.UnitTurnIndex() != turn) {
            turn = engine.UnitTurnIndex();
            prepare(*unit);
            brain.SetUnit(unit);
        }
        std::unique_ptr<AbstractGameOperation> command = brain.Think(false);
        const bool endsTurn = !command;
        if (endsTurn) command = std::make_unique<EndTurnRequest>();
        ++run.commands;
        try {
            command->Execute(engine);
        } catch (const std::exception& e) {
            run.refused.push_back(e.what());
            if (!endsTurn) EndTurnRequest().Execute(engine);
        }
    }
    return run;
}

// Both teams aggressive and so in sight of each other: no unit waits standing.
void Aggressive(ServerUnit& unit) { unit.aiBehavior = Brain::BehaviorType::Agressive; }

class AIFixtureBattleTest : public EngineTest {};

TEST_F(AIFixtureBattleTest, TheEngineAcceptsEveryCommandOfTheBrain) {
    StartBattle();
    // Each unit starts its turn with two walks and two hits.
    const BattleRun run = DriveWithBrain(*engine, 400, [](ServerUnit& unit) {
        Aggressive(unit);
        const std::vector<int32_t> hand{MOVE_CARD, HIT_CARD, MOVE_CARD, HIT_CARD};
        unit.SetHand(&hand);
    });
    EXPECT_TRUE(run.refused.empty()) << run.refused.front();
    // Without a script only a hero's death ends the battle: here the squad wins by wiping the enemies out.
    for (ServerUnit* unit : engine->GetLevel()->units) {
        if (unit->team == 1) {
            EXPECT_TRUE(unit->IsDead()) << "unit " << unit->id;
        }
    }
}

// The sample game: its tables, its account and the first campaign mission with its script.
class AISampleBattleTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(std::filesystem::exists(folder + "Cards")) << "build the sample content first";
        for (const auto& table : GameDataManager::Tables()) {
            const std::string path = folder + table.fileName;
            if (!std::filesystem::exists(path)) continue;
            KorvaneServer::GameData::IDatabase& db = *table.database();
            db.Clear();
            LoadFromBytes(db, ReadAllBytes(path));
            loaded.push_back(&db);
        }
        for (auto step : DataPostLoadSteps()) step();
        MemoryStream accountFile(ReadAllBytes(folder + "fake_account_data"));
        KorvaneServer::BattleSession::SetAccount(std::make_unique<AccountData>(accountFile));
        previousRandom = GameUtilsCore::SetRandomSource(&random);
    }
    void TearDown() override {
        GameUtilsCore::SetRandomSource(previousRandom);
        KorvaneServer::BattleSession::ResetForTests();
        for (auto* db : loaded) db->Clear();
    }
    // Every cell linked to its grid neighbours, as the AI's reach assumes.
    static void LinkAsGrid(KorvaneServer::GameData::LevelData& level) {
        const auto& map = level.map;
        for (int32_t i = 0; i < map.cellNumI; ++i)
            for (int32_t j = 0; j < map.cellNumJ; ++j) {
                KorvaneServer::GameData::CellData* cell = map.GetCellData(i, j);
                if (!cell) continue;
                cell->neighbours.clear();
                for (auto [di, dj] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}})
                    if (auto* next = map.GetCellData(i + di, j + dj)) cell->neighbours.push_back(next);
            }
    }

    const std::string folder = std::string(KORVANE_BINARY_DIR) + "/Export/";
    std::vector<KorvaneServer::GameData::IDatabase*> loaded;
    SeededRandom random{21};
    CapturingLogSink log;
    IRandomSource* previousRandom = nullptr;
};

TEST_F(AISampleBattleTest, BothTeamsDrivenByTheBrainReachAResult) {
    const KorvaneServer::GameData::MissionData* mission = KorvaneServer::GameData::MissionsDB::Get(1);
    ASSERT_NE(mission, nullptr);
    ASSERT_EQ(mission->sceneName, "SampleChapter1_Mission1");
    ServerGameLogic engine(mission, KorvaneServer::GameType::PVE_CAMPAIGN, false, -1);
    engine.RegisterUser(std::make_shared<KorvaneServer::LocalUser>(), true);
    engine.RegisterUser(std::make_shared<KorvaneServer::LocalUser>(), false);
    engine.EndRegistration();
    MemoryStream level(ReadAllBytes(folder + "SampleChapter1_Mission1"));
    MemoryStream script(ReadAllBytes(folder + "SampleChapter1_Mission1_events"));
    engine.Init(level, &script);
    LinkAsGrid(*engine.GetLevel());
    engine.Start();
    const BattleRun run = DriveWithBrain(engine, 400, Aggressive);
    EXPECT_TRUE(run.refused.empty()) << run.refused.size() << " refused, first: " << run.refused.front();
    EXPECT_TRUE(engine.IsGameEnded()) << run.commands << " commands";
    EXPECT_EQ(engine.WinnerTeam(), 0);
}

}  // namespace
}  // namespace korv::testing
