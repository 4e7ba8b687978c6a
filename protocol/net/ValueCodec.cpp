/*
 * Turns value trees into bytes and back: a tag byte that is the Kind's number, then the content,
 * with counts and lengths as varints. WriteValue and ReadValue are the centre; they recurse
 * through arrays, tables and dictionaries and hand the depth on by the same steps, so that the
 * nesting limit falls at the same place for both. Reading checks a count against the bytes left
 * before it allocates. A broken rule ends in Fail, whose WireFormatException leaves through the
 * whole recursion.
 */
#include "protocol/net/ValueCodec.h"

#include <cstring>
#include <type_traits>
#include <variant>
#include <vector>

#include "core/Dictionary.h"

namespace korv::net {

namespace {

using Kind = Value::Kind;

// A table's key is one byte, so there can be no more than 256 distinct keys; a larger count must
// hold a repeat and is refused before the entries are read.
constexpr size_t kMaxTableEntries = 256;
// Up to this many dictionary keys are compared pairwise; more go through a set.
constexpr size_t kPairwiseKeys = 16;

const char* KindName(Kind kind) {
    switch (kind) {
        case Kind::Null: return "null";
        case Kind::Bool: return "bool";
        case Kind::Byte: return "byte";
        case Kind::Short: return "short";
        case Kind::Int: return "int";
        case Kind::Long: return "long";
        case Kind::Float: return "float";
        case Kind::Double: return "double";
        case Kind::String: return "string";
        case Kind::BoolArray: return "bool array";
        case Kind::ByteArray: return "byte array";
        case Kind::ShortArray: return "short array";
        case Kind::IntArray: return "int array";
        case Kind::LongArray: return "long array";
        case Kind::FloatArray: return "float array";
        case Kind::DoubleArray: return "double array";
        case Kind::Array: return "array";
        case Kind::Table: return "table";
        case Kind::Dictionary: return "dictionary";
    }
    return "value";
}

[[noreturn]] void Fail(const std::string& what) { throw WireFormatException(what); }

// The first allocation of an encoding's buffer.
constexpr size_t kEncodeReserve = 256;

// The limit is inclusive: a depth of kMaxValueDepth passes and one more throws. It bounds the
// recursion of WriteValue and ReadValue, and with it the stack that a nested value can use.
void CheckDepth(int depth) {
    if (depth > kMaxValueDepth) Fail("nesting deeper than " + std::to_string(kMaxValueDepth) + " levels");
}

// Both tests are ranges over Kind's order, so a new scalar kind must stand between Bool and
// String, and an array kind after String. Starting at Bool leaves Null out as a key, while a value
// may be null.
bool IsDictionaryKey(Kind kind) { return kind >= Kind::Bool && kind <= Kind::String; }
bool IsDictionaryValue(Kind kind) { return kind <= Kind::String; }

// A dictionary key's identity: its kind and its bits (so that a NaN key equals
// itself and -0.0 differs from 0.0).
std::string KeyBits(const Value& key) {
    // The kind goes first so that keys of different kinds with the same content bytes, such as an
    // int and a float of equal bits, stay different in the set.
    std::string bits(1, static_cast<char>(key.GetKind()));
    std::visit(
        [&bits](const auto& held) {
            using T = std::decay_t<decltype(held)>;
            if constexpr (std::is_same_v<T, std::string>) bits += held;
            else if constexpr (std::is_arithmetic_v<T>) bits.append(reinterpret_cast<const char*>(&held), sizeof held);
        },
        key.GetStorage());
    return bits;
}

// Gives the same verdict as comparing KeyBits, without building strings. Floats and doubles go
// through memcmp, since == would call two identical NaN keys different and 0.0 and -0.0 the same.
bool SameKey(const Value& a, const Value& b) {
    if (a.GetKind() != b.GetKind()) return false;
    if (auto* x = a.As<float>()) return std::memcmp(x, b.As<float>(), sizeof(float)) == 0;
    if (auto* x = a.As<double>()) return std::memcmp(x, b.As<double>(), sizeof(double)) == 0;
    return a == b;
}

bool HasRepeatedKey(const ValueDictionary& dictionary) {
    const auto& entries = dictionary.entries;
    // At 16 entries the pairs come to at most 120 comparisons; from 17 on, the set keeps the work
    // from growing with the square of the count.
    if (entries.size() <= kPairwiseKeys) {
        for (size_t i = 1; i < entries.size(); ++i)
            for (size_t j = 0; j < i; ++j)
                if (SameKey(entries[i].first, entries[j].first)) return true;
        return false;
    }
    HashSet<std::string> seen;
    for (const auto& entry : entries)
        if (!seen.Add(KeyBits(entry.first))) return true;
    return false;
}

// Appends the value's bytes in the machine's own order. memcpy is needed since the place in the
// buffer may not be aligned for T.
template <class T>
void Put(Bytes& out, T value) {
    const size_t at = out.size();
    out.resize(at + sizeof value);
    std::memcpy(out.data() + at, &value, sizeof value);
}

void PutBytes(Bytes& out, const void* bytes, size_t count) {
    const auto* p = static_cast<const uint8_t*>(bytes);
    out.insert(out.end(), p, p + count);
}

// Counts stop at 2^31-1 because ReadCount takes them back as a signed 32-bit number and refuses a
// negative one; the check also keeps the cast to uint32_t from cutting bits off.
void WriteCount(Bytes& out, size_t count, Kind kind) {
    if (count > static_cast<size_t>(INT32_MAX)) Fail(std::string("a ") + KindName(kind) + " too long to travel");
    WriteVarint(out, static_cast<uint32_t>(count));
}

// Copies the elements as one block, so their bytes have the form that Put gives a single scalar.
// The count is of elements, not bytes: three ints write the count 3 and then 12 bytes.
template <class T>
void WriteElements(Bytes& out, const std::vector<T>& elements, Kind kind) {
    WriteCount(out, elements.size(), kind);
    PutBytes(out, elements.data(), elements.size() * sizeof(T));
}

void WriteBools(Bytes& out, const std::vector<bool>& elements) {
    WriteCount(out, elements.size(), Kind::BoolArray);
    for (bool element : elements) out.push_back(element ? 1 : 0);
}

void WriteDictionary(Bytes& out, const ValueDictionary& dictionary, int depth) {
    WriteCount(out, dictionary.entries.size(), Kind::Dictionary);
    for (const auto& [key, value] : dictionary.entries) {
        if (!IsDictionaryKey(key.GetKind())) Fail(std::string("a dictionary key of kind ") + KindName(key.GetKind()));
        if (!IsDictionaryValue(value.GetKind()))
            Fail(std::string("a dictionary value of kind ") + KindName(value.GetKind()));
        WriteValue(out, key, depth + 1);
        WriteValue(out, value, depth + 1);
    }
    // The repeat check comes after the loop because KeyBits and SameKey expect keys whose kinds
    // have passed. When it throws, the entries already written stay in out.
    if (HasRepeatedKey(dictionary)) Fail("a repeated key in a dictionary");
}

// Writes no tag: WriteValue has put one before a nested table, while WriteTable starts straight
// with the count. The keys go out bare too, as they are all single bytes.
void WriteTableEntries(Bytes& out, const DataTable& table, int depth) {
    WriteCount(out, table.Count(), Kind::Table);
    for (const auto& [key, value] : table) {
        out.push_back(key);
        WriteValue(out, value, depth + 1);
    }
}

// ---- reading ----

void Need(BinaryReader& reader, size_t bytes, Kind inside) {
    if (reader.Remaining() < bytes) Fail(std::string("truncated value: the input ends inside a ") + KindName(inside));
}

// Reads a varint count and makes sure that many elements can still follow, where elementSize is
// the fewest bytes one can take. Callers allocate by the result, so a few bytes of input cannot
// ask for billions of elements.
size_t ReadCount(BinaryReader& reader, Kind kind, size_t elementSize) {
    int32_t count = 0;
    try {
        Need(reader, 1, kind);
        count = reader.Read7BitEncodedInt();
    } catch (const EndOfStreamException&) {
        Fail(std::string("truncated value: the input ends inside the count of a ") + KindName(kind));
    } catch (const FormatException&) {
        Fail(std::string("the count of a ") + KindName(kind) + " is longer than 5 bytes");
    }
    if (count < 0) Fail(std::string("the count of a ") + KindName(kind) + " is beyond 2^31-1");
    const size_t left = reader.Remaining();
    // Dividing the bytes left avoids the overflow a product could bring. For longs with 79 bytes
    // left, 79 / 8 gives 9, so a count of 10 fails; with 80 left it passes.
    if (elementSize > 0 && static_cast<size_t>(count) > left / elementSize)
        Fail(std::string("count ") + std::to_string(count) + " of a " + KindName(kind) + " is beyond the " +
             std::to_string(left) + " bytes left");
    return static_cast<size_t>(count);
}

bool ReadBool(BinaryReader& reader, Kind inside) {
    Need(reader, 1, inside);
    const uint8_t b = reader.ReadByte();
    if (b > 1) Fail("bool byte " + std::to_string(b) + " is neither 0 nor 1");
    return b == 1;
}

template <class T, class Read>
Value ReadElements(BinaryReader& reader, Kind kind, Read read) {
    // ReadCount has already made sure of count * sizeof(T) bytes, so the loop reads without a Need
    // for each element.
    const size_t count = ReadCount(reader, kind, sizeof(T));
    std::vector<T> elements(count);
    for (T& element : elements) element = (reader.*read)();
    return Value(std::move(elements));
}

template <class T, class Read>
T ReadScalar(BinaryReader& reader, Kind kind, Read read) {
    Need(reader, sizeof(T), kind);
    return (reader.*read)();
}

Value ReadDictionary(BinaryReader& reader, int depth) {
    // Each entry is at least a key tag and content and a value tag.
    const size_t count = ReadCount(reader, Kind::Dictionary, 3);
    ValueDictionary dictionary;
    dictionary.entries.reserve(count);
    for (size_t i = 0; i < count; ++i) {
        Value key = ReadValue(reader, depth + 1);
        if (!IsDictionaryKey(key.GetKind())) Fail(std::string("a dictionary key of kind ") + KindName(key.GetKind()));
        Value value = ReadValue(reader, depth + 1);
        if (!IsDictionaryValue(value.GetKind()))
            Fail(std::string("a dictionary value of kind ") + KindName(value.GetKind()));
        dictionary.entries.emplace_back(std::move(key), std::move(value));
    }
    if (HasRepeatedKey(dictionary)) Fail("a repeated key in a dictionary");
    return Value(std::move(dictionary));
}

DataTable ReadTableAt(BinaryReader& reader, int depth) {
    CheckDepth(depth);
    // Each entry is at least a key byte and a tag.
    const size_t count = ReadCount(reader, Kind::Table, 2);
    if (count > kMaxTableEntries) Fail("a table of " + std::to_string(count) + " entries (at most 256)");
    DataTable table;
    table.Reserve(count);
    for (size_t i = 0; i < count; ++i) {
        // The count check promised only two bytes an entry, and earlier values may have used more,
        // so the key byte must be checked for again.
        Need(reader, 1, Kind::Table);
        const uint8_t key = reader.ReadByte();
        Value value = ReadValue(reader, depth + 1);
        // A repeat is an error rather than an overwrite, so the order of the entries cannot decide
        // which value wins.
        if (!table.TryAdd(key, std::move(value))) Fail("a repeated key " + std::to_string(key) + " in a table");
    }
    return table;
}

}  // namespace

// Seven bits a byte, lowest first, with the top bit set while more follow. 300 is 0x12C: its low
// seven bits, 0x2C, go out with 0x80 set as 0xAC, and the rest, 300 >> 7 = 2, ends it as 0x02.
// Zero still writes one byte, and the largest value takes five.
void WriteVarint(Bytes& out, uint32_t value) {
    while (value >= 0x80) {
        out.push_back(static_cast<uint8_t>(value | 0x80));
        value >>= 7;
    }
    out.push_back(static_cast<uint8_t>(value));
}

void WriteText(Bytes& out, std::string_view text) {
    WriteCount(out, text.size(), Kind::String);
    PutBytes(out, text.data(), text.size());
}

void WriteValue(Bytes& out, const Value& value, int depth) {
    const Kind kind = value.GetKind();
    // A container is checked one level deeper than the depth passed in, and before its tag is
    // written. The test relies on Array, Table and Dictionary standing last in Kind.
    if (kind >= Kind::Array) CheckDepth(depth + 1);
    out.push_back(static_cast<uint8_t>(kind));
    switch (kind) {
        case Kind::Null: return;
        case Kind::Bool: return out.push_back(*value.As<bool>() ? 1 : 0);
        case Kind::Byte: return out.push_back(*value.As<uint8_t>());
        case Kind::Short: return Put(out, *value.As<int16_t>());
        case Kind::Int: return Put(out, *value.As<int32_t>());
        case Kind::Long: return Put(out, *value.As<int64_t>());
        case Kind::Float: return Put(out, *value.As<float>());
        case Kind::Double: return Put(out, *value.As<double>());
        case Kind::String: return WriteText(out, *value.As<std::string>());
        case Kind::BoolArray: return WriteBools(out, *value.As<std::vector<bool>>());
        case Kind::ByteArray: return WriteElements(out, *value.As<std::vector<uint8_t>>(), kind);
        case Kind::ShortArray: return WriteElements(out, *value.As<std::vector<int16_t>>(), kind);
        case Kind::IntArray: return WriteElements(out, *value.As<std::vector<int32_t>>(), kind);
        case Kind::LongArray: return WriteElements(out, *value.As<std::vector<int64_t>>(), kind);
        case Kind::FloatArray: return WriteElements(out, *value.As<std::vector<float>>(), kind);
        case Kind::DoubleArray: return WriteElements(out, *value.As<std::vector<double>>(), kind);
        case Kind::Array: {
            const ObjectArray& array = *value.As<ObjectArray>();
            WriteCount(out, array.size(), kind);
            for (const Value& element : array) WriteValue(out, element, depth + 1);
            return;
        }
        case Kind::Table: return WriteTableEntries(out, *value.As<DataTable>(), depth + 1);
        case Kind::Dictionary: return WriteDictionary(out, *value.As<ValueDictionary>(), depth + 1);
    }
}

// ReadTable is the way to read this back, since there is no table tag in front for ReadValue to
// find.
void WriteTable(Bytes& out, const DataTable& table) { WriteTableEntries(out, table, 1); }

Bytes EncodeValue(const Value& value) {
    Bytes out;
    out.reserve(kEncodeReserve);
    WriteValue(out, value);
    return out;
}

// The view may point into scratch, so it is copied to a string of its own before scratch goes out
// of scope. The reader's failures become WireFormatException, which gives callers one type to
// catch.
std::string ReadText(BinaryReader& reader) {
    std::string scratch;
    try {
        return std::string(reader.ReadStringView(scratch));
    } catch (const EndOfStreamException&) {
        Fail("truncated value: a string's length runs past the end of the input");
    } catch (const IOException&) {
        Fail("the length of a string is beyond 2^31-1");
    } catch (const FormatException&) {
        Fail("the length of a string is longer than 5 bytes");
    }
}

Value ReadValue(BinaryReader& reader, int depth) {
    if (reader.Remaining() == 0) Fail("truncated value: the input ends before a value's tag");
    const uint8_t tag = reader.ReadByte();
    // Checked as a plain number before the cast, so the switch does not see a kind beyond
    // Dictionary.
    if (tag > static_cast<uint8_t>(Kind::Dictionary)) Fail("unknown value tag " + std::to_string(tag));
    const Kind kind = static_cast<Kind>(tag);
    if (kind >= Kind::Array) CheckDepth(depth + 1);
    switch (kind) {
        case Kind::Null: return Value();
        case Kind::Bool: return Value(ReadBool(reader, kind));
        case Kind::Byte: return Value(ReadScalar<uint8_t>(reader, kind, &BinaryReader::ReadByte));
        case Kind::Short: return Value(ReadScalar<int16_t>(reader, kind, &BinaryReader::ReadInt16));
        case Kind::Int: return Value(ReadScalar<int32_t>(reader, kind, &BinaryReader::ReadInt32));
        case Kind::Long: return Value(ReadScalar<int64_t>(reader, kind, &BinaryReader::ReadInt64));
        case Kind::Float: return Value(ReadScalar<float>(reader, kind, &BinaryReader::ReadSingle));
        case Kind::Double: return Value(ReadScalar<double>(reader, kind, &BinaryReader::ReadDouble));
        case Kind::String: return Value(ReadText(reader));
        case Kind::BoolArray: {
            const size_t count = ReadCount(reader, kind, 1);
            std::vector<bool> elements(count);
            for (size_t i = 0; i < count; ++i) elements[i] = ReadBool(reader, kind);
            return Value(std::move(elements));
        }
        case Kind::ByteArray: return Value(reader.ReadBytes(ReadCount(reader, kind, 1)));
        case Kind::ShortArray: return ReadElements<int16_t>(reader, kind, &BinaryReader::ReadInt16);
        case Kind::IntArray: return ReadElements<int32_t>(reader, kind, &BinaryReader::ReadInt32);
        case Kind::LongArray: return ReadElements<int64_t>(reader, kind, &BinaryReader::ReadInt64);
        case Kind::FloatArray: return ReadElements<float>(reader, kind, &BinaryReader::ReadSingle);
        case Kind::DoubleArray: return ReadElements<double>(reader, kind, &BinaryReader::ReadDouble);
        case Kind::Array: {
            const size_t count = ReadCount(reader, kind, 1);
            ObjectArray array;
            array.reserve(count);
            for (size_t i = 0; i < count; ++i) array.push_back(ReadValue(reader, depth + 1));
            return Value(std::move(array));
        }
        case Kind::Table: return Value(ReadTableAt(reader, depth + 1));
        case Kind::Dictionary: return ReadDictionary(reader, depth + 1);
    }
    return Value();
}

DataTable ReadTable(BinaryReader& reader) { return ReadTableAt(reader, 1); }

// The span must hold exactly one value; ReadValue and ReadTable leave what follows in the reader
// for their caller.
Value DecodeValue(std::span<const uint8_t> bytes) {
    BinaryReader reader(bytes);
    Value value = ReadValue(reader);
    if (reader.Remaining() != 0) Fail(std::to_string(reader.Remaining()) + " bytes after the value");
    return value;
}

}  // namespace korv::net
