/*
 * Pins the numeric results of three engine helpers: Perlin noise, keyframe curves and the string
 * hash. The noise is sampled along a slanted line for range, smoothness and repetition. The curves
 * are evaluated inside and outside their keys under different wrap modes, and the hash is held to
 * a published check value.
 */
#include <gtest/gtest.h>

#include "engine/maths/AnimationCurve.h"
#include "engine/maths/Mathf.h"
#include "engine/maths/StringHash.h"

namespace korv::engine {
namespace {

TEST(PerlinNoise, HalfAtWholePointsSmoothAndInRange) {
    EXPECT_FLOAT_EQ(Mathf::PerlinNoise(0, 0), 0.5f);
    EXPECT_FLOAT_EQ(Mathf::PerlinNoise(3, 7), 0.5f);
    float lo = 1, hi = 0;
    for (int i = 0; i < 400; ++i) {
        // The samples run from x = -20 to about 49 and from y = 3 to about 39, so negative and
        // fractional inputs are both covered.
        float x = i * 0.173f - 20.0f, y = i * 0.091f + 3.0f;
        float v = Mathf::PerlinNoise(x, y);
        lo = std::min(lo, v);
        hi = std::max(hi, v);
        EXPECT_NEAR(Mathf::PerlinNoise(x + 0.001f, y), v, 0.01f);
        EXPECT_EQ(Mathf::PerlinNoise(x, y), v);
    }
    EXPECT_GE(lo, 0.0f);
    EXPECT_LE(hi, 1.0f);
    EXPECT_GT(hi - lo, 0.3f);  // not flat
    EXPECT_NEAR(Mathf::PerlinNoise(0.3f, 0.6f), Mathf::PerlinNoise(256.3f, 0.6f), 1e-4f);  // repeats
}

TEST(AnimationCurve, EvaluatesHermiteSegmentsAndWraps) {
    AnimationCurve line = AnimationCurve::Linear(0, 0, 2, 4);
    EXPECT_FLOAT_EQ(line.Evaluate(1), 2);
    EXPECT_FLOAT_EQ(line.Evaluate(0.5f), 1);
    EXPECT_FLOAT_EQ(line.Evaluate(-1), 0);  // clamped before
    EXPECT_FLOAT_EQ(line.Evaluate(5), 4);   // and after

    AnimationCurve ease = AnimationCurve::EaseInOut(0, 0, 1, 1);
    EXPECT_FLOAT_EQ(ease.Evaluate(0.5f), 0.5f);
    // At t = 0.25 the formula gives 0.1875 - 0.03125 = 0.15625.
    EXPECT_NEAR(ease.Evaluate(0.25f), 0.15625f, 1e-6f);  // 3t^2 - 2t^3

    line.postWrapMode = WrapMode::Loop;
    // The curve is 2 long: looping takes 2.5 to 0.5, worth 1, while ping-pong below reflects it to
    // 1.5, worth 3.
    EXPECT_FLOAT_EQ(line.Evaluate(2.5f), 1);
    line.postWrapMode = WrapMode::PingPong;
    EXPECT_FLOAT_EQ(line.Evaluate(2.5f), 3);
    line.preWrapMode = WrapMode::Loop;
    // Looping before the start takes -0.5 to 1.5.
    EXPECT_FLOAT_EQ(line.Evaluate(-0.5f), 3);

    EXPECT_FLOAT_EQ(AnimationCurve().Evaluate(1), 0);
    AnimationCurve keys;
    EXPECT_EQ(keys.AddKey(1, 5), 0);
    // AddKey returns the sorted index, so time 0 goes in front of time 1 at index 0. A second key
    // at time 1 is refused with -1 and the value 5 stays.
    EXPECT_EQ(keys.AddKey(0, 1), 0);
    EXPECT_EQ(keys.AddKey(1, 9), -1);
    EXPECT_FLOAT_EQ(keys.Evaluate(1), 5);
}

TEST(StringToHash, IsTheCrc32OfTheUtf8Bytes) {
    // The standard CRC-32 check value; its top bit is set, so the signed hash is negative and the
    // cast is needed to compare.
    EXPECT_EQ(StringToHash("123456789"), static_cast<int32_t>(0xCBF43926u));
    EXPECT_EQ(StringToHash(""), 0);
    EXPECT_EQ(StringToHash("Attack"), StringToHash(std::string("Attack")));
    EXPECT_NE(StringToHash("Attack"), StringToHash("attack"));
}

}  // namespace
}  // namespace korv::engine
