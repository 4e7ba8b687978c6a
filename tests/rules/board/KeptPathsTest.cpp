// A search asked again on a board unchanged since gives the path found then; every
// change the search reads drops what was kept.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "rules/board/PathFinder.h"
#include "support/BoardFixtures.h"
#include "support/PathPositions.h"

namespace korvane_kept_paths_test {

using korv::testing::BoardUnits;
using korv::testing::LevelBytes;
using korv::testing::LoadBoard;
using KorvaneServer::ServerUnit;
using KorvaneServer::GameData::CellData;
using KorvaneServer::GameData::LevelData;
using KorvaneServer::PathFind::CellPath;
using KorvaneServer::PathFind::PathFinder;

using Cells = korv::testing::Positions;
using korv::testing::PathPositions;

class KeptPathsTest : public ::testing::Test {
public:
    // A 5 x 3 open grid; the mover is unit 1 at (0, 0) (team 0), another soldier at (2, 2) (team 1).
    void SetUp() override {
        LevelBytes level = LevelBytes::OpenGrid(5, 3);
        level.units = {{0, 0, 0, 0, 0, 1}, {0, 2, 2, 1, 0, 1}};
        board = LoadBoard(level);
        mover = board->units[0];
        other = board->units[1];
    }
    CellPath::Ptr Find(int32_t i, int32_t j, int32_t maxLength = -1, bool ignoreOccupied = false) const {
        return PathFinder::FindPath(*board, mover, mover->GetCell(), board->GetCell(i, j), false, maxLength,
                                    ignoreOccupied);
    }
    CellPath::Ptr Fresh(int32_t i, int32_t j, int32_t maxLength = -1, bool ignoreOccupied = false) const {
        return PathFinder::SearchPath(*board, mover, mover->GetCell(), board->GetCell(i, j), false, maxLength,
                                      ignoreOccupied);
    }
    CellData* At(int32_t i, int32_t j) const { return board->GetCell(i, j); }
    void Unlink(CellData* a, CellData* b) {
        a->neighbours.Remove(b);
        b->neighbours.Remove(a);
        board->map.CountGridChange();
    }

