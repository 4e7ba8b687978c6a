#pragma once
// The wire form of protocol values. A value is its tag (the Value::Kind number)
// and its content: Bool one byte 0 or 1; Byte, Short, Int, Long, Float, Double
// little-endian (floats keep their bits); String a length and UTF-8 bytes; a
// typed array a count and its elements; Array a count and tagged values; Table
// a count (at most 256), then per entry a key byte and a tagged value, keys
// distinct; Dictionary a count, then per entry a tagged key (Bool to String) and
// a tagged value (Bool to String, or Null), keys distinct. Counts and lengths are
// 7-bit varints of at most 5 bytes and 2^31-1.
//
// Values come from the network: every malformed input is refused with a
// WireFormatException naming what is wrong, and nesting is bounded (a scalar
// is depth 0, each array, table or dictionary around it adds one level). So is
// what an input grows to in memory: a count is refused when the bytes left
// cannot hold that many elements at their smallest wire size, and every array
// element, table entry and dictionary key and value is taken from the input's
// element budget, each costing a value of its own (40 bytes and more, where its
// wire form can be one byte).
//
// The network layer uses these through protocol/net/ValueCodec.h; the
// serializer writes and reads objects in this form without a value tree.

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "core/Exceptions.h"
#include "core/Stream.h"
#include "data/serialization/BinaryReader.h"
#include "data/serialization/Value.h"

namespace korv::wire {

// The deepest nesting of arrays, tables and dictionaries that travels.
constexpr int kMaxValueDepth = 64;
// The elements one input may hold by default, well above any real message (a
// sign-in answer with a large account holds a few thousand): about 60 MB of
// values at most, and as many objects again when a message is read into them.
constexpr size_t kDefaultMaxElements = size_t{1} << 19;

// Malformed or unencodable wire data.
class WireFormatException : public InvalidDataException {
public:
    explicit WireFormatException(const std::string& message) : InvalidDataException(message) {}
    const char* TypeName() const override { return "WireFormatException"; }
};

// How many more elements (array elements, table entries, dictionary keys and
// values, counted together) the values read from one input may hold.
class ElementBudget {
public:
    // For bytes already checked whole.
    static constexpr size_t kUnbounded = SIZE_MAX;

    explicit ElementBudget(size_t elements = kDefaultMaxElements) : limit_(elements), left_(elements) {}
    // Takes the count elements of a value of the kind; beyond the budget throws
    // WireFormatException, before anything is allocated for them.
    void Take(size_t count, Value::Kind kind);
    size_t Used() const { return limit_ - left_; }

private:
    size_t limit_;
    size_t left_;
};

// Appends the wire form of a value; a value nested too deep, a dictionary with a
// key or value of a kind that cannot travel, or with a repeated key, throws
// WireFormatException (and what was appended is incomplete).
void WriteValue(Bytes& out, const Value& value, int depth = 0);
// A table without its tag: the count and the entries; at depth 1.
void WriteTable(Bytes& out, const DataTable& table);
// A count or length.
void WriteVarint(Bytes& out, uint32_t value);
// A count of a value of the kind; beyond 2^31-1 throws WireFormatException.
void WriteCount(Bytes& out, size_t count, Value::Kind kind);
// A string's content: its length and UTF-8 bytes.
void WriteText(Bytes& out, std::string_view text);
// Throws WireFormatException for a value nested deeper than kMaxValueDepth.
void CheckDepth(int depth);
// The whole wire form of one value.
Bytes EncodeValue(const Value& value);

// Reads one tagged value at the given depth (0 for a value of its own), its
// elements taken from the budget.
Value ReadValue(BinaryReader& reader, ElementBudget& budget, int depth = 0);
// Reads one tagged value of bytes already checked (by SkipValue or ReadValue).
Value ReadCheckedValue(BinaryReader& reader, int depth = 0);
// Checks one tagged value as ReadValue would, refusing what it refuses with the
// same message, and skips it; builds nothing but a dictionary's keys.
void SkipValue(BinaryReader& reader, ElementBudget& budget, int depth = 0);
// Skips one tagged value of bytes already checked (by SkipValue or ReadValue).
void SkipCheckedValue(BinaryReader& reader);
// Reads a table without its tag (count and entries); at depth 1.
DataTable ReadTable(BinaryReader& reader, size_t maxElements = kDefaultMaxElements);
// Reads a table without its tag at the given depth (as a table value's content).
DataTable ReadTableAt(BinaryReader& reader, int depth, ElementBudget& budget);
// Checks and skips a table without its tag, as ReadTableAt would read it.
void SkipTableAt(BinaryReader& reader, int depth, ElementBudget& budget);
// Reads a string's content (length and bytes).
std::string ReadText(BinaryReader& reader);
// A string's content: in place for in-memory input, else read into scratch.
std::string_view ReadTextView(BinaryReader& reader, std::string& scratch);
// Exactly one value: bytes left after it are refused too.
Value DecodeValue(std::span<const uint8_t> bytes, size_t maxElements = kDefaultMaxElements);

}  // namespace korv::wire
