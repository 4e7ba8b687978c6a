// A card action's few ints: set from lists of every length, in place and on the heap,
// a longer list after a shorter one and back.

#include <gtest/gtest.h>

#include <vector>

#include "rules/cards/ActionInts.h"

namespace {

using KorvaneServer::Actions::ActionInts;

std::vector<int32_t> Held(const ActionInts& ints) { return std::vector<int32_t>(ints.begin(), ints.end()); }

TEST(ActionIntsTest, HoldsEveryListItIsSetFrom) {
    const std::vector<std::vector<int32_t>> lists = {
        {}, {7}, {7, -8}, {7, -8, 9}, {7, -8, 9, 10}, {1, 2, 3, 4, 5, 6}, {4, 5}, {}, {-1, -2, -3},
    };
    ActionInts ints;
    for (const std::vector<int32_t>& list : lists) {
        ints.assign(list);
        EXPECT_EQ(ints.size(), list.size());
        EXPECT_EQ(ints.empty(), list.empty());
        EXPECT_EQ(Held(ints), list) << "after a list of " << list.size();
        EXPECT_EQ(Held(ActionInts(list)), list) << "made from a list of " << list.size();
    }
    ints.assign(std::vector<int32_t>{1, 2, 3});
    ints[1] = 20;
    EXPECT_EQ(Held(ints), (std::vector<int32_t>{1, 20, 3}));
    ints.clear();
    EXPECT_TRUE(ints.empty());
}

}  // namespace
