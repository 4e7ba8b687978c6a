// The camera's share of a frame: the occlusion sweep among 30 units and 300
// obstacles (one capsule sweep a frame, the faded set changing once a cycle),
// and a whole frame of a scene holding the rig while a drag pans it.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "battle/BattleViewTypes.h"
#include "battle/input/InputManager.h"
#include "engine/World.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"
#include "presentation/camera/CameraHideObject.h"
#include "presentation/camera/CameraMovement.h"
#include "shell/ClientProjectSettings.h"

namespace {

using korv::engine::GameObject;
using korv::engine::Vector3;
using korv::engine::World;

void BM_CameraHideSweep30Units300Obstacles(benchmark::State& state) {
    World world(ClientProjectSettings());
    RegisterBattleViewTypes();
    GameObject* eye = world.CreateGameObject("Main Camera");
    eye->SetTag("MainCamera");
    // From above and behind the near edge the eye looks down across the units, which stand in five
    // rows of six, at x 2 to 17 and z 4 to 16.
    eye->transform()->SetPosition({10, 14, -6});
    eye->transform()->LookAt({10, 0, 10});
    eye->AddComponent<korv::engine::Camera>();
    eye->AddComponent<CameraHideObject>();
    for (int i = 0; i < 30; ++i) {
        GameObject* unit = world.CreateGameObject("Unit" + std::to_string(i));
        unit->SetTag("Player");
        unit->transform()->SetPosition({static_cast<float>(i % 6) * 3 + 2, 0, static_cast<float>(i / 6) * 3 + 4});
        unit->AddComponent<korv::engine::CapsuleCollider>()->center = Vector3(0, 1, 0);
    }
    // The layer is looked up by name in the project settings, so the world has to be created with
    // them.
    const int hide = world.settings().NameToLayer("CameraHide");
    korv::engine::Material material;
    for (int i = 0; i < 300; ++i) {
        GameObject* obstacle = world.CreateGameObject("Obstacle" + std::to_string(i));
        obstacle->SetLayer(hide);
        // Twenty columns by fifteen rows: the last obstacle, 299, stands at x 19 and z 21, so the
        // obstacles spread over the whole area of the units.
        obstacle->transform()->SetPosition({static_cast<float>(i % 20), 1, static_cast<float>(i / 20) * 1.5f});
        obstacle->transform()->SetLocalScale({0.6f, 2, 0.6f});
        obstacle->AddComponent<korv::engine::BoxCollider>();
        obstacle->AddComponent<korv::engine::MeshFilter>()->sharedMesh = korv::engine::Mesh::Cube();
        obstacle->AddComponent<korv::engine::MeshRenderer>()->SetSharedMaterial(&material);
    }
    // One whole frame runs before the loop, which keeps first-frame work out of the timing.
    world.Step(0.016f);
    // The component's own frame step, without the rest of the world's frame (its trigger contacts among
    // the 330 colliders are the engine's, not the sweep's).
    auto* hider = eye->GetComponent<CameraHideObject>();
    for (auto _ : state) hider->Update();
    // Reports how many barriers the component holds after the last pass; a zero would show that
    // the sweep ended with nothing faded.
    state.counters["faded"] = static_cast<double>(hider->barriers.size());
}
BENCHMARK(BM_CameraHideSweep30Units300Obstacles)->Unit(benchmark::kMicrosecond);

// A mouse drag held over the board, back and forth, with the height ray, bounds and look-at.
void BM_CameraRigFrame(benchmark::State& state) {
    World world(ClientProjectSettings());
    RegisterBattleViewTypes();
    // Fixes the screen size the drag relies on: the press at (500, 300) is its centre, and the
    // moves stay inside it.
    world.Service<korv::engine::ScreenState>().SetSize(1000, 600);
    world.CreateGameObject("InputManager")->AddComponent<InputManager>();
    const int cellLayer = world.settings().NameToLayer("Cell");
    for (int i = 0; i < 64; ++i) {
        GameObject* cell = world.CreateGameObject("Cell" + std::to_string(i));
        cell->SetLayer(cellLayer);
        // Cells two units wide at a spacing of two leave no gaps: the 8 x 8 block covers -1 to 15
        // in x and z. The bounds box below, 20 wide around (8, 0, 8), reaches from -2 to 18 and so
        // encloses it.
        cell->transform()->SetPosition({static_cast<float>(i % 8) * 2, 0, static_cast<float>(i / 8) * 2});
        cell->AddComponent<korv::engine::BoxCollider>()->size = Vector3(2, 0.1f, 2);
    }
    GameObject* bounds = world.CreateGameObject("Bounds");
    bounds->transform()->SetPosition({8, 0, 8});
    bounds->AddComponent<korv::engine::BoxCollider>()->size = Vector3(20, 2, 20);
    GameObject* pivot = world.CreateGameObject("CameraRoot");
    pivot->transform()->SetPosition({8, 0, 8});
    GameObject* eye = world.CreateGameObject("Main Camera");
    // The object stays inactive while its camera and rig are added and wired, so the rig first
    // becomes active with its camera, root and zoom limits already set.
    eye->SetActive(false);
    eye->SetTag("MainCamera");
    eye->transform()->SetParent(pivot->transform(), false);
    // Relative to the pivot at (8, 0, 8), this puts the eye at (8, 16, 0) in the world.
    eye->transform()->SetLocalPosition({0, 16, -8});
    auto* camera = eye->AddComponent<korv::engine::Camera>();
    auto* rig = eye->AddComponent<CameraMovement>();
    rig->mainCamera = camera;
    rig->rootTransform = pivot->transform();
    rig->minZoom = 8;
    rig->maxZoom = 24;
    eye->SetActive(true);
    rig->AddLevelBound(bounds->GetComponent<korv::engine::BoxCollider>());
    auto& queue = world.Service<korv::engine::InputState>().queue;
    // The button goes down once, in a frame stepped before the loop, and no release is ever
    // queued, so every timed move belongs to the same drag.
    korv::engine::InputEvent down(korv::engine::InputEvent::Kind::MouseDown);
    down.position = {500, 300};
    queue.Add(down);
    world.Step(0.016f);
    int frame = 0;
    for (auto _ : state) {
        korv::engine::InputEvent move(korv::engine::InputEvent::Kind::MouseMove);
        // A triangle wave of 40 frames between x 500 and 700, in steps of 10: frame 19 gives 690,
        // frame 20 gives 700, frame 21 gives 690 and frame 40 is back at 500. The pointer never
        // jumps, so each frame pans by a like amount.
        move.position = {500.0f + static_cast<float>((frame / 20) % 2 == 0 ? frame % 20 : 20 - frame % 20) * 10, 300};
        // The move has to be queued before the step, so that each timed frame has one to handle.
        queue.Add(move);
        world.Step(0.016f);
        ++frame;
    }
}
BENCHMARK(BM_CameraRigFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
