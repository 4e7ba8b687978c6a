/*
 * Writes varints, lowest 7 bits first, and strings behind their varint length: 300 becomes AC 02.
 */
#include "data/serialization/BinaryWriter.h"

namespace korv {

void BinaryWriter::Write7BitEncodedInt(int32_t value) {
    // Unsigned, so the shift brings in zeros and a negative value ends after five bytes.
    uint32_t v = static_cast<uint32_t>(value);
    while (v >= 0x80) {
        Write(static_cast<uint8_t>(v | 0x80));
        v >>= 7;
    }
    Write(static_cast<uint8_t>(v));
}

void BinaryWriter::Write(const std::string& v) {
    Write7BitEncodedInt(static_cast<int32_t>(v.size()));
    Raw(v.data(), v.size());
}

}  // namespace korv
