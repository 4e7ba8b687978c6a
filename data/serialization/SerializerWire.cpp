// Objects straight to and from the wire form of their protocol tables
// (ValueWire.h): the bytes and the objects the value-table path gives, and its
// checks, errors and logs, without building its tables.

#include <algorithm>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "core/ScratchBytes.h"
#include "data/serialization/KeyedCopy.h"
#include "data/serialization/Serializer.h"
#include "data/serialization/SerializerProtocol.h"
#include "data/serialization/TableIndex.h"
#include "data/serialization/ValueWire.h"

namespace korv::wire {

// While the direct writer fills an index (korv::serialization::WriteValueWire
// with an index): the tables it writes, each recorded before the tables inside
// it, as a check of the bytes would record them. Offsets count from the bytes'
// start, for the buffer may move while it grows.
class TableWriting {
public:
    explicit TableWriting(TableIndex& index) : index_(index), previous_(Current()) {
        index_.Restart({});
        Current() = this;
    }
    ~TableWriting() { Current() = previous_; }
    TableWriting(const TableWriting&) = delete;
    TableWriting& operator=(const TableWriting&) = delete;

    // The recording of the writer running on this thread, or null.
    static TableWriting*& Current() {
        thread_local TableWriting* current = nullptr;
        return current;
    }
    // A table whose count is at the offset, with room for at most entries; gives its slot.
    size_t BeginTable(size_t at, size_t entries) {
        const size_t slot = index_.tables_.size();
        const size_t first = index_.usedEntries_;
        index_.tables_.push_back({static_cast<uint32_t>(at), 0, static_cast<uint32_t>(first), 0});
        index_.usedEntries_ = first + entries;
        if (index_.usedEntries_ > index_.entries_.size())
            index_.entries_.resize(std::max<size_t>(index_.usedEntries_, 2 * index_.entries_.size()));
        return slot;
    }
    void SetEntry(size_t slot, size_t i, uint8_t key, size_t value) {
        index_.entries_[index_.tables_[slot].first + i] = {key, static_cast<uint32_t>(value)};
    }
    void EndTable(size_t slot, size_t end, size_t count) {
        TableIndex::Table& table = index_.tables_[slot];
        table.end = static_cast<uint32_t>(end);
        table.count = static_cast<uint32_t>(count);
    }
    // The last table begun, which became a null (nothing was written inside it).
    void DropTable(size_t slot) {
        index_.usedEntries_ = index_.tables_[slot].first;
        index_.tables_.pop_back();
    }
    // A table written another way: the index cannot describe the bytes.
    void Abandon() { abandoned_ = true; }
    void Complete(std::span<const uint8_t> written) {
        if (abandoned_ || written.size() > UINT32_MAX) return;
        index_.input_ = written;
        index_.complete_ = true;
    }

private:
    TableIndex& index_;
    TableWriting* previous_;
    bool abandoned_ = false;
};

}  // namespace korv::wire

