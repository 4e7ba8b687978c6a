#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/TextUtils.h"

namespace {

TEST(TextUtilsTrimTest, WhiteSpaceGoesFromBothEndsOnly) {
    struct Case {
        std::string text, trimmed;
    };
    const std::vector<Case> cases = {
        {"key", "key"},
        {"  key \t\r\n", "key"},
        {"\v\fkey", "key"},
        {"a key  with gaps", "a key  with gaps"},
        {"   ", ""},
        {"", ""},
        {"\xC2\xA0key\xE3\x80\x80", "key"},                  // no-break space, ideographic space
        {"\xE2\x80\x83key\xE2\x80\xA8", "key"},              // em space, line separator
        {"\xC3\xA9t\xC3\xA9 ", "\xC3\xA9t\xC3\xA9"},         // letters outside ASCII stay
        {"key\xE2\x80\x8B", "key\xE2\x80\x8B"},              // a zero-width space is no white space
        {"\xC0\xA0key", "\xC0\xA0key"},                      // an overlong space is no character
        {"key\xA0", "key\xA0"},                              // a stray continuation byte stays
    };
    for (const Case& c : cases) EXPECT_EQ(korv::TrimWhiteSpace(c.text), c.trimmed) << c.text;
}

TEST(TextUtilsTrimTest, RemovingWhiteSpaceTakesEveryWhiteCharacterAndKeepsTheRestWhole) {
    struct Case {
        std::string text, kept;
    };
    const std::vector<Case> cases = {
        {" 1 299,00 ", "1299,00"},
        {"1\xC2\xA0" "299\xE2\x80\xAF" "00\t\n", "129900"},  // no-break and narrow no-break spaces
        {"\xC2\xA5 120", "\xC2\xA5" "120"},                      // a two-byte character stays whole
        {"a\xA0" "b", "a\xA0" "b"},                                // a stray byte is no space
        {"", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(korv::RemoveWhiteSpace(c.text), c.kept) << c.text;
    EXPECT_EQ(korv::Utf8Characters("a\xC2\xA5\xFF"), (std::vector<std::string_view>{"a", "\xC2\xA5", "\xFF"}));
}

TEST(TextUtilsTrimTest, PrefixIgnoresAsciiLetterCase) {
    struct Case {
        std::string text, prefix;
        bool starts;
    };
    const std::vector<Case> cases = {
        {"Dynamic.Paired.1", "dynamic.paired.", true},
        {"dynamic.paired.1", "DYNAMIC.", true},
        {"abc", "", true},
        {"ab", "abc", false},
        {"xabc", "abc", false},
        {"\xC3\x89t\xC3\xA9", "\xC3\xA9", false},  // only ASCII letters fold
    };
    for (const Case& c : cases) EXPECT_EQ(korv::StartsWithIgnoreCase(c.text, c.prefix), c.starts) << c.text << "/" << c.prefix;
}

}  // namespace
