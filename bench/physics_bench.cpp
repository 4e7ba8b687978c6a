// The engine's physics queries: capsule sweeps from a camera towards 30 units
// among 300 box obstacles, and rays down onto the same board.

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "engine/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"

namespace {

using korv::engine::GameObject;
using korv::engine::Vector3;

// Times two kinds of physics query on one fixed board. The constructor fills the world with boxes
// and capsules by index arithmetic, with no random numbers, so both benchmarks meet the same
// scene. They take their targets from units, whose pointers belong to the world and stay valid
// while the board lives. One iteration covers 30 queries, so the reported time is for the whole
// set and not for one query.
struct ObstacleBoard {
    ObstacleBoard() {
        for (int i = 0; i < 300; ++i) {
            GameObject* o = world.CreateGameObject("Obstacle" + std::to_string(i));
            // Positions repeat after 64 boxes: indices 1 and 65 both land at x 7, z 13, so 300
            // boxes share 64 spots, four or five on each.
            o->transform()->SetPosition({static_cast<float>((i * 7) % 64), 0.5f, static_cast<float>((i * 13) % 64)});
            o->AddComponent<korv::engine::BoxCollider>();
        }
        for (int u = 0; u < 30; ++u) {
            GameObject* o = world.CreateGameObject("Unit" + std::to_string(u));
            o->transform()->SetPosition({static_cast<float>((u * 11) % 64) + 0.5f, 0, static_cast<float>((u * 5) % 64) + 0.5f});
            auto* capsule = o->AddComponent<korv::engine::CapsuleCollider>();
            capsule->center = {0, 1, 0};
            units.push_back(o);
        }
    }
    korv::engine::World world;
    std::vector<GameObject*> units;
};

void BM_CapsuleCastAll30UnitsAmong300Boxes(benchmark::State& state) {
    ObstacleBoard board;
    const Vector3 eye(32, 16, -8);
    size_t hits = 0;
    for (auto _ : state)
        for (GameObject* unit : board.units) {
            const Vector3 to = unit->transform()->position() + Vector3(0, 1, 0) - eye;
            // Both capsule ends are the eye, so a sphere of radius 0.3 is swept up to the
            // capsule's centre, one above the unit's position.
            hits += korv::engine::Physics::CapsuleCastAll(eye, eye, 0.3f, to, to.magnitude()).size();
        }
    benchmark::DoNotOptimize(hits);
}
BENCHMARK(BM_CapsuleCastAll30UnitsAmong300Boxes)->Unit(benchmark::kMicrosecond);

void BM_Raycast30RaysDownAmong300Boxes(benchmark::State& state) {
    ObstacleBoard board;
    size_t hits = 0;
    for (auto _ : state)
        for (GameObject* unit : board.units) {
            korv::engine::RaycastHit hit;
            // Starts 5 above the unit's position and reaches 10 down, so it ends 5 below.
            hits += korv::engine::Physics::Raycast(korv::engine::Ray(unit->transform()->position() + Vector3(0, 5, 0),
                                                                     Vector3::down()),
                                                   hit, 10);
        }
    benchmark::DoNotOptimize(hits);
}
BENCHMARK(BM_Raycast30RaysDownAmong300Boxes)->Unit(benchmark::kMicrosecond);

}  // namespace
