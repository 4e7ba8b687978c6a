// The art's effect scripts' share of a frame: 200 running scripts from the
// sample effects (50 scripted shots in flight, 50 looping 8x8 flip-books, 50
// pulsing energy fields and 50 redrawn lightning beams), with the heap
// allocations of each frame once they run.

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "battle/BattleViewTypes.h"
#include "bench/AllocationCount.h"
#include "core/Files.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/World.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/render/Camera.h"
#include "presentation/effects/DestroyOnFinish.h"
#include "presentation/effects/EffectsTypes.h"
#include "presentation/effects/FXEnergyFieldEffect.h"
#include "presentation/effects/fxAtlasAnimationControl.h"
#include "presentation/effects/fxPointToPointLightning.h"
#include "presentation/effects/fxWraithAttackRanged.h"

namespace effect_scripts_bench {

using korv::engine::GameObject;
using korv::engine::World;

constexpr float kNeverEnds = 1e9f;  // seconds

void BM_EffectScripts200Running(benchmark::State& state) {
    korv::Files::ScopedFolders folders(std::string(KORVANE_SOURCE_DIR) + "/content/sample/resources",
                                       std::string(KORVANE_BINARY_DIR));
    // The flip-book's atlas is drawn by the build.
    korv::Files::SetResourceFallbacks({std::string(KORVANE_BINARY_DIR)});
    World world;
    RegisterBattleViewTypes();
    RegisterEffectsTypes();
    korv::engine::RegisterEffectTypes();
    GameObject* eye = world.CreateGameObject("Main Camera");
    eye->SetTag("MainCamera");
    auto* camera = eye->AddComponent<korv::engine::Camera>();
    const char* kinds[] = {"Prefabs/Effects/RifleShot", "Prefabs/Effects/FlipBookBlast", "Prefabs/Effects/RiotShieldField",
                           "Prefabs/Effects/LightningBeam"};
    int scripts = 0;
    // Argument 0..3: 200 scripts of one kind (where the frame's cost and allocations come from); 4: 50 of each;
    // 5: none (the frame of the world and its camera alone).
    const int only = static_cast<int>(state.range(0));
    const int each = only < 4 ? 200 : 50;
    for (int kind = 0; kind < 4; ++kind) {
        if (only == 5 || (only < 4 && kind != only)) continue;
        const char* path = kinds[kind];
        const GameObject* original = korv::engine::Resources::Load<GameObject>(path);
        if (!original) {
            state.SkipWithError((std::string("no template ") + path).c_str());
            return;
        }
        for (int i = 0; i < each; ++i) {
            GameObject* copy = world.Instantiate(original);
            copy->transform()->SetPosition({static_cast<float>(i % 10) * 2, 0, static_cast<float>(i / 10) * 2});
            // Each keeps running for the whole measure: slow shots, looping flip-books, fields without an end.
            for (auto* shot : copy->GetComponentsInChildren<fxWraithAttackRanged>()) shot->BulletSpeed = 0.001f, ++scripts;
            for (auto* atlas : copy->GetComponentsInChildren<fxAtlasAnimationControl>()) atlas->LoopAnimation = true, ++scripts;
            for (auto* field : copy->GetComponentsInChildren<FXEnergyFieldEffect>()) field->NotUseLifeTime = true, ++scripts;
            // Their ends never come either: a spent effect would ask for the scene's pool manager
            // every frame, which this world does not hold (and whose search a client run before
            // this one leaves installed in the process).
            for (auto* end : copy->GetComponentsInChildren<DestroyOnFinish>()) end->lifeTime = kNeverEnds;
            for (auto* beam : copy->GetComponentsInChildren<fxPointToPointLightning>()) {
                beam->CameraToLock = camera;
                beam->DelayCounter = 0;
                ++scripts;
            }
        }
    }
    // Past the start of every script and the first cycles of their particles.
    for (int i = 0; i < 120; ++i) world.Step(0.016f);
    const korv::bench::AllocationCounter allocations;
    for (auto _ : state) world.Step(0.016f);
    korv::bench::ReportAllocations(state, allocations);
    state.counters["scripts"] = scripts;
}
BENCHMARK(BM_EffectScripts200Running)->DenseRange(0, 5)->Unit(benchmark::kMicrosecond);

}  // namespace effect_scripts_bench
