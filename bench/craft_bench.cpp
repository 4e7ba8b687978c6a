// Crafts per second over a table of 5,000 cards in level chains of five, seven
// craft groups and a craft level that admits every group: the level's map is
// built before timing, so each iteration is one craft's draws.

#include <benchmark/benchmark.h>

#include <string>
#include <utility>
#include <vector>

#include "account/AccountData.h"
#include "account/CraftUtils.h"
#include "rules/board/GameUtils.h"
#include "bench/CardChains.h"
#include "data/tables/CardsDB.h"
#include "data/tables/CraftChancesDB.h"
#include "data/tables/CraftGroupsDB.h"
#include "data/tables/CraftRunesSettingsDB.h"
#include "data/tables/GameParameters.h"

namespace {

using namespace KorvaneServer::GameData;

// 5,000 cards in chains of five make 1,000 chains.
constexpr int32_t CARDS = 5000;
constexpr int32_t CHAIN = 5;
constexpr int32_t GROUPS = 7;
constexpr int32_t RARITY_RUNE = 1;
constexpr int32_t LEVEL_UP_RUNE = 2;

// Takes integer columns only; a text column, such as a craft group's name, is set on the row
// afterwards.
ValuesMap Row(const std::vector<std::pair<std::string, int32_t>>& columns) {
    ValuesMap row;
    for (const auto& [column, value] : columns) row.Set(column, value);
    return row;
}

void FillTables() {
    // A chain's cards share its rarity and craft group.
    korv::bench::FillCardChains(CARDS, CHAIN, [](CardData& card, int32_t chain) {
        // The type follows the card's id and so changes within a chain, while rarity and craft
        // group follow the chain: chain 12 gets rarity 12 % 5 = 2 and group 12 % 7 = 5. As 5 and 7
        // share no factor, any 35 chains in a row cover every pairing of rarity and group. Weights
        // run from 1 to 13, so no card weighs zero.
        card.type = static_cast<CardData::Type>(card.id % 6);
        card.rarity = static_cast<CardData::Rarity>(chain % 5);
        card.craftGroup = chain % GROUPS;
        card.cardWeight = 1 + card.id % 13;
    });

    CraftChancesDB::Instance().Clear();
    // The five rarity chances add up to 100, and both craft levels get the same row.
    for (int32_t level : {0, 1})
        CraftChancesDB::Instance().AddItem(Row({{"id", level}, {"rarity0_chance", 50}, {"rarity1_chance", 30},
                                                {"rarity2_chance", 15}, {"rarity3_chance", 4}, {"rarity4_chance", 1},
                                                {"fail_chance", 20}, {"armor", -1}, {"craft_group", -2},
                                                {"card_group", 0}}));
    GameParameters::additionalCraftChance = 1;

    CraftGroupsDB::Instance().Clear();
    // Weights rise from 1 for group 0 to 7 for group 6, 28 in total, so the groups are not equally
    // heavy.
    for (int32_t group = 0; group < GROUPS; ++group) {
        ValuesMap row = Row({{"id", group}, {"available_for_bot", 1}, {"weight", 1 + group}, {"challenge_from", 0},
                             {"challenge_to", 0}, {"unlock_on_get_type", 0}});
        row.Set("name", "group " + std::to_string(group));
        CraftGroupsDB::Instance().AddItem(row);
    }
    CraftRunesSettingsDB::Instance().Clear();
    for (const auto& [runeId, action] : {std::pair{RARITY_RUNE, RuneAction::INCREASE_RARITY_CHANCE},
                                         std::pair{LEVEL_UP_RUNE, RuneAction::HIGHER_LEVEL_CHANCE}})
        CraftRunesSettingsDB::Instance().AddItem(Row(
            {{"id", runeId}, {"rune_id", runeId}, {"rune_price", 1}, {"rune_action", static_cast<int32_t>(action)}}));
    // This comes last because the weighted caches depend on the tables filled above; a table
    // changed after this call would need another one.
    CraftUtils::ReloadWeightedCardsCaches();
}

void BM_CraftCard(benchmark::State& state, std::vector<int32_t> runes) {
    FillTables();
    AccountData account;
    account.runes = {{RARITY_RUNE, 5}, {LEVEL_UP_RUNE, 5}};
    // The fixed seed starts each run of the benchmark on the same sequence of draws, so timings
    // differ by the code and not by luck.
    GameUtils::Seed(7);
    for (auto _ : state) {
        bool success = false;
        benchmark::DoNotOptimize(CraftUtils::CraftCard(0, account, runes, success));
    }
    // One item is one craft, which makes the reported items per second crafts per second.
    state.SetItemsProcessed(state.iterations());
    // Drops the craft state built from these tables, so that it does not reach a benchmark run
    // later in the same process.
    CraftUtils::ResetForTests();
}
// The two captures share tables, account and seed, and differ only in the runes passed to the
// craft.
BENCHMARK_CAPTURE(BM_CraftCard, no_runes, std::vector<int32_t>{});
BENCHMARK_CAPTURE(BM_CraftCard, rarity_and_level_up_runes, std::vector<int32_t>{RARITY_RUNE, LEVEL_UP_RUNE});

}  // namespace
