#pragma once
// The request facade: the session's static state and the operations the
// screens call. The battle's part of the session lives in BattleSession. While
// the session plays offline, every operation is parked for 0.05 s and then
// answered in-process: lobby operations by their local answers, battle
// commands by the local battle's engine.

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "account/AccountData.h"
#include "account/AccountDataEnums.h"
#include "account/AccountUtils.h"
#include "core/Stream.h"
#include "data/tables/UpgradeData.h"
#include "protocol/messages/AbstractOperation.h"
#include "protocol/messages/operations/ConvertCashRequestEnums.h"
#include "protocol/messages/responses/SyncGameResponse.h"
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
namespace KorvaneServer::GameData {
class Piggybank;
}
namespace KorvaneServer::Operations {
class DailyTaskResponse;
class GetCurrentBattlePassDataResponse;
class GetPersonalTournamentsResponse;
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
        // Parked as a battle command (ExecuteGameOperation): its copy is one too, told
        // without a cast.
        bool isGameOperation = false;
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
    // none runs: it rests up to NETWORK_THREAD_SLEEP_MS (a queued request or an
    // arriving answer ends the rest at once) and services the transport, for the
    // life of the process (or until StopNetworkThread).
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
    // Offline: parks the operation, its listener (when given) registered as
    // pending; the in-process answer reaches it before the scene listener, as
    // online. Online: registers it as pending (except LogEvent) and hands it to
    // the transport; without a transport this throws InvalidOperationException
    // "not connected".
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
    // Arms the response watchdog (anew when it is armed already): shows the
    // progress dialog and, after applicationBlockTime ms of frames, if still
    // armed, disarms, hides the dialog, disconnects and loads the connection
    // scene (in that scene its own flow shows the closed connection). The
    // awaited answer disarms it, and so does the connection's failure or
    // close, which the connection flow handles; the next frame hides the dialog.
    static void WaitForResponse(Operations::OperationCodes operationCode, const std::string& logString);
    static bool IsWaitingForResponse() { return _isWaitingForResponse; }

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
    // the session already holds; a saved battle of the scene is restored. The
    // saved battle is checked as `korvane-data check --kind saved` checks one,
    // and restored onto the client's board too: a damaged one ("<file>: <what>")
    // is moved aside to "<file>.corrupt", told to the player, and the battle
    // starts afresh. With handed files (LocalBattleFiles) the failure is thrown
    // instead, for the caller that checked them to tell.
    static void CheckLocalGameCreated(const MissionParams& params);
    // The saved battle the local battle was restored from, as CheckLocalGameCreated
    // read and checked it (empty: a fresh battle), for the battle scene's own board;
    // taking it leaves none.
    static korv::Bytes TakeCheckedSavedGame() { return std::exchange(_checkedSavedGame, {}); }
    static void OnGameAborted();
    static void OnGameRestarted();
    static void OnArenaGameEnded();
    static void OnGameReady();
    static void OnMainHeroRevived();
    // Writes the local battle to the loaded scene's saved-battle file (replaced
    // whole); without a local battle logs "Not in local game!" and writes nothing.
    // A write that fails keeps the old file and is told to the player
    // (core/PlayerNotices.h); false then.
    static bool SaveGame();
    // SaveGame when the local battle stands at the start of a unit's turn, of
    // the team when one is given: a save point (rules/engine/SavedBattleChecks.h)
    // before the unit's first command. True when it saved.
    static bool SaveGameAtTurnStart(std::optional<int32_t> team = std::nullopt);
    // Deletes the loaded scene's saved local battle.
    static void DeleteSavedGame();
    // Moves the loaded scene's saved battle aside ("<file>.corrupt") as a damaged
    // one, and tells the player the problem ("<file>: <what>").
    static void SetSavedGameAside(const std::string& problem);
    // DeleteSavedGame when there is a saved battle, for a battle that has ended
    // (won, lost, abandoned or started again): nothing when there is none, and a
    // deletion that fails is told to the player.
    static void ForgetSavedGame();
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

    // ---- operation wrappers (ServerRequest*Wrappers.cpp) ----
    // Each builds its request, fills it from the arguments and the session and
    // sends it with the listener; those without a listener argument send none.
    using Enums = GameData::AccountDataEnums;
    using Account = GameData::AccountData;
    template <class Response>
    using TypedListener = std::function<void(std::shared_ptr<Response>)>;

