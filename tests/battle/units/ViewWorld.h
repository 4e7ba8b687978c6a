#pragma once
// The battle views' test kit: a world whose first scene carries a level's
// name, the battle view types, the sample resources (materials, board
// templates), a memory store of preferences, a rules board of the board
// fixtures' unit definitions, and builders of cells, maps and unit views
// (made as templates, then instantiated, so that every sibling exists when
// the view is created).

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "battle/BattleViewTypes.h"
#include "battle/units/Cell.h"
#include "battle/units/CellMap.h"
#include "battle/units/Health.h"
#include "battle/units/MaterialManager.h"
#include "battle/units/Unit.h"
#include "battle/units/UnitAccessories.h"
#include "battle/units/UnitHUD.h"
#include "core/Files.h"
#include "core/Preferences.h"
#include "engine/render/Renderer.h"
#include "shell/ShellWorld.h"
#include "support/BoardFixtures.h"
#include "support/TempDir.h"

namespace view_test {

using korv::engine::GameObject;
using korv::engine::Vector3;
using KorvaneServer::ServerUnit;

inline std::string SampleResources() { return std::string(KORVANE_SOURCE_DIR) + "/content/sample/resources"; }
// The build's resources root: the sample resources with what the build
// generates beside them (the level scenes' sounds).
inline std::string BuildResources() { return std::string(KORVANE_BINARY_DIR); }

struct ViewWorld {
    korv::MemoryPreferences preferences;
    korv::Preferences* previousPreferences = korv::Preferences::SetCurrent(&preferences);
    korv::test::TempDir dir;
    korv::Files::ScopedFolders folders{SampleResources(), dir.File("data")};
    shell_test::ShellWorld shell;
    korv::engine::World& world = shell.world;
    korv::testing::BoardUnits definitions;
    std::unique_ptr<KorvaneServer::GameData::LevelData> board =
        korv::testing::LoadBoard(korv::testing::LevelBytes::OpenGrid(8, 8));

    explicit ViewWorld(const std::string& level = "SampleChapter1_Mission1") : shell({level}) {
        RegisterBattleViewTypes();
    }
    ~ViewWorld() { korv::Preferences::SetCurrent(previousPreferences); }

    void Frame(float dt = 1.0f / 60) { world.Step(dt); }
    // Loads from the build's resources root from now on (a generated level
    // scene names generated assets); the sample root comes back at the end.
    void UseBuildResources() { korv::Files::SetResourcesRoot(BuildResources()); }

    // The sample catalogue of highlight materials.
    MaterialManager* Materials() {
        auto* prefab = korv::engine::Resources::Load<GameObject>("Prefabs/Battle/MaterialManager");
        return world.Instantiate(prefab)->GetComponent<MaterialManager>();
    }
    // A cell with a flat tile at the centre of (i, j) for the cell size.
    Cell* MakeCell(int32_t i, int32_t j, float size = 1, Vector3 offset = {}) {
        GameObject* o = world.CreateTemplate("Cell_" + std::to_string(i) + "_" + std::to_string(j));
        o->transform()->SetPosition(Vector3((i + 0.5f) * size, 0, (j + 0.5f) * size) + offset);
        o->AddComponent<korv::engine::MeshFilter>()->sharedMesh = korv::engine::Mesh::Plane();
        o->AddComponent<korv::engine::MeshRenderer>();
        o->AddComponent<Cell>()->size = size;
        return world.Instantiate(o)->GetComponent<Cell>();
    }
    // A map of the cells made so far.
    CellMap* MakeMap(int32_t numX, int32_t numZ, float size = 1) {
        GameObject* o = world.CreateTemplate("CellMap");
        o->AddComponent<CellMap>()->Setup(numX, numZ, size);
        return world.Instantiate(o)->GetComponent<CellMap>();
    }
    // A unit view of the type with Health, a HUD with a ring, accessories and a shadow;
    // `dress` adds to its template before the view is made from it.
    Unit* MakeView(const std::string& name, ServerUnit::UnitType type = ServerUnit::UnitType::Unit,
                   const std::function<void(GameObject&)>& dress = {}) {
        GameObject* o = world.CreateTemplate(name);
        o->AddComponent<Unit>()->type = type;
        o->AddComponent<Health>();
        GameObject* ring = world.CreateTemplate("Ring");
        ring->transform()->SetParent(o->transform(), false);
        ring->AddComponent<korv::engine::MeshFilter>()->sharedMesh = korv::engine::Mesh::Plane();
        ring->AddComponent<korv::engine::MeshRenderer>();
        o->AddComponent<UnitHUD>()->highlight = ring;
        o->AddComponent<UnitAccessories>();
        GameObject* shadow = world.CreateTemplate(Unit::SHADOW_NAME);
        shadow->transform()->SetParent(o->transform(), false);
        if (dress) dress(*o);
        GameObject* made = world.Instantiate(o);
        made->SetName(name);
        return made->GetComponent<Unit>();
    }
    // A rules unit of a fixture definition (1 soldier, 2 AI soldier, 3 barrel, 4 mine, 5 wreck, 6 soldier of size 2).
    ServerUnit* MakeRulesUnit(int32_t dataId, int32_t id, int32_t team = 0, int32_t deckId = 0,
                              KorvaneServer::GameData::AccountData::PlayerUnits kind =
                                  KorvaneServer::GameData::AccountData::PlayerUnits::None) {
        using KorvaneServer::GameData::UnitsDB;
        auto unit = std::make_unique<ServerUnit>(id, id, *UnitsDB::Get(dataId), 1, board.get(), team, deckId);
        unit->playerUnitType = kind;
        return board->AdoptUnit(std::move(unit));
    }
};

}  // namespace view_test
