#pragma once
// The request facade: the session's static state and the operations the
// screens call. The battle's part of the session lives in BattleSession. While
// the session plays offline, every operation is parked for 0.05 s and then
// answered in-process: lobby operations by their local answers, battle
// commands by the local battle's engine.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "account/AccountDataEnums.h"
#include "protocol/messages/AbstractOperation.h"
#include "protocol/messages/BattleSession.h"
#include "protocol/messages/IPhotonListener.h"
#include "protocol/session/MissionParams.h"
#include "rules/board/LevelData.h"
#include "rules/units/UnitDirection.h"

namespace KorvaneServer::GameData {
class MissionData;
}
namespace KorvaneServer::GameOperations {
class AbstractGameOperation;
}
namespace KorvaneServer {
class ServerGameLogic;
}

namespace KorvaneServer {

class ServerRequest {
public:
    using AbstractOperation = Operations::AbstractOperation;
    using AbstractResponse = Operations::AbstractResponse;
    using ResponseListener = std::function<void(std::shared_ptr<AbstractResponse>)>;
    using RewardsByKey = korv::Dictionary<int32_t, korv::List<GameData::RewardItemData>>;

    // An operation waiting to run in-process.
    struct DelayedRequest {
        float time = 0;
        std::shared_ptr<AbstractOperation> request;
        uint64_t order = 0;  // parking order; a walk runs only what was parked before it began
    };

    static constexpr float LOCAL_REQUEST_DELAY = 0.05f;

    // Requests run in-process (true from process start until an encrypted connection).
    static inline bool isOfflinePlay = true;
    // The local player's team in the battle (0 in a local battle).
    static inline int32_t recievedTeam = 0;
    // Per team, whether a human plays it.
    static inline korv::Dictionary<int32_t, bool> recievedTeamsHumanity;
    // The mission being played (null: none).
    static inline std::shared_ptr<GameData::MissionData> missionData;
    // Index of the current unit turn, stamped into every battle command.
    static inline int32_t unitTurnIndex = 0;
    // Rewards of card actions in this battle.
    static inline RewardsByKey calculatedCardActionRewards;

    // ---- session state kept in BattleSession ----
    static bool IsPvp() { return BattleSession::IsPvp(); }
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
    static RewardsByKey& precalculatedChallengeRewards() { return BattleSession::precalculatedChallengeRewards; }
    static int32_t GetLevelSpecialParameter(GameData::LevelData::SpecialParameters p, int32_t index) {
        return BattleSession::GetLevelSpecialParameter(static_cast<int32_t>(p), index);
    }

    // ---- sending ----
    // Offline: parks the operation (the listener is not kept; only the scene
    // listener sees the answer). Online sending is the transport's: without one
    // this throws InvalidOperationException "not connected".
    static void Execute(std::shared_ptr<AbstractOperation> operation, ResponseListener listener = {});
    // Stamps unitTurnIndex into the command and executes it without a callback.
    static void ExecuteGameOperation(std::shared_ptr<GameOperations::AbstractGameOperation> request);
    // The server clock takes the answer's time; the scene listener receives it.
    static void HandleServerResponse(std::shared_ptr<AbstractResponse> response);

    // ---- the local battle ----
    // Every frame: runs the parked operations that are due, with the installed
    // frame-time source's frame time. An execution's exception passes through
    // (its operation is already off the list).
    static void LocalUpdate();
    static void LocalUpdate(float frameSeconds);
    // In offline play builds the local battle of the loaded scene from the
    // battle controller's mission parameters, keeping the mission and account
    // the session already holds; a saved battle of the scene is restored.
    static void CheckLocalGameCreated(const MissionParams& params);
    static void OnGameAborted();
    static void OnGameRestarted();
    static void OnArenaGameEnded();
    static void OnGameReady();
    static void OnMainHeroRevived();
    // Writes the local battle to the loaded scene's saved-battle file (replaced
    // whole); without a local battle logs "Not in local game!" and writes nothing.
    static void SaveGame();
    // Deletes the loaded scene's saved local battle.
    static void DeleteSavedGame();
    // The local battle's engine, or null.
    static ServerGameLogic* LocalGame() { return _serverGameLogic.get(); }
    static const std::vector<DelayedRequest>& DelayedRequests() { return _delayedRequests; }
    // The persistent file of the scene's saved local battle; ArgumentException for
    // a scene name with a path separator, "..", or a control character.
    static std::string SavedGameFileName(const std::string& sceneName);

    // ---- battle wrappers ----
    static void SendGameReady();
    static void UseCard(int32_t cardIndex, int32_t cardId, int32_t i, int32_t j, bool asMove, int32_t qtePercent,
                        int32_t unitId, const std::vector<int32_t>& cardsInHand);
    static void UseCardAsMove(int32_t cardIndex, int32_t cardId, int32_t i, int32_t j, UnitDirection direction,
                              int32_t unitId, const std::vector<int32_t>& cardsInHand);
    static void EquipCard(int32_t cardIndex, int32_t cardId, int32_t equipSlot, bool reload, int32_t unitId,
                          const std::vector<int32_t>& cardsInHand);
    static void SetUnitDirection(UnitDirection direction);
    static void EndTurn();
    static void DropCards(int32_t unitId, const std::vector<int32_t>& cardsToDrop);
    static void AbortGame();
    static void RestartGame();

    // Back to a fresh offline session (tests, tools).
    static void ResetForTests();

private:
    static void InstallLocalBattleHooks();
    static void DropLocalGame();

    static inline std::shared_ptr<ServerGameLogic> _serverGameLogic;
    static inline std::vector<DelayedRequest> _delayedRequests;
    static inline uint64_t _parkedCount = 0;
};

}  // namespace KorvaneServer
