// A hit in the blood level with 100 floor splatters live on a 10 x 10 board:
// the body stain, the cap's removal, the ray to the cell, the new splatter and
// the crowding walk back over the others (none is thinned out here).

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "battle/BattleViewTypes.h"
#include "battle/units/Cell.h"
#include "battle/units/Unit.h"
#include "core/GameUtilsCore.h"
#include "engine/SceneManager.h"
#include "engine/World.h"
#include "engine/maths/Random.h"
#include "engine/oldui/OldTweens.h"
#include "engine/physics/Collider.h"
#include "engine/render/Projector.h"
#include "presentation/effects/UnitsBloodManager.h"
#include "shell/ClientProjectSettings.h"

namespace {

using korv::engine::GameObject;
using korv::engine::Vector3;
using korv::engine::World;

void BM_BloodHitAmong100Splatters(benchmark::State& state) {
    World world(ClientProjectSettings());
    RegisterBattleViewTypes();
    auto source = std::make_unique<korv::engine::MemorySceneSource>();
    source->AddBuilder(UnitsBloodManager::BLOOD_LEVEL_NAME, [](World&) { return std::vector<GameObject*>{}; });
    world.sceneManager().AddSource(std::move(source));
    world.sceneManager().LoadSceneNow(UnitsBloodManager::BLOOD_LEVEL_NAME, korv::engine::LoadSceneMode::Single);
    korv::engine::Random::InitState(1);
    GameUtilsCore::Seed(1);
    const int cellLayer = world.settings().NameToLayer("Cell");
    for (int i = 0; i < 10; ++i)
        for (int j = 0; j < 10; ++j) {
            GameObject* cell = world.CreateGameObject("Cell_" + std::to_string(i) + "_" + std::to_string(j));
            cell->SetLayer(cellLayer);
            cell->transform()->SetPosition(Vector3(i + 0.5f, 0, j + 0.5f));
            auto* box = cell->AddComponent<korv::engine::BoxCollider>();
            box->size = Vector3(1, 0.1f, 1);
            box->center = Vector3(0, -0.05f, 0);
        }
    GameObject* splatter = world.CreateTemplate("Splatter");
    splatter->AddComponent<korv::engine::Projector>();
    splatter->AddComponent<korv::engine::TweenPosition>()->SetEnabled(false);
    auto* manager = world.CreateGameObject("Blood")->AddComponent<UnitsBloodManager>();
    manager->bloodSplatterPrefabs.emplace_back(splatter);
    // No thinning removals, so that 100 stay live under the cap; the crowding walk still visits them all.
    manager->densityMaxCount = 1000;
    GameObject* unit = world.CreateGameObject("Soldier");
    unit->AddComponent<Unit>();
    auto* capsule = unit->AddComponent<korv::engine::CapsuleCollider>();
    capsule->center = Vector3(0, 1, 0);
    unit->transform()->SetPosition(Vector3(5, 0, 5));
    const Vector3 attacker(5, 1, 0);
    while (manager->bloodSplatters().size() < 100) manager->GenerateBloodSplatters(unit, attacker, 0);
    for (auto _ : state) {
        manager->GenerateBloodSplatters(unit, attacker, 0);
        benchmark::DoNotOptimize(manager->bloodSplatters().size());
    }
}
BENCHMARK(BM_BloodHitAmong100Splatters)->Unit(benchmark::kMicrosecond)->Iterations(2000);

}  // namespace
