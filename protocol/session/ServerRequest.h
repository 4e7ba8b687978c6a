#pragma once
// The request facade: the session's static state and the operations the
// screens call. The battle's part of the session lives in BattleSession.

#include <memory>
#include <utility>

#include "protocol/messages/BattleSession.h"
#include "protocol/messages/IPhotonListener.h"

namespace KorvaneServer {

class ServerRequest {
public:
    // Whether the game being played is a PvP game.
    static bool IsPvp() { return BattleSession::IsPvp(); }
    // The kind of the current game.
    static KorvaneServer::GameType GameType() { return BattleSession::GameType(); }
    static void SetPVP(bool isPVP, KorvaneServer::GameType gameType) { BattleSession::SetPVP(isPVP, gameType); }

    // The signed-in player's account, or null.
    static GameData::AccountData* account() { return BattleSession::account(); }
    static void SetAccount(std::unique_ptr<GameData::AccountData> account) {
        BattleSession::SetAccount(std::move(account));
    }

    // The listener of the current scene, which the facade tells of every answer,
    // server event and connection state (not owned; null: none).
    static IPhotonListener* PhotonListener() { return BattleSession::PhotonListener(); }
    static void SetPhotonListener(IPhotonListener* listener) { BattleSession::SetPhotonListener(listener); }
};

}  // namespace KorvaneServer
