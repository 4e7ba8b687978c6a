/*
 * Holds the maths types to worked values and to their own inverses. Rotations are turned into
 * angles and back, composed, interpolated and applied to axis vectors, which fixes the handedness
 * and the order of the axes. The later tests cover seeded random numbers, colour texts, matrices,
 * rectangles and bounds. Vectors are mostly compared through ExpectNear, as float trigonometry is
 * not exact.
 */
#include <gtest/gtest.h>

#include "engine/maths/Quaternion.h"

namespace korv::engine {
namespace {

// Compares each component on its own, so a failure shows which axis is off.
void ExpectNear(Vector3 a, Vector3 b, float tolerance = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, tolerance);
    EXPECT_NEAR(a.y, b.y, tolerance);
    EXPECT_NEAR(a.z, b.z, tolerance);
}

TEST(Maths, EulerRoundTripsInZeroTo360) {
    // Each pitch lies in 0 to 90 or 270 to 360. Others would not come back as written: a pitch of
    // 100 is the same turn as 80 with yaw and roll moved by 180.
    const Vector3 cases[] = {{0, 0, 0}, {10, 20, 30}, {350, 90.5f, 5}, {45, 300, 200}, {80, 10, 359}, {271, 45, 15}};
    for (Vector3 e : cases) {
        SCOPED_TRACE(e.ToString());
        ExpectNear(Quaternion::Euler(e).eulerAngles(), e, 2e-3f);
    }
    // At a pitch of -90 yaw and roll turn about the same line, so this also pins that the answer
    // puts zero in both.
    ExpectNear(Quaternion::Euler(-90, 0, 0).eulerAngles(), {270, 0, 0}, 2e-3f);
}

TEST(Maths, QuaternionRoundTripsThroughEuler) {
    const Quaternion cases[] = {Quaternion::AngleAxis(37, {1, 2, 3}), Quaternion::AngleAxis(170, {0, -1, 0.2f}),
                                Quaternion::AngleAxis(90, {1, 0, 0})};
    for (Quaternion q : cases) EXPECT_TRUE(Quaternion::Euler(q.eulerAngles()) == q);
}

TEST(Maths, EulerAppliesZThenXThenY) {
    // Roll 90 then pitch 90: +X goes to +Y by the roll, then stays +Y... checked against the composition.
    Quaternion composed = Quaternion::AngleAxis(30, Vector3::up()) * Quaternion::AngleAxis(40, Vector3::right()) *
                          Quaternion::AngleAxis(50, Vector3::forward());
    // The arguments are pitch, yaw and roll in that order, whereas the product applies its
    // rightmost factor, the roll, first.
    EXPECT_TRUE(Quaternion::Euler(40, 30, 50) == composed);
}

TEST(Maths, YawNinetyTurnsForwardToRight) {
    ExpectNear(Quaternion::Euler(0, 90, 0) * Vector3::forward(), Vector3::right());
    // A negative pitch raises the view: -90 takes forward to up.
    ExpectNear(Quaternion::Euler(-90, 0, 0) * Vector3::forward(), Vector3::up());
}

TEST(Maths, LookRotationFacesTheDirection) {
    Quaternion q = Quaternion::LookRotation({1, 0, 0});
    ExpectNear(q * Vector3::forward(), {1, 0, 0});
    ExpectNear(q * Vector3::up(), {0, 1, 0});
    ExpectNear(q.eulerAngles(), {0, 90, 0}, 1e-3f);
    Quaternion down = Quaternion::LookRotation({0, -1, 1});
    ExpectNear(down * Vector3::forward(), Vector3(0, -1, 1).normalized());
    // Looking along the up axis leaves no sideways direction to work out from it, so only the
    // facing is checked.
    ExpectNear(Quaternion::LookRotation({0, 1, 0}) * Vector3::forward(), {0, 1, 0});
}

TEST(Maths, SlerpHalfwayAndAngle) {
    Quaternion a = Quaternion::identity(), b = Quaternion::Euler(0, 90, 0);
    Quaternion half = Quaternion::Slerp(a, b, 0.5f);
    ExpectNear(half.eulerAngles(), {0, 45, 0}, 1e-3f);
    EXPECT_NEAR(Quaternion::Angle(a, b), 90.0f, 1e-3f);
    // The fraction is clamped to 1, so 2.0 ends at b and does not turn on to 180 degrees.
    EXPECT_TRUE(Quaternion::Slerp(a, b, 2.0f) == b);
    ExpectNear(Quaternion::FromToRotation({1, 0, 0}, {0, 0, 1}) * Vector3(1, 0, 0), {0, 0, 1});
}

TEST(Maths, MathfRounding) {
    // Halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
    EXPECT_EQ(Mathf::RoundToInt(2.5f), 2);
    EXPECT_EQ(Mathf::RoundToInt(3.5f), 4);
    EXPECT_EQ(Mathf::RoundToInt(-2.5f), -2);
    EXPECT_TRUE(Mathf::Approximately(1.0f, 1.0f + 1e-7f));
    EXPECT_FALSE(Mathf::Approximately(1.0f, 1.001f));
    // 10 - 350 is -340, which wraps to the shorter way round, +20.
    EXPECT_FLOAT_EQ(Mathf::DeltaAngle(350, 10), 20);
}

}  // namespace
}  // namespace korv::engine

