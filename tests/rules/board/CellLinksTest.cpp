// A cell's list of links: kept in room a board gives it or in room of its own, and what a
// change, a copy or a move does to the room it was given.

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "rules/board/CellData.h"

using KorvaneServer::GameData::CellData;
using KorvaneServer::GameData::CellLinks;

namespace {

// Four cells to link to and a board's block of six places, its last two another cell's list.
struct Block {
    std::array<CellData, 4> cells{CellData(0, 0), CellData(0, 1), CellData(1, 0), CellData(1, 1)};
    std::array<CellData*, 6> room{};
    CellLinks list;   // room[0, 4)
    CellLinks other;  // room[4, 6)
    CellData* At(size_t k) { return &cells[k]; }
    Block() {
        list.KeepIn(room.data(), 4);
        other.KeepIn(room.data() + 4, 2);
        other.push_back(At(3));
        other.push_back(At(2));
    }
};

TEST(CellLinksTest, AListInGivenRoomStaysInItUntilItOutgrowsIt) {
    struct Case {
        std::string name;
        size_t links;  // pushed in turn: At(0), At(1), ...
        bool ownRoom;
    };
    for (const Case& c : std::vector<Case>{{"none", 0, false}, {"some", 3, false}, {"a full room", 4, false},
                                           {"one past the room", 5, true}, {"twice the room", 8, true}}) {
        SCOPED_TRACE(c.name);
        Block b;
        std::vector<CellData*> expected;
        for (size_t k = 0; k < c.links; ++k) {
            b.list.push_back(b.At(k % 4));
            expected.push_back(b.At(k % 4));
        }
        EXPECT_EQ(b.list, expected);
        EXPECT_EQ(b.list.size(), c.links);
        EXPECT_EQ(b.list.HasOwnRoom(), c.ownRoom);
        if (!c.ownRoom) {
            for (size_t k = 0; k < c.links; ++k) EXPECT_EQ(b.room[k], expected[k]) << k;
        }
        // The list beside it in the block is never written over.
        EXPECT_EQ(b.other, (std::vector<CellData*>{b.At(3), b.At(2)}));
        EXPECT_EQ(b.room[4], b.At(3));
        EXPECT_EQ(b.room[5], b.At(2));
    }
}

TEST(CellLinksTest, ACopyOrAMoveOfAListInGivenRoomHasItsOwn) {
    struct Case {
        std::string name;
        std::function<CellLinks(CellLinks&)> make;
    };
    const std::vector<Case> cases = {
        {"copied", [](CellLinks& from) { return CellLinks(from); }},
        {"moved", [](CellLinks& from) { return CellLinks(std::move(from)); }},
        {"copy-assigned",
         [](CellLinks& from) {
             CellLinks to;
             to = from;
             return to;
         }},
        {"move-assigned",
         [](CellLinks& from) {
             CellLinks to;
             to = std::move(from);
             return to;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Block b;
        CellLinks made = c.make(b.other);
        EXPECT_TRUE(made.HasOwnRoom());
        EXPECT_EQ(made, (std::vector<CellData*>{b.At(3), b.At(2)}));
        made.Remove(b.At(3));
        made.push_back(b.At(0));
        // The room given to the first list still holds it as it was.
        EXPECT_EQ(b.room[4], b.At(3));
        EXPECT_EQ(b.room[5], b.At(2));
        EXPECT_EQ(made, (std::vector<CellData*>{b.At(2), b.At(0)}));
    }
}

TEST(CellLinksTest, AListWithItsOwnRoomGivesItAwayOnAMove) {
    Block b;
    CellLinks own;
    for (size_t k = 0; k < 3; ++k) own.push_back(b.At(k));
    ASSERT_TRUE(own.HasOwnRoom());
    const CellData* const* room = own.begin();
    CellLinks moved(std::move(own));
    EXPECT_EQ(moved.begin(), room);
    EXPECT_EQ(moved, (std::vector<CellData*>{b.At(0), b.At(1), b.At(2)}));
    EXPECT_TRUE(own.empty());
}

TEST(CellLinksTest, RemoveDropsEveryLinkToTheCellAndKeepsTheOrder) {
    struct Case {
        std::string name;
        std::vector<size_t> links;
        size_t removed;
        std::vector<size_t> left;
    };
    for (const Case& c : std::vector<Case>{{"absent", {0, 1}, 2, {0, 1}},
                                           {"once", {0, 1, 2}, 1, {0, 2}},
                                           {"twice", {1, 0, 1, 2}, 1, {0, 2}},
                                           {"all", {3, 3}, 3, {}}}) {
        SCOPED_TRACE(c.name);
        Block b;
        for (size_t k : c.links) b.list.push_back(b.At(k));
        const size_t before = b.list.size();
        const size_t dropped = b.list.Remove(b.At(c.removed));
        EXPECT_EQ(dropped, before - c.left.size());
        std::vector<CellData*> expected;
        for (size_t k : c.left) expected.push_back(b.At(k));
        EXPECT_EQ(b.list, expected);
    }
}

}  // namespace
