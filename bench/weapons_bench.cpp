// Projectiles: one frame of 60 projectiles in flight (slugs, grenades,
// missiles and lasers, 15 of each, from the scene's pool) against 1.5% of a
// 60 Hz frame: half the share that the battle's effects and texts take
// together with them.

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "battle/BattleViewTypes.h"
#include "battle/scene/SpawnObjectManager.h"
#include "battle/weapons/Bullet.h"
#include "engine/World.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Renderer.h"

namespace {

using korv::engine::GameObject;
using korv::engine::Vector3;
using korv::engine::World;

template <class B>
GameObject* ProjectileTemplate(World& world, const std::string& name) {
    GameObject* o = world.CreateTemplate(name);
    o->AddComponent<B>()->speed = 1;
    if constexpr (std::is_same_v<B, BulletLaser>) {
        auto* line = o->AddComponent<korv::engine::LineRenderer>();
        line->SetPositionCount(2);
        o->GetComponent<BulletLaser>()->lineRenderer = line;
    } else {
        o->AddComponent<korv::engine::MeshFilter>()->sharedMesh = korv::engine::Mesh::Cube();
        o->AddComponent<korv::engine::MeshRenderer>();
    }
    return o;
}

void BM_Projectiles60Frame(benchmark::State& state) {
    RegisterBattleViewTypes();
    World world;
    auto* pool = world.CreateGameObject("SpawnObjectManager")->AddComponent<SpawnObjectManager>();
    const std::vector<GameObject*> templates = {
        ProjectileTemplate<Bullet>(world, "Slug"), ProjectileTemplate<BulletGrenade>(world, "Grenade"),
        ProjectileTemplate<BulletMissile>(world, "Missile"), ProjectileTemplate<BulletLaser>(world, "Laser")};
    for (GameObject* t : templates) pool->CreateObjectsPool(t, 4);
    // Far targets: none lands while the benchmark runs.
    for (int n = 0; n < 60; ++n) {
        GameObject* shot = pool->Spawn(templates[static_cast<size_t>(n % 4)], Vector3(static_cast<float>(n), 1, 0),
                                       korv::engine::Quaternion::identity());
        shot->GetComponent<Bullet>()->Init({static_cast<float>(n), 1, 1.0e7f});
    }
    world.Step(1.0f / 60);
    for (auto _ : state) world.Step(1.0f / 60);
    benchmark::DoNotOptimize(pool->PoolOf(templates[0]).front()->transform()->position());
}
BENCHMARK(BM_Projectiles60Frame);

}  // namespace
