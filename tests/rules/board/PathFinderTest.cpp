// Path search along the board's links.

#include <algorithm>
#include <span>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/Exceptions.h"

#include "rules/board/CellOccupancy.h"
#include "rules/board/GameUtils.h"
#include "rules/board/PathFinder.h"
#include "rules/board/PriorityQueue.h"
#include "support/BoardFixtures.h"
#include "support/PathPositions.h"

using korv::testing::BoardUnits;
using korv::testing::LevelBytes;
using korv::testing::LoadBoard;
using KorvaneServer::PathFind::CellPath;
using KorvaneServer::PathFind::PathFinder;
using KorvaneServer::PathFind::PriorityQueue;
using KorvaneServer::GameData::CellData;

namespace {

using Cells = korv::testing::Positions;
using korv::testing::PathPositions;

class PathFinderTest : public ::testing::Test {
protected:
    // A 5 x 3 open grid; the mover is unit 1 at (0, 0).
    void Load(std::vector<LevelBytes::Unit> more = {}) {
        LevelBytes level = LevelBytes::OpenGrid(5, 3);
        level.units = {{0, 0, 0, 0, 0, 1}};
        level.units.insert(level.units.end(), more.begin(), more.end());
        board = LoadBoard(level);
        mover = board->units[0];
    }
    CellPath::Ptr Find(int32_t i, int32_t j, int32_t maxLength = -1, bool ignoreOccupied = false, bool isJump = false) {
        return PathFinder::FindPath(*board, mover, mover->GetCell(), board->GetCell(i, j), isJump, maxLength,
                                    ignoreOccupied);
    }

    BoardUnits definitions;
    std::unique_ptr<KorvaneServer::GameData::LevelData> board;
    KorvaneServer::ServerUnit* mover = nullptr;
};

TEST_F(PathFinderTest, TheLimitCountsTheCost) {
    Load();
    EXPECT_EQ(Find(4, 0, 3), nullptr);
    const CellPath::Ptr path = Find(4, 0);
    ASSERT_NE(path, nullptr);
    EXPECT_EQ(path->TotalCost(), 4);
    EXPECT_EQ(PathPositions(path), (Cells{{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}}));
    EXPECT_EQ(PathFinder::FindPath(*board, mover, nullptr, board->GetCell(1, 0), false, -1, false), nullptr);
}

// A found path's steps share one block of memory: an earlier step kept alone
// outlives the path and the searches after it, and extends like any path.
TEST_F(PathFinderTest, AnEarlierStepOutlivesItsPath) {
    Load();
    CellPath::Ptr earlier;
    {
        const CellPath::Ptr path = Find(3, 0);
        ASSERT_NE(path, nullptr);
        earlier = path->PreviousSteps()->PreviousSteps();
    }
    ASSERT_NE(Find(4, 2), nullptr);
    EXPECT_EQ(PathPositions(earlier), (Cells{{0, 0}, {1, 0}}));
    EXPECT_EQ(earlier->TotalCost(), 1);
    const CellPath::Ptr longer = CellPath::AddStep(earlier, board->GetCell(1, 1), 1);
    EXPECT_EQ(PathPositions(longer), (Cells{{0, 0}, {1, 0}, {1, 1}}));
    EXPECT_EQ(longer->TotalCost(), 2);
}

// Each search starts with no cell reached: the costs a search reached cells at leave no
// trace in the next one, on the same board or on a board of another size.
TEST_F(PathFinderTest, ASearchReadsNoCostOfTheSearchBefore) {
    Load();
    ASSERT_NE(PathFinder::SearchPath(*board, mover, board->GetCell(0, 0), board->GetCell(4, 2), false, -1, false),
              nullptr);
    // Back from the far corner every cell costs more than the search before reached it at.
    const CellPath::Ptr back =
        PathFinder::SearchPath(*board, mover, board->GetCell(4, 2), board->GetCell(0, 1), false, -1, false);
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->TotalCost(), 5);
    EXPECT_EQ(PathPositions(back).back(), (std::pair<int32_t, int32_t>{0, 1}));
    LevelBytes wide = LevelBytes::OpenGrid(2, 6);
    wide.units = {{0, 0, 0, 0, 0, 1}};
    const std::unique_ptr<KorvaneServer::GameData::LevelData> other = LoadBoard(wide);
    const CellPath::Ptr across = PathFinder::SearchPath(*other, other->units[0], other->GetCell(1, 5),
                                                        other->GetCell(0, 0), false, -1, false);
    ASSERT_NE(across, nullptr);
    EXPECT_EQ(across->TotalCost(), 6);
}

