#pragma once
// The checks of a battle's own files that both tools make before they trust
// one: `korvane-data check --kind mission|saved` and korvane-battle before it
// plays. Each problem is a line that starts with the file's name. What the
// client reads anyway is told by the readers; these are the files a battle
// cannot be played from (an empty script, a mission won by no team the battle
// has, a saved battle without units or of another mission).

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "rules/engine/SavedBattleChecks.h"

namespace korv::dataexport {

// A mission script block read as the lobby reads it (rules/engine/SavedBattleChecks.h).
using KorvaneServer::ReadMissionScript;

// "<file>: N bytes after the last record" when the reader took fewer bytes than
// the file holds.
std::optional<std::string> LeftoverProblem(const std::string& fileName, size_t length, size_t read);

// A mission script (`<scene>_events`): empty, a block that does not read, a team
// or unit value outside its range for a battle of teamCount teams. *read (when
// given) gets the bytes the block took. Needs the units table loaded.
std::vector<std::string> MissionScriptProblems(std::span<const uint8_t> bytes, const std::string& fileName,
                                               int32_t teamCount, size_t* read = nullptr);

// A saved battle (`<scene>_saved_game`): a version the reader does not know, a
// record that does not read, no unit on the board, a unit below 0 health other
// than the dead hero kept for a revive, a mission script of other events (names,
// ids and effects in order) than missionScript, the bytes of the mission's own script
// (not compared when empty).
// *read (when given) gets the bytes the record took.
std::vector<std::string> SavedBattleProblems(std::span<const uint8_t> bytes, const std::string& fileName,
                                             std::span<const uint8_t> missionScript, size_t* read = nullptr);

}  // namespace korv::dataexport