    // Connection and account.
    static void Login(const std::string& login, const std::string& deviceId, bool tutorialStarting);
    // Keeps _lastAuthorizationTime on a reconnection; describes the device and
    // sends the data files' digests (after making sure they are loaded).
    static void Authorize(const std::string& login, const std::string& deviceId, const std::string& userName,
                          const std::string& oldGameCenterId, bool isReconnecting);
    // The device description the authorisation sends (the build type from AuthorizationSettings).
    static std::string DeviceDescription();
    static void SendAuthToken(const std::vector<uint8_t>& authToken);
    static void RevokeToken(ResponseListener listener);
    static void DeleteAccountRequest(const std::string& email);
    static void CancelAccountDeletion();
    static void ResetAccountProgress(ResponseListener listener);

    // Games.
    // Without CanSendRequest or an account: disconnects and loads the
    // connection scene, sending nothing. Otherwise the account takes the squad
    // and the mission.
    static void StartGame(int32_t missionId, const std::vector<Enums::PlayerUnits>& selectedMates,
                          Enums::ArmorType selectedArmor, bool isPvp, ResponseListener listener,
                          bool isWaitForRealOpponent, int32_t selectedWave);
    static void StartPVPDuel(int32_t unitId, ResponseListener listener);
    // False without an account. A restart sends ReconnectGameRequest (forceRestart) for the
    // tutorial mission; otherwise StartGame of it with PowerArmor and no mates.
    static bool StartTutorialMission(bool isRestart);
    // Sends ReconnectGameRequest for the mission row of the account's savedMissionId.
    static void ReconnectGame();
    static void AbortMatchMaking(bool playWithBot, ResponseListener listener);
    static void EndArenaGame();
    static void ReviveMainHero();
    // Only while in PvP; clientTime is the device clock.
    static void PlayerReadyForTurn();
    // Only while in PvP.
    static void ReserveQteTime();
    static void SendSyncGameRequest(const korv::List<Operations::SyncGameResponse::UnitInfo>& units);

    // Cards, decks, armours and mates.
    static void ModifyDeck(int32_t deckId, const korv::Dictionary<int32_t, int32_t>& deckCards,
                           const std::string& deckName);
    static void AddDeck(const std::string& deckName, Enums::ArmorType armorType, ResponseListener listener);
    static void RemoveDeck(int32_t deckId, ResponseListener listener);
    static void SelectCurrentDeck(int32_t deckId, ResponseListener listener);
    static void GetDecksIdForArmor(Enums::ArmorType armor, ResponseListener listener);
    static void UnlockUpgradeSlot(int32_t slotIndex, GameData::UpgradeData::TargetType targetType, int32_t upgradeId);
    static void ApplyUpgrades(const std::vector<int32_t>& upgradesIds);
    static void DisassembleCard(int32_t cardId, int32_t cardsCount, ResponseListener listener,
                                bool cardsUseCheckIsSkipped);
    static void UpgradeCard(int32_t cardId, int32_t upgradesCount, bool cardsUseCheckIsSkipped);
    // Both forms first clear the account's saved broken card.
    static void CraftCard(GameData::AccountUtils::CraftLevel craftLevel, bool useCraftEnhancer, ResponseListener listener);
    // With runes: the game parameter craftLevel, never the enhancer.
    static void CraftCard(const korv::HashSet<int32_t>& usedRunes, ResponseListener listener);
    static void SaveBrokenCard(ResponseListener listener);
    static void LogSaveBrokenCard(int32_t cardId, int32_t rarity, bool isPurchase);
    static void MergeShards(int32_t cardId, ResponseListener listener);
    static void LevelUp(Enums::ArmorType armorType, ResponseListener listener);
    static void UpgradeMate(Account::Mate mate, ResponseListener listener);
    // Ends the mate's rest and charges the price on the account at once (saved), then sends.
    static void FinishMateRest(Enums::PlayerUnits mate, const std::vector<int32_t>& price);
    static void UnlockArmor(Enums::ArmorType armorType);