namespace KorvaneServer::Utils {
using korv::BinaryReader;
using korv::Bytes;
using korv::ClassInfo;
using korv::DataTable;
using korv::FieldInfo;
using korv::SendableMarker;
using korv::Serializable;
using korv::Value;
using Kind = korv::Value::Kind;

namespace {

// Thrown by the direct writer where only the value-table path gives the exact
// outcome: a class without the sendable marker (it logs while serialized), a
// class whose fields share a key or use the class-id key, a field whose
// conversion its table replaced, a marked class without an id.
struct UseValueTables {};

// The fields of an object that travel; their entries go in field order.
size_t CountSent(const Serializable& source, const ClassInfo& info) {
    size_t count = 0;
    for (const FieldInfo& field : info.fields)
        if (!field.isNull(source)) {
            if (!field.WritesWire()) throw UseValueTables{};
            ++count;
        }
    return count;
}

// A table being written into an index, or none.
struct WrittenTable {
    korv::wire::TableWriting* writing = nullptr;
    size_t slot = 0;
    void Entry(size_t i, uint8_t key, size_t value) const {
        if (writing) writing->SetEntry(slot, i, key, value);
    }
};

// Appends the entries of the fields that travel, in field order; gives their count.
[[gnu::always_inline]] inline size_t WriteEntries(Bytes& out, const Serializable& source, const ClassInfo& info,
                                                  int entryDepth, const WrittenTable& recorded = {}) {
    size_t count = 0;
    for (const FieldInfo& field : info.fields) {
        if (field.isNull(source)) continue;
        if (!field.WritesWire()) throw UseValueTables{};
        out.push_back(field.code);
        recorded.Entry(count, field.code, out.size());
        field.toWire(source, out, entryDepth);
        ++count;
    }
    return count;
}

// Whether a table of the class's fields (and a class id) always has a one-byte
// count: then its count is written after its entries, in the byte kept for it.
bool CountFitsOneByte(const ClassInfo& info) { return info.fields.size() + 1 < 0x80; }

// A table's count and entries: in one walk of the fields when the count is one
// byte, else counted first. Gives the count.
[[gnu::always_inline]] inline size_t WriteCountAndEntries(Bytes& out, const Serializable& source, const ClassInfo& info,
                                                          int entryDepth, size_t extra = 0,
                                                          const WrittenTable& recorded = {}) {
    if (!CountFitsOneByte(info)) {
        const size_t count = CountSent(source, info) + extra;
        korv::wire::WriteCount(out, count, Kind::Table);
        WriteEntries(out, source, info, entryDepth, recorded);
        return count;
    }
    const size_t at = out.size();
    out.push_back(0);
    const size_t count = WriteEntries(out, source, info, entryDepth, recorded) + extra;
    out[at] = static_cast<uint8_t>(count);
    return count;
}

// Where each entry's value starts in a table's checked bytes. One stack serves
// a thread's nested tables, each table's entries above its caller's; a table of
// an indexed input takes its entries from the index instead.
using WireEntry = korv::wire::TableIndex::Entry;
thread_local std::vector<WireEntry> tEntries;
constexpr uint32_t kNoEntry = UINT32_MAX;

// The index of the checked input being read on this thread, or null.
const korv::wire::TableIndex*& ReadIndex() {
    thread_local const korv::wire::TableIndex* index = nullptr;
    return index;
}

// Lends the index to the tables read while it lives, when it describes the input.
class IndexInUse {
public:
    IndexInUse(const korv::wire::TableIndex& index, std::span<const uint8_t> input) : previous_(ReadIndex()) {
        if (index.Describes(input)) ReadIndex() = &index;
    }
    ~IndexInUse() { ReadIndex() = previous_; }
    IndexInUse(const IndexInUse&) = delete;
    IndexInUse& operator=(const IndexInUse&) = delete;

private:
    const korv::wire::TableIndex* previous_;
};

class WireTable {
public:
    // Reads the table's entries from its count on; leaves the reader after the table.
    [[gnu::always_inline]] WireTable(BinaryReader& reader, int depth) : depth_(depth) {
        const std::span<const uint8_t> bytes = reader.UnreadBytes();
        if (const korv::wire::TableIndex* index = ReadIndex()) {
            if (const korv::wire::TableIndex::Table* table = index->TableAt(bytes.data())) {
                origin_ = index->Input().data();
                indexed_ = index->EntriesOf(*table);
                count_ = table->count;
                table_ = std::span<const uint8_t>(origin_ + table->at, table->end - table->at);
                reader.Skip(table_.size());
                return;
            }
        }
        origin_ = bytes.data();
        first_ = tEntries.size();
        count_ = static_cast<size_t>(reader.Read7BitEncodedInt());
        for (size_t i = 0; i < count_; ++i) {
            const uint8_t key = reader.ReadByte();
            tEntries.push_back({key, static_cast<uint32_t>(bytes.size() - reader.Remaining())});
            korv::wire::SkipCheckedValue(reader);
        }
        table_ = bytes.first(bytes.size() - reader.Remaining());
    }
    ~WireTable() {
        if (!indexed_) tEntries.resize(first_);
    }
    WireTable(const WireTable&) = delete;
    WireTable& operator=(const WireTable&) = delete;

