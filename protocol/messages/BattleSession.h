#pragma once
// The session state that the battle reads: whether the game being played is a
// PvP game and what kind of game it is, the signed-in account, and the listener
// of the current scene. The request facade exposes it under the same names.

#include <cstdint>
#include <memory>
#include <vector>

#include "core/Dictionary.h"
#include "data/serialization/Serializable.h"
#include "data/tables/RewardsDB.h"
#include "protocol/messages/GameType.h"

namespace KorvaneServer::GameData {
class AccountData;
}

namespace KorvaneServer {

class IPhotonListener;

class BattleSession {
public:
    static constexpr int32_t RANDOM_NUMBERS_COUNT = 16;

    // The battle's random numbers as the game-ready event gave them.
    static inline std::vector<int32_t> randomNumbers = std::vector<int32_t>(RANDOM_NUMBERS_COUNT, 0);
    // The survival wave chosen (-1: none).
    static inline int32_t SelectedWave = -1;
    // The rows of each challenge of this battle, drawn in advance by the server.
    static inline korv::Dictionary<int32_t, korv::List<GameData::RewardItemData>> precalculatedChallengeRewards;

    // A value the mission script asks for, by the board's special-parameter kind:
    // Random (0) gives randomNumbers[index] (0 past the end or for a negative
    // index), SelectedWave (4) the wave, SkullsMultiplier (3) the account's
    // skulls-multiplier rating (0 without an account); any other kind 0.
    static int32_t GetLevelSpecialParameter(int32_t kind, int32_t index);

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
