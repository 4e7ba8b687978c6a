#pragma once
// The saved battle's two checks that both the client and the tools make: when a
// battle may be saved (a state its saved battle restores whole), and what no
// battle can go on from in a saved battle that reads (no units, a unit dead that
// is no hero kept for a revive, the mission script of another mission). The
// client sets such a battle aside and starts its mission afresh; `korvane-data
// check --kind saved` and korvane-battle refuse it. Each problem is a sentence
// without the file's name.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace KorvaneServer::QuestEvents {
class QuestEventManager;
}

namespace KorvaneServer {

class ServerGameLogic;

// Whether a saved battle of the engine now restores the battle as it stands:
// started and not ended, no work or events queued, the current unit and every
// other on a cell with all of its turn state in its record (no overwatch that can
// fire again this round, no buff waiting on a cell), and no movable unit on an ooze,
// whose card a restored board plays on it again as it places it. The caller adds
// when in a turn it saves (before the current unit's first command).
bool IsSavePoint(const ServerGameLogic& engine);

struct SavedUnitHealth {
    int32_t id = 0;
    int32_t health = 0;
};

// No unit on the board; a unit below 0 health other than the dead hero kept for a revive.
std::vector<std::string> SavedUnitsProblems(const std::vector<SavedUnitHealth>& units, int32_t diedHeroId);

// A mission script block read as the lobby reads it (no board, no account);
// *read (when given) gets the bytes the block took. Throws the reader's error.
std::unique_ptr<QuestEvents::QuestEventManager> ReadMissionScript(std::span<const uint8_t> bytes,
                                                                  size_t* read = nullptr);
// A saved battle's mission script against the mission's own (its bytes): none
// when both hold the same events (their names and ids, and their effects with
// their parameters, in order: what a battle does not change of a script); else
// that it is another mission's, or why the mission's own does not read.
std::optional<std::string> OtherMissionProblem(const QuestEvents::QuestEventManager& saved,
                                               std::span<const uint8_t> missionScript);

// The problems of an engine restored from a saved battle: SavedUnitsProblems,
// and a mission script of other events than missionScript, the bytes of the
// mission's own script (not compared when empty).
std::vector<std::string> RestoredBattleProblems(const ServerGameLogic& engine, std::span<const uint8_t> missionScript);

}  // namespace KorvaneServer
