#include "data/serialization/ValueWire.h"

#include "data/serialization/TableIndex.h"

#include <algorithm>
#include <array>
#include <bitset>
#include <cstring>
#include <type_traits>
#include <variant>
#include <vector>

#include "core/Dictionary.h"

namespace korv::wire {

namespace {

using Kind = Value::Kind;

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

// "a table", "an array": the kind's name after its article.
std::string AKind(Kind kind) {
    const char* name = KindName(kind);
    return (name[0] == 'a' ? "an " : "a ") + std::string(name);
}

[[noreturn]] void Fail(const std::string& what) { throw WireFormatException(what); }

// The first allocation of an encoding's buffer.
constexpr size_t kEncodeReserve = 256;

bool IsDictionaryKey(Kind kind) { return kind >= Kind::Bool && kind <= Kind::String; }
bool IsDictionaryValue(Kind kind) { return kind <= Kind::String; }

// A dictionary key's identity: its kind and its bits (so that a NaN key equals
// itself and -0.0 differs from 0.0).
std::string KeyBits(const Value& key) {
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

bool SameKey(const Value& a, const Value& b) {
    if (a.GetKind() != b.GetKind()) return false;
    if (auto* x = a.As<float>()) return std::memcmp(x, b.As<float>(), sizeof(float)) == 0;
    if (auto* x = a.As<double>()) return std::memcmp(x, b.As<double>(), sizeof(double)) == 0;
    return a == b;
}

// Whether two of the count keys that key(i) gives are the same, comparing each pair.
template <class Key>
bool PairwiseRepeated(size_t count, Key key) {
    for (size_t i = 1; i < count; ++i)
        for (size_t j = 0; j < i; ++j)
            if (SameKey(key(i), key(j))) return true;
    return false;
}

bool HasRepeatedKey(const ValueDictionary& dictionary) {
    const auto& entries = dictionary.entries;
    if (entries.size() <= kPairwiseKeys)
        return PairwiseRepeated(entries.size(), [&entries](size_t i) -> const Value& { return entries[i].first; });
    HashSet<std::string> seen;
    for (const auto& entry : entries)
        if (!seen.Add(KeyBits(entry.first))) return true;
    return false;
}

template <class T>
void Put(Bytes& out, T value) {
    const auto* bytes = reinterpret_cast<const uint8_t*>(&value);
    out.insert(out.end(), bytes, bytes + sizeof value);
}

void PutBytes(Bytes& out, const void* bytes, size_t count) {
    const auto* p = static_cast<const uint8_t*>(bytes);
    out.insert(out.end(), p, p + count);
}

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
    if (HasRepeatedKey(dictionary)) Fail("a repeated key in a dictionary");
}

void WriteTableEntries(Bytes& out, const DataTable& table, int depth) {
    WriteCount(out, table.Count(), Kind::Table);
    for (const auto& [key, value] : table) {
        out.push_back(key);
        WriteValue(out, value, depth + 1);
    }
}

// ---- reading ----
// Each reader either builds the value (Keep) or only checks and skips it, with
// the same checks in the same order, so that both refuse an input alike.

[[noreturn]] void FailTruncated(Kind inside) { Fail("truncated value: the input ends inside " + AKind(inside)); }

inline void Need(BinaryReader& reader, size_t bytes, Kind inside) {
    if (reader.Remaining() < bytes) [[unlikely]]
        FailTruncated(inside);
}

[[noreturn]] void FailNoRoom(size_t count, size_t left, Kind kind) {
    Fail("count " + std::to_string(count) + " of " + AKind(kind) + " is beyond the " + std::to_string(left) +
         " bytes left");
}

// A count read: refused when the bytes left cannot hold that many elements of elementSize bytes.
inline size_t WithRoom(size_t count, const BinaryReader& reader, Kind kind, size_t elementSize) {
    const size_t left = reader.Remaining();
    // A count is below 2^31 and an element at most 8 bytes: the product does not overflow.
    if (count * elementSize > left) [[unlikely]]
        FailNoRoom(count, left, kind);
    return count;
}

size_t ReadLongCount(BinaryReader& reader, Kind kind, size_t elementSize);

inline size_t ReadCount(BinaryReader& reader, Kind kind, size_t elementSize) {
    // A one-byte count of in-memory input: what nearly every count is.
    const int first = reader.Peek();
    if (first >= 0 && first < 0x80) [[likely]] {
        reader.Skip(1);
        return WithRoom(static_cast<size_t>(first), reader, kind, elementSize);
    }
    return ReadLongCount(reader, kind, elementSize);
}

// A count of more than one byte, or of streamed input.
size_t ReadLongCount(BinaryReader& reader, Kind kind, size_t elementSize) {
    int32_t count = 0;
    try {
        Need(reader, 1, kind);
        count = reader.Read7BitEncodedInt();
    } catch (const EndOfStreamException&) {
        Fail("truncated value: the input ends inside the count of " + AKind(kind));
    } catch (const FormatException&) {
        Fail("the count of " + AKind(kind) + " is longer than 5 bytes");
    }
    if (count < 0) Fail("the count of " + AKind(kind) + " is beyond 2^31-1");
    return WithRoom(static_cast<size_t>(count), reader, kind, elementSize);
}

bool ReadBool(BinaryReader& reader, Kind inside) {
    Need(reader, 1, inside);
    const uint8_t b = reader.ReadByte();
    if (b > 1) Fail("bool byte " + std::to_string(b) + " is neither 0 nor 1");
    return b == 1;
}

// What a reader gives: the value, or nothing when it only checks and skips.
struct Skipped {};
template <bool Keep>
using Read = std::conditional_t<Keep, Value, Skipped>;
template <bool Keep, class T>
Read<Keep> Give(T&& held) {
    if constexpr (Keep) return Value(std::forward<T>(held));
    else return (void)held, Skipped{};
}

template <bool Keep>
Read<Keep> ReadOrSkip(BinaryReader& reader, int depth, ElementBudget& budget);

template <class T, bool Keep, class ReadOne>
Read<Keep> ReadElements(BinaryReader& reader, Kind kind, ReadOne read) {
    const size_t count = ReadCount(reader, kind, sizeof(T));
    if constexpr (!Keep) {
        (void)read;
        reader.Skip(count * sizeof(T));
        return Skipped{};
    } else {
        std::vector<T> elements(count);
        for (T& element : elements) element = (reader.*read)();
        return Value(std::move(elements));
    }
}

template <class T, class ReadOne>
T ReadScalar(BinaryReader& reader, Kind kind, ReadOne read) {
    Need(reader, sizeof(T), kind);
    return (reader.*read)();
}

// A fixed-width scalar: read with Keep, else checked and skipped.
template <class T, bool Keep, class ReadOne>
Read<Keep> ReadOrSkipScalar(BinaryReader& reader, Kind kind, ReadOne read) {
    if constexpr (Keep) {
        return Value(ReadScalar<T>(reader, kind, read));
    } else {
        (void)read;
        Need(reader, sizeof(T), kind);
        reader.Skip(sizeof(T));
        return Skipped{};
    }
}

// A dictionary key of in-memory input as a check sees it: its kind and its
// content bytes (a string's text), which are equal exactly when the keys are.
struct KeyInPlace {
    Kind kind = Kind::Null;
    std::string_view content;
    bool operator==(const KeyInPlace&) const = default;
};

bool IsTag(int peeked, Kind first, Kind last) {
    return peeked >= static_cast<int>(first) && peeked <= static_cast<int>(last);
}

// The check of a dictionary of at most kPairwiseKeys entries of in-memory input:
// its keys and values are checked and skipped in place as ReadValue would read
// them, with the same refusals in the same order, and only the keys' bytes are
// kept to find a repeated one. A key or value of a kind a dictionary cannot hold
// is read as ReadValue reads it before it is refused, as the general form does.
void SkipSmallDictionary(BinaryReader& reader, size_t count, int depth, ElementBudget& budget) {
    std::array<KeyInPlace, kPairwiseKeys> keys;
    std::string scratch;
    for (size_t i = 0; i < count; ++i) {
        const int keyTag = reader.Peek();
        if (!IsTag(keyTag, Kind::Bool, Kind::String)) {
            const Value key = ReadValue(reader, budget, depth + 1);
            Fail(std::string("a dictionary key of kind ") + KindName(key.GetKind()));
        }
        KeyInPlace& key = keys[i];
        key.kind = static_cast<Kind>(keyTag);
        if (key.kind == Kind::String) {
            reader.Skip(1);
            key.content = ReadTextView(reader, scratch);
        } else {
            const uint8_t* start = reader.UnreadBytes().data() + 1;
            ReadOrSkip<false>(reader, depth + 1, budget);
            key.content = std::string_view(reinterpret_cast<const char*>(start),
                                           static_cast<size_t>(reader.UnreadBytes().data() - start));
        }
        if (!IsTag(reader.Peek(), Kind::Null, Kind::String)) {
            const Value value = ReadValue(reader, budget, depth + 1);
            Fail(std::string("a dictionary value of kind ") + KindName(value.GetKind()));
        }
        ReadOrSkip<false>(reader, depth + 1, budget);
    }
    for (size_t i = 1; i < count; ++i)
        for (size_t j = 0; j < i; ++j)
            if (keys[i] == keys[j]) Fail("a repeated key in a dictionary");
}

// Without Keep, a dictionary of up to kPairwiseKeys entries keeps only its keys,
// on the stack, to find a repeated one; a larger one is built.
template <bool Keep>
std::conditional_t<Keep, ValueDictionary, Skipped> ReadDictionary(BinaryReader& reader, int depth,
                                                                  ElementBudget& budget) {
    // Each entry is at least a key tag and content and a value tag.
    const size_t count = ReadCount(reader, Kind::Dictionary, 3);
    budget.Take(2 * count, Kind::Dictionary);
    const bool keysOnly = !Keep && count <= kPairwiseKeys;
    if (keysOnly && reader.Remaining() != SIZE_MAX) {
        SkipSmallDictionary(reader, count, depth, budget);
        return std::conditional_t<Keep, ValueDictionary, Skipped>{};
    }
    std::array<Value, kPairwiseKeys> keys;
    ValueDictionary dictionary;
    if (!keysOnly) dictionary.entries.reserve(count);
    for (size_t i = 0; i < count; ++i) {
        Value key = ReadValue(reader, budget, depth + 1);
        if (!IsDictionaryKey(key.GetKind())) Fail(std::string("a dictionary key of kind ") + KindName(key.GetKind()));
        Value value = ReadValue(reader, budget, depth + 1);
        if (!IsDictionaryValue(value.GetKind()))
            Fail(std::string("a dictionary value of kind ") + KindName(value.GetKind()));
        if (keysOnly) keys[i] = std::move(key);
        else dictionary.entries.emplace_back(std::move(key), std::move(value));
    }
    const bool repeated = keysOnly ? PairwiseRepeated(count, [&keys](size_t i) -> const Value& { return keys[i]; })
                                   : HasRepeatedKey(dictionary);
    if (repeated) Fail("a repeated key in a dictionary");
    if constexpr (Keep) return dictionary;
    else return Skipped{};
}

}  // namespace

// While a check fills an index: the tables it meets, each recorded before the
// tables inside it, so that the index lists them in input order.
class TableRecording {
public:
    TableRecording(TableIndex& index, const BinaryReader& reader) : index_(index), previous_(Current()) {
        index_.Restart(reader.UnreadBytes());
        // Offsets are 32 bits; a streamed input has no bytes to point into.
        if (reader.Remaining() <= UINT32_MAX && !index_.input_.empty()) Current() = this;
    }
    ~TableRecording() { Current() = previous_; }
    TableRecording(const TableRecording&) = delete;
    TableRecording& operator=(const TableRecording&) = delete;

