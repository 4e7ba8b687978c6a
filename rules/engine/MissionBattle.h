#pragma once
// The building of a mission's battle engine, shared by the in-process battle of
// offline play and the battles the loopback server hosts: the engine of the row
// (no game type, no PvP, the selected wave), the human as team 0 and the
// opponent as team 1, the board from the human's account, then the level with
// the mission script, or the saved battle in its place.

#include <cstdint>
#include <functional>
#include <memory>

#include "core/Stream.h"

namespace KorvaneServer::GameData {
class MissionData;
}

namespace KorvaneServer {

class AbstractUser;
class ServerGameLogic;

struct MissionBattleFiles {
    korv::Stream& level;
    korv::Stream* script = nullptr;  // the mission script; null: none
    korv::Stream* saved = nullptr;   // a saved battle to go on from; null: a new battle
};

// The opponent is made once the engine exists (an AI user holds its engine).
using OpponentMaker = std::function<std::shared_ptr<AbstractUser>(ServerGameLogic& engine)>;

std::shared_ptr<ServerGameLogic> BuildMissionBattle(const GameData::MissionData* mission, int32_t selectedWave,
                                                    std::shared_ptr<AbstractUser> human,
                                                    const OpponentMaker& makeOpponent, const MissionBattleFiles& files);

}  // namespace KorvaneServer
