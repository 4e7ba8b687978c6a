// The board view: line spans, the cell map's table and queries, where units
// stand, the highlights a cell shows, the grid setting, neighbours, the rules
// cell a cell mirrors and the highlight catalogue.

#include <gtest/gtest.h>

#include <vector>

#include "battle/units/CellGenerator.h"
#include "battle/units/LineOfSight.h"
#include "core/Log.h"
#include "battle/units/ViewWorld.h"

namespace {

using KorvaneServer::GameData::CellData;
using korv::engine::Renderer;
using korv::engine::Vector3;
using view_test::ViewWorld;
using Materials = Cell::Materials;

// One row of the diamond, in offsets from its centre: y is the row, start and end its first and
// last column. The defaulted == lets a whole vector of rows be compared in one expectation.
struct Line {
    int32_t y, start, end;
    bool operator==(const Line&) const = default;
};

// Copies the rows through the public getters in index order, so a comparison checks their order as
// well as their values. No rows give an empty vector.
std::vector<Line> Lines(const LineOfSight& lines) {
    std::vector<Line> out;
    for (int32_t n = 0; n < lines.GetLinesNum(); ++n)
        out.push_back({lines.GetYOffset(n), lines.GetXStartOffset(n), lines.GetXEndOffset(n)});
    return out;
}

TEST(BoardViewLineOfSight, ADiamondOfSpansFromTheTopRowDown) {
    LineOfSight lines;
    EXPECT_TRUE(lines.IsEmpty());
    // Radius 2 gives 2 * 2 + 1 = 5 rows, and row y reaches 2 - |y| columns to both sides: y = 1
    // gives -1..1, y = 0 gives -2..2.
    lines.Build(2);
    EXPECT_EQ(Lines(lines), (std::vector<Line>{{2, 0, 0}, {1, -1, 1}, {0, -2, 2}, {-1, -1, 1}, {-2, 0, 0}}));
    // The valid indices are 0 to 4. An index past the end or below zero answers 0 instead of
    // reading outside the rows.
    EXPECT_EQ(lines.GetYOffset(5), 0) << "no such line";
    EXPECT_EQ(lines.GetXEndOffset(-1), 0);
    // Five rows are still held here, so a build with radius 0 has to clear what the previous build
    // left.
    lines.Build(0);
    EXPECT_TRUE(lines.IsEmpty());
    EXPECT_EQ(lines.GetLinesNum(), 0);
    lines.Build(-3);
    EXPECT_TRUE(lines.IsEmpty());
}

class BoardViewTest : public ::testing::Test {
protected:
    // A 6 x 6 board without the cell (5, 5).
    void MakeBoard() {
        // With i in the outer loop, a cell's index in cells is i * 6 + j, so cells[2] is (0, 2).
        // The hole is the last pair and shifts no index.
        for (int32_t i = 0; i < 6; ++i)
            for (int32_t j = 0; j < 6; ++j)
                if (i != 5 || j != 5) cells.push_back(w.MakeCell(i, j));
        // The map comes after the cells because it places the existing ones in its table while
        // MakeMap runs.
        map = w.MakeMap(6, 6);
    }
    // Reads the renderer's switch and not the material: a cell can hold a highlight and still be
    // hidden, as a busy cell with MoveNormal is.
    bool Shown(const Cell* cell) const { return cell->GetComponent<Renderer>()->enabled(); }

