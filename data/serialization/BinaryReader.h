#pragma once
// Reads the little-endian encodings of the game's binary files: ints, floats,
// one-byte bools and 7-bit-varint-length UTF-8 strings. Reading past the end
// throws EndOfStreamException; a malformed length throws FormatException/IOException.

#include <cstdint>
#include <cstring>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/Stream.h"

namespace korv {

class BinaryReader {
public:
    // Reads from a stream; memory streams are decoded in place and their position follows.
    explicit BinaryReader(Stream& stream);
    // Reads from bytes the caller keeps alive.
    explicit BinaryReader(std::span<const uint8_t> bytes) : data_(bytes.data()), size_(bytes.size()), inPlace_(true) {}
    ~BinaryReader() {
        if (memory_) Sync();
    }
    BinaryReader(const BinaryReader&) = delete;
    BinaryReader& operator=(const BinaryReader&) = delete;

    uint8_t ReadByte() { return ReadFixed<uint8_t>(); }
    int8_t ReadSByte() { return static_cast<int8_t>(ReadByte()); }
    bool ReadBoolean() { return ReadByte() != 0; }
    int16_t ReadInt16() { return ReadFixed<int16_t>(); }
    uint16_t ReadUInt16() { return ReadFixed<uint16_t>(); }
    int32_t ReadInt32() { return ReadFixed<int32_t>(); }
    uint32_t ReadUInt32() { return ReadFixed<uint32_t>(); }
    int64_t ReadInt64() { return ReadFixed<int64_t>(); }
    uint64_t ReadUInt64() { return ReadFixed<uint64_t>(); }
    float ReadSingle() { return ReadFixed<float>(); }
    double ReadDouble() { return ReadFixed<double>(); }
    std::string ReadString();
    // The next string's bytes: in place for in-memory input (valid while the
    // bytes live), else read into scratch. Fails as ReadString does.
    std::string_view ReadStringView(std::string& scratch);
    int32_t Read7BitEncodedInt() {
        if (position_ < size_ && data_[position_] < 0x80) {
            const uint8_t b = data_[position_];
            Advance(1);
            return b;
        }
        return Read7BitEncodedIntSlow();
    }
    std::vector<uint8_t> ReadBytes(size_t count);
    // Reads a run of count bytes that use(const uint8_t* at) takes value by value
    // through GetAt: in place for in-memory input (one bounds check for the run),
    // else read into a buffer first. Fewer bytes left throws EndOfStreamException
    // before use runs.
    template <class Use>
    void ReadRun(size_t count, Use use) {
        if (inPlace_ && count <= Remaining()) {
            const uint8_t* at = data_ + position_;
            Advance(count);
            return use(at);
        }
        std::vector<uint8_t> run;
        ReadGrowing(run, count);
        use(static_cast<const uint8_t*>(run.data()));
    }
    // Takes a fixed-width value from a run's cursor and moves the cursor past it.
    template <class T>
    static T GetAt(const uint8_t*& at) {
        T value;
        std::memcpy(&value, at, sizeof value);
        at += sizeof value;
        return value;
    }
    // Reads exactly count bytes into out.
    void ReadInto(void* out, size_t count) {
        if (inPlace_ && count <= Remaining() && count > 0) {
            std::memcpy(out, data_ + position_, count);
            return Advance(count);
        }
        ReadExact(out, count);
    }
    // Skips count bytes; fewer left throws EndOfStreamException.
    void Skip(size_t count) {
        if (inPlace_ && count <= Remaining()) Advance(count);
        else SkipSlow(count);
    }
    // The next byte of in-memory input without reading it; -1 at the end and for a stream.
    int Peek() const { return position_ < size_ ? data_[position_] : -1; }
    // The unread bytes of in-memory input (valid while they live); empty for a stream.
    std::span<const uint8_t> UnreadBytes() const {
        return inPlace_ ? std::span<const uint8_t>(data_ + position_, Remaining()) : std::span<const uint8_t>();
    }
    // A count read from the input, checked, both errors naming what: a negative
    // count is malformed (InvalidDataException); more elements of elementSize
    // bytes than are left means the input ends early (EndOfStreamException).
    int32_t ReadCount(std::string_view what, size_t elementSize = 1);

    // Bytes left, when the reader knows (in-memory input); SIZE_MAX otherwise.
    size_t Remaining() const {
        if (!inPlace_) return SIZE_MAX;
        return position_ >= size_ ? 0 : size_ - position_;
    }
    bool AtEnd();

private:
    // Fixed-width values: one bounds check and a copy from memory; streams take the slow path.
    template <class T>
    T ReadFixed() {
        T v;
        if (position_ + sizeof(T) <= size_) {
            std::memcpy(&v, data_ + position_, sizeof v);
            Advance(sizeof v);
        } else {
            ReadExact(&v, sizeof v);
        }
        return v;
    }
    void Advance(size_t count) {
        position_ += count;
        if (follows_) [[unlikely]] Follow(count);
    }
    // The stream read in place follows the reader's position.
    void Follow(size_t count) {
        if (memory_) memory_->SetPosition(position_);
        else span_->Skip(count);
    }
    int32_t Read7BitEncodedIntSlow();
    void SkipSlow(size_t count);
    size_t ReadStringLength();
    void ReadExact(void* out, size_t count);
    template <class Container>
    void ReadGrowing(Container& out, size_t count);
    void Sync();

    Stream* stream_ = nullptr;
    MemoryStream* memory_ = nullptr;
    SpanStream* span_ = nullptr;
    const uint8_t* data_ = nullptr;
    size_t size_ = 0;
    // Bytes read in place: data_ and size_ (a stream read through Read keeps
    // size_ 0, so that a bounds test of position_ against size_ alone sends it
    // to the slow path).
    size_t position_ = 0;
    bool inPlace_ = false;
    bool follows_ = false;  // memory_ or span_ is set
};

}  // namespace korv
