// The engine's frame and object costs.

#include <benchmark/benchmark.h>

#include "engine/World.h"

namespace {

using namespace korv::engine;

class Mover : public Behaviour {
public:
    // Changes its transform on each update, so the step carries real movement through the chains
    // and not just empty calls.
    void Update() override { transform()->Translate({0, 0, 0.01f}); }
};

class Waiter : public Behaviour {
public:
    void Start() override { StartCoroutine(Loop()); }
    // Never returns. A wait of 0.05 s spans just over three steps of 0.016 s, so on most frames
    // the routine is only waiting.
    Routine Loop() {
        while (true) co_await WaitForSeconds{0.05f};
    }
};

// 2,000 objects in chains of depth 5: 1,000 with an Update, 500 with a routine waiting scaled seconds.
void BuildWorld(World& world) {
    ComponentTypes::Register<Mover>("BenchMover");
    ComponentTypes::Register<Waiter>("BenchWaiter");
    for (int chain = 0; chain < 400; ++chain) {
        GameObject* parent = nullptr;
        for (int depth = 0; depth < 5; ++depth) {
            // Even indices move and those with remainder 1 by four wait; remainder 3 leaves 500
            // objects bare. Chain 1 holds 5 to 9: waiter, mover, bare, mover, waiter.
            int index = chain * 5 + depth;
            GameObject* o = world.CreateGameObject("o" + std::to_string(index));
            if (parent) o->transform()->SetParent(parent->transform(), false);
            if (index % 2 == 0) o->AddComponent<Mover>();
            else if (index % 4 == 1) o->AddComponent<Waiter>();
            parent = o;
        }
    }
    // Takes the first frame, with the start of the routines, out of the measure.
    world.Step(0.016f);
}

void BM_WorldStep2000Objects(benchmark::State& state) {
    World world;
    BuildWorld(world);
    for (auto _ : state) world.Step(0.016f);
}
BENCHMARK(BM_WorldStep2000Objects);

void BM_Instantiate50ObjectTemplate(benchmark::State& state) {
    World world;
    ComponentTypes::Register<Mover>("BenchMover");
    GameObject* tmpl = world.CreateTemplate("T");
    std::vector<GameObject*> objects{tmpl};
    for (int i = 1; i < 50; ++i) {
        GameObject* o = world.CreateTemplate("c" + std::to_string(i));
        // A tree with three children to a node: 1 to 3 hang under the root, 4 to 6 under object 1,
        // 49 under 16. The parent's index is below i, so it is already in the list.
        o->transform()->SetParent(objects[static_cast<size_t>((i - 1) / 3)]->transform(), false);
        if (i % 2 == 0) o->AddComponent<Mover>();
        objects.push_back(o);
    }
    for (auto _ : state) {
        GameObject* copy = world.Instantiate(tmpl);
        benchmark::DoNotOptimize(copy);
        world.DestroyImmediate(copy);
        // The step lets the world finish with the destroyed copy untimed, and its zero delta moves
        // no time on.
        state.PauseTiming();
        world.Step(0);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_Instantiate50ObjectTemplate);

class Rare : public Behaviour {};

void BM_FindObjectOfTypeOver2000Objects(benchmark::State& state) {
    World world;
    BuildWorld(world);
    // Added after the 2,000 others, so a search in order of creation meets it last.
    world.CreateGameObject("last")->AddComponent<Rare>();
    for (auto _ : state) benchmark::DoNotOptimize(world.FindObjectOfType<Rare>());
}
BENCHMARK(BM_FindObjectOfTypeOver2000Objects);

}  // namespace
