#pragma once
// The computed ints of an action or of a card use (the arrays their records carry): up to
// IN_PLACE kept in place, a longer array on the heap. A card use makes such an array for itself
// and for every action, and every copy of its record does again; most hold a dozen ints or
// fewer. On the wire, in keyed copies and in debug text the array is exactly a
// std::vector<int32_t> field (a typed int array).

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

#include "data/serialization/Serializable.h"

namespace KorvaneServer::Actions {

class ComputedInts {
public:
    static constexpr size_t IN_PLACE = 16;
    using value_type = int32_t;
    using iterator = int32_t*;
    using const_iterator = const int32_t*;

    ComputedInts() = default;
    ComputedInts(std::initializer_list<int32_t> values) { assign(values.begin(), values.end()); }
    explicit ComputedInts(const std::vector<int32_t>& values) { assign(values.begin(), values.end()); }
    ComputedInts(const ComputedInts& other) { assign(other.begin(), other.end()); }
    ComputedInts& operator=(const ComputedInts& other) {
        if (this != &other) assign(other.begin(), other.end());
        return *this;
    }
    ComputedInts(ComputedInts&& other) noexcept { TakeFrom(other); }
    ComputedInts& operator=(ComputedInts&& other) noexcept {
        if (this != &other) TakeFrom(other);
        return *this;
    }

    size_t size() const { return _size; }
    bool empty() const { return _size == 0; }
    int32_t* data() { return _data; }
    const int32_t* data() const { return _data; }
    int32_t& operator[](size_t k) { return data()[k]; }
    const int32_t& operator[](size_t k) const { return data()[k]; }
    int32_t& at(size_t k) { return k < _size ? data()[k] : OutOfRange(); }
    const int32_t& at(size_t k) const { return k < _size ? data()[k] : OutOfRange(); }
    int32_t* begin() { return data(); }
    int32_t* end() { return data() + _size; }
    const int32_t* begin() const { return data(); }
    const int32_t* end() const { return data() + _size; }

    void clear() {
        _size = 0;
        _heap.clear();
        Settle();
    }
    // count ints of the value. In place the whole room takes the value: a fill of a size known
    // here is a few stores, one of the count only known at run time a call.
    void assign(size_t count, int32_t value) {
        Size(count);
        if (count <= IN_PLACE)
            std::fill_n(_inPlace, IN_PLACE, value);
        else
            std::fill_n(_heap.data(), count, value);
    }
    void assign(const int32_t* first, const int32_t* last) {
        const auto count = static_cast<size_t>(last - first);
        if (count > IN_PLACE) {
            _heap.assign(first, last);
            _size = count;
            Settle();
            return;
        }
        _heap.clear();
        _size = count;
        Settle();
        std::copy(first, last, _inPlace);
    }
    template <class It>
        requires(!std::is_integral_v<It> && !std::is_pointer_v<It>)
    void assign(It first, It last) {
        std::vector<int32_t> values(first, last);
        assign(values.data(), values.data() + values.size());
    }
    // Grows or shrinks to count, new ints zero.
    void resize(size_t count) {
        const size_t before = _size;
        if (count > IN_PLACE) {
            // Growing out of the room in place: the ints kept there go to the heap first.
            if (before <= IN_PLACE) _heap.assign(_inPlace, _inPlace + before);
            _heap.resize(count, 0);
        } else {
            if (before > IN_PLACE) std::copy_n(_heap.begin(), count, _inPlace);
            _heap.clear();
            if (count > before) std::fill(_inPlace + before, _inPlace + count, 0);
        }
        _size = count;
        Settle();
    }
    void push_back(int32_t value) {
        if (_size < IN_PLACE) {
            _inPlace[_size++] = value;
            return;
        }
        if (_size == IN_PLACE) _heap.assign(_inPlace, _inPlace + IN_PLACE);
        _heap.push_back(value);
        ++_size;
        Settle();
    }

