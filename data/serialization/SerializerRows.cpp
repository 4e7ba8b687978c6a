// Row records: an object's column fields as a counted list of named, typed values.

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <typeinfo>

#include "core/DateTimeUtils.h"
#include "core/EnumNames.h"
#include "data/serialization/RowInput.h"
#include "data/serialization/Serializer.h"

namespace KorvaneServer::Utils {
using korv::FieldInfo;
using korv::RowValue;
using korv::Serializable;

namespace {

// The smallest entry: a one-byte name length, the type byte and a one-byte value.
constexpr size_t kMinEntryBytes = 3;
// Elements reserved ahead of reading, so that a corrupt count from a stream of
// unknown length cannot make one huge allocation before the read fails.
constexpr size_t kMaxReserve = 4096;

std::string KindName(const RowValue& value) {
    return korv::EnumToString(static_cast<Serializer::DataTypes>(value.index()));
}

void ReadRowIntArray(korv::RowInput& input, std::vector<int32_t>& out) {
    const int32_t count = input.ReadCount("row record int array", sizeof(int32_t));
    if (input.ReadInt32s(static_cast<size_t>(count), out)) return;
    out.clear();
    out.reserve(std::min(static_cast<size_t>(count), kMaxReserve));
    for (int32_t i = 0; i < count; ++i) out.push_back(input.ReadInt32());
}

korv::DateTime ReadRowDateTime(korv::RowInput& input) { return DateTimeUtils::FromYYYMMDD_hhmmss(input.ReadString()); }

RowValue ReadRowValue(korv::RowInput& input, uint8_t type) {
    switch (static_cast<Serializer::DataTypes>(type)) {
        case Serializer::DataTypes::Integer: return RowValue(input.ReadInt32());
        case Serializer::DataTypes::String: return RowValue(input.ReadString());
        case Serializer::DataTypes::Bool: return RowValue(input.ReadBoolean());
        case Serializer::DataTypes::IntArray: {
            std::vector<int32_t> values;
            ReadRowIntArray(input, values);
            return RowValue(std::move(values));
        }
        case Serializer::DataTypes::Float: return RowValue(input.ReadSingle());
        case Serializer::DataTypes::DateTime: return RowValue(ReadRowDateTime(input));
    }
    throw korv::InvalidDataException("Unexpected data type: " +
                                     korv::EnumToString(static_cast<Serializer::DataTypes>(type)));
}

}  // namespace

ValuesMap Serializer::GetData(const Serializable& o) {
    const korv::ClassInfo& info = o.GetClassInfo();
    ValuesMap map;
    for (const FieldInfo& field : info.fields) {
        if (field.column.empty()) continue;
        std::optional<RowValue> value = field.toRow(o);
        if (!value)
            throw korv::NotSupportedException("Serializer: field " + field.name + " of class " + info.fullName +
                                              " is of a type row records cannot hold");
        map.Set(field.column, std::move(*value));
    }
    return map;
}

void Serializer::Save(const Serializable& o, korv::BinaryWriter& writer) {
    ValuesMap map = GetData(o);
    writer.Write(static_cast<int32_t>(map.Count()));
    for (const auto& [name, value] : map) {
        writer.Write(name);
        WriteValue(writer, value);
    }
}

void Serializer::WriteValue(korv::BinaryWriter& writer, const RowValue& value) {
    writer.Write(static_cast<uint8_t>(value.index()));
    std::visit(
        [&writer](const auto& v) {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, std::vector<int32_t>>) {
                writer.Write(static_cast<int32_t>(v.size()));
                for (int32_t element : v) writer.Write(element);
            } else if constexpr (std::is_same_v<T, korv::DateTime>) {
                writer.Write(DateTimeUtils::ToYYYYMMDD_HHMMSS(v));
            } else {
                writer.Write(v);
            }
        },
        value);
}

void Serializer::Load(Serializable& o, korv::BinaryReader& reader) { RowReader().Load(o, reader); }

// The reader's state over the records of one file.
struct Serializer::RowReader::State {
    // A column field's state within the record being read.
    static constexpr uint8_t kAbsent = 0xFF, kAssigned = 0xFE;  // else the type byte of a refused value
    static constexpr uint32_t kNoColumn = UINT32_MAX;

    // What the entry at one place of a record held in the record before.
    struct Expected {
        uint32_t column = kNoColumn;  // position in rowFields, or kNoColumn
        uint8_t type = 0;
        // When the value went straight into its field: how far the field lies
        // from the object's start (the same for every object of one dynamic
        // type, which is why the reader starts over when that type changes).
        bool inPlace = false;
        std::ptrdiff_t offset = 0;
        std::string bytes;  // the entry's name as written, then its type byte
    };

    void Load(Serializable& o, korv::BinaryReader& reader);
    void ReadEntry(Serializable& o, korv::RowInput& input, size_t entry);
    uint32_t Column(std::string_view name, size_t entry) const;
    // Reads the value and records the column's state; true when the value went
    // straight into the field's storage.
    bool ReadValueInto(Serializable& o, korv::RowInput& input, uint32_t column, uint8_t type);
    void CheckAllAssigned(const Serializable& o) const;
    // Sets a column's state, counting the columns assigned.
    void Mark(uint32_t column, uint8_t state) {
        if (states[column] == kAssigned) --assigned;
        if (state == kAssigned) ++assigned;
        states[column] = state;
    }