    // The recording of the check running on this thread, or null.
    static TableRecording*& Current() {
        thread_local TableRecording* current = nullptr;
        return current;
    }
    // A table whose count starts at the byte; gives its slot.
    [[gnu::always_inline]] size_t BeginTable(const uint8_t* count, size_t entries) {
        const size_t slot = index_.tables_.size();
        const size_t first = index_.usedEntries_;
        index_.tables_.push_back({Offset(count), 0, static_cast<uint32_t>(first), static_cast<uint32_t>(entries)});
        // The entries' room grows in steps and is written before it is read: no filling of it per table.
        index_.usedEntries_ = first + entries;
        if (index_.usedEntries_ > index_.entries_.size())
            index_.entries_.resize(std::max<size_t>(index_.usedEntries_, 2 * index_.entries_.size()));
        return slot;
    }
    // Where the entries of the table in the slot start, for SetEntry.
    size_t FirstEntry(size_t slot) const { return index_.tables_[slot].first; }
    void SetEntry(size_t entry, uint8_t key, const uint8_t* value) { index_.entries_[entry] = {key, Offset(value)}; }
    // Where the entries from the first on are noted, until a later table is begun
    // (which may move them); and the input's start, which the offsets count from.
    TableIndex::Entry* EntriesFrom(size_t first) { return index_.entries_.data() + first; }
    const uint8_t* Origin() const { return index_.input_.data(); }
    void EndTable(size_t slot, const uint8_t* end) { index_.tables_[slot].end = Offset(end); }
    void Complete() { index_.complete_ = Current() == this; }

private:
    uint32_t Offset(const uint8_t* at) const { return static_cast<uint32_t>(at - index_.input_.data()); }

