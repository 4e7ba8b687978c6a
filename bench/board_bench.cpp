// The board's heavy paths: a path search that floods a whole 256 x 256 board,
// a long diagonal line of fire, and reading a 256 x 256 level file.

#include <benchmark/benchmark.h>

#include "core/Stream.h"
#include "data/tables/UnitsDB.h"
#include "rules/board/BulletTracer.h"
#include "rules/board/LevelData.h"
#include "rules/board/PathFinder.h"
#include "tests/support/LevelBytes.h"

using KorvaneServer::ServerUnit;
using KorvaneServer::GameData::LevelData;
using KorvaneServer::GameData::UnitData;

namespace {

constexpr int32_t SIDE = 256;

// An open 256 x 256 grid whose far corner has no links.
const korv::Bytes& OpenLevel() {
    static const korv::Bytes bytes = [] {
        korv::testing::LevelBytes level = korv::testing::LevelBytes::OpenGrid(SIDE, SIDE);
        std::erase_if(level.links, [](const std::vector<uint8_t>& l) {
            return (l[0] == SIDE - 1 && l[1] == SIDE - 1) || (l[2] == SIDE - 1 && l[3] == SIDE - 1);
        });
        return level.Build();
    }();
    return bytes;
}

std::unique_ptr<LevelData> LoadOpenLevel() {
    auto board = std::make_unique<LevelData>(nullptr, nullptr, nullptr, -1);
    korv::MemoryStream stream(OpenLevel());
    board->Init(stream, true);
    return board;
}

UnitData Soldier() {
    UnitData data;
    data.id = 1;
    data.health = 10;
    data.size = 1;
    data.maxHealthCoeff2 = 1.0f;
    return data;
}

void BM_FindPathFloodsTheBoard(benchmark::State& state) {
    const bool ignoreOccupied = state.range(0) != 0;
    auto board = LoadOpenLevel();
    ServerUnit unit(0, 1, Soldier(), 1, board.get(), 0, 0);
    auto* start = board->GetCell(0, 0);
    auto* goal = board->GetCell(SIDE - 1, SIDE - 1);
    for (auto _ : state) {
        auto path = KorvaneServer::PathFind::PathFinder::FindPath(*board, &unit, start, goal, false, -1,
                                                                  ignoreOccupied);
        benchmark::DoNotOptimize(path);
    }
}
BENCHMARK(BM_FindPathFloodsTheBoard)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_TraceLongDiagonal(benchmark::State& state) {
    auto board = LoadOpenLevel();
    auto shootable = [&](int32_t i, int32_t j) { return board->IsShootable(i, j); };
    for (auto _ : state)
        benchmark::DoNotOptimize(KorvaneServer::BulletTracer::Trace(0, 0, SIDE - 1, SIDE - 2, shootable));
}
BENCHMARK(BM_TraceLongDiagonal)->Unit(benchmark::kMillisecond);

void BM_LoadLevel256(benchmark::State& state) {
    OpenLevel();
    for (auto _ : state) benchmark::DoNotOptimize(LoadOpenLevel());
}
BENCHMARK(BM_LoadLevel256)->Unit(benchmark::kMillisecond);

}  // namespace
