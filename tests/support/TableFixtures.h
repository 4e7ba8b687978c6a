#pragma once
// Fills a design table for a test through the table's own paths: rows go in
// with AddItem (the data export), are saved to a table file, and are read
// back with Load into the cleared table.

#include <cstdint>
#include <utility>
#include <vector>

#include "core/Stream.h"
#include "data/serialization/BinaryWriter.h"
#include "data/serialization/ValuesMap.h"
#include "data/tables/DecksDB.h"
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

// Loads the decks table from its file form: (deck id, card ids) in order.
inline void LoadDecks(const std::vector<std::pair<int32_t, std::vector<int32_t>>>& decks) {
    MemoryStream stream;
    BinaryWriter writer(stream);
    writer.Write(uint8_t{1});
    writer.Write(static_cast<int32_t>(decks.size()));
    for (const auto& [id, cards] : decks) {
        writer.Write(id);
        writer.Write(false);
        writer.Write(static_cast<int32_t>(cards.size()));
        for (int32_t card : cards) writer.Write(card);
    }
    stream.SetPosition(0);
    KorvaneServer::GameData::DecksDB table;
    table.Clear();
    table.Load(stream);
}

}  // namespace korv::testing
