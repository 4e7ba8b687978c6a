#pragma once
// A bundle's 128-bit content hash: the first 16 bytes of the SHA-256 of the
// bundle file; as text, 32 lower-case hex digits.

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace korv::engine {

struct Hash128 {
    std::array<uint8_t, 16> bytes{};

    static Hash128 OfContent(std::span<const uint8_t> content);
    // Nullopt unless the text is exactly 32 lower-case hex digits.
    static std::optional<Hash128> Parse(const std::string& text);
    std::string ToString() const;
    bool isValid() const;  // not all zero
    bool operator==(const Hash128&) const = default;
};

}  // namespace korv::engine