    TableIndex& index_;
    TableRecording* previous_;
};

namespace {

// Where the reader of an in-memory input stands.
const uint8_t* UnreadStart(const BinaryReader& reader) { return reader.UnreadBytes().data(); }

template <bool Keep>
std::conditional_t<Keep, DataTable, bool> ReadTableEntries(BinaryReader& reader, int depth, ElementBudget& budget) {
    CheckDepth(depth);
    TableRecording* recording = Keep ? nullptr : TableRecording::Current();
    const uint8_t* start = recording ? UnreadStart(reader) : nullptr;
    // Each entry is at least a key byte and a tag.
    const size_t count = ReadCount(reader, Kind::Table, 2);
    if (count > kMaxTableEntries) Fail("a table of " + std::to_string(count) + " entries (at most 256)");
    budget.Take(count, Kind::Table);
    const size_t slot = recording ? recording->BeginTable(start, count) : 0;
    const size_t firstEntry = recording ? recording->FirstEntry(slot) : 0;
    std::conditional_t<Keep, DataTable, std::bitset<256>> table;
    if constexpr (Keep) table.Reserve(count);
    for (size_t i = 0; i < count; ++i) {
        Need(reader, 1, Kind::Table);
        const uint8_t key = reader.ReadByte();
        if (recording) recording->SetEntry(firstEntry + i, key, UnreadStart(reader));
        auto value = ReadOrSkip<Keep>(reader, depth + 1, budget);
        bool added;
        if constexpr (Keep) {
            added = table.TryAdd(key, std::move(value));
        } else {
            added = !table.test(key);
            table.set(key);
        }
        if (!added) Fail("a repeated key " + std::to_string(key) + " in a table");
    }
    if (recording) recording->EndTable(slot, UnreadStart(reader));
    if constexpr (Keep) return table;
    else return true;
}

// The contents of the larger kinds, each in a function of its own so that the
// reader of a value keeps a small frame for the scalars and tables most values are.
template <bool Keep>
[[gnu::noinline]] Read<Keep> ReadOrSkipText(BinaryReader& reader) {
    std::string scratch;
    const std::string_view text = ReadTextView(reader, scratch);
    if constexpr (Keep) return Value(std::string(text));
    else return Skipped{};
}

template <bool Keep>
[[gnu::noinline]] Read<Keep> ReadOrSkipBools(BinaryReader& reader) {
    const size_t count = ReadCount(reader, Kind::BoolArray, 1);
    std::vector<bool> elements(Keep ? count : 0);
    for (size_t i = 0; i < count; ++i) {
        const bool element = ReadBool(reader, Kind::BoolArray);
        if constexpr (Keep) elements[i] = element;
    }
    return Give<Keep>(std::move(elements));
}

template <bool Keep>
[[gnu::noinline]] Read<Keep> ReadOrSkipArray(BinaryReader& reader, int depth, ElementBudget& budget) {
    const Kind kind = Kind::Array;
    const size_t count = ReadCount(reader, kind, 1);
    budget.Take(count, kind);
    ObjectArray array;
    if constexpr (Keep) array.reserve(count);
    for (size_t i = 0; i < count; ++i) {
        auto element = ReadOrSkip<Keep>(reader, depth + 1, budget);
        if constexpr (Keep) array.push_back(std::move(element));
    }
    return Give<Keep>(std::move(array));
}

template <bool Keep>
Read<Keep> ReadOrSkip(BinaryReader& reader, int depth, ElementBudget& budget) {
    if (reader.Remaining() == 0) Fail("truncated value: the input ends before a value's tag");
    const uint8_t tag = reader.ReadByte();
    if (tag > static_cast<uint8_t>(Kind::Dictionary)) Fail("unknown value tag " + std::to_string(tag));
    const Kind kind = static_cast<Kind>(tag);
    if (kind >= Kind::Array) CheckDepth(depth + 1);
    switch (kind) {
        case Kind::Null: return Read<Keep>();
        case Kind::Bool: return Give<Keep>(ReadBool(reader, kind));
        case Kind::Byte: return ReadOrSkipScalar<uint8_t, Keep>(reader, kind, &BinaryReader::ReadByte);
        case Kind::Short: return ReadOrSkipScalar<int16_t, Keep>(reader, kind, &BinaryReader::ReadInt16);
        case Kind::Int: return ReadOrSkipScalar<int32_t, Keep>(reader, kind, &BinaryReader::ReadInt32);
        case Kind::Long: return ReadOrSkipScalar<int64_t, Keep>(reader, kind, &BinaryReader::ReadInt64);
        case Kind::Float: return ReadOrSkipScalar<float, Keep>(reader, kind, &BinaryReader::ReadSingle);
        case Kind::Double: return ReadOrSkipScalar<double, Keep>(reader, kind, &BinaryReader::ReadDouble);
        case Kind::String: return ReadOrSkipText<Keep>(reader);
        case Kind::BoolArray: return ReadOrSkipBools<Keep>(reader);
        case Kind::ByteArray: {
            const size_t count = ReadCount(reader, kind, 1);
            if constexpr (Keep) return Value(reader.ReadBytes(count));
            else return reader.Skip(count), Skipped{};
        }
        case Kind::ShortArray: return ReadElements<int16_t, Keep>(reader, kind, &BinaryReader::ReadInt16);
        case Kind::IntArray: return ReadElements<int32_t, Keep>(reader, kind, &BinaryReader::ReadInt32);
        case Kind::LongArray: return ReadElements<int64_t, Keep>(reader, kind, &BinaryReader::ReadInt64);
        case Kind::FloatArray: return ReadElements<float, Keep>(reader, kind, &BinaryReader::ReadSingle);
        case Kind::DoubleArray: return ReadElements<double, Keep>(reader, kind, &BinaryReader::ReadDouble);
        case Kind::Array: return ReadOrSkipArray<Keep>(reader, depth, budget);
        case Kind::Table:
            if constexpr (Keep) return Value(ReadTableEntries<true>(reader, depth + 1, budget));
            else return ReadTableEntries<false>(reader, depth + 1, budget), Skipped{};
        case Kind::Dictionary: return Give<Keep>(ReadDictionary<Keep>(reader, depth + 1, budget));
    }
    return Read<Keep>();
}

// The check of an in-memory input through a cursor over its bytes: what
// ReadOrSkip<false> checks, refused in the same order with the same text,
// without a reader's bookkeeping for every byte. Strings, bool arrays,
// dictionaries and counts of more than one byte, rare in messages, are checked
// by the reader's code over the rest of the input.
class CursorCheck {
public:
    CursorCheck(std::span<const uint8_t> input, ElementBudget& budget, TableRecording* recording)
        : at_(input.data()), end_(input.data() + input.size()), budget_(budget), recording_(recording) {}
    CursorCheck(const CursorCheck&) = delete;
    CursorCheck& operator=(const CursorCheck&) = delete;

