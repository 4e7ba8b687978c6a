#pragma once
// The animator's hash of a state, tag or parameter name: the CRC-32 (the
// zlib / IEEE 802.3 polynomial, reflected, initial and final value all ones)
// of the name's UTF-8 bytes, read as a signed 32-bit number.

#include <cstdint>
#include <string_view>

namespace korv::engine {

int32_t StringToHash(std::string_view name);

}  // namespace korv::engine
