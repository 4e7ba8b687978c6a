#pragma once
// The files a local battle of a mission is built from, checked before it is
// built: the level file and the mission script in the data folder, and with
// --resume the saved battle in the state folder. A file no battle can be played
// from stops the run with BattleClient::CommandRefused naming it.

#include <string>

namespace korv::battle {

struct BattleFiles {
    std::string level;        // <data>/<scene>
    std::string script;       // <data>/<scene>_events
    std::string savedBattle;  // <state>/<scene>_saved_game
};

BattleFiles BattleFilesOf(const std::string& dataDir, const std::string& stateDir, const std::string& sceneName);

// Reads each file as the battle will (the saved battle only when resuming).
void CheckBattleFiles(const BattleFiles& files, bool resume);

}  // namespace korv::battle
