// Line of fire of the rules engine and of the common library, and the
// direction and distance helpers of the grid.

#include <gtest/gtest.h>

#include <set>
#include <utility>

#include "rules/board/GameUtils.h"
#include "protocol/common/BulletTracer.h"
#include "rules/board/BulletTracer.h"
#include "support/BoardFixtures.h"

using KorvaneServer::UnitDirection;
using RulesTracer = KorvaneServer::BulletTracer;
using CommonTracer = ::BulletTracer;

namespace {

using Blocked = std::set<std::pair<int32_t, int32_t>>;

// The set is captured by value because the returned function outlives the parameter. True means
// that a shot may pass the cell.
std::function<bool(int32_t, int32_t)> Open(Blocked blocked) {
    return [blocked](int32_t i, int32_t j) { return blocked.count({i, j}) == 0; };
}

// The two tracers have separate expected results because they do not agree everywhere: a diagonal
// between two blocked corners is stopped by the rules engine but passes in the common library.
struct TraceCase {
    const char* name;
    int32_t si, sj, ei, ej;
    Blocked blocked;
    bool rules, common;
};

TEST(BulletTracerTest, ShotsPassOrAreBlocked) {
    // Both tracers ask about the first and last cell too, so cover on either one blocks the shot.
    // From (0, 0) to (2, 2) the rules engine lets one blocked corner pass and stops at two.
    for (const TraceCase& c : std::vector<TraceCase>{
             {"nothing in the box", 0, 0, 4, 3, {{5, 5}}, true, true},
             {"the end is cover", 0, 0, 3, 0, {{3, 0}}, false, false},
             {"straight through cover", 0, 0, 3, 0, {{1, 0}}, false, false},
             {"diagonal grazing one corner", 0, 0, 2, 2, {{1, 0}}, true, true},
             {"diagonal grazing two corners", 0, 0, 2, 2, {{1, 0}, {0, 1}}, false, true},
             {"out of one's own cover", 0, 0, 3, 0, {{0, 0}}, false, false},
             {"to oneself", 2, 2, 2, 2, {}, true, true},
         }) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(RulesTracer::Trace(c.si, c.sj, c.ei, c.ej, Open(c.blocked)), c.rules);
        const Blocked& blocked = c.blocked;
        // TraceWith is given the bare lambda where Trace above gets a std::function; both must
        // reach the same verdict.
        EXPECT_EQ(RulesTracer::TraceWith(c.si, c.sj, c.ei, c.ej,
                                         [&blocked](int32_t i, int32_t j) { return blocked.count({i, j}) == 0; }),
                  c.rules);
        EXPECT_EQ(CommonTracer::Trace(c.si, c.sj, c.ei, c.ej, Open(c.blocked)), c.common);
    }
}

// The common copy asks only about cells whose inner square the line meets.
TEST(BulletTracerTest, TheCommonCopyAsksOnlyAboutCellsOnTheLine) {
    std::vector<std::pair<int32_t, int32_t>> asked;
    CommonTracer::Trace(0, 0, 2, 0, [&](int32_t i, int32_t j) {
        asked.push_back({i, j});
        // Answering true throughout keeps the trace from stopping early, so every question it
        // would ask is recorded.
        return true;
    });
    // The end cell is asked about first and again in its turn along the line, which makes four
    // questions for three cells. A predicate must therefore give the same answer when asked twice.
    EXPECT_EQ(asked, (std::vector<std::pair<int32_t, int32_t>>{{2, 0}, {0, 0}, {1, 0}, {2, 0}}));
}

