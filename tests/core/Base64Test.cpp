/*
 * Checks Base64 in both directions against fixed pairs, then long input, then text the decoder
 * must accept or refuse.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/Base64.h"
#include "core/Exceptions.h"

namespace {

korv::Bytes BytesOf(const std::string& text) { return korv::Bytes(text.begin(), text.end()); }

TEST(Base64Test, EncodesWithPaddingAndDecodesBack) {
    struct Case {
        std::string bytes;
        std::string text;
    };
    // The last row reaches '+' and '/', and its explicit length 3 keeps the zero byte that would
    // otherwise end the string.
    for (const Case& c : std::vector<Case>{{"", ""},
                                           {"f", "Zg=="},
                                           {"fo", "Zm8="},
                                           {"foo", "Zm9v"},
                                           {"foob", "Zm9vYg=="},
                                           {"fooba", "Zm9vYmE="},
                                           {"foobar", "Zm9vYmFy"},
                                           {std::string("\xFB\xFF\x00", 3), "+/8A"}}) {
        EXPECT_EQ(korv::Base64::Encode(BytesOf(c.bytes)), c.text) << c.text;
        EXPECT_EQ(korv::Base64::Decode(c.text), BytesOf(c.bytes)) << c.text;
    }
}

TEST(Base64Test, LongInputHasNoLineBreaks) {
    // 3000 bytes are 1000 full groups of three, giving 4000 characters and no padding.
    const korv::Bytes bytes(3000, 0xA5);
    const std::string text = korv::Base64::Encode(bytes);
    EXPECT_EQ(text.size(), 4000u);
    EXPECT_EQ(text.find('\n'), std::string::npos);
    EXPECT_EQ(korv::Base64::Decode(text), bytes);
}

TEST(Base64Test, DecodingSkipsWhiteSpaceAndRefusesBadText) {
    EXPECT_EQ(korv::Base64::Decode(" Zm9v\r\nYmFy\t"), BytesOf("foobar"));
    // Covers a short last group, extra or misplaced padding, and characters outside the alphabet.
    // The literal is split after \x01 because the following A's would be read as hex digits.
    for (const char* text : {"Zm9", "Zm9v=", "Zm=v", "Z===", "Zm9-", "Zm9v\x01" "AAA", "===="})
        EXPECT_THROW(korv::Base64::Decode(text), korv::FormatException) << text;
}

}  // namespace
