// The board's lines of fire, traced once while the shootable flags stand: after every change
// of a flag or of the grid each line is what a fresh trace gives.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "rules/board/BulletTracer.h"
#include "support/BoardFixtures.h"

namespace korvane_fire_lines_test {

using korv::testing::LevelBytes;
using korv::testing::LoadBoard;
using KorvaneServer::GameData::CellData;
using KorvaneServer::GameData::LevelData;

// How many lines between positions of the grid and one position beside it on each side the
// board gives otherwise than a fresh trace, asked one by one or from their start.
int32_t LinesOtherThanTraced(const LevelData& board) {
    const auto& map = board.map;
    const auto shootable = [&map](int32_t i, int32_t j) { return map.IsShootable(i, j); };
    const int32_t rows = map.cellNumI + 2, columns = map.cellNumJ + 2;  // positions -1 to cellNum
    int32_t wrong = 0;
    for (int32_t a = 0; a < rows * columns; ++a) {
        const int32_t i1 = a / columns - 1, j1 = a % columns - 1;
        const auto from = board.LinesOfFireFrom(i1, j1);
        for (int32_t b = 0; b < rows * columns; ++b) {
            const int32_t i2 = b / columns - 1, j2 = b % columns - 1;
            const bool traced = KorvaneServer::BulletTracer::TraceWith(i1, j1, i2, j2, shootable);
            if (board.LineOfFirePasses(i1, j1, i2, j2) != traced) ++wrong;
            if (from.Passes(i2, j2) != traced) ++wrong;
        }
    }
    return wrong;
}

struct FlagChange {
    std::string name;
    std::function<void(LevelData&, std::vector<std::unique_ptr<CellData>>&)> apply;
};

TEST(FireLinesTest, EveryLineIsTheFreshTraceAfterEachChange) {
    LevelBytes level = LevelBytes::OpenGrid(6, 5);
    level.cells[2 * 5 + 2].isShootable = false;  // a wall at (2, 2)
    auto board = LoadBoard(level);
    std::vector<std::unique_ptr<CellData>> made;
    const std::vector<FlagChange> changes = {
        {"a wall made", [](LevelData& b, auto&) { b.GetCell(3, 1)->SetIsShootable(false); }},
        {"a wall taken down", [](LevelData& b, auto&) { b.GetCell(2, 2)->SetIsShootable(true); }},
        {"a cell replaced by a wall",
         [](LevelData& b, auto& cells) {
             cells.push_back(std::make_unique<CellData>(1, 3));
             b.map.AddCellData(cells.back().get());
         }},
        {"the grid built again smaller",
         [](LevelData& b, auto& cells) {
             b.map.Build(4, 4);
             for (int32_t i = 0; i < 4; ++i)
                 for (int32_t j = 0; j < 4; ++j) {
                     cells.push_back(std::make_unique<CellData>(i, j));
                     cells.back()->SetIsShootable(i != 1 || j != 1);
                     b.map.AddCellData(cells.back().get());
                 }
         }},
        {"the grid built again with a hole beside a wall",
         [](LevelData& b, auto& cells) {
             b.map.Build(5, 4);
             for (int32_t i = 0; i < 5; ++i)
                 for (int32_t j = 0; j < 4; ++j) {
                     if (i == 2 && j == 1) continue;
                     cells.push_back(std::make_unique<CellData>(i, j));
                     cells.back()->SetIsShootable(i != 3 || j != 2);
                     b.map.AddCellData(cells.back().get());
                 }
         }},
    };
    ASSERT_EQ(LinesOtherThanTraced(*board), 0);
    for (const FlagChange& change : changes) {
        SCOPED_TRACE(change.name);
        const int32_t before = [&] {
            // What the lines kept would give if they were not dropped: some line must differ.
            const auto& map = board->map;
            int32_t passing = 0;
            for (int32_t a = 0; a < map.cellNumI * map.cellNumJ; ++a)
                passing += board->LineOfFirePasses(0, 0, a / map.cellNumJ, a % map.cellNumJ) ? 1 : 0;
            return passing;
        }();
        change.apply(*board, made);
        const auto& map = board->map;
        int32_t passing = 0;
        for (int32_t a = 0; a < map.cellNumI * map.cellNumJ; ++a)
            passing += board->LineOfFirePasses(0, 0, a / map.cellNumJ, a % map.cellNumJ) ? 1 : 0;
        EXPECT_NE(passing, before) << "the change must matter to the lines from (0, 0)";
        EXPECT_EQ(LinesOtherThanTraced(*board), 0);
    }
}

TEST(FireLinesTest, LinesAcrossAWideGridAreTheFreshTrace) {
    // Rows longer than one word of the refused positions, with walls on either side of the
    // words' edges and at the rows' ends, and a hole (which lets a line pass) beside them.
    constexpr int32_t ROWS = 3, COLUMNS = 70;
    struct Wall {
        int32_t i, j;
        int32_t fromI, fromJ, toI, toJ;  // a line the wall alone stops
    };
    const std::vector<Wall> walls = {
        {0, 0, 0, 5, 0, 0},      {1, 63, 0, 63, 2, 63},  {1, 64, 0, 64, 2, 64},
        {0, 65, 0, 60, 0, 69},  {2, 62, 2, 58, 2, 66},  {2, 69, 2, 64, 2, 69},
    };
    LevelBytes level = LevelBytes::OpenGrid(ROWS, COLUMNS);
    for (const Wall& wall : walls) level.cells[static_cast<size_t>(wall.i * COLUMNS + wall.j)].isShootable = false;
    level.cells.erase(level.cells.begin() + (2 * COLUMNS + 63));
    std::erase_if(level.links, [](const std::vector<uint8_t>& link) {
        return (link[0] == 2 && link[1] == 63) || (link[2] == 2 && link[3] == 63);
    });
    auto board = LoadBoard(level);
    ASSERT_EQ(board->GetCell(2, 63), nullptr);
    for (const Wall& wall : walls) {
        SCOPED_TRACE("the wall at (" + std::to_string(wall.i) + ", " + std::to_string(wall.j) + ")");
        EXPECT_FALSE(board->LineOfFirePasses(wall.fromI, wall.fromJ, wall.toI, wall.toJ));
        board->GetCell(wall.i, wall.j)->SetIsShootable(true);
        EXPECT_TRUE(board->LineOfFirePasses(wall.fromI, wall.fromJ, wall.toI, wall.toJ));
        board->GetCell(wall.i, wall.j)->SetIsShootable(false);
    }
    EXPECT_EQ(LinesOtherThanTraced(*board), 0);
}

}  // namespace korvane_fire_lines_test
