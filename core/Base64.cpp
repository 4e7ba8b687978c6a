#include "core/Base64.h"

#include "core/Exceptions.h"

namespace korv {
namespace {

constexpr char ALPHABET[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// The six-bit value of a Base64 character, or -1.
int SextetOf(char c) {
    if (c >= 'A' && c <= 'Z') return c - 'A';
    if (c >= 'a' && c <= 'z') return c - 'a' + 26;
    if (c >= '0' && c <= '9') return c - '0' + 52;
    if (c == '+') return 62;
    if (c == '/') return 63;
    return -1;
}

bool IsSkippedSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

[[noreturn]] void Invalid(const std::string& why) {
    throw FormatException("The input is not a valid Base-64 string: " + why);
}

}  // namespace

std::string Base64::Encode(std::span<const uint8_t> bytes) {
    std::string text;
    text.reserve((bytes.size() + 2) / 3 * 4);
    size_t i = 0;
    for (; i + 3 <= bytes.size(); i += 3) {
        const uint32_t v = (uint32_t{bytes[i]} << 16) | (uint32_t{bytes[i + 1]} << 8) | bytes[i + 2];
        text += ALPHABET[(v >> 18) & 63];
        text += ALPHABET[(v >> 12) & 63];
        text += ALPHABET[(v >> 6) & 63];
        text += ALPHABET[v & 63];
    }
    const size_t rest = bytes.size() - i;
    if (rest > 0) {
        uint32_t v = uint32_t{bytes[i]} << 16;
        if (rest == 2) v |= uint32_t{bytes[i + 1]} << 8;
        text += ALPHABET[(v >> 18) & 63];
        text += ALPHABET[(v >> 12) & 63];
        text += rest == 2 ? ALPHABET[(v >> 6) & 63] : '=';
        text += '=';
    }
    return text;
}

Bytes Base64::Decode(std::string_view text) {
    std::string chars;
    chars.reserve(text.size());
    for (char c : text)
        if (!IsSkippedSpace(c)) chars += c;
    if (chars.size() % 4 != 0) Invalid("its length is not a multiple of 4");
    size_t padding = 0;
    while (padding < 2 && padding < chars.size() && chars[chars.size() - 1 - padding] == '=') ++padding;
    Bytes bytes;
    bytes.reserve(chars.size() / 4 * 3);
    uint32_t bits = 0;
    int count = 0;
    for (size_t i = 0; i < chars.size() - padding; ++i) {
        const int sextet = SextetOf(chars[i]);
        if (sextet < 0) Invalid("'" + std::string(1, chars[i]) + "' at " + std::to_string(i) + " is not a Base-64 character");
        bits = (bits << 6) | static_cast<uint32_t>(sextet);
        if (++count == 4) {
            bytes.push_back(static_cast<uint8_t>(bits >> 16));
            bytes.push_back(static_cast<uint8_t>(bits >> 8));
            bytes.push_back(static_cast<uint8_t>(bits));
            bits = 0;
            count = 0;
        }
    }
    if (count == 3) {
        bytes.push_back(static_cast<uint8_t>(bits >> 10));
        bytes.push_back(static_cast<uint8_t>(bits >> 2));
    } else if (count == 2) {
        bytes.push_back(static_cast<uint8_t>(bits >> 4));
    }
    return bytes;
}

}  // namespace korv
