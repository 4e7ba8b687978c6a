// The area shapes of cards: what each holds and the order it lists it in.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "core/Log.h"
#include "rules/board/AreaFactory.h"

using KorvaneServer::UnitDirection;
using KorvaneServer::Areas::Area;
using KorvaneServer::Areas::AreaFactory;
using KorvaneServer::GameData::CardData;
using Cells = std::vector<std::pair<int32_t, int32_t>>;
using Shape = CardData::AreaType;

namespace {

// Without the preparing call GetNextCell would return false at once, set both coordinates to -1
// and log an error, and the listing would come out empty.
Cells List(Area& area) {
    Cells cells;
    area.PrepareForIterate();
    int32_t i = 0, j = 0;
    while (area.GetNextCell(i, j)) cells.emplace_back(i, j);
    return cells;
}

// The expected cells are compared as a sequence, so their order and any repeats are part of each
// case.
struct AreaCase {
    const char* name;
    Shape shape;
    int32_t i, j;
    UnitDirection direction;
    int32_t minRange, maxRange;
    Cells expected;
};

TEST(AreaTest, EachShapeListsItsPositionsInOrder) {
    using D = UnitDirection;
    // The order differs by shape: the round ring starts at the highest j, the square at the
    // lowest, and the ranged line goes column by column. The square leaves out its origin and here
    // still lists its ring of eight with a minimum of 3 above its maximum of 1. The sector widens
    // with distance, holding 1, 3 and 5 cells at distances 1, 2 and 3. The ranged plus lists four
    // sides of three, so each corner comes twice: 12 entries for 8 positions.
    const AreaCase cases[] = {
        {"round with its origin", Shape::Round, 5, 5, D::Up, 0, 1, {{5, 6}, {4, 5}, {5, 5}, {6, 5}, {5, 4}}},
        {"round without its origin", Shape::Round, 5, 5, D::Up, 1, 1, {{5, 6}, {4, 5}, {6, 5}, {5, 4}}},
        {"round of range 0", Shape::Round, 5, 5, D::Left, 0, 0, {{5, 5}}},
        {"square", Shape::Square, 5, 5, D::Up, 3, 1,
         {{4, 4}, {5, 4}, {6, 4}, {4, 5}, {6, 5}, {4, 6}, {5, 6}, {6, 6}}},
        {"line to the left", Shape::Line, 5, 5, D::Left, 0, 3, {{4, 5}, {3, 5}, {2, 5}}},
        {"line from 2", Shape::Line, 5, 5, D::Left, 2, 3, {{3, 5}, {2, 5}}},
        {"line shorter than its minimum", Shape::Line, 5, 5, D::Left, 3, 2, {}},
        {"ranged line up", Shape::RangedLine, 5, 5, D::Up, 1, 2, {{4, 6}, {4, 7}, {5, 6}, {5, 7}, {6, 6}, {6, 7}}},
        {"flamer to the right", Shape::Flamer, 0, 5, D::Right, 0, 4,
         {{3, 4}, {4, 4}, {1, 5}, {2, 5}, {3, 5}, {4, 5}, {3, 6}, {4, 6}}},
        {"sector down", Shape::Sector, 5, 5, D::Down, 0, 3,
         {{3, 2}, {4, 3}, {4, 2}, {5, 4}, {5, 3}, {5, 2}, {6, 3}, {6, 2}, {7, 2}}},
        {"star of range 2", Shape::Star, 5, 5, D::Up, 2, 2,
         {{3, 5}, {7, 5}, {5, 7}, {5, 3}, {3, 3}, {7, 3}, {3, 7}, {7, 7}}},
        {"ranged plus", Shape::RangedPlus, 5, 5, D::Up, 0, 1,
         {{4, 6}, {5, 6}, {6, 6}, {4, 4}, {5, 4}, {6, 4}, {6, 4}, {6, 5}, {6, 6}, {4, 4}, {4, 5}, {4, 6}}},
    };
    for (const AreaCase& c : cases) {
        SCOPED_TRACE(c.name);
        auto area = AreaFactory::Create(c.shape);
        ASSERT_NE(area, nullptr);
        area->Init(c.i, c.j, c.direction, c.minRange, c.maxRange, false);
        const Cells listed = List(*area);
        EXPECT_EQ(listed, c.expected);
        // This checks one direction only, that what is listed is inside; a position inside but not
        // listed would not show here.
        for (const auto& [i, j] : listed) EXPECT_TRUE(area->IsInside(i, j));
    }
}

TEST(AreaTest, InsideTestsMatchTheShapes) {
    auto round = AreaFactory::Create(Shape::Round);
    // At range 1 the round shape takes the four neighbours but not the diagonal (6, 6), which lies
    // about 1.41 away. The square below takes that diagonal and leaves out its own origin.
    round->Init(5, 5, UnitDirection::Up, 0, 1, false);
    EXPECT_TRUE(round->IsInside(5, 5));
    EXPECT_FALSE(round->IsInside(6, 6));
    auto square = AreaFactory::Create(Shape::Square);
    square->Init(5, 5, UnitDirection::Up, 0, 1, false);
    EXPECT_FALSE(square->IsInside(5, 5));
    EXPECT_TRUE(square->IsInside(6, 6));
    auto star = AreaFactory::Create(Shape::Star);
    // With both ranges 2, (0, 0) is on a diagonal of the star but five steps out, and (4, 5) is on
    // an arm but only one step out, so each is refused by its distance alone.
    star->Init(5, 5, UnitDirection::Up, 2, 2, false);
    EXPECT_FALSE(star->IsInside(0, 0));
    EXPECT_FALSE(star->IsInside(4, 5));
}

TEST(AreaTest, ListShapesGrowByAdditionalInits) {
    auto line = AreaFactory::Create(Shape::Line);
    line->Init(0, 0, UnitDirection::Up, 1, 2, false);
    // The last argument decides whether a line keeps its cells. True appends after the existing
    // ones, so (1, 1) follows (0, 1) and (0, 2); false, as in the next set-up, drops them all and
    // leaves just (4, 3).
    line->Init(1, 0, UnitDirection::Up, 1, 1, true);
    EXPECT_EQ(List(*line), (Cells{{0, 1}, {0, 2}, {1, 1}}));
    line->Init(3, 3, UnitDirection::Right, 1, 1, false);
    EXPECT_EQ(List(*line), (Cells{{4, 3}}));
    for (Shape shape : {Shape::Round, Shape::Square, Shape::Star}) {
        SCOPED_TRACE(static_cast<int>(shape));
        auto area = AreaFactory::Create(shape);
        area->Init(0, 0, UnitDirection::Up, 1, 1, false);
        // For these shapes the same flag does not add: the second set-up replaces the first. (1,
        // 0), next to the old origin, is no longer inside, while (10, 9), next to the new one, is.
        area->Init(9, 9, UnitDirection::Up, 1, 1, true);
        EXPECT_FALSE(area->IsInside(1, 0));
        EXPECT_TRUE(area->IsInside(10, 9));
    }
}

// The round ring is listed row by row from the top, each row from left to right,
// every position of its bounding square that it holds, whatever its hole.
TEST(AreaTest, TheRoundRingListsItsBoundingSquareInRowOrder) {
    // Besides ordinary rings these cover a hole as wide as the ring, a hole wider than it, a
    // negative minimum and a negative maximum. With a maximum of -1 the scan below starts at j =
    // -5 and must stay at or above -3, so it never runs and the listing has to be empty.
    const std::pair<int32_t, int32_t> ranges[] = {{0, 0}, {0, 3}, {1, 3}, {2, 3}, {3, 3}, {4, 3},
                                                  {3, 6}, {6, 6}, {5, 9}, {-2, 2}, {0, -1}};
    for (const auto& [minRange, maxRange] : ranges) {
        SCOPED_TRACE(std::to_string(minRange) + " to " + std::to_string(maxRange));
        auto round = AreaFactory::Create(Shape::Round);
        // The origin has a negative j, so the row order must also hold for positions below zero.
        round->Init(7, -4, UnitDirection::Left, minRange, maxRange, false);
        Cells scanned;
        // Up raises j, so the top row is the highest j and the scan counts down. The expected list
        // is built from IsInside, which means this compares the listing with the membership test,
        // not with a fixed set of cells.
        for (int32_t j = -4 + maxRange; j >= -4 - maxRange; --j)
            for (int32_t i = 7 - maxRange; i <= 7 + maxRange; ++i)
                if (round->IsInside(i, j)) scanned.emplace_back(i, j);
        EXPECT_EQ(List(*round), scanned);
    }
}

// One pass over a shape lists what preparing and stepping through it lists, and
// leaves that iteration where it was.
TEST(AreaTest, OnePassListsWhatTheStepsList) {
    const std::pair<int32_t, int32_t> ranges[] = {{0, 0}, {0, 2}, {1, 3}, {3, 3}, {2, 5}, {4, 2}, {0, -1}};
    for (int32_t type = 0; type < 8; ++type)
        for (UnitDirection facing : {UnitDirection::Up, UnitDirection::Left})
            for (const auto& [minRange, maxRange] : ranges) {
                SCOPED_TRACE(std::to_string(type) + ": " + std::to_string(minRange) + " to " +
                             std::to_string(maxRange));
                auto area = AreaFactory::Create(static_cast<Shape>(type));
                area->Init(3, 8, facing, minRange, maxRange, false);
                Cells passed;
                // The single pass runs on an area that has only been set up: unlike the steps, it
                // needs no PrepareForIterate.
                area->ForEachPosition([&](int32_t i, int32_t j) { passed.emplace_back(i, j); });
                EXPECT_EQ(passed, List(*area));
                int32_t i = 0, j = 0;
                // An iteration that has reached its end stays there and does not start over until
                // it is prepared again.
                EXPECT_FALSE(area->GetNextCell(i, j)) << "the steps were at their end";
                // The positions of a wide square around it that have a place, in the order of
                // their places, are the listing without its repeats.
                std::vector<std::pair<Area::Place, std::pair<int32_t, int32_t>>> placed;
                // The scanned square reaches 15 cells each way from the origin (3, 8), while the
                // largest range above is 5.
                for (int32_t pi = -12; pi <= 18; ++pi)
                    for (int32_t pj = -7; pj <= 23; ++pj)
                        if (const auto place = area->PlaceInListing(pi, pj)) placed.push_back({*place, {pi, pj}});
                // The place is the first member of each pair, so sorting orders the positions by
                // place.
                std::sort(placed.begin(), placed.end());
                Cells byPlace, firsts;
                for (const auto& entry : placed) byPlace.push_back(entry.second);
                // Only the first appearance of a position is kept, because PlaceInListing gives
                // one place per position. In the ranged plus of the first test (4, 4) is listed
                // fourth and tenth, and its place must sort as the fourth.
                for (const auto& cell : passed)
                    if (std::find(firsts.begin(), firsts.end(), cell) == firsts.end()) firsts.push_back(cell);
                EXPECT_EQ(byPlace, firsts);
            }
}

// A shape said to ignore its user's facing lists the same positions for every
// facing; every other shape differs for some facing.
TEST(AreaTest, OnlyTheShapesThatIgnoreTheFacingListTheSameForEach) {
    const UnitDirection facings[] = {UnitDirection::Up, UnitDirection::Down, UnitDirection::Right,
                                     UnitDirection::Left};
    for (int32_t type = 0; type < 8; ++type) {
        const Shape shape = static_cast<Shape>(type);
        SCOPED_TRACE(type);
        std::vector<Cells> listed;
        for (UnitDirection facing : facings) {
            auto area = AreaFactory::Create(shape);
            ASSERT_NE(area, nullptr);
            area->Init(10, 10, facing, 1, 3, false);
            listed.push_back(List(*area));
        }
        // The comparison includes order, so a shape that holds the same cells for two facings but
        // lists them differently counts as depending on the facing.
        const bool same = std::all_of(listed.begin(), listed.end(), [&](const Cells& c) { return c == listed[0]; });
        // Equality checks the answer both ways: a shape wrongly said to ignore the facing fails,
        // and so does one that ignores it without being said to.
        EXPECT_EQ(same, AreaFactory::IgnoresDirection(shape));
    }
}

TEST(AreaTest, ListingWithoutPreparingAndUnknownShapesAreLogged) {
    CapturingLogSink log;
    int32_t i = 0, j = 0;
    auto plus = AreaFactory::Create(Shape::RangedPlus);
    plus->Init(1, 1, UnitDirection::Up, 1, 1, false);
    EXPECT_FALSE(plus->GetNextCell(i, j));
    EXPECT_EQ(i, -1);
    EXPECT_EQ(j, -1);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "AreaRangedPlus: Call GetNextCell without prepare."));
    // This sector is never set up at all, and stepping it must still be refused. Its error carries
    // the name AreaLine, so the log does not tell a sector from a line here.
    auto sector = AreaFactory::Create(Shape::Sector);
    EXPECT_FALSE(sector->GetNextCell(i, j));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "AreaLine: Call GetNextCell without prepare."));
    // The loops above run over the shapes 0 to 7, so 8 is the first value without one.
    EXPECT_EQ(AreaFactory::Create(static_cast<Shape>(8)), nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "AreaFactory: Unknown area type : 8"));
}

}  // namespace
