// A fixed battle of 200 commands on a 16 x 16 board with 20 units: each unit
// in turn plays a card at an enemy and ends its turn; every command travels
// through its protocol table into a fresh object before the engine runs it,
// and its answer into the table it is sent as.

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "core/GameUtilsCore.h"
#include "core/Stream.h"
#include "data/serialization/Serializer.h"
#include "data/tables/CardsDB.h"
#include "data/tables/MissionsDB.h"
#include "data/tables/UnitsDB.h"
#include "rules/board/CellData.h"
#include "rules/engine/GameOperations.h"
#include "rules/engine/ServerGameLogic.h"
#include "rules/engine/UseCardRequest.h"
#include "bench/BattleTables.h"
#include "tests/support/LevelBytes.h"

using KorvaneServer::ServerGameLogic;
using KorvaneServer::ServerUnit;
using KorvaneServer::GameData::CardData;
using KorvaneServer::GameData::CardsDB;
using KorvaneServer::GameData::UnitsDB;
using KorvaneServer::Utils::Serializer;

namespace {

constexpr int32_t SIDE = 16;
constexpr int32_t UNITS = 20;
constexpr int32_t COMMANDS = 200;
constexpr int32_t CARD = 1;

struct Tables {
    Tables() {
        UnitsDB::SetItems({korv::bench::BenchSoldier()});
        CardData card = korv::bench::ZeroDamageCard(CARD, CardData::TargetsNum::One);
        card.effort = 5;
        CardsDB::SetItems({card});
    }
};

korv::Bytes Level() {
    korv::testing::LevelBytes level = korv::testing::LevelBytes::OpenGrid(SIDE, SIDE);
    for (int32_t n = 0; n < UNITS; ++n) {
        korv::testing::LevelBytes::Unit unit;
        unit.team = n % 2;
        unit.i = static_cast<uint8_t>(unit.team == 0 ? 1 : SIDE - 2);
        unit.j = static_cast<uint8_t>(n / 2 + 2);
        unit.unitId = 1;
        unit.aiBehavior = 1;
        level.units.push_back(unit);
    }
    return level.Build();
}

template <class Command>
void Send(const Command& sent, ServerGameLogic& engine) {
    Command received;
    Serializer::FromData(sent.ToClientRequest().parameters, received);
    auto answer = received.Execute(engine);
    // An answer travels as its operation's parameters, the table of its fields
    // (as the server sends it), not as a value of a class of its own.
    benchmark::DoNotOptimize(Serializer::ToData(*answer));
}

void BM_Battle200Commands(benchmark::State& state) {
    static Tables tables;
    const korv::Bytes level = Level();
    KorvaneServer::GameData::MissionData mission;
    for (auto _ : state) {
        GameUtilsCore::Seed(18);
        ServerGameLogic engine(&mission, KorvaneServer::GameType::PVE_CAMPAIGN, false, -1);
        engine.RegisterUser(std::make_shared<KorvaneServer::LocalUser>(), true);
        engine.RegisterUser(std::make_shared<KorvaneServer::LocalUser>(), true);
        engine.EndRegistration();
        korv::MemoryStream stream(level);
        engine.Init(stream);
        engine.Start();
        for (int32_t command = 0; command < COMMANDS; command += 2) {
            ServerUnit* unit = engine.GetCurrentUnit();
            ServerUnit* target = nullptr;
            for (ServerUnit* other : engine.GetLevel()->units)
                if (other->team != unit->team) target = other;
            KorvaneServer::GameOperations::UseCardRequest use;
            use.unitId = unit->id;
            use.action = 2;
            use.cardId = CARD;
            use.cardsInHand = std::vector<int32_t>{CARD};
            use.targetCellI = target->GetCell()->i;
            use.targetCellJ = target->GetCell()->j;
            Send(use, engine);
            Send(KorvaneServer::GameOperations::EndTurnRequest(), engine);
        }
    }
    state.SetItemsProcessed(state.iterations() * COMMANDS);
}
BENCHMARK(BM_Battle200Commands)->Unit(benchmark::kMillisecond);

}  // namespace
