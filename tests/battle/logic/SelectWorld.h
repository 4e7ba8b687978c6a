#pragma once
// The selections' and logics' 6 x 6 board seen from above: the soldier (us,
// team 0) at (2, 2) facing up and the units a test adds, cells with colliders
// on "Cell" and their map, a camera looking straight down, the touch input and
// the highlight catalogue (plain materials, or the sample's look), with taps
// at cells through the input queue.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "battle/ControllerWorld.h"
#include "battle/input/InputManager.h"
#include "battle/logic/SelectLogic.h"
#include "battle/units/CellMap.h"
#include "battle/units/MaterialManager.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/Resources.h"
#include "shell/ClientProjectSettings.h"

namespace select_test {

using controller_test::ControllerWorld;
using korv::engine::GameObject;
using korv::engine::Vector3;
using Materials = Cell::Materials;
using korv::testing::LevelBytes;

inline constexpr int kBoard = 6;

struct Placed {
    int32_t dataId, team, i, j;
};

// The soldier (us, team 0) at (2, 2) facing up, then the units the test adds.
inline LevelBytes Level(const std::vector<Placed>& others, const std::vector<std::pair<int, int>>& unshootable = {},
                        const std::vector<LevelBytes::Zone>& zones = {}) {
    LevelBytes level = LevelBytes::OpenGrid(kBoard, kBoard);
    level.zones = zones;
    for (auto& cell : level.cells)
        for (auto [i, j] : unshootable)
            if (cell.i == i && cell.j == j) cell.isShootable = false, cell.isBusy = true, cell.canJumpOver = false;
    std::vector<Placed> all{{1, 0, 2, 2}};
    all.insert(all.end(), others.begin(), others.end());
    for (size_t k = 0; k < all.size(); ++k) {
        LevelBytes::Unit unit;
        unit.questObjectId = 100 + static_cast<int32_t>(k);
        unit.i = static_cast<uint8_t>(all[k].i);
        unit.j = static_cast<uint8_t>(all[k].j);
        unit.unitId = all[k].dataId;
        unit.team = all[k].team;
        level.units.push_back(unit);
    }
    return level;
}

inline std::vector<std::string> ViewNames(size_t count) {
    std::vector<std::string> names;
    for (size_t k = 0; k < count; ++k) names.push_back("Unit" + std::to_string(k));
    return names;
}

// The scene the selections read: cells with colliders on "Cell", their map, a camera
// looking straight down at the board, the touch input and the highlight catalogue.
inline void MakeScene(ControllerWorld& c, std::vector<std::unique_ptr<korv::engine::Material>>& materials, bool sampleLook) {
    korv::engine::World& world = c.world;
    const int cellLayer = world.settings().NameToLayer("Cell");
    for (int32_t i = 0; i < kBoard; ++i)
        for (int32_t j = 0; j < kBoard; ++j) {
            GameObject* o = world.CreateTemplate("Cell_" + std::to_string(i) + "_" + std::to_string(j));
            o->SetLayer(cellLayer);
            o->transform()->SetPosition({i + 0.5f, 0, j + 0.5f});
            o->transform()->SetLocalScale({0.094f, 1, 0.094f});
            o->AddComponent<korv::engine::MeshFilter>()->sharedMesh = korv::engine::Mesh::Plane();
            o->AddComponent<korv::engine::MeshRenderer>();
            o->AddComponent<korv::engine::BoxCollider>()->size = {10, 0.1f, 10};
            o->AddComponent<Cell>();
            GameObject* mark = world.CreateTemplate("Mark");
            mark->transform()->SetParent(o->transform(), false);
            world.Instantiate(o);
        }
    GameObject* map = world.CreateTemplate("CellMap");
    map->AddComponent<CellMap>()->Setup(kBoard, kBoard, 1);
    world.Instantiate(map);
    GameObject* camera = world.CreateGameObject("Main Camera");
    camera->SetTag("MainCamera");
    camera->transform()->SetPosition({3, 12, 3});
    camera->transform()->SetRotation(korv::engine::Quaternion::Euler(90, 0, 0));
    auto* lens = camera->AddComponent<korv::engine::Camera>();
    world.CreateGameObject("InputManager")->AddComponent<InputManager>();
    if (sampleLook) {
        // The sample's highlight catalogue, seen straight down over the whole board.
        const std::filesystem::path sample = std::string(KORVANE_SOURCE_DIR) + "/content/sample/resources";
        const std::filesystem::path res = c.dir.File("res");
        std::filesystem::create_directories(res / "Prefabs/Battle");
        std::filesystem::copy(sample / "Materials", res / "Materials", std::filesystem::copy_options::recursive);
        std::filesystem::copy_file(sample / "Prefabs/Battle/MaterialManager.template.json",
                                   res / "Prefabs/Battle/MaterialManager.template.json");
        world.Instantiate(korv::engine::Resources::Load<GameObject>("Prefabs/Battle/MaterialManager"));
        lens->orthographic = true;
        lens->orthographicSize = 3.3f;
        lens->clearFlags = korv::engine::CameraClearFlags::SolidColor;
        lens->backgroundColor = korv::engine::Color(0.08f, 0.09f, 0.11f, 1);
        return;
    }
    GameObject* catalogue = world.CreateTemplate("MaterialManager");
    auto* manager = catalogue->AddComponent<MaterialManager>();
    for (MaterialManager::MaterialRef* field :
         {&manager->cellMoveNormal, &manager->cellMoveSelected, &manager->cellTargetNormal, &manager->cellTargetSelected,
          &manager->cellTargetRange, &manager->cellTargetRadius, &manager->cellArrowUp, &manager->cellArrowUpSelected,
          &manager->cellArrowRight, &manager->cellArrowRightSelected, &manager->cellArrowDown, &manager->cellArrowDownSelected,
          &manager->cellArrowLeft, &manager->cellArrowLeftSelected, &manager->cellExtendedRange}) {
        materials.push_back(std::make_unique<korv::engine::Material>());
        *field = materials.back().get();
    }
    world.Instantiate(catalogue);
}

struct SelectWorld {
    std::vector<std::unique_ptr<korv::engine::Material>> materials;
    ControllerWorld c;

