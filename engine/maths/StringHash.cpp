/*
 * Runs zlib's CRC-32 over a name; an empty name gives 0.
 */
#include "engine/maths/StringHash.h"

#include <zlib.h>

namespace korv::engine {

int32_t StringToHash(std::string_view name) {
    uLong crc = crc32(0L, Z_NULL, 0);
    const auto* bytes = reinterpret_cast<const Bytef*>(name.data());
    size_t left = name.size();
    while (left > 0) {
        // zlib takes a uInt length, so longer input goes in pieces, carrying the running crc
        // along.
        uInt chunk = left > 0x40000000u ? 0x40000000u : static_cast<uInt>(left);
        crc = crc32(crc, bytes, chunk);
        bytes += chunk;
        left -= chunk;
    }
    return static_cast<int32_t>(static_cast<uint32_t>(crc));
}

}  // namespace korv::engine
