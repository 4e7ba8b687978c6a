/*
 * Decodes the binary formats from memory or from a stream. In-memory input is copied straight from
 * data_ at position_, and Advance moves the underlying stream along; any other stream is pulled
 * through Read on the slow paths. Strings check their length in ReadStringLength first, then take
 * their bytes in place or through ReadGrowing.
 */
#include "data/serialization/BinaryReader.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <limits>

#include "core/Exceptions.h"

namespace korv {

static_assert(std::endian::native == std::endian::little, "the binary formats are read in place as little-endian");

BinaryReader::BinaryReader(Stream& stream) : stream_(&stream) {
    if (auto* mem = dynamic_cast<MemoryStream*>(&stream)) {
        memory_ = mem;
        // The buffer's address and size are taken once, so the stream's buffer must not grow or
        // move while this reader is in use.
        data_ = mem->Buffer().data();
        size_ = mem->Buffer().size();
        position_ = mem->Position();
        inPlace_ = true;
        follows_ = true;
    } else if (auto* span = dynamic_cast<SpanStream*>(&stream)) {
        span_ = span;
        // Only the unread part is taken, so position_ starts at 0 here, while for a memory stream
        // it is an offset into the whole buffer. This is why Follow skips by count for one and
        // sets the position for the other.
        data_ = span->Remaining().data();
        size_ = span->Remaining().size();
        inPlace_ = true;
        follows_ = true;
    }
}

void BinaryReader::Sync() {
    if (memory_) memory_->SetPosition(position_);
}

void BinaryReader::ReadExact(void* out, size_t count) {
    if (inPlace_) {
        // Tested before anything is copied, so a failed in-memory read leaves the position
        // unchanged; the stream loop below may already have consumed bytes when it throws.
        if (count > Remaining()) throw EndOfStreamException("Unable to read beyond the end of the stream.");
        if (count == 0) return;  // an empty run: its buffer may be null
        std::memcpy(out, data_ + position_, count);
        Advance(count);
        return;
    }
    auto* p = static_cast<uint8_t*>(out);
    size_t got = 0;
    // A stream may deliver fewer bytes than asked for, so the loop goes on until count is reached;
    // a read of 0 means its end.
    while (got < count) {
        size_t n = stream_->Read(p + got, count - got);
        if (n == 0) throw EndOfStreamException("Unable to read beyond the end of the stream.");
        got += n;
    }
}

void BinaryReader::SkipSlow(size_t count) {
    // Skip sends in-memory input here only when count exceeds what is left.
    if (inPlace_) throw EndOfStreamException("Unable to read beyond the end of the stream.");
    uint8_t buffer[4096];
    // Streams are skipped by reading into a throwaway buffer: 10000 bytes go as 4096, 4096 and
    // 1808.
    while (count > 0) {
        const size_t n = std::min(count, sizeof buffer);
        ReadExact(buffer, n);
        count -= n;
    }
}

bool BinaryReader::AtEnd() {
    if (inPlace_) return Remaining() == 0;
    // For a stream this means "not known": the next read may still throw.
    return false;
}

int32_t BinaryReader::Read7BitEncodedIntSlow() {
    uint32_t result = 0;
    for (int shift = 0; shift < 35; shift += 7) {
        uint8_t b = ReadByte();
        // The fifth byte supplies bits 28 to 31 only. A value above 0x0F would either overflow 32
        // bits or announce a sixth byte, and both are refused.
        if (shift == 28 && b > 0x0F) break;
        // The lowest 7 bits come first: bytes AC 02 give 0x2C + (2 << 7) = 300.
        result |= static_cast<uint32_t>(b & 0x7F) << shift;
        if ((b & 0x80) == 0) return static_cast<int32_t>(result);
    }
    throw FormatException("Too many bytes in what should have been a 7 bit encoded Int32.");
}

// A streamed input does not know its length, and a corrupt length could ask for
// gigabytes: the buffer grows as the bytes arrive, so that a short input ends
// with EndOfStreamException before much is allocated.
template <class Container>
void BinaryReader::ReadGrowing(Container& out, size_t count) {
    // In-memory input takes one step; a stream asked for 150000 bytes takes 65536, 65536 and
    // 18928.
    const size_t chunk = inPlace_ ? count : std::min<size_t>(count, 65536);
    // The container's own size counts the progress, so it must be passed in empty; ReadStringView
    // clears its scratch for this reason.
    while (out.size() < count) {
        size_t at = out.size();
        size_t n = std::min(chunk, count - at);
        out.resize(at + n);
        ReadExact(reinterpret_cast<uint8_t*>(out.data()) + at, n);
    }
}

// ReadRun in the header calls this from other source files, but the template's body is only here,
// so the vector version is instantiated explicitly for them to link to.
template void BinaryReader::ReadGrowing<std::vector<uint8_t>>(std::vector<uint8_t>& out, size_t count);

size_t BinaryReader::ReadStringLength() {
    int32_t length = Read7BitEncodedInt();
    // A five-byte varint can set the sign bit: FF FF FF FF 0F decodes to -1.
    if (length < 0) throw IOException("BinaryReader encountered an invalid string length of " + std::to_string(length) + " characters.");
    // Remaining() is SIZE_MAX for a stream, so this stops in-memory input only; a stream that ends
    // early is noticed in ReadGrowing.
    if (static_cast<size_t>(length) > Remaining()) throw EndOfStreamException("Unable to read beyond the end of the stream.");
    return static_cast<size_t>(length);
}

std::string BinaryReader::ReadString() {
    const size_t length = ReadStringLength();
    if (inPlace_) {
        std::string s(reinterpret_cast<const char*>(data_ + position_), length);
        Advance(length);
        return s;
    }
    std::string s;
    ReadGrowing(s, length);
    return s;
}

std::string_view BinaryReader::ReadStringView(std::string& scratch) {
    const size_t length = ReadStringLength();
    if (inPlace_) {
        std::string_view s(reinterpret_cast<const char*>(data_ + position_), length);
        Advance(length);
        return s;
    }
    scratch.clear();
    ReadGrowing(scratch, length);
    return scratch;
}

std::vector<uint8_t> BinaryReader::ReadBytes(size_t count) {
    if (count > Remaining()) throw EndOfStreamException("Unable to read beyond the end of the stream.");
    std::vector<uint8_t> out;
    ReadGrowing(out, count);
    return out;
}

int32_t BinaryReader::ReadCount(std::string_view what, size_t elementSize) {
    int32_t n = ReadInt32();
    if (n < 0) throw InvalidDataException("Negative count " + std::to_string(n) + " for " + std::string(what));
    size_t left = Remaining();
    // Dividing avoids the overflow that n * elementSize could cause. With 10 bytes left and
    // elements of 4, 10 / 4 = 2, so a count of 3 is refused.
    if (elementSize > 0 && left != std::numeric_limits<size_t>::max() && static_cast<size_t>(n) > left / elementSize)
        throw EndOfStreamException("Count " + std::to_string(n) + " for " + std::string(what) + " exceeds the " + std::to_string(left) +
                                   " bytes left");
    return n;
}

}  // namespace korv
