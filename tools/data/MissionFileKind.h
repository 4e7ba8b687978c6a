#pragma once
// The data tool's "mission" kind: "<scene>.events.json" builds the mission
// script "<scene>_events"; `dump --kind mission` prints one; `check --kind
// mission FILE` reads it as the lobby does and reports repeated challenge ids.
//
// The source: {"globalParameters": [{"name": .., "value": ..}],
// "events": [{"name", "id", "active", "showAsObjective", "challengeId",
// "infinite", "reusable", "textId", "conditions": [{"type", "inverse",
// "textId", "parameters": {"<key>": <int>}}], "effects": [{"type", "delay",
// "parameters": {"<key>": <int or text>}}]}]}; types are given by name.

#include <ostream>
#include <span>
#include <string>

#include "tools/data/DataFileKind.h"

namespace korv::dataexport {

Bytes BuildMission(const DataTableEntry*, std::span<const uint8_t> source, const std::string& sourceName);
Json DumpMission(const DataTableEntry*, std::span<const uint8_t> bytes, const std::string&);
bool IsMissionFile(const std::string& path);
bool CheckMission(std::span<const uint8_t> bytes, const std::string& fileName, std::ostream& out);

}  // namespace korv::dataexport