TEST_F(PathFinderTest, FewerTurnsWinATie) {
    Load();
    // Every two-turn-free route to (2, 1) costs 3; the one with one turn wins.
    const CellPath::Ptr path = Find(2, 1);
    EXPECT_EQ(path->TotalCost(), 3);
    EXPECT_FLOAT_EQ(PathFinder::GetTurnsCount(*path), 0.01f);
}

TEST_F(PathFinderTest, OccupiedCellsArePassedOnlyWhenAllowed) {
    // A wall of soldiers across column 1; the destination itself may be held.
    Load({{0, 1, 0, 1, 0, 1}, {0, 1, 1, 1, 0, 1}, {0, 1, 2, 1, 0, 1}, {0, 4, 0, 1, 0, 1}});
    EXPECT_EQ(Find(4, 0), nullptr);
    const CellPath::Ptr through = Find(4, 0, -1, true);
    ASSERT_NE(through, nullptr);
    EXPECT_EQ(through->TotalCost(), 4);
    EXPECT_NE(Find(4, 0, -1, false, true), nullptr);
    EXPECT_NE(Find(1, 0), nullptr);
}

TEST_F(PathFinderTest, AnOwnMineIsCrossedOnlyWithoutAnotherWay) {
    // Mines of the mover's team on (1, 0) and (1, 2); another team's on (3, 1).
    Load({{0, 1, 0, 0, 0, 4}, {0, 1, 2, 0, 0, 4}, {0, 3, 1, 1, 0, 4}});
    EXPECT_EQ(PathPositions(Find(2, 0)), (Cells{{0, 0}, {0, 1}, {1, 1}, {2, 1}, {2, 0}}));
    EXPECT_EQ(PathPositions(Find(4, 1)), (Cells{{0, 0}, {0, 1}, {1, 1}, {2, 1}, {3, 1}, {4, 1}}));
    EXPECT_EQ(PathPositions(Find(1, 0, 1)), (Cells{{0, 0}, {1, 0}}));
}

// The search written plainly: every path a CellPath in the general queue, each cell expanded at
// most once at its best cost, nothing skipped before it leaves the queue.
CellPath::Ptr PlainSearch(const KorvaneServer::GameData::LevelData& level, const KorvaneServer::ServerUnit* unit,
                          CellData* start, CellData* goal, bool isJump, int32_t maxLength, bool ignoreOccupied) {
    std::vector<const CellData*> mines;
    for (const KorvaneServer::ServerUnit* mine : level.landMines)
        if (mine->IsReactsOnStep() && mine->team == unit->team) mines.push_back(mine->GetCell());
    std::vector<std::pair<const CellData*, int32_t>> best;
    const auto bestOf = [&best](const CellData* cell) -> int32_t* {
        for (auto& [c, cost] : best)
            if (c == cell) return &cost;
        return nullptr;
    };
    PriorityQueue queue;
    queue.Enqueue(0.0f, std::make_shared<const CellPath>(start));
    while (!queue.IsEmpty()) {
        const CellPath::Ptr path = queue.Dequeue();
        CellData* cell = path->LastStep();
        if (const int32_t* known = bestOf(cell); known && path->TotalCost() >= *known) continue;
        if (cell->i == goal->i && cell->j == goal->j) return path;
        if (int32_t* known = bestOf(cell))
            *known = path->TotalCost();
        else
            best.push_back({cell, path->TotalCost()});
        for (CellData* n : cell->neighbours) {
            const int32_t step = PathFinder::Distance(cell, n);
            if (maxLength != -1 && path->TotalCost() + step > maxLength) continue;
            float penalty = 0.0f;
            if (!isJump && !(n->i == goal->i && n->j == goal->j) && !KorvaneServer::GameData::CanOccupy(n, unit)) {
                if (!ignoreOccupied || !GameUtils::CanUnitOccupyCellIgnoreUnits(n, unit)) continue;
                penalty = 0.5f / static_cast<float>(path->TotalCost() + 1);
            }
            const CellPath::Ptr next = CellPath::AddStep(path, n, step);
            float priority =
                penalty + (next->TurnsCount() + static_cast<float>(next->TotalCost() + PathFinder::Distance(n, goal)));
            if (std::find(mines.begin(), mines.end(), n) != mines.end()) priority += 10000.0f;
            queue.Enqueue(priority, next);
        }
    }
    return nullptr;
}