    BoardUnits definitions;
    std::unique_ptr<LevelData> board;
    ServerUnit* mover = nullptr;
    ServerUnit* other = nullptr;
    std::unique_ptr<CellData> replacement;
};

TEST_F(KeptPathsTest, TheSameSearchOnAnUnchangedBoardGivesTheKeptPath) {
    const CellPath::Ptr first = Find(4, 0);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(Find(4, 0).get(), first.get());
    EXPECT_EQ(PathPositions(first), PathPositions(Fresh(4, 0)));
    // Another search is its own: another goal, a limit, passing units, another mover.
    EXPECT_EQ(PathPositions(Find(4, 1)), PathPositions(Fresh(4, 1)));
    EXPECT_EQ(Find(4, 0, 3), nullptr);
    EXPECT_NE(Find(4, 0, 4), nullptr);
    // With (1, 0) held no way of cost 2 leads to (2, 0), unless units may be passed; a kept
    // "no path" is as found.
    other->SetCell(At(1, 0));
    EXPECT_EQ(Fresh(2, 0, 2), nullptr);
    EXPECT_EQ(Find(2, 0, 2), nullptr);
    EXPECT_EQ(Find(2, 0, 2), nullptr);
    EXPECT_EQ(PathPositions(Find(2, 0, 2, true)), (Cells{{0, 0}, {1, 0}, {2, 0}}));
    const CellPath::Ptr byOther =
        PathFinder::FindPath(*board, other, other->GetCell(), At(0, 1), false, -1, false);
    EXPECT_EQ(PathPositions(byOther), (Cells{{1, 0}, {1, 1}, {0, 1}}));
}

struct BoardChange {
    std::string name;
    std::function<void(KeptPathsTest&)> before;  // sets the board up before the first search
    std::function<void(KeptPathsTest&)> change;
};

class KeptPathsChangeTest : public KeptPathsTest {
public:
    void Check(const BoardChange& c) {
        SCOPED_TRACE(c.name);
        SetUp();
        if (c.before) c.before(*this);
        const Cells before = PathPositions(Find(4, 0));
        c.change(*this);
        const Cells fresh = PathPositions(Fresh(4, 0));
        EXPECT_NE(fresh, before) << "the change must matter to the search";
        EXPECT_EQ(PathPositions(Find(4, 0)), fresh);
    }
};

TEST_F(KeptPathsChangeTest, EveryChangeTheSearchReadsDropsTheKeptPaths) {
    const std::vector<BoardChange> changes = {
        {"a unit steps onto the way", nullptr, [](KeptPathsTest& t) { t.other->SetCell(t.At(2, 0)); }},
        {"a unit leaves the way", [](KeptPathsTest& t) { t.other->SetCell(t.At(2, 0)); },
         [](KeptPathsTest& t) { t.other->SetCell(t.At(2, 2)); }},
        {"a cell made busy", nullptr, [](KeptPathsTest& t) { t.At(2, 0)->SetIsBusy(true); }},
        {"a cell made free", [](KeptPathsTest& t) { t.At(2, 0)->SetIsBusy(true); },
         [](KeptPathsTest& t) { t.At(2, 0)->SetIsBusy(false); }},
        {"an occupant put on a cell", nullptr, [](KeptPathsTest& t) { t.At(3, 0)->SetOccupant(t.other); }},
        {"a unit removed", [](KeptPathsTest& t) { t.other->SetCell(t.At(2, 0)); },
         [](KeptPathsTest& t) { t.board->RemoveUnit(t.other->id); }},
        {"a link cut", nullptr, [](KeptPathsTest& t) { t.Unlink(t.At(1, 0), t.At(2, 0)); }},
        {"an own mine made on the way", nullptr,
         [](KeptPathsTest& t) {
             ServerUnit* mine = t.board->CreateUnit(0, 4, 0, 1);
             mine->SetCell(t.At(2, 0));
             t.board->UnitCreated(mine);
         }},
        {"a cell of the grid replaced by a busy one", nullptr,
         [](KeptPathsTest& t) {
             t.replacement = std::make_unique<CellData>(2, 0);
             t.replacement->SetIsBusy(true);
             t.board->map.AddCellData(t.replacement.get());
         }},
    };
    for (const BoardChange& c : changes) Check(c);
}

TEST_F(KeptPathsTest, ASearchThroughACellOfNoGridIsNotKept) {
    // A cell linked to the board that no grid holds: its changes count nowhere.
    CellData stray(9, 9);
    At(4, 2)->neighbours.push_back(&stray);
    stray.neighbours.push_back(At(4, 2));
    board->map.CountGridChange();
    EXPECT_NE(PathFinder::FindPath(*board, mover, mover->GetCell(), &stray, false, -1, false), nullptr);
    EXPECT_EQ(board->PathsKept().Count(), 0u);
    EXPECT_NE(Find(1, 0), nullptr);
    EXPECT_EQ(board->PathsKept().Count(), 1u);
}

// A search with a limit, asked after the same search with none or a higher one on an unchanged
// board, gives the path the limited search finds afresh: the kept path when it is within the
// limit, else its own (a longer kept path, or none within the limit).
TEST_F(KeptPathsTest, ALimitedSearchAfterALongerOneGivesItsOwnPath) {
    other->SetCell(At(1, 1));
    size_t kept = 0;
    for (const bool ignoreOccupied : {false, true})
        for (const int32_t first : {-1, 6})
            for (int32_t i = 0; i < 5; ++i)
                for (int32_t j = 0; j < 3; ++j)
                    for (int32_t limit = 0; limit <= 6; ++limit) {
                        const std::string what = std::to_string(i) + "," + std::to_string(j) + " limit " +
                                                 std::to_string(limit) + " after " + std::to_string(first) +
                                                 (ignoreOccupied ? " passing" : "");
                        const CellPath::Ptr longer = Find(i, j, first, ignoreOccupied);
                        const CellPath::Ptr limited = Find(i, j, limit, ignoreOccupied);
                        const CellPath::Ptr fresh = Fresh(i, j, limit, ignoreOccupied);
                        ASSERT_EQ(PathPositions(limited), PathPositions(fresh)) << what;
                        if (!fresh) continue;
                        EXPECT_EQ(limited->TotalCost(), fresh->TotalCost()) << what;
                        EXPECT_EQ(limited->TurnsCount(), fresh->TurnsCount()) << what;
                        if (limited == longer) ++kept;
                    }
    // The kept path answers every limit it is within.
    EXPECT_GT(kept, static_cast<size_t>(5 * 3 * 2));
}

}  // namespace korvane_kept_paths_test
