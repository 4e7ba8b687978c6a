#pragma once
// Reads the little-endian encodings of the game's binary files: ints, floats,
// one-byte bools and 7-bit-varint-length UTF-8 strings. Reading past the end
// throws EndOfStreamException; a malformed length throws FormatException/IOException.

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "core/Stream.h"

namespace korv {

class BinaryReader {
public:
    // Reads from a stream; memory streams are decoded in place and their position follows.
    explicit BinaryReader(Stream& stream);
    // Reads from bytes the caller keeps alive.
    explicit BinaryReader(std::span<const uint8_t> bytes);
    ~BinaryReader();
    BinaryReader(const BinaryReader&) = delete;
    BinaryReader& operator=(const BinaryReader&) = delete;

    uint8_t ReadByte();
    int8_t ReadSByte();
    bool ReadBoolean();
    int16_t ReadInt16();
    uint16_t ReadUInt16();
    int32_t ReadInt32();
    uint32_t ReadUInt32();
    int64_t ReadInt64();
    uint64_t ReadUInt64();
    float ReadSingle();
    double ReadDouble();
    std::string ReadString();
    int32_t Read7BitEncodedInt();
    std::vector<uint8_t> ReadBytes(size_t count);

    // A count read from the input, checked, both errors naming what: a negative
    // count is malformed (InvalidDataException); more elements of elementSize
    // bytes than are left means the input ends early (EndOfStreamException).
    int32_t ReadCount(const std::string& what, size_t elementSize = 1);

    // Bytes left, when the reader knows (in-memory input); SIZE_MAX otherwise.
    size_t Remaining() const;
    bool AtEnd();

private:
    void ReadExact(void* out, size_t count);
    template <class Container>
    void ReadGrowing(Container& out, size_t count);
    void Sync();

    Stream* stream_ = nullptr;
    MemoryStream* memory_ = nullptr;
    std::span<const uint8_t> bytes_;
    size_t position_ = 0;
    bool inPlace_ = false;
};

}  // namespace korv
