/*
 * Checks that a cached value belongs to the object that computed it: copy construction and copy
 * assignment both leave the target empty and the source untouched.
 */
#include "core/CachedValue.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

TEST(CachedValueTest, ACopyStartsWithoutTheValue) {
    korv::CachedValue<std::vector<int>> cached;
    EXPECT_FALSE(cached);
    cached = std::vector<int>{1, 2};
    ASSERT_TRUE(cached);
    EXPECT_EQ(*cached, (std::vector<int>{1, 2}));

    korv::CachedValue<std::vector<int>> copy = cached;
    EXPECT_FALSE(copy);
    // Filled first, so the assignment below has a held value to drop.
    copy = std::vector<int>{3};
    copy = cached;
    EXPECT_FALSE(copy);
    EXPECT_EQ(*cached, (std::vector<int>{1, 2}));
}

}  // namespace
