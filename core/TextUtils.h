#pragma once
// Text comparisons and number reading shared by the tables: ordinal
// comparison ignoring ASCII case, trimming of white space, decimal int32
// parsing as the runtime's int.Parse does it in the invariant culture, and
// bytes as hexadecimal text.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/TextCompare.h"  // EqualsIgnoreCase

namespace korv {

// text begins with prefix, ASCII letter case ignored.
bool StartsWithIgnoreCase(std::string_view text, std::string_view prefix);
// text with the white space (Unicode White_Space characters) at both ends removed.
std::string TrimWhiteSpace(std::string_view text);
// text without any of its white-space characters.
std::string RemoveWhiteSpace(std::string_view text);
// The characters of a text in order, each as its bytes: a well-formed UTF-8
// sequence, or one byte that begins none.
std::vector<std::string_view> Utf8Characters(std::string_view text);
// One character of Utf8Characters is white space.
bool IsWhiteSpaceCharacter(std::string_view character);

// Optional white space, an optional '+' or '-', decimal digits, optional white
// space. Any other text, or a number outside the int32 range, throws FormatException
// (with a message that tells the two apart).
int32_t ParseInt32(std::string_view text);

// The text in upper case: ASCII, Latin-1 and Cyrillic letters (UTF-8); other
// characters unchanged.
std::string ToUpperText(std::string_view text);

// Two hexadecimal digits per byte, lower-case unless upperCase: {0xAB, 0x01} gives "ab01".
std::string HexText(std::span<const uint8_t> bytes, bool upperCase = false);

// The offset of the first byte that does not begin a well-formed UTF-8
// character (no overlong forms, surrogates or values beyond U+10FFFF); nullopt
// when all of the text is UTF-8.
std::optional<size_t> FirstInvalidUtf8(std::string_view text);

}  // namespace korv
