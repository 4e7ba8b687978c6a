// The grid: holes against positions outside it, and cells that stay busy.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "rules/board/CellMapData.h"

using KorvaneServer::GameData::CellData;
using KorvaneServer::GameData::CellMapData;

namespace {

// Checks the grid and its cells directly, with no board loaded. The tests own the cells and the
// grid keeps pointers to them, so a lookup can be compared by address. The recorder below writes
// each call from a cell as text, which lets a test check the order of the calls and also that no
// further call came.
struct RecordingCellView : CellData::IListener {
    std::vector<std::string> calls;
    void SetBusy(bool v) override { calls.push_back(std::string("busy ") + (v ? "1" : "0")); }
    void SetShootable(bool v) override { calls.push_back(std::string("shootable ") + (v ? "1" : "0")); }
    void SetCanJumpOver(bool v) override { calls.push_back(std::string("jump ") + (v ? "1" : "0")); }
};

TEST(CellMapDataTest, AHoleIsNoCellButOutsideTheGridIsOpen) {
    CellMapData map;
    // Before Build every position counts as outside the grid, so (0, 0) answers here as (2, 0)
    // does in the table below.
    EXPECT_TRUE(map.IsExist(0, 0));  // no grid yet
    EXPECT_EQ(map.GetCellData(0, 0), nullptr);
    map.Build(2, 2);
    CellData cell(0, 0);
    cell.SetIsShootable(false);
    map.AddCellData(&cell);
    struct Case {
        int32_t i, j;
        bool hasCell, shootable, exists;
    };
    // Only (0, 0) is filled in a 2 by 2 grid. A hole and an outside position both give no cell and
    // both let shots through; IsExist alone tells them apart, false for (1, 1) and true for (2,
    // 0).
    for (const Case& c : std::vector<Case>{{0, 0, true, false, true},     // a cover cell
                                           {1, 1, false, true, false},    // a hole
                                           {2, 0, false, true, true},     // outside
                                           {-1, 0, false, true, true}}) {
        SCOPED_TRACE(std::to_string(c.i) + "," + std::to_string(c.j));
        EXPECT_EQ(map.GetCellData(c.i, c.j) != nullptr, c.hasCell);
        EXPECT_EQ(map.IsShootable(c.i, c.j), c.shootable);
        EXPECT_EQ(map.IsExist(c.i, c.j), c.exists);
    }
    EXPECT_FALSE(map.IsExistAndCanJumpOver(1, 1));
}

TEST(CellMapDataTest, AnAlwaysBusyCellStaysBusyAndTellsItsView) {
    CellData cell(3, 4);
    RecordingCellView view;
    cell.listener = &view;
    cell.alwaysBusy = true;
    cell.SetIsBusy(true);
    cell.SetIsBusy(false);
    cell.SetOccupant(nullptr);
    EXPECT_TRUE(cell.isBusy());
    // Neither freeing the cell nor clearing its occupant reaches the view: the list still holds
    // just the first call.
    EXPECT_EQ(view.calls, std::vector<std::string>{"busy 1"});
    cell.SetIsShootable(true);
    cell.SetCanJumpOver(false);
    EXPECT_EQ(view.calls, (std::vector<std::string>{"busy 1", "shootable 1", "jump 0"}));
    EXPECT_EQ(cell.ToString(), "(3 , 4)");
}

// Cells put on the grid at once stand where they stand put on one by one: a later cell at a
// position replaces an earlier one, a cell outside the grid is left off and counts nothing, and
// the grid's change is counted when any cell is put in place.
TEST(CellMapDataTest, CellsPutOnAtOnceStandAsPutOnOneByOne) {
    struct Case {
        const char* name;
        std::vector<std::pair<int32_t, int32_t>> cells;
        bool counted;
    };
    // The grid has rows 0 to 1 and columns 0 to 2, so (2, 0) and (0, 3) are each one past an edge.
    // In the last case (1, 0) alone lands, which is enough to count a change.
    for (const Case& c : std::vector<Case>{{"none", {}, false},
                                           {"all inside", {{0, 0}, {0, 2}, {1, 1}}, true},
                                           {"a later cell at a position", {{1, 2}, {0, 0}, {1, 2}}, true},
                                           {"outside and negative", {{2, 0}, {0, 3}, {-1, 1}, {1, -1}}, false},
                                           {"inside and outside", {{5, 5}, {1, 0}, {0, -2}}, true}}) {
        SCOPED_TRACE(c.name);
        std::vector<CellData> one, all;
        for (const auto& [i, j] : c.cells) {
            one.emplace_back(i, j);
            all.emplace_back(i, j);
        }
        CellMapData byOne, atOnce;
        byOne.Build(2, 3);
        atOnce.Build(2, 3);
        // Cells are added only once the vectors are full, because a growing vector moves its
        // elements and would leave the grid with dangling pointers.
        for (CellData& cell : one) byOne.AddCellData(&cell);
        // Read after Build, so that only what AddCells does can make the counters differ.
        const uint64_t layout = atOnce.Changes().layout;
        const uint64_t occupancy = atOnce.Changes().occupancy;
        const uint64_t shooting = atOnce.Changes().shooting;
        atOnce.AddCells(all);
        EXPECT_EQ(atOnce.Changes().layout != layout, c.counted);
        EXPECT_EQ(atOnce.Changes().occupancy != occupancy, c.counted);
        EXPECT_EQ(atOnce.Changes().shooting != shooting, c.counted);
        for (int32_t i = 0; i < 2; ++i)
            for (int32_t j = 0; j < 3; ++j) {
                const CellData* placed = byOne.GetCellData(i, j);
                const CellData* held = atOnce.GetCellData(i, j);
                ASSERT_EQ(placed == nullptr, held == nullptr) << i << "," << j;
                if (placed) {
                    // The cell's index in one vector must be its index in the other. With (1, 2),
                    // (0, 0), (1, 2) the grid holds index 2 at (1, 2), not index 0.
                    EXPECT_EQ(held, &all[static_cast<size_t>(placed - one.data())]) << i << "," << j;
                }
            }
        for (size_t k = 0; k < all.size(); ++k) {
            // Covers the cells left off or replaced too, which the walk over the grid cannot
            // reach.
            EXPECT_EQ(byOne.CountsChangesOf(&one[k]), atOnce.CountsChangesOf(&all[k])) << k;
            EXPECT_EQ(one[k].Changes() == nullptr, all[k].Changes() == nullptr) << k;
        }
    }
}

}  // namespace
