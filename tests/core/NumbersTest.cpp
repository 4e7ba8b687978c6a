/*
 * Checks the number helpers at the edges of their ranges: conversion to integers, wrapping 32-bit
 * arithmetic, rounding and text. These are pure functions tested with tables of values and
 * expected results, without shared state. The results are compared exactly, as even the last digit
 * of a number's text matters here.
 */
#include "core/Numbers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace korv {
namespace {

// The result for a value that no int32_t can hold, NaN and both infinities included.
constexpr int32_t kMin = std::numeric_limits<int32_t>::min();

TEST(NumbersTest, ToInt32TruncatesAndMapsTheUnrepresentableToMin) {
    struct Case {
        double value;
        int32_t expected;
    };
    const double inf = std::numeric_limits<double>::infinity();
    // The fraction is dropped before the range counts: 2147483647.9 becomes 2147483647 and fits,
    // while 2147483648.0 does not. -2147483648.9 truncates to the minimum itself, so this result
    // does not always mean a failure.
    for (const Case& c : std::vector<Case>{{std::nan(""), kMin},
                                           {inf, kMin},
                                           {-inf, kMin},
                                           {2147483648.0, kMin},
                                           {-2147483649.0, kMin},
                                           {1e20, kMin},
                                           {2147483647.9, 2147483647},
                                           {-2147483648.9, kMin},
                                           {-2147483648.0, kMin},
                                           {2.9, 2},
                                           {-2.9, -2},
                                           {-0.5, 0},
                                           {0.0, 0}}) {
        EXPECT_EQ(ToInt32(c.value), c.expected) << c.value;
    }
    EXPECT_EQ(ToInt32(std::numeric_limits<float>::quiet_NaN()), kMin);
    EXPECT_EQ(ToInt32(3.99f), 3);
    EXPECT_EQ(ToInt64(std::nan("")), std::numeric_limits<int64_t>::min());
    EXPECT_EQ(ToInt64(-7.5), -7);
}

TEST(NumbersTest, ThirtyTwoBitArithmeticWrapsAtTheEndsOfTheRange) {
    constexpr int32_t max = std::numeric_limits<int32_t>::max(), min = std::numeric_limits<int32_t>::min();
    // The sum is made in 64 bits, as int32_t overflow is undefined in C++. 2147483648 less 2^32 is
    // -2147483648, the minimum.
    EXPECT_EQ(WrapToInt32(int64_t{max} + 1), min);
    EXPECT_EQ(WrapToInt32(-(int64_t{1} << 32) + 5), 5);
    EXPECT_EQ(AddWrapped(max, 2), min + 1);
    EXPECT_EQ(SubtractWrapped(min, 1), max);
    // 2147483647 * 100 is 50 * 2^32 - 100; the multiples of 2^32 fall away and -100 is left.
    EXPECT_EQ(MultiplyWrapped(max, 100), -100);
    EXPECT_EQ(MultiplyWrapped(-7, 3), -21);
}

TEST(NumbersTest, RoundsHalvesToEven) {
    struct Case {
        double value;
        int32_t expected;
    };
    // A value exactly halfway goes to the even neighbour: 1.5 and 2.5 both give 2. Only exact
    // halves do so; 2.5001 gives 3.
    for (const Case& c : std::vector<Case>{{0.5, 0},
                                           {1.5, 2},
                                           {2.5, 2},
                                           {3.5, 4},
                                           {-0.5, 0},
                                           {-1.5, -2},
                                           {-2.5, -2},
                                           {2.4999, 2},
                                           {2.5001, 3},
                                           {-2.6, -3}}) {
        EXPECT_EQ(RoundToInt(c.value), c.expected) << c.value;
    }
    EXPECT_EQ(RoundToInt(std::nan("")), kMin);
    EXPECT_EQ(RoundHalfEven(4.5), 4.0);
}

TEST(NumbersTest, NumbersAsText) {
    struct Case {
        std::string actual;
        const char* expected;
    };
    // Floats show at most 7 significant digits and doubles 15, without trailing zeros; so 0.1 +
    // 0.2, which is not exactly 0.3, still reads "0.3". Numbers with more integer digits than that
    // take an exponent: 1234567 stays plain, 12345678 becomes 1.234568E+07. Small ones do from
    // 1E-05 down, while 0.0001 stays plain.
    for (const Case& c : std::vector<Case>{
             {FloatToString(100.0f / 3.0f), "33.33333"},
             {FloatToString(0.5f), "0.5"},
             {FloatToString(12.0f), "12"},
             {FloatToString(-1.25f), "-1.25"},
             {FloatToString(0.1f), "0.1"},
             {FloatToString(1e10f), "1E+10"},
             {FloatToString(12345678.0f), "1.234568E+07"},
             {FloatToString(1234567.0f), "1234567"},
             {FloatToString(1e-5f), "1E-05"},
             {FloatToString(0.0001f), "0.0001"},
             {FloatToString(0.0f), "0"},
             {FloatToString(std::numeric_limits<float>::infinity()), "Infinity"},
             {FloatToString(std::numeric_limits<float>::quiet_NaN()), "NaN"},
             {DoubleToString(100.0 / 3.0), "33.3333333333333"},
             {DoubleToString(0.1 + 0.2), "0.3"},
             {DoubleToString(1e15), "1E+15"},
             {DoubleToString(123456789012345.0), "123456789012345"},
             {IntToString(-2147483648LL), "-2147483648"},
             {BoolToString(true), "True"},
         }) {
        EXPECT_EQ(c.actual, c.expected);
    }
}

}  // namespace
}  // namespace korv