    // Where the check stands: after the bytes it took, or at the fault.
    const uint8_t* At() const { return at_; }
    // ReadOrSkip<false> at the depth.
    void CheckValue(int depth) {
        if (Scalar()) return;
        if (at_ == end_) Fail("truncated value: the input ends before a value's tag");
        const uint8_t tag = *at_++;
        if (tag > static_cast<uint8_t>(Kind::Dictionary)) Fail("unknown value tag " + std::to_string(tag));
        const Kind kind = static_cast<Kind>(tag);
        if (kind >= Kind::Array) CheckDepth(depth + 1);
        switch (kind) {
            case Kind::String: return WithReader([](BinaryReader& reader) { ReadOrSkipText<false>(reader); });
            case Kind::BoolArray: return WithReader([](BinaryReader& reader) { ReadOrSkipBools<false>(reader); });
            case Kind::ByteArray: return Elements(kind, 1);
            case Kind::ShortArray: return Elements(kind, 2);
            case Kind::IntArray:
            case Kind::FloatArray: return Elements(kind, 4);
            case Kind::LongArray:
            case Kind::DoubleArray: return Elements(kind, 8);
            case Kind::Array: {
                const size_t count = Count(kind, 1);
                budget_.Take(count, kind);
                for (size_t i = 0; i < count; ++i)
                    if (!NestedTable(depth + 1)) CheckValue(depth + 1);
                return;
            }
            case Kind::Table: return CheckTable(depth + 1);
            case Kind::Dictionary:
                return WithReader([this, depth](BinaryReader& reader) { ReadDictionary<false>(reader, depth + 1, budget_); });
            default: return;  // the scalars are taken above
        }
    }
    // ReadTableEntries<false> at the depth.
    void CheckTable(int depth) {
        CheckDepth(depth);
        const uint8_t* start = at_;
        // Each entry is at least a key byte and a tag.
        const size_t count = Count(Kind::Table, 2);
        if (count > kMaxTableEntries) Fail("a table of " + std::to_string(count) + " entries (at most 256)");
        budget_.Take(count, Kind::Table);
        TableRecording* const recording = recording_;
        const size_t slot = recording ? recording->BeginTable(start, count) : 0;
        const size_t firstEntry = recording ? recording->FirstEntry(slot) : 0;
        std::bitset<256> keys;
        // The entries are walked with a cursor of this frame, which the stores
        // of the index cannot touch; at_ follows it into any call and to a fault.
        const uint8_t* at = at_;
        const uint8_t* const end = end_;
        TableIndex::Entry* noted = recording ? recording->EntriesFrom(firstEntry) : nullptr;
        const uint8_t* const origin = recording ? recording->Origin() : nullptr;
        for (size_t i = 0; i < count; ++i) {
            if (at == end) [[unlikely]]
                FailAt(at, [] { FailTruncated(Kind::Table); });
            const uint8_t key = *at++;
            if (noted) noted[i] = {key, static_cast<uint32_t>(at - origin)};
            if (at != end && *at <= static_cast<uint8_t>(Kind::Double)) [[likely]] {
                // A null, bool or fixed-width number, checked as Scalar() checks it.
                const Kind kind = static_cast<Kind>(*at++);
                const size_t width = kScalarWidth[static_cast<size_t>(kind)];
                if (static_cast<size_t>(end - at) < width) [[unlikely]]
                    FailAt(at, [kind] { FailTruncated(kind); });
                if (kind == Kind::Bool) {
                    const uint8_t byte = *at++;
                    if (byte > 1) [[unlikely]]
                        FailAt(at, [byte] { FailBoolByte(byte); });
                } else {
                    at += width;
                }
            } else if (const size_t run = TypedRun(at, end)) {
                // A typed array whose one-byte count leaves room for its elements.
                at += run;
            } else {
                at_ = at;
                if (!NestedTable(depth + 1)) CheckValue(depth + 1);
                at = at_;
                if (noted) noted = recording->EntriesFrom(firstEntry);  // the tables inside may have moved them
            }
            if (keys.test(key)) [[unlikely]]
                FailAt(at, [key] { Fail("a repeated key " + std::to_string(key) + " in a table"); });
            keys.set(key);
        }
        at_ = at;
        if (recording) recording->EndTable(slot, at_);
    }

private:
    size_t Left() const { return static_cast<size_t>(end_ - at_); }
    // A null, bool or fixed-width number at the cursor, checked and passed;
    // false, with nothing taken, for any other kind or no tag.
    bool Scalar() {
        if (at_ == end_ || *at_ > static_cast<uint8_t>(Kind::Double)) return false;
        const Kind kind = static_cast<Kind>(*at_++);
        const size_t width = kScalarWidth[static_cast<size_t>(kind)];
        if (Left() < width) [[unlikely]]
            FailTruncated(kind);
        if (kind == Kind::Bool) {
            // Taken before it is refused, as the reader takes it.
            const uint8_t byte = *at_++;
            if (byte > 1) FailBoolByte(byte);
            return true;
        }
        at_ += width;
        return true;
    }
    // A table's value at the cursor, checked as CheckValue(depth) checks it;
    // false, with nothing taken, for any other kind or no tag.
    bool NestedTable(int depth) {
        if (at_ == end_ || *at_ != static_cast<uint8_t>(Kind::Table)) return false;
        ++at_;
        CheckDepth(depth + 1);
        CheckTable(depth + 1);
        return true;
    }
    // The length of a typed array of numbers at the cursor (its tag, a one-byte
    // count and its elements) when its elements fit in the bytes left: what
    // CheckValue takes of it. 0 for any other value, which CheckValue then takes.
    static size_t TypedRun(const uint8_t* at, const uint8_t* end) {
        if (end - at < 2 || at[0] < static_cast<uint8_t>(Kind::ByteArray) ||
            at[0] > static_cast<uint8_t>(Kind::DoubleArray) || at[1] >= 0x80)
            return 0;
        static constexpr std::array<uint8_t, 6> kElementWidth = {1, 2, 4, 8, 4, 8};
        const size_t bytes = size_t{at[1]} * kElementWidth[at[0] - static_cast<uint8_t>(Kind::ByteArray)];
        return bytes <= static_cast<size_t>(end - at) - 2 ? bytes + 2 : 0;
    }
    // The bytes after the tag of each scalar kind (null to double).
    static constexpr std::array<uint8_t, 8> kScalarWidth = {0, 1, 1, 2, 4, 8, 4, 8};
    [[noreturn, gnu::cold, gnu::noinline]] static void FailBoolByte(uint8_t byte) {
        Fail("bool byte " + std::to_string(byte) + " is neither 0 nor 1");
    }
    // A refusal found by a cursor of a caller's frame: the check stands where it stopped.
    template <class Refuse>
    [[noreturn, gnu::cold]] void FailAt(const uint8_t* at, Refuse refuse) {
        at_ = at;
        refuse();
        __builtin_unreachable();
    }
    // ReadCount: a one-byte count here, a longer one by the reader's code.
    size_t Count(Kind kind, size_t elementSize) {
        if (at_ != end_ && *at_ < 0x80) [[likely]] {
            const size_t count = *at_++;
            const size_t left = Left();
            if (count * elementSize > left) [[unlikely]]
                FailNoRoom(count, left, kind);
            return count;
        }
        size_t count = 0;
        WithReader([&count, kind, elementSize](BinaryReader& reader) { count = ReadLongCount(reader, kind, elementSize); });
        return count;
    }
    // A typed array's count and elements, the count checked against the bytes left.
    void Elements(Kind kind, size_t elementSize) { at_ += Count(kind, elementSize) * elementSize; }
    // Runs the reader's check over the rest of the input; the cursor follows it,
    // also to a fault.
    template <class Check>
    void WithReader(Check check) {
        BinaryReader reader(std::span<const uint8_t>(at_, Left()));
        struct Follow {
            CursorCheck& cursor;
            BinaryReader& reader;
            ~Follow() { cursor.at_ = cursor.end_ - reader.Remaining(); }
        } follow{*this, reader};
        check(reader);
    }

