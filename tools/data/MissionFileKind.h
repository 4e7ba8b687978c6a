#pragma once
// The data tool's "mission" kind: "<scene>.events.json" builds the mission
// script "<scene>_events"; `dump --kind mission` prints one; `check --kind
// mission FILE --level FILE [--data DIR]` reads it as the lobby does, reports
// repeated challenge ids (a battle could not precalculate its rewards), then
// reads it onto the level's board with the tables of the data folder (default
// "Export/") loaded and runs the script's validations: every problem is an
// error. The quest objects of the battle scene are not known without one: each
// quest object the script switches gets a note that it was not checked.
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
bool CheckMission(std::span<const uint8_t> bytes, const std::string& fileName, const ToolOptions& options,
                  std::ostream& out);

}  // namespace korv::dataexport