    // Where the value of a key starts, or kNoEntry. The search starts at hint and
    // moves it past the entry found: a table mostly holds its entries in field order.
    uint32_t Find(uint8_t key, size_t& hint) const {
        const size_t n = count_;
        // The entries of an indexed table stay where they are; a walked table's
        // sit on the thread's stack, which the tables inside it may move.
        const WireEntry* entries = indexed_ ? indexed_ : WalkedEntries();
        if (hint < n && entries[hint].key == key) [[likely]] {
            const uint32_t offset = entries[hint].offset;
            ++hint;
            return offset;
        }
        const size_t start = hint < n ? hint : 0;
        // From the hint to the end, then from the start to the hint.
        for (size_t i = start; i < n; ++i)
            if (entries[i].key == key) return hint = i + 1, entries[i].offset;
        for (size_t i = 0; i < start; ++i)
            if (entries[i].key == key) return hint = i + 1, entries[i].offset;
        return kNoEntry;
    }
    bool IsNull(uint32_t at) const { return origin_[at] == static_cast<uint8_t>(Kind::Null); }
    std::span<const uint8_t> From(uint32_t at) const {
        const uint8_t* start = origin_ + at;
        return std::span<const uint8_t>(start, static_cast<size_t>(table_.data() + table_.size() - start));
    }
    int EntryDepth() const { return depth_ + 1; }
    Value ValueAt(uint32_t at) const {
        BinaryReader reader(From(at));
        return korv::wire::ReadCheckedValue(reader, EntryDepth());
    }
    DataTable Whole() const {
        BinaryReader reader(table_);
        korv::wire::ElementBudget unbounded(korv::wire::ElementBudget::kUnbounded);
        return korv::wire::ReadTableAt(reader, depth_, unbounded);
    }
    // The class the table asks for: the declared one, or the one its class id names.
    const ClassInfo& Resolve(const ClassInfo& declared) const {
        // The writer puts the id after the fields: the search starts at the last entry.
        size_t hint = count_ == 0 ? 0 : count_ - 1;
        const uint32_t at = Find(Serializer::KEY_TYPE, hint);
        if (at == kNoEntry) return declared;
        if (origin_[at] == static_cast<uint8_t>(Kind::Int)) {
            // The checked bytes hold the tag and four bytes of the int.
            int32_t id;
            std::memcpy(&id, origin_ + at + 1, sizeof id);
            return protocol::ResolveClassId(declared, id);
        }
        const Value id = ValueAt(at);
        return protocol::ResolveClass(declared, &id);
    }

private:
    [[gnu::noinline]] const WireEntry* WalkedEntries() const { return tEntries.data() + first_; }

    // Entry offsets count from origin_: the table's count, or an indexed input's start.
    const uint8_t* origin_ = nullptr;
    std::span<const uint8_t> table_;  // from the count to the table's end
    const WireEntry* indexed_ = nullptr;
    size_t count_ = 0;
    int depth_;
    size_t first_ = 0;  // a walked table's first entry on the thread's stack
};

// Serializer::FromData over a table's checked bytes.
[[gnu::always_inline]] inline void Fill(const WireTable& table, Serializable& target) {
    static const Value kNull;
    const ClassInfo& info = target.GetClassInfo();
    size_t hint = 0;
    for (const FieldInfo& field : info.fields) {
        const uint32_t at = table.Find(field.code, hint);
        const bool missing = at == kNoEntry || table.IsNull(at);
        if (missing && !field.isOptional) protocol::ThrowMissingField(field);
        // The field table's own conversion of a null resets the field to null: a
        // field that is null already stays as it is.
        if (missing && field.ReadsWire() && field.isNull(target)) continue;
        try {
            if (missing) {
                field.fromValue(target, kNull);
            } else if (field.ReadsWire()) {
                BinaryReader reader(table.From(at));
                field.fromWire(target, reader, table.EntryDepth());
            } else {
                field.fromValue(target, table.ValueAt(at));
            }
        } catch (const korv::serialization::ObjectBudgetExceeded&) {
            throw;  // the whole message is refused
        } catch (const std::exception& e) {
            const DataTable whole = table.Whole();
            protocol::LogUnsetField(info, field, at == kNoEntry ? std::string() : table.ValueAt(at).ToString(),
                                    Serializer::DataToString(&whole), e);
        }
    }
}

}  // namespace

void Serializer::WriteWireTable(Bytes& out, const Serializable& source) {
    const size_t start = out.size();
    try {
        const ClassInfo& info = source.GetClassInfo();
        if (!info.wireDirect) throw UseValueTables{};
        WriteCountAndEntries(out, source, info, 2);
        return;
    } catch (...) {
        // Any failure: the value-table path gives the outcome, its error included.
        out.resize(start);
    }
    const std::optional<DataTable> table = ToData(source);
    if (table) korv::wire::WriteTable(out, *table);
    else korv::wire::WriteVarint(out, 0);
}

bool Serializer::WriteValueWire(Bytes& out, const Serializable& source) {
    const size_t start = out.size();
    try {
        korv::serialization::WriteObjectWire(out, source, 0);
        return true;
    } catch (...) {
        out.resize(start);
        return false;
    }
}

std::unique_ptr<Serializable> Serializer::DeserializeValueWire(const ClassInfo& type, std::span<const uint8_t> value) {
    if (!value.empty() && value.front() == static_cast<uint8_t>(Kind::Null)) return nullptr;
    if (value.empty() || value.front() != static_cast<uint8_t>(Kind::Table))
        return DeserializeValue(type, korv::wire::DecodeValue(value));  // refused as the value path refuses it
    BinaryReader reader(value);
    return korv::serialization::DeserializeObjectWire(type, reader, 0);
}

void Serializer::FromCheckedWireTable(std::span<const uint8_t> table, Serializable& target) {
    BinaryReader reader(table);
    const WireTable entries(reader, 1);
    Fill(entries, target);
}

}  // namespace KorvaneServer::Utils

