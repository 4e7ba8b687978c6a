// Building the card catalogue indexes (armour and rarity, then one craft level)
// and checking the level chains, over a table of 5,000 cards in level chains of
// 5, 50 and 500: the time per card should not grow with the chains' length.

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "account/AccountUtils.h"
#include "bench/CardChains.h"
#include "core/Log.h"
#include "data/tables/CardsDB.h"
#include "data/tables/CraftChancesDB.h"

namespace {

using namespace KorvaneServer::GameData;

constexpr int32_t CARDS = 5000;

void FillTables(int32_t chain) {
    korv::bench::FillCardChains(CARDS, chain, [](CardData& card, int32_t) {
        const int32_t id = card.id;
        card.type = static_cast<CardData::Type>(id % 6);
        card.rarity = static_cast<CardData::Rarity>(id % 5);
        card.craftGroup = id % 7;
        card.armorCompatibility = {id % 2 == 0, id % 3 == 0, true, id % 5 == 0};
    });

    CraftChancesDB::Instance().Clear();
    ValuesMap row;
    for (const auto& [column, value] : std::vector<std::pair<std::string, int32_t>>{
             {"id", 0}, {"rarity0_chance", 50}, {"rarity1_chance", 30}, {"rarity2_chance", 15},
             {"rarity3_chance", 4}, {"rarity4_chance", 1}, {"fail_chance", 0}, {"armor", 1},
             {"craft_group", -2}, {"card_group", 0}})
        row.Set(column, value);
    CraftChancesDB::Instance().AddItem(row);
}

// Drops the rebuild notice, which is logged once per build.
class QuietSink : public ILogSink {
public:
    void Write(LogLevel, const std::string&) override {}
};

void BM_CardCacheBuild(benchmark::State& state) {
    FillTables(static_cast<int32_t>(state.range(0)));
    QuietSink quiet;
    ILogSink* previous = Log::SetSink(&quiet);
    for (auto _ : state) {
        AccountUtils::ResetForTests();
        AccountUtils::CheckCardsAreLoaded(0);
        benchmark::DoNotOptimize(AccountUtils::GetCardsByCraftLevel(0));
    }
    AccountUtils::ResetForTests();
    Log::SetSink(previous);
}
BENCHMARK(BM_CardCacheBuild)->Arg(5)->Arg(50)->Arg(500)->Unit(benchmark::kMillisecond);

void BM_CardChainCheck(benchmark::State& state) {
    FillTables(static_cast<int32_t>(state.range(0)));
    for (auto _ : state) CardsDB::IntegrityCheck();
    state.SetItemsProcessed(state.iterations() * CARDS);
}
BENCHMARK(BM_CardChainCheck)->Arg(5)->Arg(50)->Arg(500)->Unit(benchmark::kMillisecond);

}  // namespace
