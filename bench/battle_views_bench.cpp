// The battle views: one frame's board alignment of 40 units (the shadow and
// the ring laid into the plane of the cell under each) against 2 % of a 60 Hz
// frame, and a pooled spawn and put-away of an effect against making and
// destroying it (the pool is to be at least ten times faster).

#include <benchmark/benchmark.h>

#include <vector>

#include "battle/BattleViewTypes.h"
#include "battle/scene/SpawnObjectManager.h"
#include "battle/units/CellMap.h"
#include "battle/units/Unit.h"
#include "battle/units/UnitHUD.h"
#include "engine/World.h"
#include "engine/render/Renderer.h"

namespace {

using korv::engine::GameObject;
using korv::engine::World;

GameObject* FlatChild(World& world, GameObject* parent, const char* name) {
    GameObject* child = world.CreateTemplate(name);
    child->transform()->SetParent(parent->transform(), false);
    child->AddComponent<korv::engine::MeshFilter>()->sharedMesh = korv::engine::Mesh::Plane();
    child->AddComponent<korv::engine::MeshRenderer>();
    return child;
}

void BM_UnitBoardAlignment40(benchmark::State& state) {
    RegisterBattleViewTypes();
    World world;
    for (int32_t i = 0; i < 10; ++i)
        for (int32_t j = 0; j < 10; ++j) {
            GameObject* o = world.CreateGameObject("Cell");
            o->transform()->SetPosition({i + 0.5f, 0, j + 0.5f});
            o->transform()->SetEulerAngles({2.0f * static_cast<float>(i % 3), 0, 0});
            o->AddComponent<Cell>();
        }
    GameObject* mapPrefab = world.CreateTemplate("CellMap");
    mapPrefab->AddComponent<CellMap>()->Setup(10, 10, 1);
    const CellMap& map = *world.Instantiate(mapPrefab)->GetComponent<CellMap>();
    GameObject* prefab = world.CreateTemplate("Unit");
    prefab->AddComponent<Unit>();
    FlatChild(world, prefab, Unit::SHADOW_NAME);
    prefab->AddComponent<UnitHUD>()->highlight = FlatChild(world, prefab, "Ring");
    std::vector<Unit*> units;
    for (int n = 0; n < 40; ++n) {
        Unit* unit = world.Instantiate(prefab)->GetComponent<Unit>();
        unit->transform()->SetPosition({(n % 10) + 0.3f, 0, (n / 10) * 2 + 0.6f});
        units.push_back(unit);
    }
    for (auto _ : state)
        for (Unit* unit : units) unit->AlignToBoard(map);
    benchmark::DoNotOptimize(units.front()->shadowPlane()->transform()->rotation());
}
BENCHMARK(BM_UnitBoardAlignment40);

// An effect of a root and three drawn parts.
GameObject* MakeEffect(World& world) {
    GameObject* effect = world.CreateTemplate("Spark");
    for (const char* part : {"Core", "Glow", "Trail"}) FlatChild(world, effect, part);
    return effect;
}

void BM_PoolSpawnAndPutAway(benchmark::State& state) {
    RegisterBattleViewTypes();
    World world;
    GameObject* effect = MakeEffect(world);
    auto* pool = world.CreateGameObject("Pool")->AddComponent<SpawnObjectManager>();
    pool->CreateObjectsPool(effect, 4);
    for (auto _ : state) pool->DestroyObject(pool->Spawn(effect, {1, 0, 1}, korv::engine::Quaternion::identity()));
}
BENCHMARK(BM_PoolSpawnAndPutAway);

void BM_InstantiateAndDestroy(benchmark::State& state) {
    RegisterBattleViewTypes();
    World world;
    GameObject* effect = MakeEffect(world);
    for (auto _ : state) {
        GameObject* made = world.Instantiate(effect);
        made->transform()->SetPosition({1, 0, 1});
        world.DestroyImmediate(made);
    }
}
BENCHMARK(BM_InstantiateAndDestroy);

}  // namespace