TEST(BulletTracerTest, SegmentGeometry) {
    EXPECT_TRUE(CommonTracer::IsCollideLineAndLine(0, 0, 2, 2, 0, 2, 2, 0));
    EXPECT_TRUE(CommonTracer::IsCollideLineAndLine(0, 0, 1, 1, 1, 1, 2, 0));  // touching
    EXPECT_FALSE(CommonTracer::IsCollideLineAndLine(0, 0, 1, 0, 0, 1, 1, 1));
    EXPECT_FALSE(CommonTracer::IsCollide(0.5f, 0.5f, 1.0f, 0.4f, 0.4f, 0.6f, 0.6f));  // wholly inside
    // A segment that starts inside the square and leaves it does collide, unlike the one above
    // that never reaches an edge.
    EXPECT_TRUE(RulesTracer::IsCollide(0.5f, 0.5f, 1.0f, 0.5f, 0.5f, 3.5f, 0.5f));
    // The ends of a range may come in either order: 3 to 1 overlaps 2 to 5 between 2 and 3.
    EXPECT_TRUE(RulesTracer::IntersectBound(3, 1, 2, 5));
    EXPECT_FALSE(RulesTracer::IntersectBound(0, 1, 2, 3));
    // The result is twice the area of the triangle: sides of 2 and 3 at a right angle enclose 3,
    // and 6 is returned.
    EXPECT_EQ(RulesTracer::Area(0, 0, 2, 0, 0, 3), 6.0f);
}

// Holes stop jumps, not shots; a jump may not land on a cell it cannot jump over.
TEST(BulletTracerTest, PredicatesOfTheBoard) {
    korv::testing::LevelBytes level = korv::testing::LevelBytes::OpenGrid(4, 1);
    level.cells.erase(level.cells.begin() + 1);  // (1, 0) is a hole
    level.links.clear();
    // The erase above moved the later cells down by one, so index 2 is now (3, 0); before it, that
    // index was (2, 0).
    level.cells[2].canJumpOver = false;  // (3, 0)
    auto board = korv::testing::LoadBoard(level);
    const auto& map = board->map;
    // Both predicates refer to the map inside the board, so the board has to outlive them.
    auto shots = [&](int32_t i, int32_t j) { return map.IsShootable(i, j); };
    auto jumps = [&](int32_t i, int32_t j) { return map.IsExistAndCanJumpOver(i, j); };
    EXPECT_TRUE(RulesTracer::Trace(0, 0, 2, 0, shots));
    EXPECT_FALSE(RulesTracer::TraceNullAndJumpOver(0, 0, 2, 0, jumps));
    // The two cells are neighbours with no hole between them, so only the landing cell can stop
    // this jump.
    EXPECT_FALSE(RulesTracer::TraceNullAndJumpOver(2, 0, 3, 0, jumps));
}

TEST(GridHelpersTest, DirectionsAndCellsInADirection) {
    auto board = korv::testing::LoadBoard(korv::testing::LevelBytes::OpenGrid(9, 9));
    auto* from = board->GetCell(5, 5);
    // The larger offset decides, and a tie goes to the horizontal axis: (7, 7) is +2, +2 from (5,
    // 5) and gives Right, while (6, 8) is +1, +3 and gives Up. The cell itself gives Up.
    for (auto [i, j, expected] : std::vector<std::tuple<int32_t, int32_t, UnitDirection>>{
             {7, 7, UnitDirection::Right}, {3, 3, UnitDirection::Left}, {5, 5, UnitDirection::Up},
             {6, 8, UnitDirection::Up}, {5, 1, UnitDirection::Down}, {8, 6, UnitDirection::Right}}) {
        EXPECT_EQ(GameUtils::GetDirection(from, board->GetCell(i, j)), expected) << i << "," << j;
    }
    EXPECT_EQ(GameUtils::GetCellInDirection(board->map, from, UnitDirection::Up, 2), board->GetCell(5, 7));
    EXPECT_EQ(GameUtils::GetCellInDirection(board->map, from, UnitDirection::Left, 5), board->GetCell(0, 5));
    // The grid's columns run from 0 to 8. Five to the left of column 5 is still column 0, but four
    // to the right would be column 9, so there is no cell to return. A value that is no direction
    // also gives null.
    EXPECT_EQ(GameUtils::GetCellInDirection(board->map, from, UnitDirection::Right, 4), nullptr);
    EXPECT_EQ(GameUtils::GetCellInDirection(board->map, from, static_cast<UnitDirection>(7), 1), nullptr);
    // The group is the spawner id plus 100000, and the second helper takes that offset off again.
    EXPECT_EQ(GameUtils::GetCreepGroup(3), 100003);
    EXPECT_EQ(GameUtils::GetSpawnerId(100003), 3);
}

}  // namespace
