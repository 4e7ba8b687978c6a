// Resolving a reward group of 50 rows with two nesting levels: the top group
// mixes fixed cash, ranges, weighted alternatives and nested groups, whose own
// groups nest once more.

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "account/AccountData.h"
#include "rules/board/GameUtils.h"
#include "account/RewardManager.h"
#include "data/serialization/ValuesMap.h"
#include "data/tables/RewardsDB.h"

namespace {

using KorvaneServer::RewardManager;
using KorvaneServer::GameData::AccountData;
using KorvaneServer::GameData::RewardsDB;
using KorvaneServer::GameData::RewardType;

constexpr int32_t TOP = 1;
constexpr int32_t MIDDLE = 2;
constexpr int32_t LEAF = 3;
constexpr int32_t ROWS = 50;

ValuesMap Row(int32_t id, int32_t group, RewardType type, int32_t value, int32_t valueMax, int32_t weight) {
    return ValuesMap{{"id", id},
                     {"reward_name", "group_" + std::to_string(group)},
                     {"reward_id", group},
                     {"type", static_cast<int32_t>(type)},
                     {"value", value},
                     {"value_max", valueMax},
                     {"probability", weight}};
}

// Each group: rows cycle through a fixed amount, a range, a weighted
// alternative and (except in the leaf group) a nested group one level down.
void FillGroups() {
    auto& db = RewardsDB::Instance();
    db.Clear();
    int32_t id = 1;
    for (const auto& [group, nested] : {std::pair{TOP, MIDDLE}, std::pair{MIDDLE, LEAF}, std::pair{LEAF, 0}}) {
        const int32_t rows = group == TOP ? ROWS : 10;
        for (int32_t i = 0; i < rows; ++i) {
            switch (i % 4) {
                case 0:
                    db.AddItem(Row(id++, group, RewardType::Credits, 10 + i, -1, -1));
                    break;
                case 1:
                    db.AddItem(Row(id++, group, RewardType::Parts, i, i + 40, -1));
                    break;
                case 2:
                    db.AddItem(Row(id++, group, RewardType::Lootbox, i, 1, 1 + i));
                    break;
                default:
                    if (nested)
                        db.AddItem(Row(id++, group, RewardType::Reward, nested, -1, -1));
                    else
                        db.AddItem(Row(id++, group, RewardType::Boosters, i, -1, -1));
            }
        }
    }
}

void BM_ResolveNestedRewardGroup(benchmark::State& state) {
    FillGroups();
    GameUtils::Seed(12345);
    AccountData account;
    const RewardsDB::Group group = RewardsDB::GetRewards(TOP);
    int64_t items = 0;
    for (auto _ : state) {
        auto resolved = RewardManager::ResolveRandomFactors(group, account, 0, false);
        items += static_cast<int64_t>(resolved.size());
        benchmark::DoNotOptimize(resolved.data());
    }
    state.SetItemsProcessed(items);
    RewardsDB::Instance().Clear();
}
BENCHMARK(BM_ResolveNestedRewardGroup);

}  // namespace
