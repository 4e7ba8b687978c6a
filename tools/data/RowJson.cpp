/*
 * Converts table rows between JSON objects and named values, with the row class itself as the
 * schema. RowColumns makes a default row and takes one sample value per column; RowFromJson then
 * uses each sample only for its kind, which ValueOfKind switches on. Errors inside a value start
 * as a ColumnError without a place, and the calling function adds the row and column before
 * throwing on. RowToJson goes the other way and needs no schema, since each value carries its own
 * kind.
 */
#include "tools/data/RowJson.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <vector>

#include "core/DateTimeUtils.h"
#include "core/Exceptions.h"

namespace korv::dataexport {

using KorvaneServer::DateTimeUtils;

namespace {

// Thrown inside one column; the caller adds the row and column.
using ColumnError = JsonValueError;

// The case numbers are the positions of the alternatives in RowValue: int, string, bool, int
// array, float, date-time. Reordering that variant without this switch would read columns as the
// wrong kind. The content of `like` is not used.
RowValue ValueOfKind(const Json& value, const RowValue& like) {
    switch (like.index()) {
        case 0: return JsonInt32(value);
        case 1:
            if (!value.is_string()) throw ColumnError{"expected a string, found " + JsonKindName(value)};
            return value.get<std::string>();
        case 2:
            if (!value.is_boolean()) throw ColumnError{"expected a boolean, found " + JsonKindName(value)};
            return value.get<bool>();
        case 3: {
            if (!value.is_array()) throw ColumnError{"expected an array of integers, found " + JsonKindName(value)};
            std::vector<int32_t> items;
            items.reserve(value.size());
            for (size_t i = 0; i < value.size(); ++i) {
                // Caught and thrown again to add the place in the array, counted from 1: a bad
                // third item gives "element 3: ...".
                try {
                    items.push_back(JsonInt32(value[i]));
                } catch (const ColumnError& e) {
                    throw ColumnError{"element " + std::to_string(i + 1) + ": " + e.message};
                }
            }
            return items;
        }
        case 4: {
            if (!value.is_number()) throw ColumnError{"expected a number, found " + JsonKindName(value)};
            double d = value.get<double>();
            // Tested before the cast, since converting a double beyond the float range is
            // undefined. 1e39 is refused; a tiny number such as 1e-50 passes and becomes 0.
            if (std::fabs(d) > std::numeric_limits<float>::max())
                throw ColumnError{"number " + value.dump() + " is out of the float range"};
            return static_cast<float>(d);
        }
        case 5: {
            if (!value.is_string())
                throw ColumnError{"expected a \"yyyy-MM-dd HH:mm:ss\" text, found " + JsonKindName(value)};
            const std::string& text = value.get_ref<const std::string&>();
            try {
                return DateTimeUtils::FromYYYMMDD_hhmmss(text);
            } catch (const Exception&) {
                throw ColumnError{"bad date-time text \"" + text + "\", expected \"yyyy-MM-dd HH:mm:ss\""};
            }
        }
    }
    throw ColumnError{"a column kind rows cannot hold"};
}

// The shortest decimal that reads back as the same float, as a JSON number.
Json FloatToJson(float value) {
    char text[32];
    auto [end, ec] = std::to_chars(text, text + sizeof text, value);
    double shortest = value;
    // The short text is parsed again as a double: 0.1f widened directly would print as
    // 0.10000000149011612, but by way of the text "0.1" it prints as 0.1. If the text cannot be
    // made, the widened value stays.
    if (ec == std::errc()) std::from_chars(text, end, shortest);
    return shortest;
}

}  // namespace

ValuesMap RowColumns(const ClassInfo& rowClass) {
    if (!rowClass.create) throw InvalidOperationException("Row class " + rowClass.fullName + " cannot be created");
    std::unique_ptr<Serializable> row = rowClass.create();
    ValuesMap columns;
    for (const FieldInfo& field : rowClass.fields) {
        if (field.column.empty()) continue;
        std::optional<RowValue> value = field.toRow(*row);
        // An unsupported field type stops the whole class here, so that a column is not silently
        // left out of the schema.
        if (!value)
            throw NotSupportedException("Field " + field.name + " of " + rowClass.fullName +
                                        " is of a type row records cannot hold");
        columns.Set(field.column, std::move(*value));
    }
    return columns;
}

ValuesMap RowFromJson(const Json& row, const ValuesMap& columns, const std::string& where) {
    if (!row.is_object()) throw InvalidDataException(where + ": expected an object, found " + JsonKindName(row));
    // Unknown names are looked for before missing ones, so a misspelled column is reported by the
    // name the source uses. The two passes together demand exactly the columns of the class.
    for (const auto& [column, value] : row.items())
        if (!columns.ContainsKey(column)) throw InvalidDataException(where + ": unknown column \"" + column + "\"");
    ValuesMap values;
    // Walks the schema, not the source, so the order of members in the JSON does not affect the
    // order in which values are set.
    for (const auto& [column, like] : columns) {
        auto it = row.find(column);
        if (it == row.end()) throw InvalidDataException(where + ": missing column \"" + column + "\"");
        try {
            values.Set(column, ValueOfKind(*it, like));
        } catch (const ColumnError& e) {
            throw InvalidDataException(where + ", column \"" + column + "\": " + e.message);
        }
    }
    return values;
}

RowValue ValueFromJson(const Json& value, const RowValue& like, const std::string& where) {
    try {
        return ValueOfKind(value, like);
    } catch (const ColumnError& e) {
        throw InvalidDataException(where + ": " + e.message);
    }
}

Json RowToJson(const ValuesMap& row) {
    Json out = Json::object();
    for (const auto& [column, value] : row) {
        // The member is created before the visit and filled by kind. Only floats and date-times
        // need a conversion; the other kinds are assigned to JSON as they are.
        std::visit(
            [&slot = out[column]](const auto& v) {
                using T = std::decay_t<decltype(v)>;
                if constexpr (std::is_same_v<T, float>) slot = FloatToJson(v);
                else if constexpr (std::is_same_v<T, DateTime>) slot = DateTimeUtils::ToYYYYMMDD_HHMMSS(v);
                else slot = v;
            },
            value);
    }
    return out;
}

}  // namespace korv::dataexport
