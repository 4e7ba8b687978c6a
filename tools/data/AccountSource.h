#pragma once
// The account record as JSON: the shipped fallback account "fake_account_data"
// is built from "fake_account_data.json", and any record file (the client's
// "account" file too) dumps in the same shape.
//
// The source is an object holding every field the record holds, in record
// order, named as the account's fields: integers (the squad values and the
// challenge status as their numbers), booleans, the name as a string, lists as
// arrays; the mates, cards, challenges and boosts as objects of their fields;
// "customDecks" as an object of armour index ("0" to "3") -> its decks, each
// {"id", "name", "cards": [{"cardId", "count"}]}. "runes" and "shards" may be
// left out (none held); given, each is an object of id ("1005") -> count, kept
// in its order. The record's version is not
// part of it: a built file is always of the current version.

#include <memory>
#include <span>
#include <string>

#include "account/AccountData.h"
#include "core/Stream.h"
#include "data/tables/DataTableRegistry.h"
#include "tools/data/JsonSource.h"

namespace korv::dataexport {

// The account a source describes. The source must hold what the record keeps
// as it is, so that a dump of the built file gives the source back: every field
// once, 5 cash values, 14 mates, 48 preference bytes, 4 current decks and armour
// levels, one-byte squad values and challenge statuses (0 to 255), at least one
// craft group, no card twice, deck ids unique over all armours, at least one deck
// per armour listed, and each armour's current deck one of its decks. Anything
// else throws InvalidDataException naming the source and the field
// ("fake_account_data.json: matesData[3].level: expected an integer, found a string").
std::unique_ptr<KorvaneServer::GameData::AccountData> AccountFromJson(const Json& source,
                                                                       const std::string& sourceName);
// The fields of the record, in the shape of the source.
Json AccountToJson(const KorvaneServer::GameData::AccountData& account);

// The source compiled into a record of the current version.
Bytes BuildAccount(const DataTableEntry* entry, std::span<const uint8_t> source, const std::string& sourceName);
// The record read as the client reads it (its errors are the reader's), as JSON.
Json DumpAccount(const DataTableEntry* entry, std::span<const uint8_t> bytes, const std::string& fileName);

}  // namespace korv::dataexport