    explicit SelectWorld(const std::vector<Placed>& others = {}, const std::vector<std::pair<int, int>>& unshootable = {},
                         bool sampleLook = false, const std::vector<LevelBytes::Zone>& zones = {})
        : c(Level(others, unshootable, zones), ViewNames(others.size() + 1), Setup(sampleLook)) {
        c.logic->SetEnabled(false);  // the scene's turns do not run; the test steps the selection
        c.world.Step(0.02f);
    }
    ControllerWorld::Setup Setup(bool sampleLook) {
        ControllerWorld::Setup setup;
        setup.settings = ClientProjectSettings();
        setup.beforeController = [this, sampleLook](ControllerWorld& w) { MakeScene(w, materials, sampleLook); };
        return setup;
    }

    Unit* Us() const { return c.views[0]; }
    Unit* View(size_t k) const { return c.views[k]; }
    CellMap* Map() const { return c.logic->Map(); }
    Cell* At(int32_t i, int32_t j) const { return Map()->GetCell(i, j); }
    Materials Shown(int32_t i, int32_t j) const { return At(i, j)->currentMaterial(); }

    // A tap at the world point: down in one frame, up in the next; the selection steps after each.
    bool TapAt(SelectLogic& selection, Vector3 point) {
        const Vector3 screen = c.logic->MainCamera()->WorldToScreenPoint(point);
        c.world.Service<korv::engine::InputState>().queue.Tap(0, {screen.x, screen.y});
        c.world.Step(0.02f);
        selection.Update();
        c.world.Step(0.02f);
        return selection.Update();
    }
    bool Tap(SelectLogic& selection, int32_t i, int32_t j) { return TapAt(selection, {i + 0.5f, 0, j + 0.5f}); }
};

}  // namespace select_test
