/*
 * Pins the exact text of Constants::ToString and the two build flags, so a changed version or flag
 * fails here.
 */
#include "data/tables/Constants.h"

#include <gtest/gtest.h>

namespace {

TEST(ConstantsTest, ToStringGivesTheThreeVersions) {
    EXPECT_EQ(Constants::ToString(),
              "BUILD_VERSION: 1.4.44; REQUIRED_BUILD_VERSION: 1.4.44; BETA_BUILD_VERSION: 1.4.45;");
}

TEST(ConstantsTest, OnlineBuildWithoutFrameCounter) {
    EXPECT_FALSE(Constants::IS_OFFLINE_BUILD);
    EXPECT_FALSE(Constants::SHOW_FPS);
}

}  // namespace