namespace korv::serialization {
using KorvaneServer::Utils::Serializer;
namespace protocol = KorvaneServer::Utils::protocol;
using Kind = Value::Kind;

void WriteObjectWire(Bytes& out, const Serializable& object, int depth) {
    const ClassInfo& info = object.GetClassInfo();
    if (info.marker == SendableMarker::None || !info.wireDirect) throw KorvaneServer::Utils::UseValueTables{};
    protocol::NestingGuard nesting;
    const bool withId = info.marker == SendableMarker::Inherited;
    const int id = withId ? Serializer::GetClassId(info) : -1;
    if (withId && id < 0) throw KorvaneServer::Utils::UseValueTables{};
    if (depth + 1 > wire::kMaxValueDepth || !KorvaneServer::Utils::CountFitsOneByte(info)) {
        // Counted first: a table too deep to travel is refused only when it is not null.
        const size_t count = KorvaneServer::Utils::CountSent(object, info) + (withId ? 1 : 0);
        // A marked class with nothing to send travels as null.
        if (count == 0) return out.push_back(static_cast<uint8_t>(Kind::Null));
        wire::CheckDepth(depth + 1);
    }
    const size_t tag = out.size();
    out.push_back(static_cast<uint8_t>(Kind::Table));
    KorvaneServer::Utils::WrittenTable recorded{wire::TableWriting::Current()};
    if (recorded.writing) recorded.slot = recorded.writing->BeginTable(out.size(), info.fields.size() + 1);
    const size_t count =
        KorvaneServer::Utils::WriteCountAndEntries(out, object, info, depth + 2, withId ? 1 : 0, recorded);
    if (count == 0) {
        // Nothing was written after the count.
        if (recorded.writing) recorded.writing->DropTable(recorded.slot);
        out.resize(tag);
        return out.push_back(static_cast<uint8_t>(Kind::Null));
    }
    if (withId) {
        const int32_t id32 = id;
        out.push_back(Serializer::KEY_TYPE);
        recorded.Entry(count - 1, Serializer::KEY_TYPE, out.size());
        out.push_back(static_cast<uint8_t>(Kind::Int));
        const auto* bytes = reinterpret_cast<const uint8_t*>(&id32);
        out.insert(out.end(), bytes, bytes + sizeof id32);
    }
    if (recorded.writing) recorded.writing->EndTable(recorded.slot, out.size(), count);
}

bool WriteValueWire(Bytes& out, const Serializable& source, wire::TableIndex& index) {
    wire::TableWriting writing(index);
    if (!out.empty()) writing.Abandon();  // offsets count from the bytes' start
    if (!Serializer::WriteValueWire(out, source)) return false;
    writing.Complete(out);
    return true;
}

std::unique_ptr<Serializable> DeserializeValueWire(const ClassInfo& type, std::span<const uint8_t> value,
                                                   const wire::TableIndex& index) {
    const KorvaneServer::Utils::IndexInUse use(index, value);
    return Serializer::DeserializeValueWire(type, value);
}

void FromCheckedWireTable(std::span<const uint8_t> table, Serializable& target, const wire::TableIndex& index) {
    const KorvaneServer::Utils::IndexInUse use(index, table);
    Serializer::FromCheckedWireTable(table, target);
}

std::unique_ptr<Serializable> DeserializeObjectWire(const ClassInfo& declared, BinaryReader& reader, int depth) {
    protocol::NestingGuard nesting;
    protocol::LogIfNotSendable(declared);
    reader.Skip(1);  // the table's tag
    const KorvaneServer::Utils::WireTable table(reader, depth + 1);
    std::unique_ptr<Serializable> object = protocol::Create(table.Resolve(declared));
    KorvaneServer::Utils::Fill(table, *object);
    return object;
}

void FillObjectWire(Serializable& target, const ClassInfo& declared, BinaryReader& reader, int depth) {
    protocol::NestingGuard nesting;
    protocol::LogIfNotSendable(declared);
    reader.Skip(1);  // the table's tag
    const KorvaneServer::Utils::WireTable table(reader, depth + 1);
    protocol::CheckHeldByValue(declared, table.Resolve(declared));
    KorvaneServer::Utils::Fill(table, target);
}

}  // namespace korv::serialization

