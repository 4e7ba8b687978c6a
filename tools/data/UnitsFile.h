#pragma once
// The "Units" file in the data tool, built through the table's own export path
// (UnitsDB::AddItem, then Save). The source is a JSON array of unit
// definitions keyed by the units table's column names, each with its level
// entries as an array:
//   {"id": 21, "unit_type": 7, "health": 40, ..., "default_prefab_id": 21,
//    "levels": [{"unit_level": 1, "deck_id": 21, "ai_difficulty": 50}],
//    "max_health_coeff1": 0.1, ..., "equiped_card2": 0}

#include <span>
#include <string>

#include "core/Stream.h"
#include "data/tables/DataTableRegistry.h"
#include "tools/data/JsonSource.h"

namespace korv::dataexport {

// Ids must be unique; a level entry of three zeros (which the table would drop)
// and a unit kind or boss behaviour outside 0 to 255 (stored in one byte) are errors.
Bytes BuildUnitsFile(const DataTableEntry* entry, std::span<const uint8_t> source, const std::string& sourceName);
// Reads the file as the table does, then lists every record in file order. A
// wrong version byte, which the table only logs, is an error here.
Json DumpUnitsFile(const DataTableEntry* entry, std::span<const uint8_t> bytes, const std::string& fileName);
// The version byte and a count of 0.
Bytes EmptyUnitsFile(const DataTableEntry& entry);

}  // namespace korv::dataexport
