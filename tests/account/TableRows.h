#pragma once
// Design-table rows for tests: a row holds the defaults of its row class,
// overridden by the columns given, and goes into its table through the table's
// export path (AddItem).

#include <initializer_list>
#include <string>
#include <utility>

#include "data/serialization/Serializable.h"
#include "data/serialization/ValuesMap.h"

namespace korv::test {

using Column = std::pair<std::string, korv::RowValue>;

// Every column of the row class with its default value, then the given ones.
template <class Row>
ValuesMap RowOf(std::initializer_list<Column> columns) {
    const Row defaults{};
    ValuesMap map;
    for (const korv::FieldInfo& field : Row::StaticClassInfo().fields)
        if (!field.column.empty()) map.Set(field.column, *field.toRow(defaults));
    for (const Column& column : columns) map.Set(column.first, column.second);
    return map;
}

// Empties the table and adds the rows in order.
template <class DB>
void FillRows(std::initializer_list<ValuesMap> rows) {
    DB::Instance().Clear();
    for (const ValuesMap& row : rows) DB::Instance().AddItem(row);
}

}  // namespace korv::test
