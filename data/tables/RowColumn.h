#pragma once
// Typed access to one column of a design-table row, with an error that names
// the column and the table when the row lacks it or holds another kind of value.

#include <string>
#include <variant>

#include "core/EnumNames.h"
#include "core/Exceptions.h"
#include "data/serialization/Serializer.h"
#include "data/serialization/ValuesMap.h"

namespace korv {

// The column's value as T (one of the row value kinds). A missing column throws
// KeyNotFoundException, a value of another kind InvalidCastException.
template <class T>
const T& GetColumn(const ValuesMap& row, const std::string& column, const std::string& tableName) {
    const RowValue* value = row.Find(column);
    if (!value) throw KeyNotFoundException("Row of " + tableName + " has no column \"" + column + "\"");
    if (const T* typed = std::get_if<T>(value)) return *typed;
    using DataTypes = KorvaneServer::Utils::Serializer::DataTypes;
    const auto expected = static_cast<DataTypes>(RowValue(std::in_place_type<T>).index());
    throw InvalidCastException("Column \"" + column + "\" of " + tableName + " holds " +
                               EnumToString(static_cast<DataTypes>(value->index())) + ", expected " +
                               EnumToString(expected));
}

}  // namespace korv
