#pragma once
// The request facade: the session's static state and the operations the
// screens call. The battle's part of the session lives in BattleSession.

#include <memory>
#include <utility>

#include "protocol/messages/BattleSession.h"
#include "protocol/messages/IPhotonListener.h"
#include "rules/board/LevelData.h"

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

    // The battle's random numbers, the chosen survival wave and the challenge
    // rows drawn in advance, as the game-ready event gave them.
    static std::vector<int32_t>& randomNumbers() { return BattleSession::randomNumbers; }
    static int32_t& SelectedWave() { return BattleSession::SelectedWave; }
    static korv::Dictionary<int32_t, korv::List<GameData::RewardItemData>>& precalculatedChallengeRewards() {
        return BattleSession::precalculatedChallengeRewards;
    }
    static int32_t GetLevelSpecialParameter(GameData::LevelData::SpecialParameters p, int32_t index) {
        return BattleSession::GetLevelSpecialParameter(static_cast<int32_t>(p), index);
    }
};

}  // namespace KorvaneServer