    // Shop, offers and currency.
    static void OpenBooster(ResponseListener listener);
    static void UnlockAddon(ResponseListener listener, const std::vector<int32_t>& price, int32_t rewardId);
    static void ConvertCash(Operations::ConvertCashRequestEnums::CashConversionPack pack);
    static void BuyRewardForCash(const std::vector<int32_t>& price, int32_t rewardId, int32_t shopResourceId,
                                 int32_t offerId, int32_t offerVarId, ResponseListener listener);
    static void AddCash(const std::vector<int32_t>& cash, ResponseListener listener);
    // Nothing is sent (and the listener never runs) for an unknown offer.
    static void GetFreeOffer(const std::string& freeOfferId, ResponseListener listener);
    static void UpdateShopCounter(int32_t id, ResponseListener listener);
    static void UpdateDiscounts(ResponseListener listener);
    static void RequestSuggestions(ResponseListener listener);
    static void ReportShowedSuggestion(const std::string& strId, ResponseListener listener);
    static void MarkSuggestionAsCompleted(const std::string& strId, ResponseListener listener);
    static void OpenOwnedLootbox(int32_t lootboxId, ResponseListener listener);
    static void GetAccountSubsOffers(ResponseListener listener);
    static void RecieveNextRewardOfSubsOffer(int32_t subsOfferId, ResponseListener listener);
    static void BuySubsOffer(const std::vector<int32_t>& cash, int32_t subsOfferId, ResponseListener listener);

    // Rewards, cooldowns, counters and lobby data.
    static void GetDailyReward(ResponseListener listener);
    static void RedeemPromoCode(const std::string& promoCode, ResponseListener listener);
    // Nothing is sent when both flags are false.
    static void RedeemPromoSite(bool facebook, bool twitter, ResponseListener listener);
    static void GetRewardById(int32_t rewardId, ResponseListener listener);
    static void CheckPendingRewards(ResponseListener listener);
    static void ClaimPendingRewards(ResponseListener listener);
    static void GetAlterRewards(bool isGetOnlyLast, ResponseListener listener);
    static void RequestAltRewards(bool isOnlyLast, ResponseListener listener) { GetAlterRewards(isOnlyLast, std::move(listener)); }
    static void CheckCompletedAlterRewards(ResponseListener listener);
    static void ChooseAltRewardItem(int32_t choosenId, ResponseListener listener);
    static void MarkAppRated(int32_t stars, ResponseListener listener);
    static void RequestRewardedVideo(ResponseListener listener);
    static void RequestRewardedVideoWatched(ResponseListener listener);
    static void RequestADV(bool isPvp, bool isUserWin, ResponseListener listener);
    // A server log event: no callback, no pending entry, never re-sent; the first form carries no map.
    static void LogEvent(const std::string& eventName);
    static void LogEvent(const std::string& eventName, korv::Dictionary<std::string, std::string> parameters);
    static void RequestInfoEvents(ResponseListener listener);
    static void RequestSpecialMessages(ResponseListener listener);
    static void RequestUserCooldowns(ResponseListener listener);
    static void StartCooldown(const std::string& key, ResponseListener listener);
    // Charges the price on the account first (not saved).
    static void FinishCooldown(const std::string& key, const std::vector<int32_t>& price, ResponseListener listener);
    static void UpdateEventsCounter(int32_t counterId, int32_t deltaValue, ResponseListener listener);
    static void CheckTokens(ResponseListener listener);
    static void CheckEnergy(ResponseListener listener);