// ---- keyed copies (KeyedCopy.h) -------------------------------------------------
// The reader's steps over a table of the source's fields, taken from the fields:
// each field is copied by its keyed copy (FieldInfo::copyKeyed: the value its
// wire bytes read back to, nested objects made of the class the wire names); a
// field without one, or whose keyed copy refuses, has its value written once as
// its entry's value and read straight back, its tables found through the index
// its writing filled. The check of the bytes, the table around the entries and
// its entry search are left out. Every refusal of the whole copy comes before a
// field is read from bytes (the only step that may log).

namespace korv::serialization {
using KorvaneServer::Utils::Serializer;
namespace protocol = KorvaneServer::Utils::protocol;

// A class's fields as a keyed copy takes them: the bytes of the fields that copy
// their plain bytes (FieldInfo::CopiesPlainBytes), as pieces of 8, 4, 2 and 1 bytes
// at offsets from an object's Serializable (where a field sits there is fixed by
// the class that declares it), then every other field, in field order, with what
// a copy asks of it first side by side (a field's own entry is only read when its
// copy gives no value), taken from the table as the pieces are.
struct KeyedPlan {
    struct Other {
        bool (*copyKeyed)(const Serializable&, Serializable&, KeyedCopy&);  // the field's, or null
        uint32_t index;                                                     // in the class's fields
        bool isOptional;
    };
    std::vector<std::ptrdiff_t> pieces;  // the 8-byte pieces first, then the 4-, 2- and 1-byte ones
    size_t piecesEnd[4] = {0, 0, 0, 0};  // where each size's pieces end
    std::vector<Other> others;           // the other fields

    void CopyPlain(const Serializable& source, Serializable& target) const {
        const auto* from = reinterpret_cast<const unsigned char*>(&source);
        auto* to = reinterpret_cast<unsigned char*>(&target);
        const std::ptrdiff_t* at = pieces.data();
        for (const std::ptrdiff_t* end = pieces.data() + piecesEnd[0]; at != end; ++at) std::memcpy(to + *at, from + *at, 8);
        for (const std::ptrdiff_t* end = pieces.data() + piecesEnd[1]; at != end; ++at) std::memcpy(to + *at, from + *at, 4);
        for (const std::ptrdiff_t* end = pieces.data() + piecesEnd[2]; at != end; ++at) std::memcpy(to + *at, from + *at, 2);
        for (const std::ptrdiff_t* end = pieces.data() + piecesEnd[3]; at != end; ++at) to[*at] = from[*at];
    }
};

}  // namespace korv::serialization

namespace korv {

const serialization::KeyedPlan& ClassInfo::MakeKeyedPlan(const Serializable& object) const {
    auto plan = std::make_unique<serialization::KeyedPlan>();
    // The plain fields' byte ranges, sorted and joined where they touch or overlap
    // (two fields of one member).
    std::vector<std::pair<std::ptrdiff_t, std::ptrdiff_t>> ranges;
    const auto base = reinterpret_cast<std::uintptr_t>(&object);
    for (size_t i = 0; i < fields.size(); ++i) {
        const FieldInfo& field = fields[i];
        if (field.CopiesPlainBytes()) {
            const auto at = static_cast<std::ptrdiff_t>(reinterpret_cast<std::uintptr_t>(field.plainAt(object)) - base);
            ranges.emplace_back(at, at + field.plainSize);
        } else {
            plan->others.push_back({field.copyKeyed, static_cast<uint32_t>(i), field.isOptional});
        }
    }
    std::sort(ranges.begin(), ranges.end());
    std::vector<std::pair<std::ptrdiff_t, std::ptrdiff_t>> joined;
    for (const auto& range : ranges) {
        if (!joined.empty() && range.first <= joined.back().second) joined.back().second = std::max(joined.back().second, range.second);
        else joined.push_back(range);
    }
    // Each run of bytes as pieces, the largest that fit first.
    constexpr std::ptrdiff_t kSizes[4] = {8, 4, 2, 1};
    std::vector<std::ptrdiff_t> bySize[4];
    for (const auto& [from, to] : joined) {
        std::ptrdiff_t at = from;
        for (size_t k = 0; k < 4; ++k)
            for (; to - at >= kSizes[k]; at += kSizes[k]) bySize[k].push_back(at);
    }
    for (size_t k = 0; k < 4; ++k) {
        plan->pieces.insert(plan->pieces.end(), bySize[k].begin(), bySize[k].end());
        plan->piecesEnd[k] = plan->pieces.size();
    }
    return keyedPlan_.Keep(plan.release());
}

namespace detail {
const serialization::KeyedPlan& KeptKeyedPlan::Keep(const serialization::KeyedPlan* made) const {
    const serialization::KeyedPlan* kept = nullptr;
    if (plan_.compare_exchange_strong(kept, made, std::memory_order_acq_rel, std::memory_order_acquire)) return *made;
    delete made;  // another first copy kept the same plan first
    return *kept;
}
void KeptKeyedPlan::Drop() noexcept { delete plan_.exchange(nullptr, std::memory_order_acq_rel); }
}  // namespace detail

}  // namespace korv

