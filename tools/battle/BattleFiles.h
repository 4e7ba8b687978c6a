#pragma once
// The files a local battle of a mission is built from, checked before it is
// built: the level file and the mission script in the data folder, and with
// --resume the saved battle in the state folder. A file no battle can be played
// from stops the run with BattleClient::CommandRefused naming it.

#include <string>

#include "core/Stream.h"

namespace korv::battle {

struct BattleFiles {
    std::string level;        // <data>/<scene>
    std::string script;       // <data>/<scene>_events
    std::string savedBattle;  // <state>/<scene>_saved_game
};

// The bytes of the level and the mission script as the check read them: the battle
// is built from these (LocalBattleFiles), not from a second read of the files.
struct BattleFileBytes {
    Bytes level;
    Bytes script;
};

BattleFiles BattleFilesOf(const std::string& dataDir, const std::string& stateDir, const std::string& sceneName);

// Reads each file as the battle will (the saved battle only when resuming). The
// level is only read whole when another file is refused, so that a fault of the
// level is told first; the battle's own read of it tells the rest (CheckLevelFile).
BattleFileBytes CheckBattleFiles(const BattleFiles& files, bool resume);

// Reads the level file on its own, as the battle will, refusing it with its fault.
void CheckLevelFile(const BattleFiles& files);

}  // namespace korv::battle