    const korv::ClassInfo* info = nullptr;
    const std::type_info* type = nullptr;  // of the objects read
    std::vector<Expected> expected;  // per entry of a record
    std::vector<uint8_t> states;     // per position in rowFields
    size_t assigned = 0;             // columns in state kAssigned
    std::string scratch;
};

namespace {

// A value of the field's own kind into its storage (an int32 also into an
// enumeration of int32): the kinds that allocate, kept out of line so that the
// fixed-width reads below stay inline in the record loop, on its cursor.
[[gnu::noinline]] void ReadInPlaceByCall(korv::RowInput& input, uint8_t type, void* storage) {
    switch (static_cast<Serializer::DataTypes>(type)) {
        case Serializer::DataTypes::String: *static_cast<std::string*>(storage) = input.ReadString(); return;
        case Serializer::DataTypes::IntArray: ReadRowIntArray(input, *static_cast<std::vector<int32_t>*>(storage)); return;
        case Serializer::DataTypes::DateTime: *static_cast<korv::DateTime*>(storage) = ReadRowDateTime(input); return;
        default: return;
    }
}

// ... and the fixed-width kinds, on the caller's cursor.
inline void ReadInPlace(korv::RowInput& input, uint8_t type, void* storage) {
    switch (static_cast<Serializer::DataTypes>(type)) {
        case Serializer::DataTypes::Integer: {
            const int32_t v = input.ReadInt32();
            std::memcpy(storage, &v, sizeof v);
            return;
        }
        case Serializer::DataTypes::Bool: *static_cast<bool*>(storage) = input.ReadBoolean(); return;
        case Serializer::DataTypes::Float: *static_cast<float*>(storage) = input.ReadSingle(); return;
        default: ReadInPlaceByCall(input, type, storage); return;
    }
}

}  // namespace

Serializer::RowReader::RowReader() = default;
Serializer::RowReader::~RowReader() = default;
Serializer::RowReader::RowReader(RowReader&&) noexcept = default;
Serializer::RowReader& Serializer::RowReader::operator=(RowReader&&) noexcept = default;

void Serializer::RowReader::Load(Serializable& o, korv::BinaryReader& reader) {
    if (!state_) state_ = std::make_unique<State>();
    state_->Load(o, reader);
}

void Serializer::RowReader::State::Load(Serializable& o, korv::BinaryReader& reader) {
    if (type != &typeid(o) && (!type || *type != typeid(o))) {
        info = &o.GetClassInfo();
        type = &typeid(o);
        expected.clear();
    }
    states.assign(info->rowFields.size(), kAbsent);
    assigned = 0;
    korv::RowInput input(reader);
    const size_t count = static_cast<size_t>(input.ReadCount("row record entries", kMinEntryBytes));
    for (size_t entry = 0; entry < count; ++entry) {
        // The common case: the entry the record before had here, its value
        // going straight into the field.
        if (entry < expected.size()) {
            const Expected& before = expected[entry];
            if (before.inPlace && input.SkipIfNext(before.bytes)) {
                ReadInPlace(input, before.type, reinterpret_cast<char*>(&o) + before.offset);
                Mark(before.column, kAssigned);
                continue;
            }
        }
        ReadEntry(o, input, entry);
    }
    if (assigned != states.size()) CheckAllAssigned(o);
}

void Serializer::RowReader::State::ReadEntry(Serializable& o, korv::RowInput& input, size_t entry) {
    if (entry < expected.size()) {
        const Expected& before = expected[entry];
        if (!before.inPlace && input.SkipIfNext(before.bytes)) {
            ReadValueInto(o, input, before.column, before.type);
            return;
        }
    } else {
        expected.resize(entry + 1);
    }
    const std::string_view name = input.ReadStringView(scratch);
    const uint32_t column = Column(name, entry);
    Expected& now = expected[entry];
    now.column = column;
    now.bytes.clear();
    for (uint32_t length = static_cast<uint32_t>(name.size());; length >>= 7) {
        now.bytes.push_back(static_cast<char>((length & 0x7F) | (length > 0x7F ? 0x80 : 0)));
        if (length <= 0x7F) break;
    }
    now.bytes.append(name);
    now.type = input.ReadByte();
    now.bytes.push_back(static_cast<char>(now.type));
    now.inPlace = ReadValueInto(o, input, column, now.type);
    if (now.inPlace)
        now.offset = static_cast<char*>(info->fields[info->rowFields[column]].rowStorage(o)) - reinterpret_cast<char*>(&o);
}

// A first record is expected in field order, as records are written.
uint32_t Serializer::RowReader::State::Column(std::string_view name, size_t entry) const {
    uint32_t guess = expected[entry].column;
    if (guess == kNoColumn && entry < info->rowFields.size()) guess = static_cast<uint32_t>(entry);
    if (guess != kNoColumn && info->fields[info->rowFields[guess]].column == name) return guess;
    auto [first, last] = info->FindColumn(name);
    return first == last ? kNoColumn : *first;
}