namespace korv::serialization {

namespace {

// Thrown where only the wire bytes give the outcome.
struct KeyedCopyRefused {};

KeyedCopyWitness g_keyedWitness = nullptr;

void WitnessKeyedCopy(const Serializable& source, const Serializable& copy, const ClassInfo* declared) {
    if (g_keyedWitness) [[unlikely]]
        g_keyedWitness(source, copy, declared);
}

// The depth of a table's entries, as the writer and the reader of a message give it.
constexpr int kKeyedEntryDepth = 2;
// The written values stay well inside an input's element budget: each element
// takes a byte at least.
constexpr size_t kKeyedMostBytes = wire::kDefaultMaxElements / 2;

// How a field's value reaches the copy (Done: nothing is left to set, the value having
// been copied already or an optional field being null in both objects).
enum class KeyedStep : uint8_t { Reset, Done, Read };

// Where the run of fields copied by their keyed copies stopped, and why: at a
// field without a keyed copy (Taken: the field is taken from the start), whose
// keyed copy refused (Refused: its value goes through bytes), or null in the
// source but not in the target (Reset: it reads as null).
enum class KeyedStop : uint8_t { Taken, Refused, Reset };

// The rest of CopyKeyedEntries, from the field at which its run of keyed copies
// stopped (the fields before it copied, sent of them travelling, and nothing
// left to set in them): what stopped the run is taken as that field's first
// step, and every later field is taken as it comes.
size_t CopyKeyedEntriesFrom(const ClassInfo& info, const Serializable& source, Serializable& target, bool withId,
                            KeyedCopy& state, size_t sent, size_t first, KeyedStop stop) {
    static const Value kNull;
    const size_t n = info.fields.size();
    KeyedStep steps[256];
    uint32_t offsets[256];
    // The values written, and the index of their tables, once a field is read from bytes.
    std::optional<ScratchBytes> scratch;
    std::optional<wire::TableIndex> index;
    const size_t elements = n;
    // Whether a field is left for the second pass (a reset that changes the
    // target, or a read from bytes); with none, the copy is complete after the first.
    bool later = false;
    {
        // First the keyed copies are made and every other value is written: every
        // refusal of the whole copy comes here, before a value is read from bytes.
        std::optional<wire::TableWriting> writing;
        for (size_t i = first; i < n; ++i) {
            const FieldInfo& field = info.fields[i];
            bool null = false;
            if (i == first && stop != KeyedStop::Taken) {
                // The run's checks and keyed copy have been made for this field.
                if (stop == KeyedStop::Reset) {
                    steps[i] = KeyedStep::Reset;
                    later = true;
                    continue;
                }
            } else {
                // The keyed copy, where the field has one, also tells whether it is null.
                if (field.copyKeyed) {
                    // Sets the field only when the whole value is copied.
                    try {
                        if (field.copyKeyed(source, target, state)) {
                            ++sent;
                            steps[i] = KeyedStep::Done;
                            continue;
                        }
                        null = true;
                    } catch (const KeyedCopyRefused&) {
                    }
                } else {
                    null = field.isNull(source);
                }
            }
            if (null) {
                // Left out of the table: a required field is refused.
                if (!field.isOptional) RefuseKeyedCopy();
                // It reads as null; one already null stays as it is.
                const bool reset = !field.isNull(target);
                steps[i] = reset ? KeyedStep::Reset : KeyedStep::Done;
                later |= reset;
                continue;
            }
            ++sent;
            if (!writing) {
                scratch.emplace();
                index.emplace();
                writing.emplace(*index);
            }
            Bytes& values = **scratch;
            const size_t at = values.size();
            try {
                field.toWire(source, values, kKeyedEntryDepth);
            } catch (...) {
                RefuseKeyedCopy();  // the writer takes the value-table path
            }
            if (values[at] == static_cast<uint8_t>(Kind::Null)) {
                // A value sent as null reads as missing.
                if (!field.isOptional) RefuseKeyedCopy();
                steps[i] = KeyedStep::Reset;
                later = true;
                continue;
            }
            later = true;
            steps[i] = KeyedStep::Read;
            offsets[i] = static_cast<uint32_t>(at);
        }
        if ((scratch ? (**scratch).size() : 0) + elements + state.elements > kKeyedMostBytes) RefuseKeyedCopy();
        if (sent == 0 && !withId) return 0;
        if (writing) writing->Complete(**scratch);
    }
    if (!later) return sent;
    // Then the fields are set in field order, as the reader sets them.
    std::optional<KorvaneServer::Utils::IndexInUse> use;
    if (index) use.emplace(*index, **scratch);
    for (size_t i = first; i < n; ++i) {
        const FieldInfo& field = info.fields[i];
        switch (steps[i]) {
            case KeyedStep::Reset:
                // An optional field reads as null; one already null stays as it is.
                if (!field.isNull(target)) field.fromValue(target, kNull);
                break;
            case KeyedStep::Done: break;
            case KeyedStep::Read: {
                BinaryReader reader(std::span<const uint8_t>(**scratch).subspan(offsets[i]));
                field.fromWire(target, reader, kKeyedEntryDepth);
                break;
            }
        }
    }
    return sent;
}

// The keyed fields of source set into target, an object of the same class, as
// the reader fills target from the table the writer makes of source (withId:
// with its class id). Gives how many fields travel; when none does and there is
// no class id, nothing is read and target is left as it is. The fields are
// taken in a run of keyed copies for as long as each copies its value or is null
// in both objects (nothing is then left for a second pass); the first field
// that needs more hands the rest to CopyKeyedEntriesFrom. The run carries only
// the field it is at: every field it passes travels but the null ones, which
// it counts aside, so that a copied field costs its copy and a step.
size_t CopyKeyedEntries(const ClassInfo& info, const Serializable& source, Serializable& target, bool withId) {
    KeyedCopy state;
    const FieldInfo* const fields = info.fields.data();
    const size_t n = info.fields.size();
    // A field whose conversions the table replaced goes through the value tables.
    if (n > 255 || !info.FieldsConvertOwnWay()) RefuseKeyedCopy();
    // The plain fields first, all at once: each travels and is copied whole
    // whatever the other fields give (a field the run below hands on with is
    // copied again, to the same bytes).
    const KeyedPlan& plan = info.KeyedPlanOf(source);
    plan.CopyPlain(source, target);
    const KeyedPlan::Other* other = plan.others.data();
    const KeyedPlan::Other* const end = other + plan.others.size();
    size_t nulls = 0;
    KeyedStop stop = KeyedStop::Taken;
    try {
        for (; other != end; ++other) {
            if (!other->copyKeyed) break;
            if (other->copyKeyed(source, target, state)) [[likely]]
                continue;
            // Null in the source: left out of the table, which refuses a required
            // field (below, outside the run); it reads as null, and one already
            // null stays as it is.
            if (!other->isOptional) break;
            if (!fields[other->index].isNull(target)) {
                stop = KeyedStop::Reset;
                break;
            }
            ++nulls;
        }
    } catch (const KeyedCopyRefused&) {
        stop = KeyedStop::Refused;
    }
    if (other != end) {
        // Every field before this one travels but the null ones.
        const size_t at = other->index;
        if (stop == KeyedStop::Taken && other->copyKeyed) RefuseKeyedCopy();  // a required field left out
        return CopyKeyedEntriesFrom(info, source, target, withId, state, at - nulls, at, stop);
    }
    const size_t sent = n - nulls;
    if (n + state.elements > kKeyedMostBytes) RefuseKeyedCopy();
    if (sent == 0 && !withId) return 0;
    return sent;
}

}  // namespace

void RefuseKeyedCopy() { throw KeyedCopyRefused{}; }

const ClassInfo& KeyedClass(const Serializable& source, const ClassInfo& declared, bool heldByValue, KeyedCopy& state) {
    const ClassInfo& info = source.GetClassInfo();
    // The elements of a list are mostly of one class: asked again, the answer is the one given.
    if (&info == state.passedClass && &declared == state.passedDeclared && heldByValue == state.passedHeldByValue)
        return info;
    // The reader logs for a declared class without the marker, the writer for an
    // object's class without it.
    if (!info.wireDirect || !declared.IsSendable()) RefuseKeyedCopy();
    if (info.marker == SendableMarker::Own) {
        // Sent without a class id: read as the declared class.
        if (&info != &declared) RefuseKeyedCopy();
        return info;
    }
    if (info.marker != SendableMarker::Inherited) RefuseKeyedCopy();
    // Sent with its class id: read as the class the id names, which is the class
    // itself (the id a class is given is the one bound to it); an object held by
    // value is of the declared class.
    const int id = Serializer::GetClassId(info);
    if (id < 0 || !info.IsSubclassOf(declared) || (heldByValue && &info != &declared)) RefuseKeyedCopy();
    state.passedClass = &info;
    state.passedDeclared = &declared;
    state.passedHeldByValue = heldByValue;
    return info;
}

void CopyKeyedFieldsOf(const ClassInfo& info, const Serializable& source, Serializable& target, KeyedCopy& state) {
    static const Value kNull;
    if (!info.keyedCopy || !info.FieldsConvertOwnWay() || &target.GetClassInfo() != &info) RefuseKeyedCopy();
    // The object's entries sit two levels inside the value around it.
    const KeyedNesting nesting(state, 2);
    state.Take(info.fields.size() + 1);
    // The plain fields at once (each travels), then the others one by one.
    const KeyedPlan& plan = info.KeyedPlanOf(source);
    plan.CopyPlain(source, target);
    const FieldInfo* const fields = info.fields.data();
    // The fields that do not travel are counted, the rare ones.
    size_t nulls = 0;
    for (const KeyedPlan::Other& other : plan.others) {
        if (other.copyKeyed(source, target, state)) [[likely]]
            continue;
        // Left out of the table: a required field is refused; an optional one
        // reads as null (one already null stays as it is).
        if (!other.isOptional) RefuseKeyedCopy();
        const FieldInfo& field = fields[other.index];
        if (!field.isNull(target)) field.fromValue(target, kNull);
        ++nulls;
    }
    // An object that sends no field and no class id travels as null.
    if (nulls == info.fields.size() && info.marker != SendableMarker::Inherited) RefuseKeyedCopy();
}

KeyedObject CopyKeyedObject(const Serializable& source, const ClassInfo& declared, KeyedCopy& state) {
    const ClassInfo& info = KeyedClass(source, declared, false, state);
    if (!info.create || !info.keyedCopy) RefuseKeyedCopy();
    KeyedObject made{info.create(), &info};
    CopyKeyedFieldsOf(info, source, *made.object, state);
    return made;
}

bool CopyTableKeyed(const Serializable& source, Serializable& target) {
    const ClassInfo& info = source.GetClassInfo();
    if (!info.wireDirect || &target.GetClassInfo() != &info) return false;
    try {
        CopyKeyedEntries(info, source, target, false);  // a table without entries is not read
    } catch (...) {
        return false;
    }
    WitnessKeyedCopy(source, target, nullptr);
    return true;
}

std::unique_ptr<Serializable> CopyValueKeyed(const Serializable& source, const ClassInfo& declared) {
    std::unique_ptr<Serializable> made;
    try {
        KeyedCopy state;
        const ClassInfo& info = KeyedClass(source, declared, false, state);
        if (!info.create) return nullptr;
        made = info.create();
        if (&made->GetClassInfo() != &info) return nullptr;
        // An object that sends no field and no class id travels as null.
        const bool withId = info.marker == SendableMarker::Inherited;
        if (CopyKeyedEntries(info, source, *made, withId) == 0 && !withId) return nullptr;
    } catch (...) {
        return nullptr;
    }
    WitnessKeyedCopy(source, *made, &declared);
    return made;
}

void SetKeyedCopyWitnessForTests(KeyedCopyWitness witness) { g_keyedWitness = witness; }

}  // namespace korv::serialization
