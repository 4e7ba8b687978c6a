#pragma once
// Writes the little-endian encodings the game's binary files use. Over a
// memory stream the bytes are appended in place, without a virtual call.

#include <cstdint>
#include <cstring>
#include <span>
#include <string>
#include <vector>

#include "core/Stream.h"

namespace korv {

class BinaryWriter {
public:
    explicit BinaryWriter(Stream& stream) : stream_(stream), memory_(dynamic_cast<MemoryStream*>(&stream)) {}

    void Write(uint8_t v) { Raw(&v, 1); }
    void Write(int8_t v) { Write(static_cast<uint8_t>(v)); }
    void Write(bool v) { Write(static_cast<uint8_t>(v ? 1 : 0)); }
    void Write(int16_t v) { Raw(&v, sizeof v); }
    void Write(uint16_t v) { Raw(&v, sizeof v); }
    void Write(int32_t v) { Raw(&v, sizeof v); }
    void Write(uint32_t v) { Raw(&v, sizeof v); }
    void Write(int64_t v) { Raw(&v, sizeof v); }
    void Write(uint64_t v) { Raw(&v, sizeof v); }
    void Write(float v) { Raw(&v, sizeof v); }
    void Write(double v) { Raw(&v, sizeof v); }
    // 7-bit varint byte length, then the UTF-8 bytes.
    void Write(const std::string& v);
    void Write(const char* v) { Write(std::string(v)); }
    void Write7BitEncodedInt(int32_t value);
    void WriteBytes(std::span<const uint8_t> bytes) { Raw(bytes.data(), bytes.size()); }
    // Writes a run of count bytes that fill(uint8_t* at) puts in place, value by
    // value through PutAt: straight into a memory stream's buffer (one bounds
    // check for the run, the cursor a local pointer), else through a buffer.
    template <class Fill>
    void WriteRun(size_t count, Fill fill) {
        if (count == 0) return;
        if (memory_) return fill(memory_->AppendRoom(count));
        std::vector<uint8_t> run(count);
        fill(run.data());
        stream_.Write(run.data(), count);
    }
    // Puts a fixed-width value's bytes at a run's cursor; returns the cursor past them.
    template <class T>
    static uint8_t* PutAt(uint8_t* at, T value) {
        std::memcpy(at, &value, sizeof value);
        return at + sizeof value;
    }

    Stream& BaseStream() { return stream_; }

private:
    void Raw(const void* p, size_t n) {
        if (memory_) memory_->Append(p, n);
        else stream_.Write(static_cast<const uint8_t*>(p), n);
    }
    Stream& stream_;
    MemoryStream* memory_;
};

}  // namespace korv
