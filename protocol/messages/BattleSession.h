#pragma once
// The session state that the battle reads: whether the game being played is a
// PvP game and what kind of game it is, the signed-in account, and the listener
// of the current scene. The request facade exposes it under the same names.

#include <memory>

#include "protocol/messages/GameType.h"

namespace KorvaneServer::GameData {
class AccountData;
}

namespace KorvaneServer {

class IPhotonListener;

class BattleSession {
public:
    static bool IsPvp() { return _isPvp; }
    static KorvaneServer::GameType GameType() { return _gameType; }
    static void SetPVP(bool isPVP, KorvaneServer::GameType gameType);

    // The signed-in account, or null. The session keeps it across scenes; it is
    // also what SessionAccount::Get() answers to the account rules.
    static GameData::AccountData* account();
    // Replaces the account (null: none, as after a deauthorisation).
    static void SetAccount(std::unique_ptr<GameData::AccountData> account);

    // The listener of the current scene (not owned), or null: the connection
    // controller, or the battle controller in a local battle.
    static IPhotonListener* PhotonListener() { return _photonListener; }
    static void SetPhotonListener(IPhotonListener* listener) { _photonListener = listener; }

    // Back to a session with no game, no account and no scene listener (tests).
    static void ResetForTests();

private:
    static inline bool _isPvp = false;
    static inline KorvaneServer::GameType _gameType = KorvaneServer::GameType::UNDEFINED;
    static std::unique_ptr<GameData::AccountData> _account;
    static inline IPhotonListener* _photonListener = nullptr;
};

}  // namespace KorvaneServer
