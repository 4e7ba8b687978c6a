// Row records: an object's column fields as a counted list of named, typed values.

#include <algorithm>

#include "core/DateTimeUtils.h"
#include "core/EnumNames.h"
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

void Serializer::RowReader::Load(Serializable& o, korv::BinaryReader& reader) {
    if (info_ != &o.GetClassInfo()) {
        info_ = &o.GetClassInfo();
        expected_.clear();
    }
    state_.assign(info_->rowFields.size(), kAbsent);
    const int32_t count = reader.ReadCount("row record entries", kMinEntryBytes);
    for (int32_t i = 0; i < count; ++i) ReadEntry(o, reader, static_cast<size_t>(i));
    CheckAllAssigned(o);
}

void Serializer::RowReader::ReadEntry(Serializable& o, korv::BinaryReader& reader, size_t entry) {
    if (entry < expected_.size()) {
        const Expected& expected = expected_[entry];
        if (reader.SkipIfNext(expected.bytes)) {
            ReadValueInto(o, reader, expected.column, expected.type);
            return;
        }
    } else {
        expected_.resize(entry + 1);
    }
    const std::string_view name = reader.ReadStringView(scratch_);
    const uint32_t column = Column(name, entry);
    Expected& expected = expected_[entry];
    expected.column = column;
    expected.bytes.clear();
    for (uint32_t length = static_cast<uint32_t>(name.size());; length >>= 7) {
        expected.bytes.push_back(static_cast<char>((length & 0x7F) | (length > 0x7F ? 0x80 : 0)));
        if (length <= 0x7F) break;
    }
    expected.bytes.append(name);
    expected.type = reader.ReadByte();
    expected.bytes.push_back(static_cast<char>(expected.type));
    ReadValueInto(o, reader, column, expected.type);
}

uint32_t Serializer::RowReader::Column(std::string_view name, size_t entry) const {
    const uint32_t before = expected_[entry].column;
    if (before != kNoColumn && info_->fields[info_->rowFields[before]].column == name) return before;
    auto [first, last] = info_->FindColumn(name);
    return first == last ? kNoColumn : *first;
}

// A value for no column is read and dropped; a repeated column keeps the last value.
void Serializer::RowReader::ReadValueInto(Serializable& o, korv::BinaryReader& reader, uint32_t column, uint8_t type) {
    if (column == kNoColumn) {
        ReadValue(reader, type);
        return;
    }
    const FieldInfo& field = info_->fields[info_->rowFields[column]];
    if (!info_->rowColumnsShared) {
        if (field.readRow(o, reader, type)) {
            state_[column] = kAssigned;
        } else {
            ReadValue(reader, type);
            state_[column] = type;
        }
        return;
    }
    // Fields sharing a column take the one value each.
    auto [first, last] = info_->FindColumn(field.column);
    const RowValue value = ReadValue(reader, type);
    for (const uint32_t* at = first; at != last; ++at)
        state_[*at] = info_->fields[info_->rowFields[*at]].fromRow(o, value) ? kAssigned : type;
}

void Serializer::RowReader::CheckAllAssigned(const Serializable& o) const {
    for (size_t at = 0; at < state_.size(); ++at) {
        if (state_[at] == kAssigned) continue;
        const FieldInfo& field = info_->fields[info_->rowFields[at]];
        if (state_[at] == kAbsent)
            throw korv::InvalidDataException("Serializer.SetData(): Not found value for: " + field.column +
                                             ", class: " + info_->fullName);
        std::optional<RowValue> current = field.toRow(o);
        throw korv::ArgumentException("Serializer.SetData(): field " + field.name + " of class " + info_->fullName +
                                      " takes " + (current ? KindName(*current) : std::string("no row value")) +
                                      ", the record holds " +
                                      korv::EnumToString(static_cast<DataTypes>(state_[at])));
    }
}

RowValue Serializer::ReadValue(korv::BinaryReader& reader) { return ReadValue(reader, reader.ReadByte()); }

RowValue Serializer::ReadValue(korv::BinaryReader& reader, uint8_t type) {
    switch (static_cast<DataTypes>(type)) {
        case DataTypes::Integer: return RowValue(reader.ReadInt32());
        case DataTypes::String: return RowValue(reader.ReadString());
        case DataTypes::Bool: return RowValue(reader.ReadBoolean());
        case DataTypes::IntArray: {
            std::vector<int32_t> values;
            korv::serialization::ReadRowIntArray(reader, values);
            return RowValue(std::move(values));
        }
        case DataTypes::Float: return RowValue(reader.ReadSingle());
        case DataTypes::DateTime: return RowValue(korv::serialization::ReadRowDateTime(reader));
    }
    throw korv::InvalidDataException("Unexpected data type: " + korv::EnumToString(static_cast<DataTypes>(type)));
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

void ReadRowIntArray(BinaryReader& reader, std::vector<int32_t>& out) {
    const int32_t count = reader.ReadCount("row record int array", sizeof(int32_t));
    out.clear();
    out.reserve(std::min(static_cast<size_t>(count), KorvaneServer::Utils::kMaxReserve));
    for (int32_t i = 0; i < count; ++i) out.push_back(reader.ReadInt32());
}

DateTime ReadRowDateTime(BinaryReader& reader) { return KorvaneServer::DateTimeUtils::FromYYYMMDD_hhmmss(reader.ReadString()); }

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
