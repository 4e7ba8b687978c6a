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

void Serializer::Load(Serializable& o, korv::BinaryReader& reader) {
    int32_t count = reader.ReadCount("row record entries", kMinEntryBytes);
    ValuesMap map;
    for (int32_t i = 0; i < count; ++i) {
        std::string name = reader.ReadString();
        map.Set(name, ReadValue(reader));  // a repeated name keeps the last value
    }
    SetData(o, map);
}

RowValue Serializer::ReadValue(korv::BinaryReader& reader) {
    uint8_t type = reader.ReadByte();
    switch (static_cast<DataTypes>(type)) {
        case DataTypes::Integer: return RowValue(reader.ReadInt32());
        case DataTypes::String: return RowValue(reader.ReadString());
        case DataTypes::Bool: return RowValue(reader.ReadBoolean());
        case DataTypes::IntArray: {
            int32_t count = reader.ReadCount("row record int array", sizeof(int32_t));
            std::vector<int32_t> values;
            values.reserve(std::min(static_cast<size_t>(count), kMaxReserve));
            for (int32_t i = 0; i < count; ++i) values.push_back(reader.ReadInt32());
            return RowValue(std::move(values));
        }
        case DataTypes::Float: return RowValue(reader.ReadSingle());
        case DataTypes::DateTime: return RowValue(DateTimeUtils::FromYYYMMDD_hhmmss(reader.ReadString()));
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
