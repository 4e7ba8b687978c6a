#pragma once
// A saved battle as JSON, field by field in the file's order, for the data
// tool: `dump` reads the bytes without tables or a level (card and unit ids
// stay numbers), `build` writes such JSON back to the same bytes. Fields a
// version does not hold are absent from its JSON.
//
// Shape (an object): "version", "board" {"currentTurn", "createUnitIndex",
// "teamForTurnCounter", "turnFlags" [{"unitId", "acted"}], "units" [{the unit
// record's fields, "deck"/"discardPile"/"hand" [ids], "equipment" [{"cardId",
// "ammoCapacity", "weaponImprovementId"}], "statuses" [...], "buffs" [...],
// "armorTraits" [...]}], "grenades" [ids], "aggroedGroups" [..],
// "aggroedUnits" [..], "teams" [{"team", "human"}], "mainPlayerSpawnerQuestId",
// "currentTurnIndex", "kills" [{"team", "kills"}], "missionScript" (the mission
// script's record as hexadecimal bytes)}, then the engine's fields
// "currentUnitId" … "selectedWave". Bytes after the last field are not kept.

#include <span>
#include <string>

#include "core/Stream.h"
#include "tools/data/JsonSource.h"

namespace korv::dataexport {

// Throws the reader's error (end of stream, a bad count) for bytes that do not read.
Json SavedGameToJson(std::span<const uint8_t> bytes);
// Throws InvalidDataException naming the field path for JSON that does not fit.
Bytes SavedGameFromJson(const Json& root, const std::string& sourceName);

}  // namespace korv::dataexport
