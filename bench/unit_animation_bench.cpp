// The unit animation's share of a frame: 40 units with the animator-driven
// animation on the sample soldier controller, each with an events runner of
// 10 entries, walking, attacking and idling in turn.

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "battle/BattleViewTypes.h"
#include "battle/units/Health.h"
#include "battle/units/Unit.h"
#include "core/Files.h"
#include "engine/World.h"
#include "engine/animation/Animator.h"
#include "presentation/animation/AnimatorEvents.h"
#include "presentation/animation/UnitMecanimAnimation.h"

namespace {

using korv::engine::GameObject;
using korv::engine::World;

void BM_UnitAnimationFrame40Units(benchmark::State& state) {
    korv::Files::ScopedFolders folders{std::string(KORVANE_SOURCE_DIR) + "/content/sample/resources", ""};
    World world;
    RegisterBattleViewTypes();
    GameObject* runnerTemplate = world.CreateTemplate("Events");
    std::vector<AnimEvent> entries;
    // The entries cycle through three states and five fire times: entry 7 is the run state at 0.2
    // s. Idle gets four entries, run and attack three each, so each state the units pass through
    // has events to watch.
    for (int i = 0; i < 10; ++i) {
        AnimEvent e;
        const char* states[] = {"Base Layer.Idle", "Base Layer.Run", "Base Layer.Attack"};
        e.stateName = states[i % 3];
        e.layer = 0;
        e.fireTime = 0.1f * static_cast<float>(i % 5);
        e.eventType = AnimEventType::FireMethod;
        e.MethodCall = "OnHit";
        entries.push_back(e);
    }
    auto* prefab = runnerTemplate->AddComponent<AnimatorEvents>();
    prefab->Events = entries;
    GameObject* unitTemplate = world.CreateTemplate("Soldier");
    unitTemplate->AddComponent<korv::engine::Animator>()->controllerPath = "Animators/Units/Soldier";
    unitTemplate->AddComponent<Unit>();
    unitTemplate->AddComponent<Health>();
    auto* animation = unitTemplate->AddComponent<UnitMecanimAnimation>();
    animation->mesh = unitTemplate;
    animation->eventsPrefab = prefab;
    std::vector<UnitMecanimAnimation*> units;
    // The units are copied only once the template is complete, because components or fields set on
    // it later would not reach the copies already made.
    for (int u = 0; u < 40; ++u) units.push_back(world.Instantiate(unitTemplate)->GetComponent<UnitMecanimAnimation>());
    // One step before the loop keeps the units' first-frame work out of the measurement.
    world.Step(0.016f);
    int frame = 0;
    for (auto _ : state) {
        // Every frame a few units take a new request, as a battle does.
        UnitMecanimAnimation* unit = units[static_cast<size_t>(frame % 40)];
        // One unit per frame gets a request. As 40 and 3 share no factor, each unit gets all three
        // kinds over 120 frames: unit 0 starts walking at frame 0, stops at frame 40 and attacks
        // at frame 80.
        switch (frame % 3) {
            case 0: unit->Walk(true); break;
            case 1: unit->Walk(false); break;
            default: unit->Attack(); break;
        }
        ++frame;
        // The step is where all 40 units are updated, not only the one just asked, so it makes up
        // the bulk of the frame being measured.
        world.Step(0.016f);
    }
}
BENCHMARK(BM_UnitAnimationFrame40Units)->Unit(benchmark::kMicrosecond);

}  // namespace