// A value for no column is read and dropped; a repeated column keeps the last value.
bool Serializer::RowReader::State::ReadValueInto(Serializable& o, korv::RowInput& input, uint32_t column,
                                                 uint8_t type) {
    if (column == kNoColumn) {
        ReadRowValue(input, type);
        return false;
    }
    const FieldInfo& field = info->fields[info->rowFields[column]];
    if (!info->rowColumnsShared && field.rowStorage && field.rowKind == type) {
        ReadInPlace(input, type, field.rowStorage(o));
        Mark(column, kAssigned);
        return true;
    }
    // Any other value goes through a row value; fields sharing a column take the one value each.
    const RowValue value = ReadRowValue(input, type);
    if (!info->rowColumnsShared) {
        Mark(column, field.fromRow(o, value) ? kAssigned : type);
        return false;
    }
    auto [first, last] = info->FindColumn(field.column);
    for (const uint32_t* at = first; at != last; ++at)
        Mark(*at, info->fields[info->rowFields[*at]].fromRow(o, value) ? kAssigned : type);
    return false;
}

void Serializer::RowReader::State::CheckAllAssigned(const Serializable& o) const {
    for (size_t at = 0; at < states.size(); ++at) {
        if (states[at] == kAssigned) continue;
        const FieldInfo& field = info->fields[info->rowFields[at]];
        if (states[at] == kAbsent)
            throw korv::InvalidDataException("Serializer.SetData(): Not found value for: " + field.column +
                                             ", class: " + info->fullName);
        std::optional<RowValue> current = field.toRow(o);
        throw korv::ArgumentException("Serializer.SetData(): field " + field.name + " of class " + info->fullName +
                                      " takes " + (current ? KindName(*current) : std::string("no row value")) +
                                      ", the record holds " +
                                      korv::EnumToString(static_cast<DataTypes>(states[at])));
    }
}

RowValue Serializer::ReadValue(korv::BinaryReader& reader) { return ReadValue(reader, reader.ReadByte()); }

RowValue Serializer::ReadValue(korv::BinaryReader& reader, uint8_t type) {
    korv::RowInput input(reader);
    return ReadRowValue(input, type);
}

void Serializer::SetData(Serializable& o, const ValuesMap& map) {
    const korv::ClassInfo& info = o.GetClassInfo();
    for (const FieldInfo& field : info.fields) {
        if (field.column.empty()) continue;
        const RowValue* value = map.Find(field.column);
        if (!value)
            throw korv::InvalidDataException("Serializer.SetData(): Not found value for: " + field.column +
                                             ", class: " + info.fullName);
        if (!field.fromRow(o, *value)) {
            std::optional<RowValue> current = field.toRow(o);
            throw korv::ArgumentException("Serializer.SetData(): field " + field.name + " of class " + info.fullName +
                                          " takes " + (current ? KindName(*current) : std::string("no row value")) +
                                          ", the record holds " + KindName(*value));
        }
    }
}

}  // namespace KorvaneServer::Utils

namespace korv::serialization {

void IndexRowFields(ClassInfo& info) {
    info.rowFields.clear();
    for (size_t i = 0; i < info.fields.size(); ++i)
        if (!info.fields[i].column.empty()) info.rowFields.push_back(static_cast<uint32_t>(i));
    info.rowFieldsByName.resize(info.rowFields.size());
    for (uint32_t at = 0; at < info.rowFields.size(); ++at) info.rowFieldsByName[at] = at;
    auto columnOf = [&info](uint32_t at) -> const std::string& { return info.fields[info.rowFields[at]].column; };
    std::stable_sort(info.rowFieldsByName.begin(), info.rowFieldsByName.end(),
                     [&](uint32_t a, uint32_t b) { return columnOf(a) < columnOf(b); });
    info.rowColumnsShared = std::adjacent_find(info.rowFieldsByName.begin(), info.rowFieldsByName.end(),
                                               [&](uint32_t a, uint32_t b) { return columnOf(a) == columnOf(b); }) !=
                            info.rowFieldsByName.end();
}

}  // namespace korv::serialization

namespace korv {

std::pair<const uint32_t*, const uint32_t*> ClassInfo::FindColumn(std::string_view column) const {
    auto columnOf = [this](uint32_t at) -> std::string_view { return fields[rowFields[at]].column; };
    auto range = std::equal_range(rowFieldsByName.begin(), rowFieldsByName.end(), column,
                                  [&](const auto& a, const auto& b) {
                                      if constexpr (std::is_same_v<std::decay_t<decltype(a)>, uint32_t>)
                                          return columnOf(a) < b;
                                      else
                                          return a < columnOf(b);
                                  });
    return {rowFieldsByName.data() + (range.first - rowFieldsByName.begin()),
            rowFieldsByName.data() + (range.second - rowFieldsByName.begin())};
}

}  // namespace korv
