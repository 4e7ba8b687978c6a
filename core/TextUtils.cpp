#include "core/TextUtils.h"

#include <cstdint>
#include <cstring>

#include "core/Exceptions.h"

namespace korv {

namespace {

bool IsWhiteSpace(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

[[noreturn]] void NotANumber(std::string_view text) {
    throw FormatException("Input string '" + std::string(text) + "' was not in a correct format.");
}

[[noreturn]] void OutOfRange(std::string_view text) {
    throw FormatException("Value '" + std::string(text) + "' was either too large or too small for an Int32.");
}

}  // namespace

int32_t ParseInt32(std::string_view text) {
    size_t begin = 0, end = text.size();
    while (begin < end && IsWhiteSpace(text[begin])) ++begin;
    while (end > begin && IsWhiteSpace(text[end - 1])) --end;
    bool negative = false;
    if (begin < end && (text[begin] == '+' || text[begin] == '-')) negative = text[begin++] == '-';
    if (begin == end) NotANumber(text);
    int64_t value = 0;
    for (size_t i = begin; i < end; ++i) {
        const char c = text[i];
        if (c < '0' || c > '9') NotANumber(text);
        // Checked per digit, so a long run of digits cannot overflow the 64 bits.
        if (value <= int64_t{INT32_MAX} + 1) value = value * 10 + (c - '0');
    }
    if (negative) value = -value;
    if (value > INT32_MAX || value < INT32_MIN) OutOfRange(text);
    return static_cast<int32_t>(value);
}

namespace {

bool IsWhiteSpaceCodePoint(uint32_t cp) {
    return (cp >= 0x09 && cp <= 0x0D) || cp == 0x20 || cp == 0x85 || cp == 0xA0 || cp == 0x1680 ||
           (cp >= 0x2000 && cp <= 0x200A) || cp == 0x2028 || cp == 0x2029 || cp == 0x202F || cp == 0x205F ||
           cp == 0x3000;
}

// The length of the UTF-8 sequence that a lead byte starts; 1 for a byte that starts none.
size_t SequenceLength(unsigned char lead) {
    if (lead >= 0xF0 && lead <= 0xF4) return 4;
    if (lead >= 0xE0) return lead <= 0xEF ? 3 : 1;
    if (lead >= 0xC2) return 2;
    return 1;
}

// The code point of a well-formed sequence at text[pos..pos+length), or 0xFFFFFFFF.
uint32_t Decode(std::string_view text, size_t pos, size_t length) {
    if (pos + length > text.size()) return 0xFFFFFFFF;
    auto byte = [&](size_t i) { return static_cast<unsigned char>(text[pos + i]); };
    if (length == 1) return byte(0) < 0x80 ? byte(0) : 0xFFFFFFFF;
    uint32_t cp = byte(0) & (0xFF >> (length + 1));
    for (size_t i = 1; i < length; ++i) {
        if ((byte(i) & 0xC0) != 0x80) return 0xFFFFFFFF;
        cp = (cp << 6) | (byte(i) & 0x3F);
    }
    // An overlong form is not a character.
    const uint32_t smallest = length == 2 ? 0x80 : length == 3 ? 0x800 : 0x10000;
    return cp >= smallest ? cp : 0xFFFFFFFF;
}

}  // namespace

bool StartsWithIgnoreCase(std::string_view text, std::string_view prefix) {
    return text.size() >= prefix.size() && EqualsIgnoreCase(text.substr(0, prefix.size()), prefix);
}

std::string TrimWhiteSpace(std::string_view text) {
    size_t begin = 0;
    while (begin < text.size()) {
        size_t length = SequenceLength(static_cast<unsigned char>(text[begin]));
        if (!IsWhiteSpaceCodePoint(Decode(text, begin, length))) break;
        begin += length;
    }
    size_t end = text.size();
    while (end > begin) {
        // Step back to the lead byte of the last sequence.
        size_t start = end - 1;
        while (start > begin && (static_cast<unsigned char>(text[start]) & 0xC0) == 0x80 && end - start < 4) --start;
        if (SequenceLength(static_cast<unsigned char>(text[start])) != end - start ||
            !IsWhiteSpaceCodePoint(Decode(text, start, end - start)))
            break;
        end = start;
    }
    return std::string(text.substr(begin, end - begin));
}

std::vector<std::string_view> Utf8Characters(std::string_view text) {
    std::vector<std::string_view> characters;
    for (size_t pos = 0; pos < text.size();) {
        size_t length = SequenceLength(static_cast<unsigned char>(text[pos]));
        if (Decode(text, pos, length) == 0xFFFFFFFF) length = 1;
        characters.push_back(text.substr(pos, length));
        pos += length;
    }
    return characters;
}

bool IsWhiteSpaceCharacter(std::string_view character) {
    return !character.empty() && IsWhiteSpaceCodePoint(Decode(character, 0, character.size()));
}

std::string RemoveWhiteSpace(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::string_view character : Utf8Characters(text))
        if (!IsWhiteSpaceCharacter(character)) out += character;
    return out;
}

std::string ToUpperText(std::string_view text) {
    std::string out(text);
    for (size_t i = 0; i < out.size(); ++i) {
        unsigned char c = static_cast<unsigned char>(out[i]);
        if (c >= 'a' && c <= 'z') {
            out[i] = static_cast<char>(c - 'a' + 'A');
        } else if (i + 1 < out.size() && (c == 0xC3 || c == 0xD0 || c == 0xD1)) {
            // Two-byte letters: U+00E0..U+00FE (not U+00F7), U+0430..U+044F, U+0450..U+045F.
            const unsigned code = ((c & 0x1Fu) << 6) | (static_cast<unsigned char>(out[i + 1]) & 0x3Fu);
            unsigned upper = code;
            if (code >= 0xE0 && code <= 0xFE && code != 0xF7) upper = code - 0x20;
            else if (code >= 0x430 && code <= 0x44F) upper = code - 0x20;
            else if (code >= 0x450 && code <= 0x45F) upper = code - 0x50;
            out[i] = static_cast<char>(0xC0 | (upper >> 6));
            out[i + 1] = static_cast<char>(0x80 | (upper & 0x3F));
            ++i;
        }
    }
    return out;
}

std::string HexText(std::span<const uint8_t> bytes, bool upperCase) {
    const char* digits = upperCase ? "0123456789ABCDEF" : "0123456789abcdef";
    std::string text;
    text.reserve(bytes.size() * 2);
    for (uint8_t b : bytes) {
        text += digits[b >> 4];
        text += digits[b & 0x0F];
    }
    return text;
}

std::optional<size_t> FirstInvalidUtf8(std::string_view text) {
    size_t i = 0;
    while (i < text.size()) {
        // Plain ASCII passes eight bytes at a time.
        if (i + sizeof(uint64_t) <= text.size()) {
            uint64_t eight = 0;
            std::memcpy(&eight, text.data() + i, sizeof eight);
            if ((eight & 0x8080808080808080ull) == 0) {
                i += sizeof eight;
                continue;
            }
        }
        const auto byte = [&](size_t k) { return static_cast<uint8_t>(text[k]); };
        const uint8_t lead = byte(i);
        size_t length = 0;
        uint32_t low = 0, high = 0;  // the range of the character's value
        if (lead < 0x80) length = 1;
        else if (lead >= 0xC2 && lead <= 0xDF) length = 2, low = 0x80, high = 0x7FF;
        else if (lead >= 0xE0 && lead <= 0xEF) length = 3, low = 0x800, high = 0xFFFF;
        else if (lead >= 0xF0 && lead <= 0xF4) length = 4, low = 0x10000, high = 0x10FFFF;
        else return i;
        if (length > 1) {
            if (i + length > text.size()) return i;
            uint32_t value = lead & (0x7F >> length);
            for (size_t k = 1; k < length; ++k) {
                if ((byte(i + k) & 0xC0) != 0x80) return i;
                value = value << 6 | (byte(i + k) & 0x3F);
            }
            if (value < low || value > high || (value >= 0xD800 && value <= 0xDFFF)) return i;
        }
        i += length;
    }
    return std::nullopt;
}

}  // namespace korv
