// The shell's motion helpers: a constant-speed lookup on the simple spline,
// and a frame of 1,000 smooth movements.

#include <benchmark/benchmark.h>

#include <vector>

#include "engine/GameObject.h"
#include "engine/World.h"
#include "shell/SimpleSpline.h"
#include "shell/SmoothMovement.h"

namespace {

namespace engine = korv::engine;

void BM_SimpleSplineInterpolateConstantSpeed(benchmark::State& state) {
    SimpleSpline spline;
    // The coordinates jump about so that the points lie at uneven distances, which is what a
    // constant-speed lookup has to even out. Point 3, for example, is (3, 1, 1).
    for (int i = 0; i < 12; ++i)
        spline.AddPoint({static_cast<float>(i), static_cast<float>((i * 7) % 5), static_cast<float>((i * 3) % 4)});
    float t = 0;
    for (auto _ : state) {
        t += 0.0137f;
        // The step is far below 1, so one subtraction is enough to keep t in range. A pass over
        // the spline takes about 73 lookups.
        if (t >= 1) t -= 1;
        benchmark::DoNotOptimize(spline.InterpolateConstantSpeed(t));
    }
}
BENCHMARK(BM_SimpleSplineInterpolateConstantSpeed);

void BM_SmoothMovementThousandUpdatesPerFrame(benchmark::State& state) {
    engine::World world;
    std::vector<engine::Transform*> transforms;
    for (int i = 0; i < 1000; ++i) transforms.push_back(world.CreateGameObject("Mover")->transform());
    std::vector<SmoothMovement> movements(transforms.size());
    int frame = 0;
    for (auto _ : state) {
        // Fifty steps of 0.02 s make 1 s, the same as the 1.0f given to Prepare, so movements are
        // renewed as they run out. Frame 0 qualifies too, so no movement is updated before it is
        // prepared.
        if (frame % 50 == 0) {
            state.PauseTiming();
            for (size_t i = 0; i < movements.size(); ++i)
                movements[i].Prepare(transforms[i], {static_cast<float>(frame % 7), 0, static_cast<float>(i % 11)},
                                     engine::Quaternion::Euler(0, static_cast<float>((frame + i) % 360), 0), 1.0f,
                                     false);
            state.ResumeTiming();
        }
        state.PauseTiming();
        // The step moves the time on for the updates that follow, but its own cost is left out.
        world.Step(0.02f);
        state.ResumeTiming();
        for (SmoothMovement& movement : movements) benchmark::DoNotOptimize(movement.Update());
        ++frame;
    }
}
BENCHMARK(BM_SmoothMovementThousandUpdatesPerFrame);

}  // namespace
