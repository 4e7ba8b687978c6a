// The kept areas, one per shape: each set-up of a kept area is what a new area
// of its shape would be, whatever it was set up as before.

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/Log.h"
#include "rules/board/AreaFactory.h"
#include "rules/board/AreaShapes.h"

namespace korvane_area_shapes_test {

using KorvaneServer::UnitDirection;
using KorvaneServer::Areas::Area;
using KorvaneServer::Areas::AreaFactory;
using KorvaneServer::Areas::AreaShapes;
using Shape = KorvaneServer::GameData::CardData::AreaType;
using Cells = std::vector<std::pair<int32_t, int32_t>>;

// Preparing first restarts the iteration, so a second call on the same area gives the full listing
// again. Repeated positions are kept.
Cells Listed(Area& area) {
    Cells cells;
    area.PrepareForIterate();
    int32_t i = 0, j = 0;
    while (area.GetNextCell(i, j)) cells.emplace_back(i, j);
    return cells;
}

// What an area holds and where its listing puts each position, over a box wider than any set-up below.
std::vector<std::pair<std::pair<int32_t, int32_t>, std::optional<Area::Place>>> Held(const Area& area) {
    // Both questions asked here go through a const area, so neither needs PrepareForIterate nor
    // moves an iteration. A position that is inside but has no place is still recorded, with an
    // empty optional, so a difference in either answer makes two results unequal.
    std::vector<std::pair<std::pair<int32_t, int32_t>, std::optional<Area::Place>>> held;
    for (int32_t i = -8; i <= 16; ++i)
        for (int32_t j = -8; j <= 16; ++j)
            if (area.IsInside(i, j)) held.push_back({{i, j}, area.PlaceInListing(i, j)});
    return held;
}

struct Placing {
    int32_t i, j;
    UnitDirection facing;
    int32_t minRange, maxRange;
};

TEST(AreaShapesTest, AKeptAreaSetUpAgainHoldsAndListsWhatANewOneDoes) {
    using D = UnitDirection;
    // A wide set-up before narrower ones, facings turned and a ring's hole widened.
    const Placing placings[] = {{4, 4, D::Up, 0, 4}, {2, 7, D::Left, 1, 1}, {6, 3, D::Down, 2, 3},
                            {0, 0, D::Right, 0, 0}, {5, 5, D::Up, 3, 2}, {4, 4, D::Up, 0, 4}};
    // One holder serves all eight shapes, so the areas of earlier shapes exist already when a
    // later one is asked for.
    AreaShapes shapes;
    for (int32_t type = 0; type < 8; ++type) {
        const Shape shape = static_cast<Shape>(type);
        Area* const first = shapes.Get(shape);
        ASSERT_NE(first, nullptr);
        // The area is never renewed between placings, so whatever one set-up leaves behind can
        // reach the next. For a line, {4,4} Up 0 to 4 holds (4,5) to (4,8), while {2,7} Left 1 to
        // 1 holds only (1,7); a leftover cell would show up in Held. The last placing repeats the
        // first, to show that the wide set-up comes back whole after the narrow ones.
        for (const Placing& s : placings) {
            SCOPED_TRACE(std::to_string(type) + " at " + std::to_string(s.i) + "," + std::to_string(s.j) + " " +
                         std::to_string(s.minRange) + " to " + std::to_string(s.maxRange));
            Area* kept = shapes.Get(shape);
            ASSERT_EQ(kept, first) << "one area per shape";
            kept->Init(s.i, s.j, s.facing, s.minRange, s.maxRange, false);
            auto fresh = AreaFactory::Create(shape);
            fresh->Init(s.i, s.j, s.facing, s.minRange, s.maxRange, false);
            EXPECT_EQ(Held(*kept), Held(*fresh));
            Cells passed;
            kept->ForEachPosition([&](int32_t i, int32_t j) { passed.emplace_back(i, j); });
            // The new area is stepped through once, and both ways of listing the kept one are
            // measured against that result.
            const Cells expected = Listed(*fresh);
            EXPECT_EQ(passed, expected);
            // Stepping through the kept area comes last and leaves its iteration at the end, so
            // the next placing's Init meets an area that has been used.
            EXPECT_EQ(Listed(*kept), expected);
        }
    }
}

// A kept area listed to its end lists nothing until prepared again, as a new one.
TEST(AreaShapesTest, AKeptAreaHandedOutAgainRefusesToListUntilPrepared) {
    // The sink has to exist before the first call that may log, since the checks after the loop
    // read what it gathered.
    CapturingLogSink log;
    AreaShapes shapes;
    for (Shape shape : {Shape::Round, Shape::Square, Shape::Line}) {
        SCOPED_TRACE(static_cast<int>(shape));
        Area* area = shapes.Get(shape);
        area->Init(3, 3, UnitDirection::Up, 0, 2, false);
        EXPECT_FALSE(Listed(*area).empty());
        area = shapes.Get(shape);
        // This set-up is deliberately not followed by PrepareForIterate. The listing above was
        // prepared, so the error looked for below can only come from the step after this Init.
        area->Init(5, 5, UnitDirection::Left, 0, 1, false);
        // Both start at 0, a valid coordinate, so the -1 expected below shows that the refused
        // call wrote to them.
        int32_t i = 0, j = 0;
        EXPECT_FALSE(area->GetNextCell(i, j));
        EXPECT_EQ(i, -1);
        EXPECT_EQ(j, -1);
    }
    EXPECT_TRUE(log.Contains(LogLevel::Error, "AreaRound: Call GetNextCell without prepare."));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "AreaSquare: Call GetNextCell without prepare."));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "AreaLine: Call GetNextCell without prepare."));
}

TEST(AreaShapesTest, AValueWithoutAShapeGivesNoAreaAndIsLoggedEachTime) {
    CapturingLogSink log;
    // Only messages equal to the whole text are counted, over everything captured so far, so the
    // count runs on from one request to the next: 1, then 2.
    const auto unknownLogged = [&log] {
        const std::vector<std::string> errors = log.Messages(LogLevel::Error);
        return std::count(errors.begin(), errors.end(), "AreaFactory: Unknown area type : 8");
    };
    AreaShapes shapes;
    EXPECT_EQ(shapes.Get(static_cast<Shape>(8)), nullptr);
    EXPECT_EQ(unknownLogged(), 1);
    // A failed request is not remembered as a silent null: asking again logs again.
    EXPECT_EQ(shapes.Get(static_cast<Shape>(8)), nullptr);
    EXPECT_EQ(unknownLogged(), 2);
    // A value below the first shape must be refused as well as one past the last. The valid
    // request after it shows that refusals leave the holder usable.
    EXPECT_EQ(shapes.Get(static_cast<Shape>(-1)), nullptr);
    EXPECT_NE(shapes.Get(Shape::Star), nullptr);
}

}  // namespace korvane_area_shapes_test
