#pragma once
// The decks file, built from "Decks.json": an array of decks, each
//   { "id": deck id, "shuffle": bool, "cards": [card ids in deck order] }.
// A deck goes through the design-data export as one design-table row per card
// ("deck_id", "card_id", "shuffle"), so it needs at least one card, and its
// cards must be in the cards built before it (CardsDB).

#include <span>
#include <string>

#include "core/Stream.h"
#include "data/tables/DataTableRegistry.h"
#include "tools/data/JsonSource.h"

namespace korv::dataexport {

Bytes BuildDecks(const DataTableEntry* entry, std::span<const uint8_t> source, const std::string& sourceName);
// Lists the decks as stored, without resolving their cards (a file of another
// version is an error here).
Json DumpDecks(const DataTableEntry* entry, std::span<const uint8_t> bytes, const std::string& fileName);
// Version 1, no decks.
Bytes EmptyDecks(const DataTableEntry& entry);

}  // namespace korv::dataexport
