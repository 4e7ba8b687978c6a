#pragma once
// Files of the generic tables (version, table record, rows), built through the
// design-data export interface: a ValuesMap per source row, IDatabase::AddItem,
// then IDatabase::Save. The source is a JSON array of rows keyed by column name.

#include <span>
#include <string>

#include "core/Stream.h"
#include "data/tables/DataTableRegistry.h"
#include "tools/data/JsonSource.h"

namespace korv::dataexport {

// Rows must have unique ids and pass the table's Validate().
Bytes BuildGenericTable(const DataTableEntry* entry, std::span<const uint8_t> source, const std::string& sourceName);
// Reads the file as the table does (its errors are the loader's), then lists every row in file order.
Json DumpGenericTable(const DataTableEntry* entry, std::span<const uint8_t> bytes, const std::string& fileName);
// The version, the empty table record and a row count of 0.
Bytes EmptyGenericTable(const DataTableEntry& entry);

}  // namespace korv::dataexport
