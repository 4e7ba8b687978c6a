// The animation phase's cost: one frame of running tweens and animators.

#include <benchmark/benchmark.h>

#include <nlohmann/json.hpp>

#include "engine/World.h"
#include "engine/animation/Animator.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Graphic.h"

namespace {

using namespace korv::engine;

// Two layers: a base layer that loops between two states on a float and a
// trigger, with clip events; a second layer that loops alone.
const char* kController = R"({
  "parameters": [{"name": "Speed", "type": "Float"}, {"name": "Hit", "type": "Trigger"}],
  "layers": [
    {"name": "Base Layer", "states": [
      {"name": "Idle", "loop": true, "length": 1.2, "events": [{"time": 0.6, "function": "Step"}],
       "transitions": [{"to": "Run", "conditions": [{"parameter": "Speed", "mode": "Greater", "threshold": 0.5}], "duration": 0.2}]},
      {"name": "Run", "loop": true, "length": 0.8,
       "transitions": [{"to": "Idle", "conditions": [{"parameter": "Speed", "mode": "Less", "threshold": 0.5}], "duration": 0.2}]},
      {"name": "Hit", "length": 0.5, "transitions": [{"to": "Idle", "exitTime": 1, "duration": 0.1}]}],
     "anyState": [{"to": "Hit", "conditions": [{"parameter": "Hit", "mode": "If"}]}]},
    {"name": "Face", "states": [{"name": "Blink", "loop": true, "length": 3}]}]})";

// Receives the clip event of the controller above: the Idle state names the function "Step" at
// 0.6, and the registration in the benchmark ties that name to this method.
class StepCounter : public Behaviour {
public:
    int steps = 0;
    void Step() { ++steps; }
};

// 2,000 tweens (fades, moves, scales, endless back and forth) and 200 animators of two layers.
void BM_AnimationFrame2000Tweens200Animators(benchmark::State& state) {
    World world;
    ComponentTypes::Register<StepCounter>("BenchStepCounter").Message("Step", &StepCounter::Step);
    // One controller is parsed and shared by all 200 animators through a bare pointer, so it must
    // live until the last Step().
    auto controller = AnimatorController::FromJson(nlohmann::json::parse(kController), "Bench", "bench.controller.json");
    std::vector<Animator*> animators;
    for (int i = 0; i < 200; ++i) {
        GameObject* o = world.CreateGameObject("unit" + std::to_string(i));
        o->AddComponent<StepCounter>();
        Animator* a = o->AddComponent<Animator>();
        a->SetController(controller.get());
        // Start offsets run from 0 to 0.995 in steps of 0.005, so that the animators do not reach
        // their clip events and loop ends in the same frame; animator 100 starts at 0.5.
        a->Play("Idle", 0, static_cast<float>(i) / 200.0f);
        animators.push_back(a);
    }
    for (int i = 0; i < 500; ++i) {
        GameObject* o = world.CreateGameObject("widget" + std::to_string(i));
        auto* group = o->AddComponent<CanvasGroup>();
        // Endless loops here and below keep the load constant: 500 widgets with four tweens each
        // stay at 2,000.
        Tweens::FadeTo(group, 0, 1.5f).SetLoops(-1, LoopType::Yoyo);
        Tweens::MoveTo(o->transform(), {10, 0, 0}, 2).SetLoops(-1, LoopType::Yoyo).SetEase(Ease::InOutSine);
        Tweens::ScaleTo(o->transform(), 2, 1).SetLoops(-1, LoopType::Restart).SetEase(Ease::OutBack);
        Tweens::MoveYTo(o->transform(), 3, 0.7f).SetLoops(-1, LoopType::Yoyo).SetEase(Ease::OutBounce);
    }
    // An untimed first frame, so that the start of the tweens and animators is not measured.
    world.Step(0.016f);
    int frame = 0;
    for (auto _ : state) {
        // Every 30th frame changes every seventh animator, 29 of the 200 (0, 7, up to 196), so
        // that transitions run beside plain playback.
        if (++frame % 30 == 0)
            for (size_t i = 0; i < animators.size(); i += 7) {
                // Frame 30 sets 0, frame 60 sets 1, frame 90 sets 0 again. Both values lie clear
                // of the 0.5 threshold, so from frame 60 on the direction between Idle and Run
                // turns every 30 frames.
                animators[i]->SetFloat("Speed", frame % 60 == 0 ? 1.0f : 0.0f);
                // Multiples of both 7 and 3, so 10 animators: 0, 21, up to 189.
                if (i % 3 == 0) animators[i]->SetTrigger("Hit");
            }
        world.Step(0.016f);
    }
    // A figure below 2,000 would show that tweens ended during the run.
    state.counters["tweens"] = static_cast<double>(Tweens::Manager().ActiveCount());
}
BENCHMARK(BM_AnimationFrame2000Tweens200Animators);

}  // namespace