// On boards strewn with soldiers, busy cells, own and other mines and long links, the search
// finds from every start to every goal the very path the plain search finds: the same cells,
// cost and turns, for a walk and a jump, passing held cells or not, with and without a limit.
TEST(PathSearchTest, FindsThePathsOfThePlainSearch) {
    struct Case {
        uint32_t seed;
        int32_t numI, numJ;
        uint32_t heldOneIn;  // a cell is held (by a soldier, a busy cell or a mine) one time in this many
        int32_t longLinks;
    };
    const std::vector<Case> cases = {{1, 6, 5, 4, 0}, {2, 7, 7, 3, 2}, {3, 5, 8, 5, 3}, {4, 8, 6, 2, 1}};
    BoardUnits definitions;
    for (const Case& c : cases) {
        uint32_t state = c.seed;
        const auto draw = [&state](uint32_t below) {
            state = state * 1664525u + 1013904223u;
            return (state >> 8) % below;
        };
        LevelBytes level = LevelBytes::OpenGrid(c.numI, c.numJ);
        level.units = {{0, 0, 0, 0, 0, 1}};  // the mover, of team 0
        for (LevelBytes::Cell& cell : level.cells) {
            if ((cell.i == 0 && cell.j == 0) || draw(c.heldOneIn) != 0) continue;
            switch (draw(4)) {
                case 0: cell.isBusy = true; break;
                case 1: level.units.push_back({0, cell.i, cell.j, 1, 0, 1}); break;
                case 2: level.units.push_back({0, cell.i, cell.j, 0, 0, 4}); break;
                default: level.units.push_back({0, cell.i, cell.j, 1, 0, 4}); break;
            }
        }
        for (int32_t k = 0; k < c.longLinks; ++k)
            level.Link(static_cast<int32_t>(draw(static_cast<uint32_t>(c.numI))), 0,
                       static_cast<int32_t>(draw(static_cast<uint32_t>(c.numI))), c.numJ - 1);
        const auto board = LoadBoard(level);
        KorvaneServer::ServerUnit* mover = board->units[0];
        size_t found = 0;
        for (int32_t gi = 0; gi < c.numI; ++gi)
            for (int32_t gj = 0; gj < c.numJ; ++gj)
                for (const int32_t limit : {-1, 3})
                    for (const bool ignoreOccupied : {false, true})
                        for (const bool isJump : {false, true}) {
                            CellData* goal = board->GetCell(gi, gj);
                            const CellPath::Ptr path = PathFinder::SearchPath(*board, mover, mover->GetCell(), goal,
                                                                              isJump, limit, ignoreOccupied);
                            const CellPath::Ptr plain =
                                PlainSearch(*board, mover, mover->GetCell(), goal, isJump, limit, ignoreOccupied);
                            const std::string what = "seed " + std::to_string(c.seed) + " to " + std::to_string(gi) +
                                                     "," + std::to_string(gj) + " limit " + std::to_string(limit) +
                                                     (ignoreOccupied ? " passing" : "") + (isJump ? " jump" : "");
                            ASSERT_EQ(PathPositions(path), PathPositions(plain)) << what;
                            if (!plain) continue;
                            ++found;
                            EXPECT_EQ(path->TotalCost(), plain->TotalCost()) << what;
                            EXPECT_EQ(path->TurnsCount(), plain->TurnsCount()) << what;
                            const CellPath* p = path.get();
                            for (const CellPath* q = plain.get(); q && p; q = q->Previous(), p = p->Previous()) {
                                EXPECT_EQ(p->TotalCost(), q->TotalCost()) << what;
                                EXPECT_EQ(p->TurnsCount(), q->TurnsCount()) << what;
                            }
                        }
        EXPECT_GT(found, static_cast<size_t>(c.numI * c.numJ)) << "seed " << c.seed;
    }
}

