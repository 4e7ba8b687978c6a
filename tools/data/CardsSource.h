#pragma once
// The cards file, built from "Cards.json": an array of cards, each an object
// keyed like the design table "cards", with these differences:
//   "action_parameters", "additional_action_parameters": arrays of 3 integers
//       (the columns "action_parameter1" to "action_parameter3", ...);
//   "armor_compatible": an array of booleans, one per armour type in
//       AccountData::ArmorType order (the columns "armor_type<i>_compatible");
//   "trigger": present only for a trigger card, an object
//       { "condition1": { "type", "check_when", "param1", "param2" },
//         "condition2": { ... }, "target_type", "action_type",
//         "action_parameters": [3 integers], "action_visual_effect",
//         "action_target", "card_remains" }
//       (the columns "trigger_..."); at least one condition type is not None.
// Enumeration values are a member's name ("Damage") or an integer; a dump
// prints the name, or the integer of a value without a name. Every key is
// required; a missing, unknown or repeated key is an error.
//
// The cards stay in CardsDB after the build, so that the decks built after
// them (the registry's next file) resolve their card ids.

#include <span>
#include <string>

#include "core/Stream.h"
#include "data/tables/DataTableRegistry.h"
#include "tools/data/JsonSource.h"

namespace korv::dataexport {

// Cards go through the design-data export (a ValuesMap per card, CardsDB::AddItem,
// CardsDB::Save); ids must be unique and level chains free of cycles.
Bytes BuildCards(const DataTableEntry* entry, std::span<const uint8_t> source, const std::string& sourceName);
// Reads the file as the client does (a file of another version is an error here).
Json DumpCards(const DataTableEntry* entry, std::span<const uint8_t> bytes, const std::string& fileName);
// Version 3, no cards.
Bytes EmptyCards(const DataTableEntry& entry);

}  // namespace korv::dataexport
