#pragma once
// The input of row records. In-memory bytes are decoded on a cursor of the
// row input's own, and the reader learns the new position once, when the input
// is done with. A read the cursor does not serve itself (a stream, the last
// bytes of the input, a long length, a bad count) goes to the reader, with its
// checks and its messages.

#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "data/serialization/BinaryReader.h"

namespace korv {

class RowInput {
public:
    explicit RowInput(BinaryReader& reader) : reader_(reader) { Refill(); }
    ~RowInput() { Sync(); }
    RowInput(const RowInput&) = delete;
    RowInput& operator=(const RowInput&) = delete;

    uint8_t ReadByte() {
        if (at_ < end_) return *at_++;
        return Slow([](BinaryReader& r) { return r.ReadByte(); });
    }
    bool ReadBoolean() { return ReadByte() != 0; }
    int32_t ReadInt32() { return ReadFixed<int32_t>(); }
    float ReadSingle() { return ReadFixed<float>(); }

    // A count, checked as BinaryReader::ReadCount checks it (elementSize > 0).
    int32_t ReadCount(std::string_view what, size_t elementSize) {
        int32_t n;
        if (Left() >= sizeof n) {
            std::memcpy(&n, at_, sizeof n);
            if (n >= 0 && static_cast<size_t>(n) <= (Left() - sizeof n) / elementSize) {
                at_ += sizeof n;
                return n;
            }
        }
        return Slow([&](BinaryReader& r) { return r.ReadCount(what, elementSize); });
    }

    // The next string, allocated once at its length.
    std::string ReadString() {
        size_t length;
        if (TakeShortLength(length)) {
            std::string s(reinterpret_cast<const char*>(at_), length);
            at_ += length;
            return s;
        }
        return Slow([](BinaryReader& r) { return r.ReadString(); });
    }

    // The next string's bytes, as BinaryReader::ReadStringView gives them.
    std::string_view ReadStringView(std::string& scratch) {
        size_t length;
        if (TakeShortLength(length)) {
            std::string_view s(reinterpret_cast<const char*>(at_), length);
            at_ += length;
            return s;
        }
        return Slow([&](BinaryReader& r) { return r.ReadStringView(scratch); });
    }

    // count int32 values into out when they are all in memory; false, with
    // nothing read, otherwise.
    bool ReadInt32s(size_t count, std::vector<int32_t>& out) {
        if (count > Left() / sizeof(int32_t)) return false;
        out.resize(count);
        if (count) std::memcpy(out.data(), at_, count * sizeof(int32_t));
        at_ += count * sizeof(int32_t);
        return true;
    }

    // In-memory input whose next bytes are exactly these: skips them and returns
    // true. Otherwise, and always for a stream, reads nothing and returns false.
    bool SkipIfNext(std::string_view bytes) {
        if (bytes.size() > Left() || !SameBytes(at_, bytes.data(), bytes.size())) return false;
        at_ += bytes.size();
        return true;
    }

private:
    size_t Left() const { return static_cast<size_t>(end_ - at_); }

    template <class T>
    T ReadFixed() {
        T v;
        if (Left() >= sizeof v) {
            std::memcpy(&v, at_, sizeof v);
            at_ += sizeof v;
            return v;
        }
        if constexpr (std::is_same_v<T, int32_t>) return Slow([](BinaryReader& r) { return r.ReadInt32(); });
        else return Slow([](BinaryReader& r) { return r.ReadSingle(); });
    }

    // A string length of one or two bytes followed by that many bytes here.
    bool TakeShortLength(size_t& length) {
        const size_t left = Left();
        if (left >= 1 && at_[0] < 0x80) {
            length = at_[0];
            if (length > left - 1) return false;
            at_ += 1;
            return true;
        }
        if (left >= 2 && at_[1] < 0x80) {
            length = static_cast<size_t>(at_[0] & 0x7F) | static_cast<size_t>(at_[1]) << 7;
            if (length > left - 2) return false;
            at_ += 2;
            return true;
        }
        return false;
    }

    // Equality of short byte runs in word loads, without a call.
    static bool SameBytes(const uint8_t* a, const char* b, size_t n) {
        uint64_t x, y;
        if (n < 8) {
            for (size_t i = 0; i < n; ++i)
                if (a[i] != static_cast<uint8_t>(b[i])) return false;
            return true;
        }
        for (size_t i = 0; i + 8 < n; i += 8) {
            std::memcpy(&x, a + i, 8);
            std::memcpy(&y, b + i, 8);
            if (x != y) return false;
        }
        std::memcpy(&x, a + n - 8, 8);  // the last eight bytes, overlapping the words before
        std::memcpy(&y, b + n - 8, 8);
        return x == y;
    }

    template <class Read>
    auto Slow(Read&& read) -> decltype(read(std::declval<BinaryReader&>())) {
        Sync();
        auto value = read(reader_);
        Refill();
        return value;
    }
    // Hands the cursor's position to the reader.
    void Sync() {
        if (at_ != start_) reader_.Skip(static_cast<size_t>(at_ - start_));
        start_ = at_;
    }
    void Refill() {
        const std::span<const uint8_t> unread = reader_.UnreadBytes();
        start_ = at_ = unread.data();
        end_ = unread.data() + unread.size();
    }

    BinaryReader& reader_;
    const uint8_t* start_ = nullptr;  // where the reader stands
    const uint8_t* at_ = nullptr;
    const uint8_t* end_ = nullptr;
};

}  // namespace korv
