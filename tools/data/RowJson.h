#pragma once
// Design-table rows as JSON: an object keyed by column name, one member per
// column of the row class's field table. Integers and enumerations are JSON
// integers, floats numbers, bools booleans, int arrays arrays of integers,
// strings strings, and date-times "yyyy-MM-dd HH:mm:ss" texts.

#include <string>

#include "data/serialization/Serializable.h"
#include "data/serialization/ValuesMap.h"
#include "tools/data/JsonSource.h"

namespace korv::dataexport {

// The columns of a row class, each with a value of its kind (a default row's values).
ValuesMap RowColumns(const ClassInfo& rowClass);

// The named values of one source row. `where` names the row in messages
// ("MissionsDB.json: row 3"). A row that is not an object, a missing or unknown
// column, a value of the wrong JSON kind or out of range, and a bad date-time
// text throw InvalidDataException naming the row and the column.
ValuesMap RowFromJson(const Json& row, const ValuesMap& columns, const std::string& where);

// One value of the kind of `like`; a value of the wrong JSON kind or out of
// range throws InvalidDataException("<where>: <what is wrong>").
RowValue ValueFromJson(const Json& value, const RowValue& like, const std::string& where);

// A row's named values as a JSON object, in record order.
Json RowToJson(const ValuesMap& row);

}  // namespace korv::dataexport
