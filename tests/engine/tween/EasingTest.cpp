/*
 * Checks easing curves at their start, middle and end and at times outside that range. Each row of
 * the table becomes a test of its own, named after its ease, and the default ease is checked
 * separately.
 */
#include <gtest/gtest.h>

#include "engine/tween/Easing.h"

namespace korv::engine::test {
namespace {

// The middle value is rounded to five decimals, hence the tolerance of 1e-4. InCubic, for example,
// gives 0.5 * 0.5 * 0.5 = 0.125.
struct EaseRow {
    Ease ease;
    float half;
};

// The value half way; every ease is 0 at 0 and 1 at 1.
const EaseRow kEases[] = {
    {Ease::Linear, 0.5f},         {Ease::InSine, 0.29289f},     {Ease::OutSine, 0.70711f},
    {Ease::InOutSine, 0.5f},      {Ease::InQuad, 0.25f},        {Ease::OutQuad, 0.75f},
    {Ease::InOutQuad, 0.5f},      {Ease::InCubic, 0.125f},      {Ease::OutCubic, 0.875f},
    {Ease::InOutCubic, 0.5f},     {Ease::InQuart, 0.0625f},     {Ease::OutQuart, 0.9375f},
    {Ease::InOutQuart, 0.5f},     {Ease::InQuint, 0.03125f},    {Ease::OutQuint, 0.96875f},
    {Ease::InOutQuint, 0.5f},     {Ease::InExpo, 0.03125f},     {Ease::OutExpo, 0.96875f},
    {Ease::InOutExpo, 0.5f},      {Ease::InCirc, 0.13397f},     {Ease::OutCirc, 0.86603f},
    {Ease::InOutCirc, 0.5f},      {Ease::InBack, -0.08770f},    {Ease::OutBack, 1.08770f},
    {Ease::InOutBack, 0.5f},      {Ease::InElastic, -0.01563f}, {Ease::OutElastic, 1.01563f},
    {Ease::InOutElastic, 0.5f},   {Ease::InBounce, 0.23438f},   {Ease::OutBounce, 0.76563f},
    {Ease::InOutBounce, 0.5f},
};

class Eases : public testing::TestWithParam<EaseRow> {};

TEST_P(Eases, AtTheStartHalfWayAndTheEnd) {
    const EaseRow& row = GetParam();
    EXPECT_EQ(Easing::Evaluate(row.ease, 0), 0.0f);
    EXPECT_NEAR(Easing::Evaluate(row.ease, 0.5f), row.half, 1e-4f);
    EXPECT_EQ(Easing::Evaluate(row.ease, 1), 1.0f);
    // Times outside 0 to 1 are clamped, with exact results even for the Back and Elastic eases,
    // which overshoot in between.
    EXPECT_EQ(Easing::Evaluate(row.ease, -1), 0.0f);
    EXPECT_EQ(Easing::Evaluate(row.ease, 2), 1.0f);
}

// Test names must be unique within the suite, so an ease may have only one row.
INSTANTIATE_TEST_SUITE_P(Easing, Eases, testing::ValuesIn(kEases),
                         [](const auto& info) { return EnumToString(info.param.ease); });

TEST(Easing, TheDefaultIsOutQuad) { EXPECT_EQ(Easing::kDefault, Ease::OutQuad); }

}  // namespace
}  // namespace korv::engine::test
