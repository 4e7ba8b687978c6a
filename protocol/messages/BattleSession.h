#pragma once
// The session state that the battle reads: whether the game being played is a
// PvP game and what kind of game it is. The request facade exposes it under
// the same names.

#include "protocol/messages/GameType.h"

namespace KorvaneServer {

class BattleSession {
public:
    static bool IsPvp() { return _isPvp; }
    static KorvaneServer::GameType GameType() { return _gameType; }
    static void SetPVP(bool isPVP, KorvaneServer::GameType gameType);

    // Back to a session with no game (tests).
    static void ResetForTests();

private:
    static inline bool _isPvp = false;
    static inline KorvaneServer::GameType _gameType = KorvaneServer::GameType::UNDEFINED;
};

}  // namespace KorvaneServer