// A search keeps its steps and its queue in room kept from the searches before it, growing it
// while it runs: on boards growing from one search to the next, each needing more room than
// any before, the search still finds the very path the plain search finds.
TEST(PathSearchTest, ASearchOutgrowingItsRoomFindsThePathOfThePlainSearch) {
    BoardUnits definitions;
    for (const int32_t side : {6, 12, 24, 48}) {
        LevelBytes level = LevelBytes::OpenGrid(side, side);
        level.units = {{0, 0, 0, 0, 0, 1}};
        // Busy cells in broken walls across the board: the way to the far corner winds, and
        // the search floods most of the board before it gets there.
        for (LevelBytes::Cell& cell : level.cells)
            if (cell.i % 4 == 2 && (cell.j + cell.i) % (side / 2) != 0) cell.isBusy = true;
        const auto board = LoadBoard(level);
        KorvaneServer::ServerUnit* mover = board->units[0];
        for (const bool ignoreOccupied : {false, true}) {
            CellData* goal = board->GetCell(side - 1, side - 1);
            const CellPath::Ptr path =
                PathFinder::SearchPath(*board, mover, mover->GetCell(), goal, false, -1, ignoreOccupied);
            const CellPath::Ptr plain = PlainSearch(*board, mover, mover->GetCell(), goal, false, -1, ignoreOccupied);
            const std::string what = "side " + std::to_string(side) + (ignoreOccupied ? " passing" : "");
            ASSERT_NE(plain, nullptr) << what;
            ASSERT_EQ(PathPositions(path), PathPositions(plain)) << what;
            EXPECT_EQ(path->TotalCost(), plain->TotalCost()) << what;
            EXPECT_EQ(path->TurnsCount(), plain->TurnsCount()) << what;
            EXPECT_GE(path->TotalCost(), 2 * (side - 1)) << what;
        }
    }
}

TEST(PathLinksTest, ALongLinkCostsItsManhattanDistance) {
    LevelBytes level = LevelBytes::OpenGrid(6, 1);
    level.Link(0, 0, 4, 0);
    auto board = LoadBoard(level);
    BoardUnits definitions;
    KorvaneServer::ServerUnit unit(0, 1, korv::testing::MakeUnitData(1, KorvaneServer::ServerUnit::UnitType::Unit), 1,
                                   board.get(), 0, 0);
    const CellPath::Ptr path =
        PathFinder::FindPath(*board, &unit, board->GetCell(0, 0), board->GetCell(5, 0), false, -1, false);
    EXPECT_EQ(path->TotalCost(), 5);
    // As cheap as the walk along the row; it reaches the goal first in queue order.
    EXPECT_EQ(PathPositions(path), (Cells{{0, 0}, {4, 0}, {5, 0}}));
}

