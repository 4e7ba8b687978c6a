/*
 * Checks how ArrayUtils::ToString writes a list: items joined by a comma and a space inside
 * parentheses, each formatted by its own type. One table covers numbers, bools, strings, enums,
 * objects with their own ToString, and lists given by pointer.
 */
#include "core/ArrayUtils.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "core/EnumNames.h"

namespace {

using KorvaneServer::ArrayUtils;

KORV_ENUM(Colour, int, Red = 0, Green = 1)

struct Named {
    // The angle brackets prove that the text came from ToString and not from the raw name.
    std::string name;
    std::string ToString() const { return "<" + name + ">"; }
};

TEST(ArrayUtilsTest, TextForms) {
    const std::vector<int> ints{1, 2};
    const std::vector<int> none;
    // A null list must read "(null)", distinct from the "()" of an empty one.
    const std::vector<int>* missing = nullptr;
    const Named a{"a"};
    struct Case {
        std::string actual;
        const char* expected;
    };
    // Floats keep seven significant digits, so 100/3 gives 33.33333, and enums print their names,
    // not their numbers.
    for (const Case& c : std::vector<Case>{
             {ArrayUtils::ToString(ints), "(1, 2)"},
             {ArrayUtils::ToString(&ints), "(1, 2)"},
             {ArrayUtils::ToString(none), "()"},
             {ArrayUtils::ToString(missing), "(null)"},
             {ArrayUtils::ToString(std::vector<int>{-7}), "(-7)"},
             {ArrayUtils::ToString(std::vector<int64_t>{9000000000}), "(9000000000)"},
             {ArrayUtils::ToString(std::vector<float>{0.5f, 100.0f / 3.0f}), "(0.5, 33.33333)"},
             {ArrayUtils::ToString(std::vector<bool>{true, false}), "(True, False)"},
             {ArrayUtils::ToString(std::vector<std::string>{"x", "y"}), "(x, y)"},
             {ArrayUtils::ToString(std::vector<Colour>{Colour::Green, Colour::Red}), "(Green, Red)"},
             {ArrayUtils::ToString(std::vector<Named>{a, {"b"}}), "(<a>, <b>)"},
             // A null item gives no text; the separators stay.
             {ArrayUtils::ToString(std::vector<const Named*>{&a, nullptr, &a}), "(<a>, , <a>)"},
             {ArrayUtils::ToString(std::vector<std::optional<int>>{std::nullopt, 4}), "(, 4)"},
             {ArrayUtils::ToString(std::vector<const char*>{"p", nullptr}), "(p, )"},
         }) {
        EXPECT_EQ(c.actual, c.expected);
    }
}

}  // namespace
