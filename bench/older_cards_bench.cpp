// The older card carousel's frame: 30 slots springing from one end of the row
// to the other (the world's whole frame), under 2% of a 60 Hz frame.

#include <benchmark/benchmark.h>

#include <vector>

#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/oldui/OldToolkit.h"
#include "engine/oldui/OldWidgets.h"
#include "engine/physics/Collider.h"
#include "legacy/LegacyTypes.h"
#include "legacy/widgets/CardContainer.h"
#include "legacy/widgets/UICardScroll.h"

namespace older_cards_bench {

namespace engine = korv::engine;

void BM_OlderCarouselFrame30Springing(benchmark::State& state) {
    LegacyTypes::Register();
    engine::World world;
    engine::GameObject* row = world.CreateGameObject("Carousel");
    row->SetActive(false);
    auto* carousel = row->AddComponent<UICardScroll>();
    carousel->hightMinMax = {140, 280};
    carousel->distance = 20;
    for (int i = 0; i < 30; ++i) {
        engine::GameObject* slot = world.CreateGameObject("Slot");
        slot->transform()->SetParent(row->transform(), false);
        slot->AddComponent<engine::BoxCollider>()->size = {200, 280, 0};
        slot->AddComponent<engine::UIWidget>();
        slot->AddComponent<CardContainer>();
    }
    row->SetActive(true);
    carousel->ReInit();
    int32_t target = 30;
    for (auto _ : state) {
        if (carousel->target == 0) {
            target = target == 30 ? 1 : 30;
            carousel->SetTarget(target);
        }
        world.Step(1.0f / 60);
    }
    state.counters["frames"] = benchmark::Counter(static_cast<double>(state.iterations()));
}
BENCHMARK(BM_OlderCarouselFrame30Springing)->Unit(benchmark::kMicrosecond);

}  // namespace older_cards_bench