TEST(PriorityQueueTest, LowestFirstThenFirstIn) {
    CellData a(0, 0), b(1, 0), c(2, 0);
    PriorityQueue queue;
    queue.Enqueue(2.0f, std::make_shared<const CellPath>(&a));
    queue.Enqueue(1.0f, std::make_shared<const CellPath>(&b));
    queue.Enqueue(2.0f, std::make_shared<const CellPath>(&c));
    EXPECT_EQ(queue.Dequeue()->LastStep(), &b);
    EXPECT_EQ(queue.Dequeue()->LastStep(), &a);
    EXPECT_EQ(queue.Dequeue()->LastStep(), &c);
    EXPECT_TRUE(queue.IsEmpty());
}

// The search's one-key queue leaves in the order of the general queue: lowest
// first, ties first in; zero and minus zero are one priority.
TEST(StepQueueTest, LeavesInTheOrderOfTheGeneralQueue) {
    const std::vector<std::vector<float>> cases = {
        {2.0f, 1.0f, 2.0f, 0.0f},
        {0.0f, -0.0f, 0.0f, 1.5f, 1.5f},
        {10003.01f, 3.01f, 3.0f, 3.02f, 10003.01f, 0.25f},
        {7.0f, 7.0f, 7.0f, 7.0f, 6.99f},
        {1e-30f, 0.0f, 1e30f, 1e-30f},
        {5.0f, 4.0f, 3.0f, 2.0f, 1.0f, 6.0f, 0.5f},  // each below the least so far
    };
    for (const std::vector<float>& priorities : cases) {
        KorvaneServer::PathFind::StepQueue steps;
        KorvaneServer::PathFind::BasicPriorityQueue<int32_t> general;
        for (size_t k = 0; k < priorities.size(); ++k) {
            steps.Enqueue(priorities[k], static_cast<int32_t>(k));
            general.Enqueue(priorities[k], static_cast<int32_t>(k));
        }
        std::vector<int32_t> fromSteps, fromGeneral;
        while (!steps.IsEmpty()) fromSteps.push_back(steps.Dequeue());
        while (!general.IsEmpty()) fromGeneral.push_back(general.Dequeue());
        EXPECT_EQ(fromSteps, fromGeneral) << "case of " << priorities.size() << " starting " << priorities[0];
    }
    KorvaneServer::PathFind::StepQueue steps;
    EXPECT_THROW(steps.Enqueue(-1.0f, 0), korv::ArgumentOutOfRangeException);
    EXPECT_THROW(steps.Enqueue(1.0f, -1), korv::ArgumentOutOfRangeException);
    EXPECT_THROW(steps.Dequeue(), korv::InvalidOperationException);
}

// Entries coming and going in turn, as a search enters and expands steps, leave in the order
// of the general queue however deep the queue grows: runs of a few priorities (many ties) and
// of many, the steps entered in rising order as a search numbers them.
TEST(StepQueueTest, EntriesComingAndGoingLeaveInTheOrderOfTheGeneralQueue) {
    struct Case {
        uint32_t seed;
        int32_t entries;
        uint32_t priorities;  // distinct priorities drawn from
        uint32_t leaveOneIn;  // an entry leaves after every this many entered, on average
    };
    const std::vector<Case> cases = {
        {1, 50, 3, 2}, {2, 400, 5, 3}, {3, 2000, 40, 2}, {4, 2000, 1000, 4}, {5, 3000, 2, 5},
    };
    for (const Case& c : cases) {
        uint32_t state = c.seed;
        const auto next = [&state](uint32_t below) {
            state = state * 1664525u + 1013904223u;
            return (state >> 8) % below;
        };
        KorvaneServer::PathFind::StepQueue steps;
        KorvaneServer::PathFind::BasicPriorityQueue<int32_t> general;
        size_t left = 0;
        for (int32_t step = 0; step < c.entries; ++step) {
            const float priority = static_cast<float>(next(c.priorities)) * 0.01f;
            steps.Enqueue(priority, step);
            general.Enqueue(priority, step);
            if (next(c.leaveOneIn) != 0) continue;
            ASSERT_EQ(steps.Dequeue(), general.Dequeue()) << "seed " << c.seed << " at step " << step;
            ++left;
        }
        while (!general.IsEmpty()) {
            ASSERT_FALSE(steps.IsEmpty()) << "seed " << c.seed;
            ASSERT_EQ(steps.Dequeue(), general.Dequeue()) << "seed " << c.seed << " after " << left;
            ++left;
        }
        EXPECT_TRUE(steps.IsEmpty());
        EXPECT_EQ(left, static_cast<size_t>(c.entries));
    }
}

