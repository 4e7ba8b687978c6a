#pragma once
// Fills a design table for a test through the table's own paths: rows go in
// with AddItem (the data export), are saved to a table file, and are read
// back with Load into the cleared table.

#include <vector>

#include "core/Stream.h"
#include "data/serialization/ValuesMap.h"

namespace korv::testing {

// Saves the table, clears it and loads the saved file back.
template <class DB>
void ReloadThroughFile() {
    auto& db = DB::Instance();
    MemoryStream saved;
    db.Save(saved);
    db.Clear();
    MemoryStream file(saved.ToArray());
    db.Load(file);
}

// Clears the table, adds the rows in order and reloads them through the table file.
template <class DB>
void FillTable(const std::vector<ValuesMap>& rows) {
    auto& db = DB::Instance();
    db.Clear();
    for (const ValuesMap& row : rows) db.AddItem(row);
    ReloadThroughFile<DB>();
}

}  // namespace korv::testing
