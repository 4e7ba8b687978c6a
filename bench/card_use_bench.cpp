// Card use: an all-target area damage card on a 32 x 32 board with 20 units
// (a line of fire traced to every cell of the area), and a card-use record's
// round trip through its protocol table with its replay on a second board.

#include <benchmark/benchmark.h>

#include <memory>
#include <optional>
#include <vector>

#include "core/GameUtilsCore.h"
#include "core/Stream.h"
#include "data/serialization/Serializer.h"
#include "data/tables/CardsDB.h"
#include "data/tables/UnitsDB.h"
#include "rules/board/LevelData.h"
#include "rules/cards/UseCardProcessor.h"
#include "bench/BattleTables.h"
#include "tests/support/LevelBytes.h"

using KorvaneServer::ServerUnit;
using KorvaneServer::GameData::CardData;
using KorvaneServer::GameData::CardsDB;
using KorvaneServer::GameData::LevelData;
using KorvaneServer::GameData::UnitData;
using KorvaneServer::GameData::UnitsDB;
using KorvaneServer::Utils::Serializer;
using KorvaneServer::Utils::UseCardProcessor;

namespace {

constexpr int32_t SIDE = 32;
constexpr int32_t UNITS = 20;
constexpr int32_t CARD = 1;

// The unit definition and the card: damage 0 on every enemy within 64 cells, so
// that the board stays the same from one use to the next.
struct Tables {
    Tables() {
        UnitData soldier;
        soldier.id = 1;
        soldier.health = 10;
        soldier.size = 1;
        soldier.movePoints = 3;
        soldier.maxHealthCoeff2 = 1.0f;
        UnitsDB::SetItems({soldier});
        CardsDB::SetItems({korv::bench::ZeroDamageCard(CARD, CardData::TargetsNum::All)});
        GameUtilsCore::Seed(7);
    }
    ~Tables() {
        CardsDB::SetItems({});
        UnitsDB::SetItems({});
    }
};

// The user at one corner, 19 enemies spread over the board.
std::unique_ptr<LevelData> Board() {
    static const korv::Bytes bytes = korv::testing::LevelBytes::OpenGrid(SIDE, SIDE).Build();
    auto board = std::make_unique<LevelData>(nullptr, nullptr, nullptr, -1);
    korv::MemoryStream stream(bytes);
    board->Init(stream, false);
    for (int32_t n = 0; n < UNITS; ++n) {
        ServerUnit* unit = board->CreateUnit(0, 1, n == 0 ? 0 : 1, 1);
        unit->SetCell(n == 0 ? board->GetCell(0, 0) : board->GetCell((n * 7) % SIDE, (n * 13) % (SIDE - 1) + 1));
        board->UnitCreated(unit);
    }
    return board;
}

std::unique_ptr<UseCardProcessor> UseOn(LevelData& board) {
    ServerUnit* user = board.units.front();
    auto use = std::make_unique<UseCardProcessor>();
    use->Setup(user, CardsDB::Get(CARD), -1, board.units.back()->GetCell(), &board, -1, true);
    use->Use();
    return use;
}

void BM_AllTargetAreaDamageCard(benchmark::State& state) {
    Tables tables;
    auto board = Board();
    for (auto _ : state) {
        auto use = UseOn(*board);
        benchmark::DoNotOptimize(use);
    }
}
BENCHMARK(BM_AllTargetAreaDamageCard);

void BM_RecordRoundTripAndReplay(benchmark::State& state) {
    Tables tables;
    auto calculating = Board();
    auto replaying = Board();
    const auto record = UseOn(*calculating);
    for (auto _ : state) {
        std::optional<korv::DataTable> table = Serializer::ToData(*record);
        UseCardProcessor received;
        Serializer::FromData(*table, received);
        received.Setup(replaying.get());
        received.Use();
        benchmark::DoNotOptimize(received);
    }
}
BENCHMARK(BM_RecordRoundTripAndReplay);

}  // namespace
