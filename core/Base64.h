#pragma once
// Bytes as standard Base64 text (alphabet A-Z a-z 0-9 + /, '=' padding, no line
// breaks) and back. The one codec of the game: the JSON messages' byte arrays
// and the play-log upload use it.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "core/Stream.h"  // Bytes

namespace korv {

struct Base64 {
    static std::string Encode(std::span<const uint8_t> bytes);
    // White space (space, tab, CR, LF) between the characters is skipped. A
    // character outside the alphabet, a length that is not a multiple of four or
    // misplaced padding throws FormatException.
    static Bytes Decode(std::string_view text);
};

}  // namespace korv