#include "engine/maths/Color.h"
#include "engine/maths/Matrix4x4.h"
#include "engine/maths/Random.h"
#include "engine/maths/Shapes.h"

namespace korv::engine {
namespace {

TEST(Maths, RandomIsSeedableWithMaxExclusiveIntRanges) {
    Random::InitState(42);
    std::vector<int> first;
    bool sawMin = false;
    for (int i = 0; i < 200; ++i) {
        int v = Random::Range(3, 6);
        EXPECT_GE(v, 3);
        EXPECT_LT(v, 6);
        sawMin |= v == 3;
        first.push_back(v);
    }
    EXPECT_TRUE(sawMin);
    // The same seed must replay the same numbers, provided the calls are repeated in the same
    // order.
    Random::InitState(42);
    for (int v : first) EXPECT_EQ(Random::Range(3, 6), v);
    // An empty range gives back its lower bound.
    EXPECT_EQ(Random::Range(5, 5), 5);
    for (int i = 0; i < 100; ++i) {
        float f = Random::Range(-2.0f, 2.0f);
        // Unlike the int form, the float form may return its upper bound.
        EXPECT_TRUE(f >= -2.0f && f <= 2.0f);
        EXPECT_LE(Random::insideUnitSphere().sqrMagnitude(), 1.0f);
    }
}

TEST(Maths, ColorHexTexts) {
    auto c = ColorUtility::TryParseHtmlString("#FF8000");
    ASSERT_TRUE(c);
    EXPECT_EQ(Color32::FromColor(*c), Color32(255, 128, 0, 255));
    // The hash sign is optional, and eight digits carry the alpha last.
    EXPECT_EQ(ColorUtility::ToHtmlStringRGBA(*ColorUtility::TryParseHtmlString("11223344")), "11223344");
    // 0.5 * 255 is 127.5, which is rounded up to 128, hex 80.
    EXPECT_EQ(ColorUtility::ToHtmlStringRGB(Color(1, 0, 0.5f)), "FF0080");
    EXPECT_FALSE(ColorUtility::TryParseHtmlString("#12345"));
    EXPECT_FALSE(ColorUtility::TryParseHtmlString("#GG0000"));
}

TEST(Maths, MatrixTrsAndInverse) {
    Matrix4x4 trs = Matrix4x4::TRS({1, 2, 3}, Quaternion::Euler(0, 90, 0), {2, 2, 2});
    // Scale comes first, then turn, then move: (0, 0, 1) becomes (0, 0, 2), then (2, 0, 0), then
    // (3, 2, 3).
    ExpectNear(trs.MultiplyPoint({0, 0, 1}), {3, 2, 3});
    ExpectNear(trs.inverse().MultiplyPoint({3, 2, 3}), {0, 0, 1});
    ExpectNear((trs * trs.inverse()).MultiplyPoint({5, 6, 7}), {5, 6, 7});
}

TEST(Maths, RectsAndBounds) {
    Rect r(0, 0, 10, 5);
    EXPECT_TRUE(r.Contains({0, 0}));
    // The left and top-or-bottom edges at 0 are inside, but x = 10, the far edge, is outside.
    EXPECT_FALSE(r.Contains({10, 1}));
    EXPECT_TRUE(r.Overlaps(Rect(9, 4, 3, 3)));
    Bounds b({0, 0, 0}, {2, 2, 2});
    // The second argument is the full size, so the box spans -1 to 1 and its corner counts as
    // inside.
    EXPECT_TRUE(b.Contains({1, 1, 1}));
    // The x span grows from -1..1 to -1..3, which moves the centre to 1 and makes the size 4.
    b.Encapsulate({3, 0, 0});
    ExpectNear(b.center, {1, 0, 0});
    ExpectNear(b.size(), {4, 2, 2});
}

}  // namespace
}  // namespace korv::engine
