/*
 * Checks how the enabled rows of a piggybank are arranged into levels with a fixed number of
 * option slots. The fill level of a row picks the level and its multiplier picks the slot. The
 * size is taken from the rows first and the rows are placed afterwards, which is why a row can
 * turn out not to fit. Outcomes fall into three kinds: a layout, no layout with a logged error, or
 * an exception when there are no rows or the numbers are unusable.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "core/Exceptions.h"
#include "data/economy/EconomyTableFixture.h"
#include "data/economy/PiggybankItemsDB.h"

using namespace KorvaneServer::GameData;
using korv::testing::FillRows;

namespace {

PiggybankItemData Item(int32_t id, int32_t piggyId, int32_t rank, int32_t multiplier, bool enabled = true) {
    PiggybankItemData row;
    row.id = id;
    row.piggyId = piggyId;
    row.fillingRank = rank;
    row.multiplier = multiplier;
    row.targetFilling = rank * 100;
    row.rewardId = id * 10;
    row.enabled = enabled;
    return row;
}

// The layout as row ids, 0 for an empty slot; nullopt for no layout.
std::optional<std::vector<std::vector<int32_t>>> LayoutIds(int32_t piggybankId) {
    // The layout is keyed by level and holds pointers to rows, with null for a slot that no row
    // fills.
    std::optional<PiggybankItemsDB::Layout> layout = PiggybankItemsDB::Instance().GetItemsOfPiggybank(piggybankId);
    if (!layout) return std::nullopt;
    std::vector<std::vector<int32_t>> ids;
    int32_t expectedLevel = 1;
    for (const auto& [level, slots] : *layout) {
        // Levels must count up from 1 without gaps. EXPECT is used since the fatal ASSERT macros
        // work only in functions returning void.
        EXPECT_EQ(level, expectedLevel++);
        std::vector<int32_t> levelIds;
        // Because 0 marks an empty slot, the rows in these tests must not use it as an id.
        for (const PiggybankItemData* slot : slots) levelIds.push_back(slot ? slot->id : 0);
        ids.push_back(levelIds);
    }
    return ids;
}

using PiggybankItemsDBTest = korv::testing::EconomyTableTest<PiggybankItemsDB>;

TEST_F(PiggybankItemsDBTest, LayoutHasEveryLevelWithTheOptionsOfTheHighest) {
    using Layout = std::vector<std::vector<int32_t>>;
    struct Case {
        std::string name;
        std::vector<PiggybankItemData> rows;
        std::optional<Layout> layout;
    };
    // The highest level gives the number of levels, and the largest multiplier on that level gives
    // the slots for all of them. Levels 1 and 3 with multiplier 2 on level 3 make three levels of
    // two slots. In the disabled case row 4 is gone before sizing, so level 2 offers one slot and
    // row 2 with multiplier 2 has no place.
    const std::vector<Case> cases = {
        {"two levels of two options", {Item(1, 5, 1, 1), Item(2, 5, 1, 2), Item(3, 5, 2, 1), Item(4, 5, 2, 2)},
         Layout{{1, 2}, {3, 4}}},
        {"rows in any order are sorted by level, then option",
         {Item(4, 5, 2, 2), Item(1, 5, 1, 1), Item(3, 5, 2, 1), Item(2, 5, 1, 2)}, Layout{{1, 2}, {3, 4}}},
        {"levels and options without rows stay empty", {Item(1, 5, 1, 1), Item(2, 5, 3, 2)}, Layout{{1, 0}, {0, 0}, {0, 2}}},
        {"a later row for a slot replaces the earlier", {Item(1, 5, 1, 1), Item(2, 5, 1, 1)}, Layout{{2}}},
        {"a disabled row is left out before sizing",
         {Item(1, 5, 1, 1), Item(2, 5, 1, 2), Item(3, 5, 2, 1), Item(4, 5, 2, 2, false)}, std::nullopt},
        {"other piggybanks are left out", {Item(1, 5, 1, 1), Item(2, 6, 4, 4)}, Layout{{1}}},
        {"more options on a lower level than on the highest", {Item(1, 5, 1, 1), Item(2, 5, 1, 2), Item(3, 5, 2, 1)},
         std::nullopt},
        {"a level below 1", {Item(1, 5, 0, 1), Item(2, 5, 1, 1)}, std::nullopt},
    };
    for (const Case& c : cases) {
        // Needed for the log check below: its text names no item, so an error from an earlier case
        // would satisfy it.
        log_.Clear();
        FillRows<PiggybankItemsDB>(c.rows);
        EXPECT_EQ(LayoutIds(5), c.layout) << c.name;
        EXPECT_EQ(log_.Contains(LogLevel::Error, "container is too small"), !c.layout.has_value()) << c.name;
    }
}

TEST_F(PiggybankItemsDBTest, RowThatDoesNotFitIsLoggedWithItsPlace) {
    // Level 2 has a single option, so one slot per level is made and item 12 with multiplier 2
    // does not fit. The whole layout is given up, and exactly one error is expected.
    FillRows<PiggybankItemsDB>(std::vector{Item(11, 5, 1, 1), Item(12, 5, 1, 2), Item(13, 5, 2, 1)});
    EXPECT_EQ(PiggybankItemsDB::Instance().GetItemsOfPiggybank(5), std::nullopt);
    EXPECT_EQ(log_.Messages(LogLevel::Error),
              (std::vector<std::string>{"KorvaneServer.GameData.PiggybankItemsDB: error in placing item 12 to "
                                        "piggybank 5 (rank 1, multiplier 2): container is too small"}));
}

TEST_F(PiggybankItemsDBTest, PiggybankWithoutEnabledRowsRaises) {
    // Piggybank 5 has only a disabled row and piggybank 7 has none. Both raise, unlike rows that
    // do not fit, which give an empty optional.
    FillRows<PiggybankItemsDB>(std::vector{Item(1, 5, 1, 1, false), Item(2, 6, 1, 1)});
    EXPECT_THROW(PiggybankItemsDB::Instance().GetItemsOfPiggybank(5), korv::InvalidOperationException);
    EXPECT_THROW(PiggybankItemsDB::Instance().GetItemsOfPiggybank(7), korv::InvalidOperationException);
}

// Numbers that would index or size the arrays wrongly raise a clear error first.
TEST_F(PiggybankItemsDBTest, BadOptionOrLevelNumbersRaiseBeforeAnyArrayIsUsed) {
    struct Case {
        std::string name;
        std::vector<PiggybankItemData> rows;
        // The column name and number that the message must contain, so the bad cell can be found.
        std::string column;
        // Selects the expected exception: out of range for numbers below 1, invalid data for those
        // above the limit.
        bool belowOne;
    };
    // Multipliers are checked on lower levels too, not just on the one that sets the size: -3 sits
    // on level 1 below a valid level 2.
    const std::vector<Case> cases = {
        {"option 0 on the highest level", {Item(1, 5, 1, 1), Item(2, 5, 2, 0)}, "multiplier 0", true},
        {"negative option on a lower level", {Item(1, 5, 1, -3), Item(2, 5, 2, 1)}, "multiplier -3", true},
        {"option above the limit", {Item(1, 5, 1, 1001)}, "multiplier 1001", false},
        {"level above the limit", {Item(1, 5, 1001, 1)}, "fill_level 1001", false},
    };
    for (const Case& c : cases) {
        FillRows<PiggybankItemsDB>(c.rows);
        try {
            PiggybankItemsDB::Instance().GetItemsOfPiggybank(5);
            ADD_FAILURE() << c.name << ": no error";
        } catch (const korv::IndexOutOfRangeException& e) {
            EXPECT_TRUE(c.belowOne) << c.name;
            EXPECT_NE(std::string(e.what()).find(c.column), std::string::npos) << c.name << ": " << e.what();
        } catch (const korv::InvalidDataException& e) {
            EXPECT_FALSE(c.belowOne) << c.name;
            EXPECT_NE(std::string(e.what()).find(c.column), std::string::npos) << c.name << ": " << e.what();
        }
    }
    // The limit itself is allowed.
    FillRows<PiggybankItemsDB>(std::vector{Item(1, 5, 2, 1000)});
    std::optional<PiggybankItemsDB::Layout> layout = PiggybankItemsDB::Instance().GetItemsOfPiggybank(5);
    ASSERT_TRUE(layout.has_value());
    EXPECT_EQ(layout->At(2).size(), 1000u);
    EXPECT_EQ(layout->At(2).back()->id, 1);
}

}  // namespace
