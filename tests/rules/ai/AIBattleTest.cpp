// Battles driven by the brain on both sides: every command it gives must be
// accepted by the engine, and the battle must reach a result.

#include <filesystem>
#include <functional>
#include <string>

#include "core/Stream.h"
#include "account/ContentBlocker.h"
#include "rules/ai/AgressiveBehavior.h"
#include "rules/ai/Brain.h"
#include "rules/ai/VirelakBehavior.h"
#include "rules/engine/EngineFixture.h"
#include "support/SampleBattle.h"
#include "support/SampleTables.h"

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
        tables = std::make_unique<SampleTables>(folder);
        MemoryStream accountFile(ReadAllBytes(folder + "fake_account_data"));
        KorvaneServer::BattleSession::SetAccount(std::make_unique<AccountData>(accountFile));
        previousRandom = GameUtilsCore::SetRandomSource(&random);
    }
    void TearDown() override {
        GameUtilsCore::SetRandomSource(previousRandom);
        KorvaneServer::BattleSession::ResetForTests();
        tables.reset();
    }
    const std::string folder = std::string(KORVANE_BINARY_DIR) + "/Export/";
    std::unique_ptr<SampleTables> tables;
    SeededRandom random{21};
    CapturingLogSink log;
    IRandomSource* previousRandom = nullptr;
};

TEST_F(AISampleBattleTest, BothTeamsDrivenByTheBrainReachAResult) {
    const KorvaneServer::GameData::MissionData* mission = KorvaneServer::GameData::MissionsDB::Get(1);
    ASSERT_NE(mission, nullptr);
    ASSERT_EQ(mission->sceneName, "SampleChapter1_Mission1");
    const auto engine = StartSampleBattle(folder, *mission);
    const BattleRun run = DriveWithBrain(*engine, 400, Aggressive);
    EXPECT_TRUE(run.refused.empty()) << run.refused.size() << " refused, first: " << run.refused.front();
    EXPECT_TRUE(engine->IsGameEnded()) << run.commands << " commands";
    EXPECT_EQ(engine->WinnerTeam(), 0);
}

TEST_F(AISampleBattleTest, CampaignMissionsPlaySimplyTheSurvivalNever) {
    EXPECT_FALSE(ContentBlocker::IsContentAvailable(ContentBlocker::BlockableContent::SmartAI))
        << "the shipped account lacks the smart-AI challenge";
    KorvaneServer::AI::New::AgressiveBehavior behavior;
    for (const auto* mission : {KorvaneServer::GameData::MissionsDB::Get(1), KorvaneServer::GameData::MissionsDB::Get(2),
                                KorvaneServer::GameData::MissionsDB::Get(3)}) {
        KorvaneServer::GameData::LevelData board(nullptr, mission, nullptr, -1);
        ServerUnit* unit = board.CreateUnit(0, 24, 1, 1);
        behavior.SetUnit(unit);
        for (int n = 0; n < 20; ++n) EXPECT_EQ(behavior.DrawSimplePlay(), mission->isMainMission) << mission->sceneName;
    }
}

TEST_F(AISampleBattleTest, TheHiveSentinelIsASpecialCardBoss) {
    KorvaneServer::GameData::LevelData board(nullptr, KorvaneServer::GameData::MissionsDB::Get(1), nullptr, -1);
    ServerUnit* sentinel = board.CreateUnit(0, 24, 1, 1);
    EXPECT_EQ(sentinel->aiAgressiveBehavior, Brain::AgressiveBehaviorType::SorcererWithAOECard);
    sentinel->aiBehavior = Brain::BehaviorType::Agressive;
    Brain brain(&board);
    brain.SetUnit(sentinel);
    const auto* boss = dynamic_cast<const KorvaneServer::AI::New::VirelakBehavior*>(brain.behavior());
    ASSERT_NE(boss, nullptr);
    EXPECT_EQ(boss->specialCardId(), 1239);
}

}  // namespace
}  // namespace korv::testing
