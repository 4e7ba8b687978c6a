/*
 * Makes the content hash and converts it to and from text. ToString writes the high half of each
 * byte first and Parse reads it in that order, so each undoes the other.
 */
#include "engine/bundle/Hash128.h"

#include <openssl/sha.h>

namespace korv::engine {

Hash128 Hash128::OfContent(std::span<const uint8_t> content) {
    uint8_t digest[SHA256_DIGEST_LENGTH];
    SHA256(content.data(), content.size(), digest);
    Hash128 hash;
    // The digest has 32 bytes and the hash has room for 16, so the second half is dropped.
    std::copy(digest, digest + hash.bytes.size(), hash.bytes.begin());
    return hash;
}

std::optional<Hash128> Hash128::Parse(const std::string& text) {
    if (text.size() != 32) return std::nullopt;
    auto digit = [](char c) -> int {
        if (c >= '0' && c <= '9') return c - '0';
        if (c >= 'a' && c <= 'f') return c - 'a' + 10;
        return -1;
    };
    Hash128 hash;
    for (size_t i = 0; i < 16; ++i) {
        int high = digit(text[2 * i]), low = digit(text[2 * i + 1]);
        if (high < 0 || low < 0) return std::nullopt;
        // Two digits make one byte: "a0" gives 10 * 16 + 0 = 160.
        hash.bytes[i] = static_cast<uint8_t>(high * 16 + low);
    }
    return hash;
}

std::string Hash128::ToString() const {
    static const char* kDigits = "0123456789abcdef";
    std::string text;
    for (uint8_t b : bytes) {
        text += kDigits[b >> 4];
        text += kDigits[b & 15];
    }
    return text;
}

bool Hash128::isValid() const {
    for (uint8_t b : bytes)
        if (b) return true;
    return false;
}

}  // namespace korv::engine
