#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "core/Exceptions.h"
#include "core/TextUtils.h"

namespace {

TEST(TextUtilsTest, EqualsIgnoreCaseFoldsAsciiLettersOnly) {
    EXPECT_TRUE(korv::EqualsIgnoreCase("Dynamic.Paired", "dYNAMIC.pAIRED"));
    EXPECT_TRUE(korv::EqualsIgnoreCase("", ""));
    EXPECT_FALSE(korv::EqualsIgnoreCase("abc", "abcd"));
    EXPECT_FALSE(korv::EqualsIgnoreCase("a_b", "a-b"));
    EXPECT_FALSE(korv::EqualsIgnoreCase("@", "`"));  // 0x40 and 0x60 are no letters
    EXPECT_FALSE(korv::EqualsIgnoreCase("\xC3\x84", "\xC3\xA4"));  // non-ASCII letters are compared as they are
}

TEST(TextUtilsTest, ParseInt32) {
    struct Case {
        std::string text;
        int32_t value;
    };
    for (const Case& c : std::vector<Case>{{"0", 0},
                                           {"42", 42},
                                           {"-42", -42},
                                           {"+7", 7},
                                           {"  12\t", 12},
                                           {"007", 7},
                                           {"2147483647", INT32_MAX},
                                           {"-2147483648", INT32_MIN}})
        EXPECT_EQ(korv::ParseInt32(c.text), c.value) << c.text;
    for (const char* text : {"", " ", "-", "+", "12a", "1 2", "0x10", "1.0", "--1", "2147483648",
                                    "-2147483649", "99999999999999999999999"})
        EXPECT_THROW(korv::ParseInt32(text), korv::FormatException) << "'" << text << "'";
}

TEST(TextUtilsTest, HexTextGivesTwoDigitsPerByteInTheAskedCase) {
    const std::vector<uint8_t> bytes{0x00, 0x0F, 0xAB, 0xFF};
    EXPECT_EQ(korv::HexText(bytes), "000fabff");
    EXPECT_EQ(korv::HexText(bytes, true), "000FABFF");
    EXPECT_EQ(korv::HexText(std::vector<uint8_t>{}), "");
}

}  // namespace

namespace {

TEST(TextUtilsTest, FirstInvalidUtf8FindsTheFirstByteThatStartsNoCharacter) {
    struct Case {
        std::string text;
        std::optional<size_t> at;
    };
    const std::vector<Case> cases = {
        {"", std::nullopt},
        {"plain", std::nullopt},
        {"Gr\xC3\xBC\xC3\x9F" "e \xE2\x82\xAC \xF0\x9F\x8E\xB2", std::nullopt},  // two-, three- and four-byte characters
        {"ab\x80", 2},                 // a continuation byte alone
        {"a\xC3", 1},                  // cut short at the end
        {"a\xC3x", 1},                 // a lead byte without its continuation
        {"\xC0\xAF", 0},               // an overlong form of "/"
        {"\xE0\x80\xAF", 0},           // overlong in three bytes
        {"x\xED\xA0\x80", 1},          // a surrogate
        {"\xF4\x90\x80\x80", 0},       // beyond U+10FFFF
        {"ok\xFF", 2},                 // a byte UTF-8 never uses
    };
    for (const Case& c : cases) EXPECT_EQ(korv::FirstInvalidUtf8(c.text), c.at) << c.text;
}

}  // namespace
