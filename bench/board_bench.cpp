// The board's heavy paths: a path search that floods a whole board (64, 128 and 256 a side),
// beside Boost.Graph's A* on the same grid (the peer, in this benchmark only), a long
// diagonal line of fire, and reading a 256 x 256 level file.

#include <benchmark/benchmark.h>

#include <boost/graph/adjacency_list.hpp>
#include <boost/graph/astar_search.hpp>

#include <cstdlib>
#include <vector>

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

// An open side x side grid whose far corner has no links.
korv::Bytes OpenLevelBytes(int32_t side) {
    korv::testing::LevelBytes level = korv::testing::LevelBytes::OpenGrid(side, side);
    std::erase_if(level.links, [side](const std::vector<uint8_t>& l) {
        return (l[0] == side - 1 && l[1] == side - 1) || (l[2] == side - 1 && l[3] == side - 1);
    });
    return level.Build();
}

const korv::Bytes& OpenLevel() {
    static const korv::Bytes bytes = OpenLevelBytes(SIDE);
    return bytes;
}

std::unique_ptr<LevelData> LoadLevel(const korv::Bytes& bytes) {
    auto board = std::make_unique<LevelData>(nullptr, nullptr, nullptr, -1);
    korv::MemoryStream stream(bytes);
    board->Init(stream, true);
    return board;
}

std::unique_ptr<LevelData> LoadOpenLevel() { return LoadLevel(OpenLevel()); }

UnitData Soldier() {
    UnitData data;
    data.id = 1;
    data.health = 10;
    data.size = 1;
    data.maxHealthCoeff2 = 1.0f;
    return data;
}

// A search to the unlinked far corner visits every other cell of the board:
// state.range(0) is the side, state.range(1) 1 lets it pass units. Items are
// the cells visited, so that items per second stay flat when the search is
// linear in them.
void BM_FindPathFloodsTheBoard(benchmark::State& state) {
    const int32_t side = static_cast<int32_t>(state.range(0));
    const bool ignoreOccupied = state.range(1) != 0;
    auto board = LoadLevel(OpenLevelBytes(side));
    ServerUnit unit(0, 1, Soldier(), 1, board.get(), 0, 0);
    auto* start = board->GetCell(0, 0);
    auto* goal = board->GetCell(side - 1, side - 1);
    for (auto _ : state) {
        auto path = KorvaneServer::PathFind::PathFinder::SearchPath(*board, &unit, start, goal, false, -1,
                                                                  ignoreOccupied);
        benchmark::DoNotOptimize(path);
    }
    state.SetItemsProcessed(state.iterations() * (static_cast<int64_t>(side) * side - 1));
}
BENCHMARK(BM_FindPathFloodsTheBoard)
    ->ArgNames({"side", "ignoreOccupied"})
    ->ArgsProduct({{64, 128, 256}, {0, 1}})
    ->Unit(benchmark::kMillisecond);

// The peer: Boost.Graph's A* over the board's own cells and links (the same
// step cost and estimate, Manhattan distance), built once, searching to the same
// unlinked corner; items as above.
void BM_BoostAStarFloodsTheBoard(benchmark::State& state) {
    using Graph = boost::adjacency_list<boost::vecS, boost::vecS, boost::directedS, boost::no_property,
                                        boost::property<boost::edge_weight_t, int32_t>>;
    const int32_t side = static_cast<int32_t>(state.range(0));
    auto board = LoadLevel(OpenLevelBytes(side));
    auto vertex = [side](const KorvaneServer::GameData::CellData* cell) {
        return static_cast<size_t>(cell->i) * static_cast<size_t>(side) + static_cast<size_t>(cell->j);
    };
    Graph graph(static_cast<size_t>(side) * static_cast<size_t>(side));
    for (int32_t i = 0; i < side; ++i)
        for (int32_t j = 0; j < side; ++j) {
            const auto* cell = board->GetCell(i, j);
            for (const auto* n : cell->neighbours)
                boost::add_edge(vertex(cell), vertex(n), std::abs(cell->i - n->i) + std::abs(cell->j - n->j), graph);
        }
    const size_t goal = vertex(board->GetCell(side - 1, side - 1));
    auto estimate = [side, goal](size_t v) {
        const int32_t i = static_cast<int32_t>(v) / side, j = static_cast<int32_t>(v) % side;
        return std::abs(i - static_cast<int32_t>(goal) / side) + std::abs(j - static_cast<int32_t>(goal) % side);
    };
    struct Heuristic : boost::astar_heuristic<Graph, int32_t> {
        explicit Heuristic(decltype(estimate) e) : e(e) {}
        int32_t operator()(size_t v) const { return e(v); }
        decltype(estimate) e;
    };
    std::vector<size_t> previous(boost::num_vertices(graph));
    std::vector<int32_t> distance(boost::num_vertices(graph));
    for (auto _ : state) {
        boost::astar_search(graph, vertex(board->GetCell(0, 0)), Heuristic(estimate),
                            boost::visitor(boost::default_astar_visitor())
                                .predecessor_map(previous.data())
                                .distance_map(distance.data()));
        benchmark::DoNotOptimize(distance.data());
    }
    state.SetItemsProcessed(state.iterations() * (static_cast<int64_t>(side) * side - 1));
}
BENCHMARK(BM_BoostAStarFloodsTheBoard)->ArgName("side")->Arg(64)->Arg(128)->Arg(256)->Unit(benchmark::kMillisecond);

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
