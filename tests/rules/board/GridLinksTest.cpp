// The grid's table of links stands for the cells' own links, and only while every link
// joins two cells the grid holds where they stand.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "rules/board/GridLinks.h"
#include "rules/board/LevelData.h"
#include "rules/board/PathFinder.h"
#include "support/BoardFixtures.h"
#include "support/PathPositions.h"

namespace korvane_grid_links_test {

using korv::testing::LevelBytes;
using korv::testing::LoadBoard;
using KorvaneServer::GameData::CellData;
using KorvaneServer::GameData::GridLink;
using KorvaneServer::GameData::LevelData;
using KorvaneServer::PathFind::PathFinder;

// Every cell's links in the table: the same cells in the same order, each with its place and
// its Manhattan cost.
void ExpectTableOfCellsLinks(const LevelData& board) {
    const auto& map = board.map;
    ASSERT_TRUE(map.Links().Usable());
    for (int32_t i = 0; i < map.cellNumI; ++i)
        for (int32_t j = 0; j < map.cellNumJ; ++j) {
            const CellData* cell = map.GetCellData(i, j);
            const auto links = map.Links().Of(i * map.cellNumJ + j);
            if (!cell) {
                EXPECT_TRUE(links.empty());
                continue;
            }
            ASSERT_EQ(links.size(), cell->neighbours.size()) << cell->ToString();
            for (size_t k = 0; k < links.size(); ++k) {
                const GridLink& link = links[k];
                const CellData* n = cell->neighbours[k];
                EXPECT_EQ(link.cell, n);
                EXPECT_EQ(link.position, n->i * map.cellNumJ + n->j);
                EXPECT_EQ(link.i, n->i);
                EXPECT_EQ(link.j, n->j);
                EXPECT_EQ(link.cost, PathFinder::Distance(cell, n));
            }
        }
}

TEST(GridLinksTest, TheTableHoldsEveryCellsLinksInOrderWithTheirCosts) {
    LevelBytes level = LevelBytes::OpenGrid(6, 3);
    level.Link(0, 0, 4, 0);
    auto board = LoadBoard(level);
    ExpectTableOfCellsLinks(*board);
    // A link cut and counted is gone from the table.
    CellData* a = board->GetCell(1, 1);
    CellData* b = board->GetCell(2, 1);
    a->neighbours.Remove(b);
    b->neighbours.Remove(a);
    board->map.CountGridChange();
    ExpectTableOfCellsLinks(*board);
    for (const GridLink& link : board->map.Links().Of(1 * 3 + 1)) EXPECT_NE(link.cell, b);
}

struct LinkChange {
    std::string name;
    std::function<void(LevelData&, std::vector<std::unique_ptr<CellData>>&)> change;
    bool searchable = true;  // a null link is no board to search
};

// A link to a cell the grid does not hold where it stands leaves the table unusable (the
// search then follows the cells' own links), and the search finds the way the links give.
TEST(GridLinksTest, ALinkToACellTheGridDoesNotHoldLeavesTheTableUnusable) {
    const std::vector<LinkChange> changes = {
        {"a cell of no grid linked",
         [](LevelData& board, std::vector<std::unique_ptr<CellData>>& kept) {
             kept.push_back(std::make_unique<CellData>(9, 9));
             board.GetCell(4, 2)->neighbours.push_back(kept.back().get());
             kept.back()->neighbours.push_back(board.GetCell(4, 2));
         }},
        {"a cell replaced while still linked",
         [](LevelData& board, std::vector<std::unique_ptr<CellData>>& kept) {
             kept.push_back(std::make_unique<CellData>(2, 0));
             board.map.AddCellData(kept.back().get());
         }},
        {"a null link",
         [](LevelData& board, std::vector<std::unique_ptr<CellData>>&) {
             board.GetCell(0, 2)->neighbours.push_back(nullptr);
         },
         false},
    };
    for (const LinkChange& c : changes) {
        SCOPED_TRACE(c.name);
        auto board = LoadBoard(LevelBytes::OpenGrid(5, 3));
        ASSERT_TRUE(board->map.Links().Usable());
        std::vector<std::unique_ptr<CellData>> kept;
        c.change(*board, kept);
        board->map.CountGridChange();
        EXPECT_FALSE(board->map.Links().Usable());
        if (!c.searchable) continue;
        // The way along the row still leads from (0, 0) to (4, 0), now by the cells' links.
        const auto path = PathFinder::SearchPath(*board, nullptr, board->GetCell(0, 0), board->GetCell(4, 0), true,
                                                 -1, false);
        ASSERT_NE(path, nullptr);
        EXPECT_EQ(path->TotalCost(), 4);
        board->map.GetCellData(0, 0)->neighbours.clear();
        board->map.CountGridChange();
        EXPECT_EQ(PathFinder::SearchPath(*board, nullptr, board->GetCell(0, 0), board->GetCell(4, 0), true, -1,
                                         false),
                  nullptr)
            << "a cut counted is followed without the table too";
    }
}

struct StepsCase {
    std::string name;
    std::function<void(LevelData&)> change;
    bool follows;
};

// The table says the steps of one between cells are the grid's only while every cell's links
// of cost one lead to exactly the cells beside it.
TEST(GridLinksTest, TheStepsFollowTheGridOnlyWhileEveryCellLinksTheCellsBesideIt) {
    auto cut = [](LevelData& board, int32_t i1, int32_t j1, int32_t i2, int32_t j2) {
        board.GetCell(i1, j1)->neighbours.Remove(board.GetCell(i2, j2));
    };
    const std::vector<StepsCase> cases = {
        {"the open grid", [](LevelData&) {}, true},
        {"a longer link besides", [](LevelData& board) {
             board.GetCell(0, 0)->neighbours.push_back(board.GetCell(2, 1));
         }, true},
        {"a link cut one way", [&](LevelData& board) { cut(board, 1, 1, 1, 2); }, false},
        {"a link cut both ways", [&](LevelData& board) {
             cut(board, 3, 0, 4, 0);
             cut(board, 4, 0, 3, 0);
         }, false},
        {"a link twice", [](LevelData& board) {
             board.GetCell(2, 2)->neighbours.push_back(board.GetCell(2, 1));
         }, true},
    };
    for (const StepsCase& c : cases) {
        SCOPED_TRACE(c.name);
        auto board = LoadBoard(LevelBytes::OpenGrid(5, 3));
        c.change(*board);
        board->map.CountGridChange();
        ASSERT_TRUE(board->map.Links().Usable());
        EXPECT_EQ(board->map.Links().StepsFollowGrid(board->map), c.follows);
    }
}

struct ReadCase {
    std::string name;
    std::function<void(LevelBytes&)> change;
};

// The grid without the cell at (i, j) and the links that name it.
void Hole(LevelBytes& level, uint8_t i, uint8_t j) {
    std::erase_if(level.cells, [&](const LevelBytes::Cell& c) { return c.i == i && c.j == j; });
    std::erase_if(level.links, [&](const std::vector<uint8_t>& l) {
        return (l[0] == i && l[1] == j) || (l[2] == i && l[3] == j);
    });
}

// The table a board makes as it reads its links is the one made afresh from the cells' links:
// the same links in the same order, as usable, with the same answer on the grid's steps.
TEST(GridLinksTest, TheTableMadeWhileReadingIsTheOneMadeFromTheCellsLinks) {
    const std::vector<ReadCase> cases = {
        {"an open grid", [](LevelBytes&) {}},
        {"a longer link", [](LevelBytes& level) { level.Link(0, 0, 4, 2); }},
        {"a link to itself and a link twice",
         [](LevelBytes& level) {
             level.Link(1, 1, 1, 1);
             level.Link(0, 0, 1, 0);
         }},
        {"holes",
         [](LevelBytes& level) {
             Hole(level, 2, 1);
             Hole(level, 4, 0);
         }},
        {"a cell replaced at its position", [](LevelBytes& level) { level.cells.push_back({2, 2}); }},
        {"a cell outside the grid", [](LevelBytes& level) { level.cells.push_back({9, 0}); }},
        {"links given backwards",
         [](LevelBytes& level) {
             for (auto& link : level.links) {
                 std::swap(link[0], link[2]);
                 std::swap(link[1], link[3]);
             }
             std::reverse(level.links.begin(), level.links.end());
         }},
        {"no links", [](LevelBytes& level) { level.links.clear(); }},
    };
    for (const ReadCase& c : cases) {
        SCOPED_TRACE(c.name);
        LevelBytes level = LevelBytes::OpenGrid(5, 3);
        c.change(level);
        auto board = LoadBoard(level);
        const auto& map = board->map;
        ExpectTableOfCellsLinks(*board);
        KorvaneServer::GameData::GridLinks made;
        made.Make(map);
        ASSERT_TRUE(made.Usable());
        for (int32_t p = 0; p < map.cellNumI * map.cellNumJ; ++p) {
            const auto read = map.Links().Of(p);
            const auto fresh = made.Of(p);
            ASSERT_EQ(read.size(), fresh.size()) << "position " << p;
            for (size_t k = 0; k < read.size(); ++k) {
                EXPECT_EQ(read[k].cell, fresh[k].cell);
                EXPECT_EQ(read[k].position, fresh[k].position);
                EXPECT_EQ(read[k].cost, fresh[k].cost);
                EXPECT_EQ(read[k].i, fresh[k].i);
                EXPECT_EQ(read[k].j, fresh[k].j);
            }
        }
        EXPECT_EQ(map.Links().StepsFollowGrid(map), made.StepsFollowGrid(map));
    }
}

}  // namespace korvane_grid_links_test