    // Ratings, tournaments and skulls mode.
    // Only with an account whose pvpRating reaches PvP group 0; the answer sets its legendaryLadderPlace.
    static void UpdateLegendaryPlace();
    static void RequestPlayerRatingByRatingId(int32_t ratingId, ResponseListener listener);
    static void RequestPlayerRatingTable(ResponseListener listener);
    // Does nothing.
    static void RequestPlayerRatingTableAtRange(ResponseListener listener) { (void)listener; }
    static void IncrementPlayerRating(int32_t ratingId, int32_t delta, ResponseListener listener);
    // One increment per position of the shorter list; nothing when either is missing.
    static void IncrementPlayerRatings(const std::vector<int32_t>* ratingIds, const std::vector<int32_t>* deltas,
                                       ResponseListener listener);
    // Charges the rating's price on the account at once (saved), then sends.
    static void PurchaseRatingCounter(Account::PlayerRating rating, ResponseListener listener);
    static void GetAccountRankData(ResponseListener listener);
    static void RequestNewAccountsRatingTable(ResponseListener listener);
    static void GetLeaguesSeasonData(ResponseListener listener);
    static void ClaimPvpSeasonRewards(ResponseListener listener);
    static void RequestCurrentTournaments(ResponseListener listener);
    static void RequestLocalTournamentRating(int32_t tournamentId, int32_t groupId, int32_t subgroup,
                                             ResponseListener listener);
    static void RequestGlobalTournamentRating(int32_t tournamentId, int32_t currentTournamentId,
                                              ResponseListener listener);
    static void GetEarnedTournamentRewards(int32_t tournamentId, ResponseListener listener);
    static void ClaimTournamentRewardByPoints(int32_t rewardId, int32_t tournamentId, ResponseListener listener);
    static void ClaimTournamentRewardByPlace(int32_t rewardId, int32_t currentTournamentId, int32_t tournamentId,
                                             int32_t groupId, int32_t subgroup, bool isGlobal,
                                             ResponseListener listener);
    // The account takes the states (an empty list for none), each with its rules; then the listener.
    static void GetPersonalTournaments(TypedListener<Operations::GetPersonalTournamentsResponse> listener);
    static void UpdateSkullsModeState(ResponseListener listener);
    static void OpenSkullsBox(int32_t boxIndex, ResponseListener listener);
    static void StartSkullsMission(ResponseListener listener);

    // Piggybanks, battle pass, daily tasks and hero path.
    static void ActivateAppropriatePiggyIds(int32_t piggiesAmount, ResponseListener listener);
    static void SetPiggybankEndTime(int32_t piggyId, ResponseListener listener);
    static void CheckPiggybankFilling(const GameData::Piggybank& piggy, int32_t multiplier, ResponseListener listener);
    static void ToggleAccountPiggybanksActivation(const std::vector<int32_t>& piggiesId, bool areActive,
                                                  ResponseListener listener);
    static void BuyPiggybank(const std::vector<int32_t>& piggiesId, ResponseListener listener);
    static void ClaimBattlePassReward(int32_t level, bool isPremium, ResponseListener listener);
    static void GetAccountBattlePassProgress(ResponseListener listener);
    // BattlePassData and the account's battlePass take the answer's (the record moves
    // to the account); then the listener.
    static void GetCurrentBattlePassData(TypedListener<Operations::GetCurrentBattlePassDataResponse> listener);
    // The account takes the tasks and the server day; then the listener.
    static void GetDailyTasks(TypedListener<Operations::DailyTaskResponse> listener);
    static void ClaimDailyTaskReward(int32_t taskId, ResponseListener listener);
    static void OpenHeroPathSlot(ResponseListener listener, int32_t slotId);

    // Back to a fresh offline session (tests, tools).
    static void ResetForTests();

private:
    static void InstallLocalBattleHooks();
    // Offline: forgets the parked operations and the listeners waiting for them.
    static void DropParkedRequests();
    // A parked request's answer: the game service's (LocalGameService), else its
    // local answer; null for one the service refused (logged, its listener dropped).
    static std::shared_ptr<AbstractResponse> AnswerInProcess(AbstractOperation& request);
    // Offline: the operation waits for LocalUpdate; otherwise it goes out (Execute's paths).
    static void Dispatch(std::shared_ptr<AbstractOperation> operation, ResponseListener listener, bool isGameOperation);
    static void ResetOnlineForTests();
    static void DropLocalGame();

    static inline std::shared_ptr<ServerGameLogic> _serverGameLogic;
    static inline korv::Bytes _checkedSavedGame;
    static inline std::mutex _requestsMapLock;
    static inline korv::Dictionary<int64_t, RequestResponse> _requestsMap;
    static inline bool _isPaused = false;
    // Disarmed from any thread: a re-authorisation's answer arrives on the network thread.
    static inline std::atomic<bool> _isWaitingForResponse{false};
    static inline std::atomic<Operations::OperationCodes> _operationCode{Operations::OperationCodes::AbortGame};
    // The step routines: the wake-up timer and the watchdog's time since it was armed (negative: not running).
    static inline float _wakeupFromSleepTimer = -1;
    static inline float _responseWatchdog = -1;
    // Disarms the watchdog when it waits for this code.
    static void StopWaitingFor(Operations::OperationCodes code);
    friend class FacadeListener;
    static inline std::vector<DelayedRequest> _delayedRequests;
    static inline uint64_t _parkedCount = 0;
};

}  // namespace KorvaneServer
