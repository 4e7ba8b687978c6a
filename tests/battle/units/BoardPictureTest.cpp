// The picture of a board seen from above: the sample cell, checker tile and
// highlight materials, a 6 x 6 board generated from the cell template with
// the grid on, a move path ending in its end cell, a direction arrow, target
// cells shown on busy cells, and two sample unit models out of their bundle
// (one cell, and two by two) placed where the cell map says they stand.

#include <gtest/gtest.h>

#include "battle/scene/UnitBundleWorld.h"
#include "battle/units/CellGenerator.h"
#include "engine/input/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/PictureCompare.h"
#include "engine/render/SoftwareRenderer.h"
#include "support/BoardFixtures.h"

namespace {

using korv::engine::GameObject;
using korv::engine::Quaternion;
using Materials = Cell::Materials;

std::string BattlePictures() { return std::string(KORVANE_SOURCE_DIR) + "/tests/fixtures/battle/pictures"; }

TEST(BoardViewPicture, ABoardWithHighlightsAndTwoUnitsFromAbove) {
    view_test::UnitBundleWorld w;
    ASSERT_TRUE(w.LoadUnits());
    korv::engine::World& world = w.world;
    w.bundles.preferences.SetInt("visible_grid", 1);
    korv::engine::Screen::SetResolution(320, 320);

    world.Instantiate(korv::engine::Resources::Load<GameObject>("Prefabs/Battle/MaterialManager"));
    auto* generator = world.CreateGameObject("Board")->AddComponent<CellGenerator>();
    generator->cellNumX = generator->cellNumZ = 6;
    generator->checkerGenerateSizeX = generator->checkerGenerateSizeZ = 6;
    generator->cellPrefab = korv::engine::Resources::Load<GameObject>("Prefabs/Battle/Cell");
    generator->checkerTilePrefab = korv::engine::Resources::Load<GameObject>("Prefabs/Battle/CheckerTile");
    generator->Generate();
    generator->FindNeighbours();
    GameObject* mapPrefab = world.CreateTemplate("CellMap");
    mapPrefab->AddComponent<CellMap>()->Setup(6, 6, 1);
    CellMap* map = world.Instantiate(mapPrefab)->GetComponent<CellMap>();
    ASSERT_EQ(map->cellsCount(), 36);

    // The units: a one-cell unit at (1, 0) and the two-by-two unit anchored at (3, 2).
    korv::testing::BoardUnits definitions;
    auto board = korv::testing::LoadBoard(korv::testing::LevelBytes::OpenGrid(6, 6));
    const auto place = [&](const char* model, int32_t dataId, int32_t id, int32_t i, int32_t j) {
        GameObject* made = AssetsLoader::Instance()->InstantiateUnitSync(model);
        Unit* unit = made ? made->GetComponent<Unit>() : nullptr;
        EXPECT_NE(unit, nullptr) << model;
        if (!unit) return unit;
        auto* rules = board->AdoptUnit(std::make_unique<KorvaneServer::ServerUnit>(
            id, id, *KorvaneServer::GameData::UnitsDB::Get(dataId), 1, board.get(), 0, 0));
        unit->SetUnit(rules, false);
        Cell* anchor = map->GetCell(i, j);
        unit->SetCell(anchor);
        unit->transform()->SetPosition(map->CalculateUnitPosition(unit, anchor));
        for (int32_t di = 0; di < unit->size(); ++di)
            for (int32_t dj = 0; dj < unit->size(); ++dj) map->GetCell(i + di, j + dj)->SetBusy(true);
        return unit;
    };
    Unit* warden = place("Warden", 1, 1, 1, 0);
    Unit* sentinel = place("HiveSentinel", 6, 2, 3, 2);
    ASSERT_TRUE(warden && sentinel);
    warden->SetIsCurrentUnit(true);
    map->GetCell(5, 0)->SetBusy(true);  // an obstacle
    map->UpdateGrid();

    for (int32_t j = 1; j <= 3; ++j) map->GetCell(1, j)->SetMaterial(Materials::MoveNormal, false);
    map->GetCell(1, 4)->SetMaterial(Materials::MoveEnd, false);
    map->GetCell(1, 5)->SetMaterial(Materials::ArrowUp, false);
    for (auto [i, j] : {std::pair{3, 2}, {4, 2}, {3, 3}, {4, 3}, {5, 0}})
        map->GetCell(i, j)->SetMaterial(Materials::TargetNormal, false);
    map->GetCell(4, 0)->SetMaterial(Materials::MoveNormal, false);  // a free cell beside the obstacle

    GameObject* cameraObject = world.CreateGameObject("Main Camera");
    cameraObject->SetTag("MainCamera");
    cameraObject->transform()->SetPosition({3, 10, 3});
    cameraObject->transform()->SetRotation(Quaternion::Euler(90, 0, 0));
    auto* camera = cameraObject->AddComponent<korv::engine::Camera>();
    camera->orthographic = true;
    camera->orthographicSize = 3.3f;
    camera->clearFlags = korv::engine::CameraClearFlags::SolidColor;
    camera->backgroundColor = korv::engine::Color(0.08f, 0.09f, 0.11f, 1);
    world.Step(1.0f / 60);
    EXPECT_TRUE(korv::engine::test::MatchesPicture(korv::engine::RenderFrame(world), "board", BattlePictures()));
}

}  // namespace
