// The grid: holes against positions outside it, and cells that stay busy.

#include <gtest/gtest.h>

#include <vector>

#include "rules/board/CellMapData.h"

using KorvaneServer::GameData::CellData;
using KorvaneServer::GameData::CellMapData;

namespace {

struct RecordingCellView : CellData::IListener {
    std::vector<std::string> calls;
    void SetBusy(bool v) override { calls.push_back(std::string("busy ") + (v ? "1" : "0")); }
    void SetShootable(bool v) override { calls.push_back(std::string("shootable ") + (v ? "1" : "0")); }
    void SetCanJumpOver(bool v) override { calls.push_back(std::string("jump ") + (v ? "1" : "0")); }
};

TEST(CellMapDataTest, AHoleIsNoCellButOutsideTheGridIsOpen) {
    CellMapData map;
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
    EXPECT_EQ(view.calls, std::vector<std::string>{"busy 1"});
    cell.SetIsShootable(true);
    cell.SetCanJumpOver(false);
    EXPECT_EQ(view.calls, (std::vector<std::string>{"busy 1", "shootable 1", "jump 0"}));
    EXPECT_EQ(cell.ToString(), "(3 , 4)");
}

}  // namespace
