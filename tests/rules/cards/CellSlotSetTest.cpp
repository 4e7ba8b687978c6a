// The card use's gathering set of cells lists its cells as the ordered set does, removals and
// the reuse of freed slots included, also when it hands its slots over as the list.

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "core/Dictionary.h"
#include "rules/board/CellData.h"
#include "rules/cards/CellSlotSet.h"

namespace korvane_cell_slot_set_test {

using KorvaneServer::GameData::CellData;
using KorvaneServer::Utils::CellSlotSet;

// '+' adds the cell named by the next letter, '-' removes it.
struct Case {
    const char* what;
    std::string steps;
};

TEST(CellSlotSetTest, ListsItsCellsAsTheOrderedSet) {
    std::vector<CellData> cells;
    for (int32_t n = 0; n < 26; ++n) cells.emplace_back(n / 5, n % 5);
    const std::vector<Case> cases = {
        {"first insertion order", "+a+b+c+d"},
        {"a cell held is not added again", "+a+b+a+c+b"},
        {"a removed cell's slot is taken by the next one", "+a+b+c-b+d"},
        {"the slot freed last is taken first", "+a+b+c+d-b-d+e+f+g"},
        {"removing a cell not held changes nothing", "+a-z+b-a-a+c"},
        {"everything removed, then refilled", "+a+b+c-a-b-c+d+e+f+g"},
        {"a removed cell added again", "+a+b-a+a+c"},
        {"more cells than the ordered set searches slot by slot", "+a+b+c+d+e+f+g+h+i+j+k+l-c-h-k+m+n+o+p"},
    };
    for (const Case& c : cases) {
        korv::HashSet<CellData*> expected;
        CellSlotSet set;
        for (size_t at = 0; at + 1 < c.steps.size(); at += 2) {
            CellData* cell = &cells[static_cast<size_t>(c.steps[at + 1] - 'a')];
            if (c.steps[at] == '+')
                EXPECT_EQ(set.Add(cell), expected.Add(cell)) << c.what << " at " << at;
            else
                EXPECT_EQ(set.Remove(cell), expected.Remove(cell)) << c.what << " at " << at;
        }
        EXPECT_EQ(set.List(), std::vector<CellData*>(expected.begin(), expected.end())) << c.what;
        EXPECT_EQ(set.Count(), expected.Count()) << c.what;
        // Handed over, the slots are the same list.
        EXPECT_EQ(std::move(set).TakeList(), std::vector<CellData*>(expected.begin(), expected.end())) << c.what;
    }
}

TEST(CellSlotSetTest, RemovesPickedCellsInListingOrder) {
    std::vector<CellData> cells;
    for (int32_t n = 0; n < 8; ++n) cells.emplace_back(0, n);
    korv::HashSet<CellData*> expected;
    CellSlotSet set;
    for (CellData& cell : cells) {
        expected.Add(&cell);
        set.Add(&cell);
    }
    const auto odd = [](const CellData* cell) { return cell->j % 2 == 1; };
    std::vector<CellData*> picked;
    for (CellData* cell : expected)
        if (odd(cell)) picked.push_back(cell);
    for (CellData* cell : picked) expected.Remove(cell);
    set.RemoveIf(odd);
    // The freed slots are taken again in the order the ordered set takes them.
    CellData extra[3] = {CellData(5, 0), CellData(5, 1), CellData(5, 2)};
    for (CellData& cell : extra) {
        expected.Add(&cell);
        set.Add(&cell);
    }
    EXPECT_EQ(set.List(), std::vector<CellData*>(expected.begin(), expected.end()));
    EXPECT_FALSE(set.Add(nullptr));
    EXPECT_FALSE(set.Contains(nullptr));
    // Freed slots still free when the set hands its slots over are left out.
    set.RemoveIf([](const CellData* cell) { return cell->i == 5; });
    for (CellData& cell : extra) expected.Remove(&cell);
    EXPECT_EQ(std::move(set).TakeList(), std::vector<CellData*>(expected.begin(), expected.end()));
}

// The filter that spares the look through the slots fills up: with more cells than it has bits,
// and cells removed and added again, every answer is still the ordered set's.
TEST(CellSlotSetTest, AnswersAsTheOrderedSetWithMoreCellsThanItsFilterHasBits) {
    std::vector<CellData> cells;
    for (int32_t n = 0; n < 600; ++n) cells.emplace_back(n / 30, n % 30);
    korv::HashSet<CellData*> expected;
    CellSlotSet set;
    for (size_t step = 0; step < 3000; ++step) {
        CellData* cell = &cells[(step * 37) % cells.size()];
        if (step % 3 == 2)
            ASSERT_EQ(set.Remove(cell), expected.Remove(cell)) << "step " << step;
        else
            ASSERT_EQ(set.Add(cell), expected.Add(cell)) << "step " << step;
    }
    for (CellData& cell : cells) EXPECT_EQ(set.Contains(&cell), expected.Contains(&cell));
    EXPECT_EQ(set.List(), std::vector<CellData*>(expected.begin(), expected.end()));
    EXPECT_EQ(set.Count(), expected.Count());
}

}  // namespace korvane_cell_slot_set_test
