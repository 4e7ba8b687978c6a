/*
 * Checks enums declared through KORV_ENUM and KORV_NESTED_ENUM, which come with a table of their
 * member names and values. EnumToString and EnumTryParse convert in the two directions, and the
 * tests compare the table, the compiler's own values and both conversions. The enums at the top
 * are chosen to cover the list forms the parser accepts; static assertions at the end cover forms
 * it refuses.
 */
#include "core/EnumNames.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace enum_names_test {

// Explicit, implicit (one more than the member before), sparse, negative, hex
// and a value naming an earlier member; the misspelling is kept as written.
KORV_ENUM(Sparse, int32_t, Minus = -3, AfterMinus, Zero = 0, Ten = 10, Eleven, Hex = 0x40, Agressive = 7, Alias = Ten)

// Without a value anywhere: numbered from 0; a trailing comma is allowed.
KORV_ENUM(Plain, uint8_t,
    First,   // a comment inside the list is not part of it
    Second,
    Third,
)

struct Holder {
    // Both values lie outside 32 bits, so a table that narrowed them would fail the comparison.
    KORV_NESTED_ENUM(Inner, int64_t, Low = -5000000000, High = 5000000000)

private:
    // Private on purpose: name lookup has to work for an enum that code outside the class can't
    // name.
    KORV_NESTED_ENUM(Hidden, int16_t, A = 2, B = 4)

public:
    // Takes the raw number because callers can't spell the type; a number without a member comes
    // back as digits.
    static std::string HiddenName(int16_t v) { return korv::EnumToString(static_cast<Hidden>(v)); }
};

}  // namespace enum_names_test

namespace {

using enum_names_test::Holder;
using enum_names_test::Plain;
using enum_names_test::Sparse;

// The E{} argument serves to select the table by its type. Widening to int64_t lets enums of
// different underlying types be compared in one form.
template <class E>
std::vector<std::pair<int64_t, std::string>> TableOf() {
    std::vector<std::pair<int64_t, std::string>> out;
    for (const auto& [v, n] : EnumNamesOf(E{}).entries) out.emplace_back(static_cast<int64_t>(v), n);
    return out;
}

TEST(EnumNamesTest, TableListsEveryMemberInDeclarationOrderWithItsValue) {
    // AfterMinus is -3 + 1 = -2 and Eleven is 10 + 1 = 11. The order is that of the declaration,
    // not of the values, and the two members with value 10 both keep an entry.
    const std::vector<std::pair<int64_t, std::string>> sparse{
        {-3, "Minus"}, {-2, "AfterMinus"}, {0, "Zero"},       {10, "Ten"},
        {11, "Eleven"}, {64, "Hex"},       {7, "Agressive"}, {10, "Alias"}};
    EXPECT_EQ(TableOf<Sparse>(), sparse);
    const std::vector<std::pair<int64_t, std::string>> plain{{0, "First"}, {1, "Second"}, {2, "Third"}};
    EXPECT_EQ(TableOf<Plain>(), plain);
    const std::vector<std::pair<int64_t, std::string>> inner{{-5000000000, "Low"}, {5000000000, "High"}};
    EXPECT_EQ(TableOf<Holder::Inner>(), inner);
}

// These are the numbers the compiler assigned. Together with the table test they show that the
// parser counts members the same way.
TEST(EnumNamesTest, ValuesAreTheEnumsOwn) {
    EXPECT_EQ(static_cast<int32_t>(Sparse::AfterMinus), -2);
    EXPECT_EQ(static_cast<int32_t>(Sparse::Eleven), 11);
    EXPECT_EQ(static_cast<int32_t>(Sparse::Hex), 64);
    EXPECT_EQ(static_cast<int32_t>(Sparse::Alias), 10);
    EXPECT_EQ(static_cast<int>(Plain::Third), 2);
}

TEST(EnumNamesTest, ToStringGivesTheNameOrTheNumber) {
    struct Case {
        std::string actual;
        const char* expected;
    };
    // An undeclared value gives its decimal number, with its sign. For the uint8_t enum, 200 has
    // to print as a number and not as a character.
    const Case cases[] = {
        {korv::EnumToString(Sparse::Minus), "Minus"},
        {korv::EnumToString(Sparse::Agressive), "Agressive"},
        {korv::EnumToString(Sparse::Alias), "Ten"},  // the first member with the value
        {korv::EnumToString(static_cast<Sparse>(5)), "5"},
        {korv::EnumToString(static_cast<Sparse>(-7)), "-7"},
        {korv::EnumToString(Plain::Third), "Third"},
        {korv::EnumToString(static_cast<Plain>(200)), "200"},
        {korv::EnumToString(Holder::Inner::Low), "Low"},
        {korv::EnumToString(static_cast<Holder::Inner>(3)), "3"},
        {Holder::HiddenName(4), "B"},
        {Holder::HiddenName(3), "3"},
    };
    for (const Case& c : cases) EXPECT_EQ(c.actual, c.expected);
}

TEST(EnumNamesTest, TryParseFindsExactMemberNamesOnly) {
    Sparse s = Sparse::Zero;
    EXPECT_TRUE(korv::EnumTryParse("Eleven", s));
    EXPECT_EQ(s, Sparse::Eleven);
    EXPECT_TRUE(korv::EnumTryParse("Alias", s));
    // Alias and Ten are the same value, so parsing either name gives an equal result.
    EXPECT_EQ(s, Sparse::Ten);
    Holder::Inner inner = Holder::Inner::Low;
    EXPECT_TRUE(korv::EnumTryParse("High", inner));
    EXPECT_EQ(inner, Holder::Inner::High);
    // Wrong case, a corrected spelling, no text, a leading space, a number, and a member of
    // another enum. A failed parse must leave the output argument as it was.
    for (const char* bad : {"eleven", "Aggressive", "", " Ten", "10", "First"}) {
        Sparse untouched = Sparse::Hex;
        EXPECT_FALSE(korv::EnumTryParse(bad, untouched)) << bad;
        EXPECT_EQ(untouched, Sparse::Hex);
    }
}

TEST(EnumNamesTest, ListParserRefusesFormsItDoesNotKnow) {
    using korv::detail::IsKnownEnumList;
    // Checked while compiling: a wrong answer stops the build, and running the test adds nothing
    // more. An expression such as 1 << 2 is valid in an enum, but the parser refuses it rather
    // than evaluate it.
    static_assert(IsKnownEnumList("A = 1, B, C = A"));
    static_assert(!IsKnownEnumList("A = 1 << 2"));
    static_assert(!IsKnownEnumList("A = B"));  // no earlier member B
    static_assert(!IsKnownEnumList("A,, B"));
    static_assert(!IsKnownEnumList("1A"));
    SUCCEED();
}

}  // namespace
