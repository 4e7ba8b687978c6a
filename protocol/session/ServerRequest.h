#pragma once
// The request facade: the session's static state and the operations the
// screens call. The battle's part of the session lives in BattleSession. While
// the session plays offline, every operation is parked for 0.05 s and then
// answered in-process: lobby operations by their local answers, battle
// commands by the local battle's engine.

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "account/AccountDataEnums.h"
#include "protocol/messages/AbstractOperation.h"
#include "protocol/messages/BattleSession.h"
#include "protocol/messages/IPhotonListener.h"
#include "protocol/messages/OperationCodes.h"
#include "protocol/messages/PhotonClientState.h"
#include "protocol/messages/events/GameReadyEvent.h"
#include "protocol/messages/responses/BattlePassData.h"
#include "protocol/messages/responses/UpdateDiscountsResponse.h"
#include "protocol/session/MissionParams.h"
#include "protocol/session/TransportPeer.h"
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
class PhotonClient;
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

    // One request waiting for its answer, re-sent every serverRequestRepeatPeriod
    // seconds until then (unless it is ReconnectGame, Authorize, Login or LogEvent).
    struct RequestResponse {
        std::shared_ptr<AbstractOperation> request;
        ResponseListener callback;  // may be empty
        float _time = 0;            // seconds until the next re-send

        void ResetTimer();
        bool IsPeriodical() const;
        // False for an entry that is not periodical; otherwise counts dT down
        // and tells whether the re-send is due.
        bool Update(float dT);
    };

    static constexpr float LOCAL_REQUEST_DELAY = 0.05f;
    // The flag deviceWakeupFromSleep stays up this long after a resume.
    static constexpr float WAKEUP_FROM_SLEEP_SECONDS = 5.0f;
    static constexpr int NETWORK_THREAD_SLEEP_MS = 50;

    // The account came from the game server's authorisation.
    static inline bool isPlayingFromLobby = false;
    // A tutorial mission is being played; pause handling is off.
    static inline bool isTutorial = false;
    // Analytics events may be sent.
    static inline bool isAnalyticsEnabled = true;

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
    // The PvP opponent of the game-ready event (none outside PvP).
    static inline std::optional<Events::GameReadyEvent::OpponentData> opponentData;
    // The running sale (shop item id -> percent; none: no sale known) and price raises, with their end days.
    static inline std::optional<korv::Dictionary<int32_t, int32_t>> currentDiscounts;
    static inline korv::List<Operations::UpdateDiscountsResponse::AntiDiscountsData> currentAntiDiscounts;
    static inline int32_t currentDiscountsEndDay = 0;
    static inline int32_t currentAntiDiscountsEndDay = 0;
    // The current battle-pass season (none until asked for).
    static inline std::optional<KorvaneCommon::BattlePassData> BattlePassData;
    // Device clock at the last Authorize that was not a reconnection.
    static inline int64_t _lastAuthorizationTime = 0;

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

    // ---- connection ----
    // Makes the transport on the first call (later calls reuse it), makes the
    // listener the scene listener, connects, and starts the network thread if
    // none runs: it sleeps NETWORK_THREAD_SLEEP_MS and services the transport,
    // for the life of the process (or until StopNetworkThread).
    static void ConnectToServer(const std::string& connectionString, IPhotonListener* listener, bool isTcp,
                                int disconnectTimeoutInMs, bool isLogin);
    static void Disconnect();
    // Disconnect, then the connection scene.
    static void OnCriticalError();
    // The transport (null before the first ConnectToServer).
    static PhotonClient* Transport();
    // The connection objects of a transport made from now on (empty: the network layer's peer).
    static void SetTransportPeerFactory(TransportPeerFactory factory);
    // Stops and joins the network thread (tests); the next ConnectToServer starts one again.
    static void StopNetworkThread();

    // ---- queries ----
    static bool IsConnected();
    static bool IsAuthorized();
    static PhotonClientState GetConnectionState();
    static int GetPing();
    static bool IsPaused() { return _isPaused; }
    static int64_t GetCurrentServerTimeInMillisUTC();
    // The sale's percent for the shop item; 0 without a sale or for another item.
    static int32_t GetDiscount(int32_t id);
    // Not paused, connected and authorised; otherwise logs why and answers false.
    static bool CanSendRequest();

    // ---- sending ----
    // Offline: parks the operation (the listener is not kept; only the scene
    // listener sees the answer). Online: registers it as pending (except
    // LogEvent) and hands it to the transport; without a transport this throws
    // InvalidOperationException "not connected".
    static void Execute(std::shared_ptr<AbstractOperation> operation, ResponseListener listener = {});
    // Stamps unitTurnIndex into the command and executes it without a callback.
    static void ExecuteGameOperation(std::shared_ptr<GameOperations::AbstractGameOperation> request);
    // Registers a pending request under its UID: -1 registers nothing, a UID
    // already pending keeps its entry (first callback, running timer).
    static void LocalSetOneTimeResponseListener(ResponseListener callback, int64_t requestUID,
                                                std::shared_ptr<AbstractOperation> request);
    // Empties the pending table.
    static void ClearOneTimeResponseListener();
    static size_t PendingRequestsCount();
    static bool IsPending(int64_t requestUID);
    // The server clock takes the answer's time (a time of 0 or below leaves it
    // alone); a LogEvent answer stops there. Otherwise the pending entry of its
    // UID is removed and its callback runs, then the scene listener receives it.
    static void HandleServerResponse(std::shared_ptr<AbstractResponse> response);
    // Arms the response watchdog: shows the progress dialog and, after
    // applicationBlockTime ms of frames, if still armed, disarms, disconnects and
    // loads the connection scene.
    static void WaitForResponse(Operations::OperationCodes operationCode, const std::string& logString);

    // ---- frame updates and the application's life ----
    // The connection controller's call every frame: one transport action, the
    // server clock advanced by the frame time, overdue requests re-sent.
    static void Update();
    static void Update(float frameSeconds);
    // The engine's call every frame: the step routines (wake-up timer, watchdog).
    static void UpdateRoutines(float frameSeconds);
    // The application was paused or resumed.
    static void OnApplicationPause(bool paused);
    static void DebugSetPause(bool paused) { OnApplicationPause(paused); }
    // The application quits: disconnect.
    static void OnApplicationQuit();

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

    // ---- starting games and account wrappers ----
    // Starts a battle: clears IsLoadedGame; without an account, or online when
    // a request cannot be sent, disconnects and loads the connection scene;
    // otherwise the account keeps the squad and mission, SelectedWave the wave,
    // and StartGame goes out with the listener.
    static void StartGame(int32_t missionId, const std::vector<GameData::AccountDataEnums::PlayerUnits>& selectedMates,
                          GameData::AccountDataEnums::ArmorType selectedArmor, bool isPvp, ResponseListener listener,
                          bool isWaitForRealOpponent, int32_t selectedWave);
    static void ResetAccountProgress(ResponseListener listener);

    // Back to a fresh offline session (tests, tools).
    static void ResetForTests();

private:
    static void InstallLocalBattleHooks();
    static void ResetOnlineForTests();
    static void DropLocalGame();

    static inline std::shared_ptr<ServerGameLogic> _serverGameLogic;
    static inline std::mutex _requestsMapLock;
    static inline korv::Dictionary<int64_t, RequestResponse> _requestsMap;
    static inline bool _isPaused = false;
    static inline bool _isWaitingForResponse = false;
    static inline Operations::OperationCodes _operationCode = Operations::OperationCodes::AbortGame;
    // The step routines: the wake-up timer (negative: not running) and the watchdogs' elapsed times.
    static inline float _wakeupFromSleepTimer = -1;
    static inline std::vector<float> _responseWatchdogs;
    static inline std::vector<DelayedRequest> _delayedRequests;
    static inline uint64_t _parkedCount = 0;
};

}  // namespace KorvaneServer