    std::vector<int32_t> ToVector() const { return std::vector<int32_t>(begin(), end()); }
    std::span<const int32_t> Span() const { return {data(), _size}; }

    friend bool operator==(const ComputedInts& a, const ComputedInts& b) {
        return std::equal(a.begin(), a.end(), b.begin(), b.end());
    }
    friend bool operator==(const ComputedInts& a, const std::vector<int32_t>& b) {
        return std::equal(a.begin(), a.end(), b.begin(), b.end());
    }

private:
    // Makes room for count ints (what they hold is the caller's to set).
    void Size(size_t count) {
        if (count > IN_PLACE)
            _heap.resize(count);
        else
            _heap.clear();
        _size = count;
        Settle();
    }
    void TakeFrom(ComputedInts& other) {
        _size = other._size;
        if (_size > IN_PLACE) {
            _heap = std::move(other._heap);
        } else {
            _heap.clear();
            std::copy_n(other._inPlace, _size, _inPlace);
        }
        other._size = 0;
        other._heap.clear();
        Settle();
        other.Settle();
    }
    // Points the ints' address at where they stand now.
    void Settle() { _data = _size > IN_PLACE ? _heap.data() : _inPlace; }
    [[noreturn]] static int32_t& OutOfRange() { throw std::out_of_range("ComputedInts: index out of range"); }

    // Only the first _size are set while the ints stand in place.
    int32_t _inPlace[IN_PLACE];
    int32_t* _data = _inPlace;  // _inPlace, or the heap's ints beyond IN_PLACE
    size_t _size = 0;
    std::vector<int32_t> _heap;
};

}  // namespace KorvaneServer::Actions

namespace korv {

// The array travels, copies and prints as the std::vector<int32_t> it stands for.
template <>
struct Codec<KorvaneServer::Actions::ComputedInts> {
    using Ints = KorvaneServer::Actions::ComputedInts;
    static const char* TypeName() { return Codec<std::vector<int32_t>>::TypeName(); }
    static Value ToValue(const Ints& v) { return Codec<std::vector<int32_t>>::ToValue(v.ToVector()); }
    static void FromValue(const Value& v, Ints& out) {
        std::vector<int32_t> values;
        Codec<std::vector<int32_t>>::FromValue(v, values);
        out.assign(values.data(), values.data() + values.size());
    }
    static std::string Debug(const Ints& v, int level) { return Codec<std::vector<int32_t>>::Debug(v.ToVector(), level); }
};

template <>
struct WireCodec<KorvaneServer::Actions::ComputedInts> {
    using Ints = KorvaneServer::Actions::ComputedInts;
    static constexpr Value::Kind kTyped = WireCodec<std::vector<int32_t>>::kTyped;
    static void Write(Bytes& out, const Ints& v, int) {
        detail::PutTag(out, kTyped);
        wire::WriteCount(out, v.size(), kTyped);
        detail::PutRaw(out, v.data(), v.size());
    }
    static void Read(BinaryReader& reader, int depth, Ints& out) {
        if (detail::PeekKind(reader) != kTyped) {
            std::vector<int32_t> values;
            WireThroughValue<std::vector<int32_t>>::Read(reader, depth, values);
            out.assign(values.data(), values.data() + values.size());
            return;
        }
        reader.Skip(1);
        const size_t count = detail::ReadWireCount(reader);
        out.resize(count);
        reader.ReadInto(out.data(), count * sizeof(int32_t));
    }
};

template <>
struct KeyedCodec<KorvaneServer::Actions::ComputedInts> {
    using Ints = KorvaneServer::Actions::ComputedInts;
    static constexpr bool kCopies = KeyedCodec<std::vector<int32_t>>::kCopies;
    static constexpr bool kAssigns = KeyedCodec<std::vector<int32_t>>::kAssigns;
    static void Copy(const Ints& from, Ints& to, serialization::KeyedCopy& state) {
        state.Take(from.size());
        to = from;
    }
};

}  // namespace korv