// Within one priority the lowest step leaves first, whatever order the steps came in.
TEST(StepQueueTest, WithinOnePriorityTheLowestStepLeavesFirst) {
    KorvaneServer::PathFind::StepQueue steps;
    for (int32_t step : {5, 2, 9, 7}) steps.Enqueue(3.0f, step);
    steps.Enqueue(2.5f, 8);
    std::vector<int32_t> left;
    while (!steps.IsEmpty()) left.push_back(steps.Dequeue());
    EXPECT_EQ(left, (std::vector<int32_t>{8, 2, 5, 7, 9}));
}

// A search's entries, entered without the checks, leave in the order the checked entries do:
// by priority, then by step, for +0, whole and fractional priorities entered in any order.
TEST(StepQueueTest, SummedEntriesLeaveInTheOrderOfCheckedOnes) {
    const std::vector<std::pair<float, int32_t>> entries{{3.0f, 4}, {0.0f, 7}, {2.5f, 1}, {3.0f, 2}, {0.01f, 9},
                                                         {2.5f, 0}, {0.0f, 3}, {7.02f, 5}, {3.01f, 6}, {2.5f, 8}};
    KorvaneServer::PathFind::StepQueue checked, summed;
    for (const auto& [priority, step] : entries) {
        checked.Enqueue(priority, step);
        summed.EnqueueSum(priority, step);
    }
    std::vector<int32_t> checkedOrder, summedOrder;
    while (!checked.IsEmpty()) checkedOrder.push_back(checked.Dequeue());
    while (!summed.IsEmpty()) summedOrder.push_back(summed.Dequeue());
    EXPECT_EQ(checkedOrder, (std::vector<int32_t>{3, 7, 9, 0, 1, 8, 2, 4, 6, 5}));
    EXPECT_EQ(summedOrder, checkedOrder);
}

TEST(CellPathTest, StepsShareTheirStart) {
    CellData a(0, 0), b(0, 1), c(1, 1);
    const CellPath::Ptr start = std::make_shared<const CellPath>(&a);
    const CellPath::Ptr two = CellPath::AddStep(CellPath::AddStep(start, &b, 1), &c, 2);
    EXPECT_EQ(two->TotalCost(), 3);
    EXPECT_TRUE(two->Contains(&a));
    CellData twin(0, 0);
    EXPECT_FALSE(two->Contains(&twin));
    EXPECT_EQ(two->PreviousSteps()->PreviousSteps(), start);
}

// Step by step from the last, made holds what added holds: cell, cost and turn count.
void ExpectSameSteps(const CellPath& made, const CellPath& added, size_t count) {
    const CellPath* m = &made;
    for (const CellPath* p = &added; p; p = p->Previous(), m = m->Previous()) {
        ASSERT_NE(m, nullptr) << count;
        EXPECT_EQ(m->LastStep(), p->LastStep()) << count;
        EXPECT_EQ(m->TotalCost(), p->TotalCost()) << count;
        EXPECT_EQ(m->TurnsCount(), p->TurnsCount()) << count;
    }
    EXPECT_EQ(m, nullptr) << count;
}

