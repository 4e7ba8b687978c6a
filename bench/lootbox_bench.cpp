// A frame of the opened lootbox's rewards row: 30 cells, each sizing and
// fading itself by its distance from the row's centre while the row scrolls.
// The goal: 2% of a 60 Hz frame (16.7 ms).

#include <benchmark/benchmark.h>

#include <vector>

#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "shell/ClientTypes.h"
#include "shop/LootboxRewardScroll.h"

namespace {

namespace engine = korv::engine;
using KorvaneCommon::UI::LootboxRewardCell;
using KorvaneCommon::UI::LootboxRewardData;
using KorvaneCommon::UI::LootboxRewardScroll;

// Builds a canvas, a row and its content by hand, fills the row with 30 rewards and times whole
// World::Step() calls while it scrolls. The scroll to the last reward starts just before the loop
// and is long enough to outlast it, so the measured frames find the cells moving.
constexpr int LOOTBOX_BENCH_CELLS = 30;

engine::GameObject* LootboxBenchRect(engine::World& world, const std::string& name, engine::Vector2 size) {
    engine::GameObject* o = world.CreateGameObject(name);
    o->AddComponent<engine::RectTransform>()->SetSizeDelta(size);
    return o;
}

void BM_LootboxRewardsRowFrame30(benchmark::State& state) {
    RegisterClientTypes();
    engine::World world;
    engine::GameObject* canvas = LootboxBenchRect(world, "Canvas", {1280, 720});
    canvas->AddComponent<engine::Canvas>();
    engine::GameObject* rowObject = LootboxBenchRect(world, "Row", {1280, 300});
    rowObject->transform()->SetParent(canvas->transform(), false);
    auto* row = rowObject->AddComponent<LootboxRewardScroll>();
    engine::GameObject* content = LootboxBenchRect(world, "Content", {1280, 300});
    content->transform()->SetParent(rowObject->transform(), false);
    row->content = engine::AsRect(content->transform());
    row->spacing = 20;
    // At 1/60 a step, a duration of 1000 spans 60,000 frames.
    row->scrollDuration = 1000;  // the row keeps scrolling through the measured frames
    engine::GameObject* cellTemplate = world.CreateTemplate("RewardCell");
    cellTemplate->AddComponent<engine::RectTransform>()->SetSizeDelta({180, 240});
    auto* cell = cellTemplate->AddComponent<LootboxRewardCell>();
    cell->_canvasGroup = cellTemplate->AddComponent<engine::CanvasGroup>();
    // Set before the first Add(), so that the row has its template by the time rewards arrive.
    row->_cellTemplate = cell;
    for (int i = 0; i < LOOTBOX_BENCH_CELLS; ++i) row->Add(LootboxRewardData{i + 1, 1, -1, {}}, i);
    // One untimed frame with the row at rest, which keeps the first frame's work out of the
    // figures.
    world.Step(1.0f / 60);
    row->ScrollTo(row->items().back().get());
    for (auto _ : state) world.Step(1.0f / 60);
    // Reports the cells that really exist, so a row that made fewer than 30 shows in the result.
    state.counters["cells"] = static_cast<double>(row->Cells().size());
}
BENCHMARK(BM_LootboxRewardsRowFrame30)->Unit(benchmark::kMicrosecond);

}  // namespace
