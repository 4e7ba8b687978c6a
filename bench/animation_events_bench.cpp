// The animation-event runners' share of a frame: 40 animated models, each
// watched by a runner of 10 entries over two layers, the entries firing a
// handler once per loop of their state.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/ComponentType.h"
#include "engine/World.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "presentation/animation/AnimatorEvents.h"
#include "presentation/effects/EffectsTypes.h"

namespace {

using korv::engine::GameObject;
using korv::engine::World;

// Receives the events: it sits on each animated model, and its count shows whether the handlers
// ran.
class EventCounter : public korv::engine::Behaviour {
public:
    int calls = 0;
    void Tick() { ++calls; }
};

// Both layers enter a looping state at once, with loops of 0.5 and 0.75. No transition leads to
// Run, so the entries that name it are there to be checked and not to fire.
const char* kRunnerBenchController = R"({"layers": [
  {"name": "Base Layer", "entry": "Idle", "states": [{"name": "Idle", "loop": true, "length": 0.5},
                                                     {"name": "Run", "loop": true}]},
  {"name": "Upper", "entry": "Aim", "states": [{"name": "Aim", "loop": true, "length": 0.75}]}]})";

void BM_AnimatorEventsFrame40RunnersOf10Entries(benchmark::State& state) {
    World world;
    RegisterEffectsTypes();
    // Registers the handler under the name the entries carry in their method call, so the text
    // "Tick" can be resolved to the member function.
    korv::engine::ComponentTypes::Register<EventCounter>("AnimatorEventsBenchCounter").Message("Tick", &EventCounter::Tick);
    auto controller = korv::engine::AnimatorController::FromJson(nlohmann::json::parse(kRunnerBenchController), "Bench",
                                                                 "bench.controller.json");
    GameObject* runnerTemplate = world.CreateTemplate("Events");
    std::vector<AnimEvent> entries;
    for (int i = 0; i < 10; ++i) {
        AnimEvent e;
        // Entries 0 to 3 watch Idle and 4 and 5 watch Run, all on layer 0; 6 to 9 watch Aim on
        // layer 1. The layer below must be split at the same index as the names.
        e.stateName = i < 4 ? "Base Layer.Idle" : i < 6 ? "Base Layer.Run" : "Upper.Aim";
        e.layer = i < 6 ? 0 : 1;
        // Cycles through 0, 0.1, 0.2 and 0.3, which stay below the length of either loop.
        e.fireTime = 0.1f * static_cast<float>(i % 4);
        e.eventType = AnimEventType::FireMethod;
        e.MethodCall = "Tick";
        entries.push_back(e);
    }
    // Set on the template before any copy is made, so each of the 40 runners starts with the ten
    // entries.
    runnerTemplate->AddComponent<AnimatorEvents>()->Events = entries;
    std::vector<EventCounter*> counters;
    for (int u = 0; u < 40; ++u) {
        GameObject* model = world.CreateGameObject("Unit" + std::to_string(u));
        auto* animator = model->AddComponent<korv::engine::Animator>();
        animator->SetController(controller.get());
        counters.push_back(model->AddComponent<EventCounter>());
        auto* runner = world.Instantiate(runnerTemplate, model->transform())->GetComponent<AnimatorEvents>();
        // The target is the model that also holds the counter, and the animator is that same
        // model's, so a runner watches and calls one model only.
        runner->SetTarget(model->transform());
        runner->SetAnimator(animator);
    }
    // One step outside the timing, so first-frame work of the new objects doesn't count.
    world.Step(0.016f);
    // At 0.016 a step, an Idle loop takes about 31 steps, so most frames check entries without
    // firing them.
    for (auto _ : state) world.Step(0.016f);
    int calls = 0;
    for (const EventCounter* c : counters) calls += c->calls;
    // A total over the whole run, the untimed step included, so it grows with the number of
    // passes. Zero would mean no event reached a handler.
    state.counters["calls"] = static_cast<double>(calls);
}
BENCHMARK(BM_AnimatorEventsFrame40RunnersOf10Entries)->Unit(benchmark::kMicrosecond);

}  // namespace