// A path made at once holds what the same steps added one at a time hold: cells, costs and
// turns at every step, for paths of one to five steps.
TEST(CellPathTest, StepsMadeAtOnceMatchStepsAddedOneAtATime) {
    CellData a(0, 0), b(0, 1), c(1, 1), d(1, 2), e(3, 2);
    const std::vector<CellPath::Step> all{{&a, 0}, {&b, 1}, {&c, 2}, {&d, 3}, {&e, 5}};
    for (size_t count = 1; count <= all.size(); ++count) {
        const std::span<const CellPath::Step> steps(all.data(), count);
        CellPath::Ptr added = std::make_shared<const CellPath>(steps[0].cell);
        for (size_t k = 1; k < count; ++k)
            added = CellPath::AddStep(added, steps[k].cell, steps[k].totalCost - steps[k - 1].totalCost);
        const CellPath::Ptr made = CellPath::FromSteps(steps);
        ASSERT_NE(made, nullptr) << count;
        EXPECT_EQ(made->Cells(), added->Cells()) << count;
        ExpectSameSteps(*made, *added, count);
        EXPECT_EQ(made->PreviousSteps() == nullptr, count == 1) << count;
    }
    EXPECT_EQ(CellPath::FromSteps({}), nullptr);
}

// A path made from its last step back holds what the same steps added one at a time hold, and
// an earlier step of it, kept alone, keeps its steps after the path is gone.
TEST(CellPathTest, StepsMadeFromTheLastMatchStepsAddedOneAtATime) {
    CellData a(0, 0), b(0, 1), c(1, 1), d(1, 2), e(3, 2);
    const std::vector<CellPath::Step> all{{&a, 0}, {&b, 1}, {&c, 2}, {&d, 3}, {&e, 5}};
    for (size_t count = 1; count <= all.size(); ++count) {
        CellPath::Ptr added = std::make_shared<const CellPath>(all[0].cell);
        for (size_t k = 1; k < count; ++k)
            added = CellPath::AddStep(added, all[k].cell, all[k].totalCost - all[k - 1].totalCost);
        CellPath::Ptr earlier;
        {
            CellPath::FromLast from(count);
            size_t back = 0;
            for (const CellPath* p = added.get(); p; p = p->Previous())
                from.Back(back++, p->LastStep(), p->TotalCost(), p->TurnsCount());
            const CellPath::Ptr made = from.Made();
            ASSERT_NE(made, nullptr) << count;
            EXPECT_EQ(made->Cells(), added->Cells()) << count;
            ExpectSameSteps(*made, *added, count);
            earlier = made->PreviousSteps();
            EXPECT_EQ(earlier == nullptr, count == 1) << count;
        }
        if (!earlier) continue;
        EXPECT_EQ(earlier->Cells(), added->PreviousSteps()->Cells()) << count;
        EXPECT_EQ(earlier->TotalCost(), all[count - 2].totalCost) << count;
    }
}

// An earlier step of a path made at once, kept alone, keeps its steps after the path is gone,
// and its own earlier steps are handed out as held paths too.
TEST(CellPathTest, AStepMadeAtOnceOutlivesItsPath) {
    CellData a(0, 0), b(0, 1), c(1, 1), d(2, 1);
    CellPath::Ptr earlier;
    {
        const std::vector<CellPath::Step> steps{{&a, 0}, {&b, 1}, {&c, 2}, {&d, 3}};
        const CellPath::Ptr path = CellPath::FromSteps(steps);
        earlier = path->PreviousSteps();
        EXPECT_EQ(earlier.get(), path->Previous());
    }
    ASSERT_NE(earlier, nullptr);
    EXPECT_EQ(earlier->LastStep(), &c);
    const CellPath::Ptr first = earlier->PreviousSteps()->PreviousSteps();
    earlier.reset();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->LastStep(), &a);
    EXPECT_EQ(first->PreviousSteps(), nullptr);
    const CellPath::Ptr longer = CellPath::AddStep(first, &b, 1);
    EXPECT_EQ(longer->Cells(), (std::vector<CellData*>{&a, &b}));
}

}  // namespace
