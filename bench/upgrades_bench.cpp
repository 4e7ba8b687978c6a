// UpgradesDB::Get(target, level) over 5,000 upgrade rows: cold (every lookup
// the first of its answer since the tables were filled, so each walks the rows
// and their slot rows) and warm (every answer already cached).

#include <benchmark/benchmark.h>

#include "data/tables/UpgradeSlotsDB.h"
#include "data/tables/UpgradesDB.h"

using namespace KorvaneServer::GameData;

namespace {

constexpr int kUpgrades = 5000;
constexpr int kTargets = 19;
constexpr int kSlotsPerType = 40;

// 19 targets, each with slot indexes 0 to 39 opening at levels 1 to 40, two
// alternatives per slot; the rows spread over the targets in turn.
void FillTables() {
    UpgradesDB& upgrades = UpgradesDB::Instance();
    UpgradeSlotsDB& slots = UpgradeSlotsDB::Instance();
    upgrades.Clear();
    slots.Clear();
    int slotId = 0;
    for (int type = 0; type < 3; ++type)
        for (int index = 0; index < kSlotsPerType; ++index) {
            ValuesMap row;
            row.Set("id", ++slotId);
            row.Set("slot_index", index);
            row.Set("slot_type", type);
            row.Set("level_requirement", index + 1);
            row.Set("price", 10);
            slots.AddItem(row);
        }
    for (int id = 1; id <= kUpgrades; ++id) {
        const int target = id % kTargets;
        const auto slotType = UpgradeSlotsDB::GetSlotType(static_cast<UpgradeData::TargetType>(target));
        ValuesMap row;
        row.Set("id", id);
        row.Set("target_type", target);
        row.Set("slot_type", static_cast<int32_t>(slotType));
        row.Set("slot_index", (id / kTargets / 2) % kSlotsPerType);
        row.Set("bonus_type", 1);
        row.Set("bonus_value", id);
        row.Set("visual_bonus", 0);
        row.Set("image_name", std::string("perk"));
        row.Set("bonus_value2", 0);
        upgrades.AddItem(row);
    }
}

// One iteration asks every (target, level) once after a refill, so every
// lookup is a cache miss and one untimed refill serves 874 timed lookups.
void BM_UpgradesGetCold(benchmark::State& state) {
    constexpr int kLevels = kSlotsPerType + 6;
    for (auto _ : state) {
        state.PauseTiming();
        FillTables();  // a cleared table drops both caches
        state.ResumeTiming();
        for (int target = 0; target < kTargets; ++target)
            for (int level = 0; level < kLevels; ++level)
                benchmark::DoNotOptimize(UpgradesDB::Get(static_cast<UpgradeData::TargetType>(target), level));
    }
    state.SetItemsProcessed(state.iterations() * kTargets * kLevels);
    UpgradesDB::Instance().Clear();
    UpgradeSlotsDB::Instance().Clear();
}
BENCHMARK(BM_UpgradesGetCold)->Unit(benchmark::kMillisecond);

void BM_UpgradesGetWarm(benchmark::State& state) {
    FillTables();
    for (int target = 0; target < kTargets; ++target)
        for (int level = 0; level <= kSlotsPerType + 5; ++level)
            UpgradesDB::Get(static_cast<UpgradeData::TargetType>(target), level);
    int n = 0;
    for (auto _ : state) {
        const auto target = static_cast<UpgradeData::TargetType>(n % kTargets);
        benchmark::DoNotOptimize(UpgradesDB::Get(target, n % (kSlotsPerType + 6)));
        ++n;
    }
    UpgradesDB::Instance().Clear();
    UpgradeSlotsDB::Instance().Clear();
}
BENCHMARK(BM_UpgradesGetWarm);

}  // namespace