    ViewWorld w;
    // Plain pointers to cells made through w, in creation order. w is declared first and so is
    // destroyed after them.
    std::vector<Cell*> cells;
    CellMap* map = nullptr;
};

TEST_F(BoardViewTest, PositionsTruncateTowardZeroIntoTheTable) {
    MakeBoard();
    // 6 * 6 = 36 places less the hole.
    EXPECT_EQ(map->cellsCount(), 35);
    struct Case {
        // With cells one unit wide, x gives the column i and z the row j.
        Vector3 position;
        int32_t i, j;  // -1: no cell
    };
    // Truncation and floor differ just below zero: -0.3 becomes 0 and still finds column 0, where
    // floor would give -1 and no cell. At the other edge 6.1 becomes 6, one past the last column
    // 5.
    for (const Case& c : std::vector<Case>{{{2.5f, 0, 3.5f}, 2, 3},
                                           {{-0.3f, 0, 0.2f}, 0, 0},   // -0.3 truncates to column 0
                                           {{-1.2f, 0, 0.2f}, -1, -1},  // column -1
                                           {{6.1f, 0, 1}, -1, -1},       // past the last column
                                           {{5.5f, 0, 5.5f}, -1, -1}}) { // the hole
        SCOPED_TRACE(std::to_string(c.position.x) + "," + std::to_string(c.position.z));
        const Cell* found = map->FindCell(c.position);
        if (c.i < 0) {
            EXPECT_EQ(found, nullptr);
        } else {
            // An ASSERT, because the next lines dereference the pointer; a null ends the test
            // here.
            ASSERT_NE(found, nullptr);
            EXPECT_EQ(found->i, c.i);
            EXPECT_EQ(found->j, c.j);
            // Looking up by position and by indices has to give the same object, not just equal
            // coordinates.
            EXPECT_EQ(map->GetCell(c.i, c.j), found);
        }
    }
    EXPECT_EQ(map->GetCell(6, 0), nullptr);
    EXPECT_EQ(map->GetCell(0, -1), nullptr);
}

TEST_F(BoardViewTest, FlagQueriesOutsideTheBoardAndOnHoles) {
    MakeBoard();
    // The flags change after the map was made, so the queries below have to see the cells' current
    // state and not one taken at placing.
    cells[1]->SetShootable(false);   // (0, 1)
    cells[2]->SetCanJumpOver(false); // (0, 2)
    struct Case {
        int32_t i, j;
        bool shootable, exists, jumpOver;
    };
    // A hole and the outside are answered differently. On the hole IsExist and
    // IsExistAndCanJumpOver are false while IsShootable stays true; outside the table all three
    // are true.
    for (const Case& c : std::vector<Case>{{0, 0, true, true, true},
                                           {0, 1, false, true, true},
                                           {0, 2, true, true, false},
                                           {5, 5, true, false, false},  // the hole
                                           {-1, 0, true, true, true},   // outside
                                           {0, 6, true, true, true}}) {
        SCOPED_TRACE(std::to_string(c.i) + "," + std::to_string(c.j));
        EXPECT_EQ(map->IsShootable(c.i, c.j), c.shootable);
        EXPECT_EQ(map->IsExist(c.i, c.j), c.exists);
        EXPECT_EQ(map->IsExistAndCanJumpOver(c.i, c.j), c.jumpOver);
    }
}

TEST_F(BoardViewTest, RangeIsAManhattanDiamondAndNeverRadiusZero) {
    MakeBoard();
    const Cell* start = map->GetCell(2, 2);
    struct Case {
        int32_t i, j, radius;
        bool inRange;
    };
    // The distance is |di| + |dj| and the radius is inclusive: (3, 3) is 1 + 1 = 2 away and counts
    // at radius 2, (4, 3) is 2 + 1 = 3 away and does not. Radius 0 leaves out even the start cell,
    // whose distance is 0.
    for (const Case& c : std::vector<Case>{{2, 2, 1, true},
                                           {2, 2, 0, false},
                                           {3, 3, 2, true},
                                           {4, 3, 2, false},
                                           {0, 2, 2, true},
                                           {2, 5, 2, false}}) {
        SCOPED_TRACE(std::to_string(c.i) + "," + std::to_string(c.j) + " r" + std::to_string(c.radius));
        EXPECT_EQ(map->IsCellInRange(start, c.radius, map->GetCell(c.i, c.j)), c.inRange);
    }
    // The start cell lies within radius 3 of itself, so the null argument is what makes these
    // false.
    EXPECT_FALSE(map->IsCellInRange(nullptr, 3, start));
    EXPECT_FALSE(map->IsCellInRange(start, 3, nullptr));
}

TEST_F(BoardViewTest, TheFirstCellOutOfBoundStopsThePlacing) {
    // Made by hand instead of with MakeBoard, because the faulty cell has to come between two good
    // ones to tell placed from not placed.
    w.MakeCell(0, 0);
    w.MakeCell(7, 0);  // beyond a 6-column board
    w.MakeCell(1, 0);
    // The sink has to be in place before MakeMap, which logs the faulty cell while it runs.
    CapturingLogSink log;
    map = w.MakeMap(6, 6);
    EXPECT_TRUE(log.Contains("Cell out of bound : Cell_7_0(Clone)"));
    EXPECT_NE(map->GetCell(0, 0), nullptr);
    EXPECT_EQ(map->GetCell(1, 0), nullptr) << "placed after the faulty cell";
    // The count covers the cells found, not those placed: three, although just (0, 0) reached the
    // table.
    EXPECT_EQ(map->cellsCount(), 3);
}

TEST_F(BoardViewTest, AUnitStandsOnItsCellOrBetweenItsCorners) {
    MakeBoard();
    Unit* one = w.MakeView("One");
    one->SetUnit(w.MakeRulesUnit(1, 1), false);
    Unit* big = w.MakeView("Big");
    // Data 6 gives a unit that covers more than one cell. Its anchor (3, 4) has the centre (3.5,
    // 4.5) and the far corner (4, 5) has (4.5, 5.5), so it stands at (4, 5). Without a far corner
    // it falls back to the anchor's centre.
    big->SetUnit(w.MakeRulesUnit(6, 2), false);
    EXPECT_EQ(map->CalculateUnitPosition(one, map->GetCell(3, 4)), Vector3(3.5f, 0, 4.5f));
    // Halfway between the centres of (3, 4) and (4, 5).
    EXPECT_EQ(map->CalculateUnitPosition(big, map->GetCell(3, 4)), Vector3(4, 0, 5));
    // The far corner (5, 5) is the hole: the anchor cell.
    EXPECT_EQ(map->CalculateUnitPosition(big, map->GetCell(4, 4)), Vector3(4.5f, 0, 4.5f));
    // Off the board's edge.
    EXPECT_EQ(map->CalculateUnitPosition(big, map->GetCell(5, 0)), Vector3(5.5f, 0, 0.5f));
    // Without a unit there is no size to consider, and the cell's own centre is the answer.
    EXPECT_EQ(map->CalculateUnitPosition(nullptr, map->GetCell(1, 1)), Vector3(1.5f, 0, 1.5f));
}

TEST_F(BoardViewTest, ABusyCellShowsTargetsButNoMoves) {
    MaterialManager* catalogue = w.Materials();
    MakeBoard();
    Cell* cell = map->GetCell(1, 1);
    EXPECT_FALSE(Shown(cell)) << "hidden when created";
    cell->SetBusy(true);
    struct Case {
        Materials highlight;
        bool alwaysShowBusy, shown;
    };
    // On a busy cell the two target highlights show without the override, while a move or the
    // target range does not. alwaysShowBusy makes the arrow show but cannot show None, which has
    // nothing to draw while the grid is off.
    for (const Case& c : std::vector<Case>{{Materials::MoveNormal, false, false},
                                           {Materials::TargetNormal, false, true},
                                           {Materials::TargetRadiusFriend, false, true},
                                           {Materials::TargetRange, false, false},
                                           {Materials::ArrowUp, true, true},
                                           {Materials::None, true, false}}) {  // no grid: hidden
        SCOPED_TRACE(korv::EnumToString(c.highlight));
        cell->SetMaterial(c.highlight, c.alwaysShowBusy);
        EXPECT_EQ(Shown(cell), c.shown);
        // Material and currentMaterial change in hidden cases too, so the highlight and its
        // visibility are separate state.
        EXPECT_EQ(cell->GetComponent<Renderer>()->sharedMaterial(), catalogue->CellMaterial(c.highlight));
        EXPECT_EQ(cell->currentMaterial(), c.highlight);
    }
    cell->SetBusy(false);
    // The same call was hidden on the busy cell above, so being busy was the reason.
    cell->SetMaterial(Materials::MoveNormal, false);
    EXPECT_TRUE(Shown(cell));
    EXPECT_EQ(cell->GetComponent<Renderer>()->sharedMaterial()->name, "cell_move_normal");
    // 19 is one past the last highlight. The cast forces it through, and the renderer is left
    // without a material.
    cell->SetMaterial(static_cast<Materials>(19), false);
    EXPECT_EQ(cell->GetComponent<Renderer>()->sharedMaterial(), nullptr) << "no material outside 0..18";
}

TEST_F(BoardViewTest, TheGridShowsOnFreeCellsWithoutHighlight) {
    w.Materials();
    MakeBoard();
    // One cell with a highlight and one busy cell are prepared before the update; (2, 2) stays
    // free as the one that should show the grid.
    map->GetCell(0, 0)->SetMaterial(Materials::MoveEnd, false);
    map->GetCell(1, 0)->SetBusy(true);
    map->UpdateGrid();
    EXPECT_FALSE(Shown(map->GetCell(2, 2))) << "grid off by default";
    w.preferences.SetInt("visible_grid", 1);
    // The update is repeated after the preference was written, so that the new setting reaches the
    // cells.
    map->UpdateGrid();
    EXPECT_TRUE(Shown(map->GetCell(2, 2)));
    EXPECT_EQ(map->GetCell(2, 2)->GetComponent<Renderer>()->sharedMaterial()->name, "cell_grid_def");
    EXPECT_FALSE(Shown(map->GetCell(1, 0))) << "busy";
    EXPECT_EQ(map->GetCell(0, 0)->currentMaterial(), Materials::MoveEnd) << "a highlight stays";
    // The switch on a single cell hides its grid although the preference is still on.
    map->GetCell(3, 3)->SetVisibleGrid(false);
    EXPECT_FALSE(Shown(map->GetCell(3, 3)));
}

TEST(BoardViewGrid, NoGridInAnArenaLevel) {
    // A plain TEST with its own world, because the level name has to be given to the constructor
    // and the fixture's w is made without one.
    ViewWorld w("5_02_p_arena_b");
    w.Materials();
    Cell* cell = w.MakeCell(0, 0);
    CellMap* map = w.MakeMap(1, 1);
    // The preference is on, as in the test before, so the level is what keeps the grid away.
    w.preferences.SetInt("visible_grid", 1);
    map->UpdateGrid();
    EXPECT_FALSE(cell->visibleGrid);
    EXPECT_FALSE(cell->GetComponent<Renderer>()->enabled());
}

TEST_F(BoardViewTest, NeighboursAtCellSizeTwoBothWays) {
    auto* prefab = korv::engine::Resources::Load<korv::engine::GameObject>("Prefabs/Battle/Cell");
    ASSERT_NE(prefab, nullptr);
    CellGenerator* generator = w.world.CreateGameObject("Board")->AddComponent<CellGenerator>();
    generator->FindNeighbours();  // nothing generated yet
    // At size 2 the centres of neighbours lie two units apart, so a search that took one unit for
    // granted would fail the lists below.
    generator->cellSize = 2;
    generator->cellNumX = 3;
    generator->cellNumZ = 3;
    generator->cellPrefab = prefab;
    // Generate works from the size, counts and prefab set above, so they come first; 3 * 3 gives
    // the nine cells.
    generator->Generate();
    ASSERT_EQ(generator->GeneratedCells().size(), 9u);
    generator->FindNeighbours();
    const auto indices = [](const Cell* cell) {
        std::vector<std::pair<int32_t, int32_t>> out;
        for (const auto& n : cell->GetAllNeighbours()) out.emplace_back(n->i, n->j);
        // Sorted, so that the order in which neighbours were found does not matter.
        std::sort(out.begin(), out.end());
        return out;
    };
    using Pairs = std::vector<std::pair<int32_t, int32_t>>;
    // Neighbours share a side: the middle cell has four and the corner two, with no diagonals.
    EXPECT_EQ(indices(generator->GeneratedCell(1, 1)), (Pairs{{0, 1}, {1, 0}, {1, 2}, {2, 1}}));
    EXPECT_EQ(indices(generator->GeneratedCell(0, 0)), (Pairs{{0, 1}, {1, 0}}));
    EXPECT_TRUE(generator->GeneratedCell(2, 1)->IsNeighbour(generator->GeneratedCell(1, 1)));
    // The board generated is the board the map reads.
    CellMap* map = w.MakeMap(3, 3, 2);
    // 5.9 / 2 = 2.95 truncates to column 2 and 0.1 / 2 = 0.05 to row 0.
    EXPECT_EQ(map->FindCell({5.9f, 0, 0.1f}), generator->GeneratedCell(2, 0));
    // Height plays no part (y is 5 here), and the upper edge is exclusive: x = 1.9 is inside and
    // 2.0 already belongs to the next cell.
    EXPECT_TRUE(generator->GeneratedCell(0, 0)->IsInside({1.9f, 5, 0.1f}));
    EXPECT_FALSE(generator->GeneratedCell(0, 0)->IsInside({2.0f, 0, 0.1f}));
}

TEST_F(BoardViewTest, ACellMirrorsItsRulesCellAndLeavesItWhenDestroyed) {
    MakeBoard();
    Cell* cell = map->GetCell(2, 3);
    CellData* data = w.board->GetCell(2, 3);
    // Set before the binding, so SetData has to take over existing state; the two flags changed
    // after it have to arrive through the listener.
    data->SetIsShootable(false);
    cell->SetData(data);
    EXPECT_EQ(data->listener, cell);
    EXPECT_FALSE(cell->isShootable);
    data->SetIsBusy(true);
    data->SetCanJumpOver(false);
    EXPECT_TRUE(cell->isBusy);
    EXPECT_FALSE(cell->canJumpOver);
    // Linked in both directions, so that destroying one cell leaves a link in the other that has
    // to be removed.
    cell->AddNeighbour(map->GetCell(2, 2));
    map->GetCell(2, 2)->AddNeighbour(cell);
    // The object is gone when this returns, so cell must not be used below; the checks read the
    // rules cell and the former neighbour.
    w.world.DestroyImmediate(cell->gameObject());
    EXPECT_EQ(data->listener, nullptr);
    EXPECT_TRUE(map->GetCell(2, 2)->GetAllNeighbours().empty());
    data->SetIsBusy(false);  // tells no view
}

TEST_F(BoardViewTest, TheCatalogueSurvivesSceneLoadsWithItsOwnArrows) {
    MaterialManager* catalogue = w.Materials();
    korv::engine::Material* sharedArrow = korv::engine::Resources::Load<korv::engine::Material>("Materials/Battle/cell_arrow_up");
    // The arrow is a copy with the same colour, so a change to it stays out of the loaded
    // resource. The move material below is the resource itself.
    EXPECT_NE(catalogue->cellArrowUp.get(), sharedArrow) << "a copy";
    EXPECT_EQ(catalogue->cellArrowUp->color(), sharedArrow->color());
    EXPECT_EQ(catalogue->cellMoveNormal.get(),
              korv::engine::Resources::Load<korv::engine::Material>("Materials/Battle/cell_move_normal"));
    ASSERT_TRUE(MaterialManager::IsExists());
    ASSERT_NE(catalogue->cellGrid.get(), nullptr);
    EXPECT_EQ(catalogue->cellGrid->name, "cell_grid_def");
    // No scene is loaded in this test; belonging to the persistent scene is taken as the proof of
    // survival.
    EXPECT_EQ(catalogue->gameObject()->scene(), w.world.sceneManager().PersistentScene());
}

}  // namespace
