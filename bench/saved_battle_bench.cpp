// Saving and restoring a started battle of 40 units on a 16 x 16 board, each
// unit with a hand, a deck and a status; the restore is the engine's whole
// initialisation from the level and the saved battle.

#include <benchmark/benchmark.h>

#include <memory>

#include "core/GameUtilsCore.h"
#include "core/Stream.h"
#include "data/tables/CardsDB.h"
#include "data/tables/MissionsDB.h"
#include "data/tables/UnitsDB.h"
#include "rules/board/GameUtils.h"
#include "rules/cards/Status.h"
#include "rules/engine/ServerGameLogic.h"
#include "bench/BattleTables.h"
#include "tests/support/LevelBytes.h"

using KorvaneServer::ServerGameLogic;
using KorvaneServer::ServerUnit;
using KorvaneServer::GameData::CardData;

namespace {

// Sets up a battle in progress and times writing it out and reading it back. Tables fills the card
// and unit tables, Level writes the board as bytes, Engine makes a logic object with two users,
// and Battle joins them: it initialises the engine from the bytes, starts it and gives the units
// cards and a status. The order matters, since users are registered before Init and the tables are
// filled before the units that refer to them. Restoring follows the same path with the saved bytes
// as a further stream.
constexpr int32_t SIDE = 16;
constexpr int32_t UNITS = 40;
constexpr int32_t CARD = 1;

struct Tables {
    Tables() {
        KorvaneServer::GameData::UnitsDB::SetItems({korv::bench::BenchSoldier()});
        CardData card;
        card.id = CARD;
        card.type = CardData::Type::Use;
        card.actionType = CardData::ActionType::Damage;
        card.actionParameters = {1, 0, 0};
        card.effort = 5;
        KorvaneServer::GameData::CardsDB::SetItems({card});
    }
};

// Places the units in two facing groups, with no two on one cell. Even n is team 0 with i from 0
// to 3, odd n is team 1 with i from 15 down to 12, and j grows by one after eight units: n 39
// gives team 1, i 12, j 4.
korv::Bytes Level() {
    korv::testing::LevelBytes level = korv::testing::LevelBytes::OpenGrid(SIDE, SIDE);
    for (int32_t n = 0; n < UNITS; ++n) {
        korv::testing::LevelBytes::Unit unit;
        unit.team = n % 2;
        unit.i = static_cast<uint8_t>(unit.team == 0 ? n / 2 % 4 : SIDE - 1 - n / 2 % 4);
        unit.j = static_cast<uint8_t>(n / 8);
        unit.unitId = 1;
        level.units.push_back(unit);
    }
    return level.Build();
}

// The engine gets the mission's address, so the mission has to outlive it; Battle declares the
// mission first and so destroys it last.
std::unique_ptr<ServerGameLogic> Engine(const KorvaneServer::GameData::MissionData& mission) {
    auto engine = std::make_unique<ServerGameLogic>(&mission, KorvaneServer::GameType::PVE_CAMPAIGN, false, -1);
    engine->RegisterUser(std::make_shared<KorvaneServer::LocalUser>(), true);
    engine->RegisterUser(std::make_shared<KorvaneServer::LocalUser>(), true);
    engine->EndRegistration();
    return engine;
}

struct Battle {
    KorvaneServer::GameData::MissionData mission;
    korv::Bytes level = Level();
    std::unique_ptr<ServerGameLogic> engine;
    Battle() {
        // Static, so the tables are filled once, by the first Battle.
        static Tables tables;
        GameUtilsCore::Seed(18);
        engine = Engine(mission);
        korv::MemoryStream stream(level);
        engine->Init(stream);
        engine->Start();
        for (ServerUnit* unit : engine->GetLevel()->units) {
            unit->AddCards({CARD, CARD, CARD});
            unit->InsertToDeckShuffled({KorvaneServer::GameData::CardsDB::Get(CARD)});
            auto status = std::make_unique<KorvaneServer::Statuses::Status>();
            status->SetData(KorvaneServer::Statuses::Status::Type::UnitStartTurn,
                            KorvaneServer::GameData::CardsDB::Get(CARD), 1, 3, false);
            unit->AddStatus(std::move(status));
        }
    }
};

void BM_SaveBattleOf40Units(benchmark::State& state) {
    Battle battle;
    for (auto _ : state) benchmark::DoNotOptimize(GameUtils::CreateSaveGame(*battle.engine));
    // One more save after the timed loop gives the size that is multiplied by the iterations.
    state.SetBytesProcessed(state.iterations() *
                            static_cast<int64_t>(GameUtils::CreateSaveGame(*battle.engine).size()));
}
BENCHMARK(BM_SaveBattleOf40Units)->Unit(benchmark::kMicrosecond);

void BM_RestoreBattleOf40Units(benchmark::State& state) {
    Battle battle;
    const korv::Bytes saved = GameUtils::CreateSaveGame(*battle.engine);
    for (auto _ : state) {
        // A new engine per pass, with its registration and destruction inside the measured time.
        auto engine = Engine(battle.mission);
        // New streams in each pass start reading from the beginning again.
        korv::MemoryStream level(battle.level);
        korv::MemoryStream stream(saved);
        engine->Init(level, nullptr, &stream);
        benchmark::DoNotOptimize(engine->GetCurrentUnit());
    }
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(saved.size()));
}
BENCHMARK(BM_RestoreBattleOf40Units)->Unit(benchmark::kMicrosecond);

}  // namespace
