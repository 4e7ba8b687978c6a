#pragma once
// The request facade: the session's static state and the operations the
// screens call. The battle's part of the session lives in BattleSession.

#include "protocol/messages/BattleSession.h"

namespace KorvaneServer {

class ServerRequest {
public:
    // Whether the game being played is a PvP game.
    static bool IsPvp() { return BattleSession::IsPvp(); }
    // The kind of the current game.
    static KorvaneServer::GameType GameType() { return BattleSession::GameType(); }
    static void SetPVP(bool isPVP, KorvaneServer::GameType gameType) { BattleSession::SetPVP(isPVP, gameType); }
};

}  // namespace KorvaneServer
