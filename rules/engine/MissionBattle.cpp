/*
 * Builds a mission's engine in one fixed sequence and returns it initialised but not started, so
 * the caller still has to call Start.
 */
#include "rules/engine/MissionBattle.h"

#include "rules/engine/AbstractUser.h"
#include "rules/engine/ServerGameLogic.h"

namespace KorvaneServer {

std::shared_ptr<ServerGameLogic> BuildMissionBattle(const GameData::MissionData* mission, int32_t selectedWave,
                                                    std::shared_ptr<AbstractUser> human,
                                                    const OpponentMaker& makeOpponent, const MissionBattleFiles& files) {
    auto engine = std::make_shared<ServerGameLogic>(mission, GameType::UNDEFINED, false, selectedWave);
    // RegisterUser numbers teams by order of registration, so swapping these two calls would swap
    // the teams.
    engine->RegisterUser(std::move(human), true);
    engine->RegisterUser(makeOpponent(*engine), false);
    // Creates the board that Init reads the level into, so it must come before Init.
    engine->EndRegistration();
    engine->Init(files.level, files.script, files.saved);
    return engine;
}

}  // namespace KorvaneServer