    const uint8_t* at_;
    const uint8_t* end_;
    ElementBudget& budget_;
    TableRecording* recording_;
};

// The check of an in-memory input at the reader by its cursor; the reader then
// stands where the cursor stopped, also at a fault.
template <class Check>
void CheckInPlace(BinaryReader& reader, ElementBudget& budget, Check check) {
    CursorCheck cursor(reader.UnreadBytes(), budget, TableRecording::Current());
    struct Follow {
        BinaryReader& reader;
        const CursorCheck& cursor;
        const uint8_t* start;
        ~Follow() { reader.Skip(static_cast<size_t>(cursor.At() - start)); }
    } follow{reader, cursor, reader.UnreadBytes().data()};
    check(cursor);
}

// The refusals of the budget and the depth, built only when refused, so that
// their tests stay small enough to be inlined into the checks.
[[noreturn, gnu::noinline, gnu::cold]] void FailBeyondBudget(size_t count, size_t limit, size_t left, Kind kind) {
    Fail(AKind(kind) + " of " + std::to_string(count) + " elements is beyond the budget of " + std::to_string(limit) +
         " elements of one input (" + std::to_string(left) + " left)");
}

[[noreturn, gnu::noinline, gnu::cold]] void FailTooDeep() {
    Fail("nesting deeper than " + std::to_string(kMaxValueDepth) + " levels");
}

}  // namespace

void ElementBudget::Take(size_t count, Kind kind) {
    if (count > left_) [[unlikely]]
        FailBeyondBudget(count, limit_, left_, kind);
    left_ -= count;
}

void CheckDepth(int depth) {
    if (depth > kMaxValueDepth) [[unlikely]]
        FailTooDeep();
}

namespace {
[[noreturn, gnu::noinline, gnu::cold]] void FailTooLong(Kind kind) { Fail(AKind(kind) + " too long to travel"); }
}  // namespace

void WriteCount(Bytes& out, size_t count, Kind kind) {
    if (count < 0x80) [[likely]]
        return out.push_back(static_cast<uint8_t>(count));
    if (count > static_cast<size_t>(INT32_MAX)) FailTooLong(kind);
    WriteVarint(out, static_cast<uint32_t>(count));
}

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

void WriteTable(Bytes& out, const DataTable& table) { WriteTableEntries(out, table, 1); }

Bytes EncodeValue(const Value& value) {
    Bytes out;
    out.reserve(kEncodeReserve);
    WriteValue(out, value);
    return out;
}

std::string_view ReadTextView(BinaryReader& reader, std::string& scratch) {
    try {
        return reader.ReadStringView(scratch);
    } catch (const EndOfStreamException&) {
        Fail("truncated value: a string's length runs past the end of the input");
    } catch (const IOException&) {
        Fail("the length of a string is beyond 2^31-1");
    } catch (const FormatException&) {
        Fail("the length of a string is longer than 5 bytes");
    }
}

std::string ReadText(BinaryReader& reader) {
    std::string scratch;
    return std::string(ReadTextView(reader, scratch));
}

Value ReadValue(BinaryReader& reader, ElementBudget& budget, int depth) {
    return ReadOrSkip<true>(reader, depth, budget);
}

Value ReadCheckedValue(BinaryReader& reader, int depth) {
    ElementBudget unbounded(ElementBudget::kUnbounded);
    return ReadOrSkip<true>(reader, depth, unbounded);
}

void SkipValue(BinaryReader& reader, ElementBudget& budget, int depth) { ReadOrSkip<false>(reader, depth, budget); }

void SkipValue(BinaryReader& reader, ElementBudget& budget, TableIndex& index) {
    TableRecording recording(index, reader);
    if (reader.Remaining() == SIZE_MAX) ReadOrSkip<false>(reader, 0, budget);
    else CheckInPlace(reader, budget, [](CursorCheck& cursor) { cursor.CheckValue(0); });
    if (reader.Remaining() == 0) recording.Complete();
}

TableIndex::TableIndex() {
    std::vector<Room>& kept = KeptRoom();
    if (kept.empty()) return;
    tables_ = std::move(kept.back().tables);
    entries_ = std::move(kept.back().entries);
    kept.pop_back();
}

TableIndex::~TableIndex() {
    // The room of an index grown past any message's tables is let go rather than kept.
    constexpr size_t kLargestKept = size_t{1} << 16;
    if (entries_.capacity() > kLargestKept || tables_.capacity() > kLargestKept) return;
    KeptRoom().push_back({std::move(tables_), std::move(entries_)});
}

std::vector<TableIndex::Room>& TableIndex::KeptRoom() {
    thread_local std::vector<Room> kept;
    return kept;
}

const TableIndex::Table* TableIndex::SearchTableAt(const uint8_t* count) const {
    if (count < input_.data() || count >= input_.data() + input_.size()) return nullptr;
    const auto at = static_cast<uint32_t>(count - input_.data());
    // TableAt has tried the table after the last one found.
    const auto found = std::lower_bound(tables_.begin(), tables_.end(), at,
                                        [](const Table& table, uint32_t offset) { return table.at < offset; });
    if (found == tables_.end() || found->at != at) return nullptr;
    next_ = static_cast<size_t>(found - tables_.begin()) + 1;
    return &*found;
}

void SkipCheckedValue(BinaryReader& reader) {
    const Kind kind = static_cast<Kind>(reader.ReadByte());
    switch (kind) {
        case Kind::Null: return;
        case Kind::Bool:
        case Kind::Byte: return reader.Skip(1);
        case Kind::Short: return reader.Skip(2);
        case Kind::Int:
        case Kind::Float: return reader.Skip(4);
        case Kind::Long:
        case Kind::Double: return reader.Skip(8);
        case Kind::String:
        case Kind::BoolArray:
        case Kind::ByteArray: return reader.Skip(static_cast<size_t>(reader.Read7BitEncodedInt()));
        case Kind::ShortArray: return reader.Skip(2 * static_cast<size_t>(reader.Read7BitEncodedInt()));
        case Kind::IntArray:
        case Kind::FloatArray: return reader.Skip(4 * static_cast<size_t>(reader.Read7BitEncodedInt()));
        case Kind::LongArray:
        case Kind::DoubleArray: return reader.Skip(8 * static_cast<size_t>(reader.Read7BitEncodedInt()));
        case Kind::Array:
            for (size_t n = static_cast<size_t>(reader.Read7BitEncodedInt()); n > 0; --n) SkipCheckedValue(reader);
            return;
        case Kind::Table:
            for (size_t n = static_cast<size_t>(reader.Read7BitEncodedInt()); n > 0; --n) {
                reader.Skip(1);
                SkipCheckedValue(reader);
            }
            return;
        case Kind::Dictionary:
            for (size_t n = static_cast<size_t>(reader.Read7BitEncodedInt()); n > 0; --n) {
                SkipCheckedValue(reader);
                SkipCheckedValue(reader);
            }
            return;
    }
}

DataTable ReadTableAt(BinaryReader& reader, int depth, ElementBudget& budget) {
    return ReadTableEntries<true>(reader, depth, budget);
}

void SkipTableAt(BinaryReader& reader, int depth, ElementBudget& budget) {
    ReadTableEntries<false>(reader, depth, budget);
}

void SkipTableAt(BinaryReader& reader, ElementBudget& budget, TableIndex& index) {
    TableRecording recording(index, reader);
    if (reader.Remaining() == SIZE_MAX) ReadTableEntries<false>(reader, 1, budget);
    else CheckInPlace(reader, budget, [](CursorCheck& cursor) { cursor.CheckTable(1); });
    if (reader.Remaining() == 0) recording.Complete();
}

DataTable ReadTable(BinaryReader& reader, size_t maxElements) {
    ElementBudget budget(maxElements);
    return ReadTableAt(reader, 1, budget);
}

Value DecodeValue(std::span<const uint8_t> bytes, size_t maxElements) {
    BinaryReader reader(bytes);
    ElementBudget budget(maxElements);
    Value value = ReadValue(reader, budget);
    if (reader.Remaining() != 0) Fail(std::to_string(reader.Remaining()) + " bytes after the value");
    return value;
}

}  // namespace korv::wire
