/*
 * Tables of calls exercise Format, which fills numbered placeholders in a text, and FormatValue,
 * which renders one value by a format. In the first two tests the results are computed while the
 * table is being built, so an unexpected exception ends the test before a row is compared. The
 * third test stores its calls as closures instead, so that each one throws inside its own check.
 */
#include "core/TextFormat.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "core/Exceptions.h"

namespace korv {
namespace {

// One row: the text a call produced and the text it should have produced. Comparing a std::string
// with a const char* compares characters, not addresses.
struct Case {
    std::string actual;
    const char* expected;
};

// A placeholder is an index, then an optional width after a comma and an optional format after a
// colon. Width 5 puts 42 at the right of five columns, -5 puts it at the left, and a text longer
// than its width is kept whole. Doubled braces give one literal brace, so {{0}} {0} with 1 becomes
// {0} 1. A float shows seven significant digits: 100/3 gives 33.33333.
TEST(TextFormatTest, CompositeFormats) {
    for (const Case& c : std::vector<Case>{
             {Format("{0:00}:{1:00}:{2:00}", 1, 5, 0), "01:05:00"},
             {Format("{0} {1} {2:00}:{3:00}:{4:00}", 2, "days", 3, 14, 59), "2 days 03:14:59"},
             {Format("{0}{1} {2:00}:{3:00}:{4:00}", 1, "d", 0, 0, 9), "1d 00:00:09"},
             {Format("{0}-{1, 2:00}-{2, 2:00}", 2021, 3, 17), "2021-03-17"},
             {Format("{0}/{1:D8}.png", "out", 123), "out/00000123.png"},
             {Format("[{0,5}]", 42), "[   42]"},
             {Format("[{0,-5}]", 42), "[42   ]"},
             {Format("[{0,2}]", "long"), "[long]"},
             {Format("{0} and {0}", "twice"), "twice and twice"},
             {Format("{{0}} {0}", 1), "{0} 1"},
             {Format("{0}", 100.0f / 3.0f), "33.33333"},
             {Format("{0}", 0.5), "0.5"},
             {Format("{0}", true), "True"},
             {Format("{0}", int64_t{-9000000000}), "-9000000000"},
             {Format("x{0}", 3), "x3"},
             {Format("no placeholders"), "no placeholders"},
         }) {
        EXPECT_EQ(c.actual, c.expected);
    }
}

// Rounding starts from the decimal digits, not the exact binary value: the double 2.675 lies
// slightly below that number and still gives 2.68. A negative that rounds to zero loses its sign,
// so -0.001 gives 0.00. With three sections such a value moves to the zero section, so 0.3 under
// +#;-#;0 gives 0. D2 counts digits without the sign, so -5 gives -05.
TEST(TextFormatTest, NumberFormats) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    for (const Case& c : std::vector<Case>{
             // Zero-padded integers.
             {FormatValue(7, "D2"), "07"},
             {FormatValue(26, "D2"), "26"},
             {FormatValue(123, "D2"), "123"},
             {FormatValue(-5, "D2"), "-05"},
             {FormatValue(0, "D8"), "00000000"},
             {FormatValue(7, "00"), "07"},
             {FormatValue(-7, "00"), "-07"},
             {FormatValue(125, "00"), "125"},
             {FormatValue(4.6, "00"), "05"},
             // Fixed point: from 7 (float) or 15 (double) digits, halves away from zero.
             {FormatValue(1.5f, "F2"), "1.50"},
             {FormatValue(0.125f, "F2"), "0.13"},
             {FormatValue(2.675, "F2"), "2.68"},
             {FormatValue(-1.005f, "F2"), "-1.01"},
             {FormatValue(-0.001, "F2"), "0.00"},
             {FormatValue(9.999, "F2"), "10.00"},
             {FormatValue(3, "F2"), "3.00"},
             {FormatValue(2.5, "F0"), "3"},
             {FormatValue(1234.5678, "F"), "1234.57"},
             {FormatValue(nan, "F2"), "NaN"},
             {FormatValue(-std::numeric_limits<float>::infinity(), "F2"), "-Infinity"},
             // Custom patterns.
             {FormatValue(3.14159f, "0.00"), "3.14"},
             {FormatValue(2.0, "0.00"), "2.00"},
             {FormatValue(0.5f, "0.00"), "0.50"},
             {FormatValue(1.25f, "0.0"), "1.3"},
             {FormatValue(0.0, "0.0"), "0.0"},
             {FormatValue(0.04, "0.0"), "0.0"},
             {FormatValue(-2.25, "0.0"), "-2.3"},
             {FormatValue(0.5, "#.##"), ".5"},
             {FormatValue(0, "#"), ""},
             // Sections: positive; negative; zero.
             {FormatValue(5, "+#;-#;0"), "+5"},
             {FormatValue(-3, "+#;-#;0"), "-3"},
             {FormatValue(0, "+#;-#;0"), "0"},
             {FormatValue(0.3, "+#;-#;0"), "0"},
             {FormatValue(-0.4f, "+#;-#;0"), "0"},
             {FormatValue(12.6, "+#;-#;0"), "+13"},
             {FormatValue(-2, "0;(0)"), "(2)"},
             // Percent: times 100, digit groups, " %".
             {FormatValue(0.5, "P"), "50.00 %"},
             {FormatValue(0.12345f, "P"), "12.35 %"},
             {FormatValue(12.3456, "P"), "1,234.56 %"},
             {FormatValue(1, "P0"), "100 %"},
             {FormatValue(-0.25, "P1"), "-25.0 %"},
             // Texts ignore the format.
             {FormatValue("abc", "D2"), "abc"},
         }) {
        EXPECT_EQ(c.actual, c.expected);
    }
}

// The first seven rows break the placeholder itself: an index without an argument, a missing or
// stray brace, an index that is no number or is absent, an empty width. The other five have a
// sound placeholder but a format that is refused, such as D2 on a float, two decimal points or
// four sections.
TEST(TextFormatTest, MalformedFormatsThrowFormatException) {
    const std::vector<std::function<std::string()>> cases = {
        [] { return Format("{1}", 1); },
        [] { return Format("{0", 1); },
        [] { return Format("{0:00", 1); },
        [] { return Format("}", 1); },
        [] { return Format("{a}", 1); },
        [] { return Format("{}", 1); },
        [] { return Format("{0,}", 1); },
        [] { return Format("{0:D2}", 1.5f); },
        [] { return Format("{0:X}", 255); },
        [] { return Format("{0:0.0.0}", 1); },
        [] { return Format("{0:0;0;0;0}", 1); },
        [] { return Format("{0:0x0}", 1); },
    };
    // The rows have no names, so a failure is identified by its position in the list, counted from
    // 0.
    for (size_t i = 0; i < cases.size(); ++i) EXPECT_THROW(cases[i](), FormatException) << "case " << i;
}

}  // namespace
}  // namespace korv
