// Card level walks over a table of 5,000 cards in level chains of five: the
// level of every card (links down) and its chain's top level (links up, then down).

#include <benchmark/benchmark.h>

#include <vector>

#include "bench/CardChains.h"
#include "data/tables/CardsDB.h"

namespace {

using KorvaneServer::GameData::CardData;
using KorvaneServer::GameData::CardsDB;

constexpr int32_t CARDS = 5000;
constexpr int32_t CHAIN = 5;

template <class Walk>
void WalkEveryCard(benchmark::State& state, Walk walk) {
    korv::bench::FillCardChains(CARDS, CHAIN);
    std::vector<const CardData*> cards(CardsDB::Iterator().begin(), CardsDB::Iterator().end());
    for (auto _ : state) {
        int64_t sum = 0;
        for (const CardData* card : cards) sum += walk(*card);
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(cards.size()));
    CardsDB().Clear();
}

void BM_CardLevel(benchmark::State& state) {
    WalkEveryCard(state, [](const CardData& card) { return card.level(); });
}
BENCHMARK(BM_CardLevel);

void BM_CardMaxLevel(benchmark::State& state) {
    WalkEveryCard(state, [](const CardData& card) { return card.maxLevel(); });
}
BENCHMARK(BM_CardMaxLevel);

}  // namespace
