#pragma once
// Fills a design table for a test through the table's own paths: rows go in
// with AddItem (the data export), are saved to a table file, and are read
// back with Load into the cleared table.

#include <vector>

#include "data/serialization/ValuesMap.h"
#include "support/TableFiles.h"

namespace korv::testing {

// Clears the table, adds the rows in order and reloads them through the table file.
template <class DB>
void FillTable(const std::vector<ValuesMap>& rows) {
    auto& db = DB::Instance();
    db.Clear();
    for (const ValuesMap& row : rows) db.AddItem(row);
    ReloadFromOwnFile(db);
}

}  // namespace korv::testing
