#pragma once
// The authoritative engine of one battle: the board, the participants by team,
// the start, the effort clock that gives turns, the queue of work and events
// that waits for the next processing, the reactions to in-battle events, and
// the end of the battle with its rewards.

#include <atomic>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/Dictionary.h"
#include "core/Stream.h"
#include "protocol/messages/AbstractGameEvent.h"
#include "protocol/messages/GameType.h"
#include "protocol/messages/events/GameReadyEvent.h"
#include "protocol/messages/events/MissionCompletedEvent.h"
#include "rules/board/LevelData.h"
#include "rules/engine/AbstractUser.h"
#include "rules/engine/GameEvents.h"
#include "rules/mission/QuestEventManager.h"

namespace KorvaneServer::GameData {
class MissionData;
}  // namespace KorvaneServer::GameData
namespace korv {
class BinaryWriter;
}
namespace KorvaneServer::Utils {
class UseCardProcessor;
}

namespace KorvaneServer {

class ServerGameLogic : public GameEvents::IGameEventsListener {
public:
    using LevelData = GameData::LevelData;
    using GameEvent = GameEvents::GameEvent;
    using EventList = std::optional<std::vector<std::unique_ptr<Events::AbstractGameEvent>>>;
    using Reward = Events::MissionCompletedEvent::Reward;

    static constexpr uint8_t SAVE_VERSION = 8;
    static constexpr int32_t RANDOM_NUMBERS_COUNT = 16;

    // Drawn at initialisation; sent in the game-ready event.
    std::vector<int32_t> randomNumbers = std::vector<int32_t>(RANDOM_NUMBERS_COUNT, 0);
    // The current unit may still change its facing.
    bool canUnitTurn = false;
    // Set when a hero's death was handled.
    bool IsHeroDied = false;

    ServerGameLogic(const GameData::MissionData* missionData, GameType gameType, bool isPvpGame,
                    int32_t selectedWave);
    ~ServerGameLogic() override;
    ServerGameLogic(const ServerGameLogic&) = delete;
    ServerGameLogic& operator=(const ServerGameLogic&) = delete;

    // ---- creation and start ----
    // The user's team is the number of users registered before it.
    void RegisterUser(std::shared_ptr<AbstractUser> user, bool isHuman);
    // Builds the board from the first non-AI user's account.
    void EndRegistration();
    // Reads the level and draws the random numbers. Without a saved battle, a mission script
    // that is given and not empty is loaded and its challenge rewards drawn, and each human
    // team gets its game-ready event. With one, the battle is restored from it (the mission
    // script stream is not read) and nothing is sent.
    void Init(korv::Stream& levelStream, korv::Stream* missionStream = nullptr,
              korv::Stream* savedGameStream = nullptr);
    std::unique_ptr<Events::GameReadyEvent> CreateGameReadyEvent(int32_t team, bool needConsumeTokens);
    void Start();

    // ---- saved battle ----
    // Writes the whole saved battle; a current unit no longer on the board is forgotten.
    void Save(korv::BinaryWriter& writer);
    // Restores the saved battle into this engine, whose board read its level file as a saved
    // game. A corrupt battle throws naming what is wrong.
    void LoadSavedGame(korv::Stream& stream);
    // The bytes of the saved battle Init restored from that follow its last record.
    size_t BytesAfterSavedGame() const { return _bytesAfterSavedGame; }

    // ---- queries ----
    LevelData* GetLevel() const { return _level.get(); }
    ServerUnit* GetCurrentUnit() const { return _currentUnit; }
    ServerUnit* GetUnitById(int32_t unitId) const { return _level ? _level->GetUnitById(unitId) : nullptr; }
    std::vector<ServerUnit*>& GetDiedUnits() { return _delayedDiedUnits; }
    AbstractUser* GetCurrentPlayer() const { return _currentUser; }
    const korv::Dictionary<int32_t, std::shared_ptr<AbstractUser>>& GetUsers() const { return _users; }
    const GameData::MissionData* GetMission() const { return _missionData; }
    GameData::AccountData* GetAccountByTeam(int32_t team) const;
    const korv::Dictionary<int32_t, bool>& GetTeamsHumanity() const;
    bool IsHuman(int32_t team) const { return _level && _level->IsHuman(team); }
    bool hasTeam(int32_t team) const { return team >= 0 && team < UsersCount(); }
    bool isAi(int32_t team) const { return hasTeam(team) && _users.At(team)->IsAi(); }
    int32_t getOpponentTeam(int32_t team) const { return UsersCount() - 1 - team; }
    bool IsGameEnded() const { return _isGameEnded; }
    bool IsStarted() const { return _isStarted; }
    // The main hero that died and may still be revived; null when none.
    const ServerUnit* DiedHero() const { return _diedHero; }
    // Work waiting for the next processing (card uses, deaths, quest orders, a game end to announce).
    bool HasQueuedWork() const;
    int32_t UnitTurnIndex() const { return _unitTurnIndex; }
    int32_t SelectedWave() const { return _selectedWave; }
    bool IsPvpGame() const { return _isPvpGame || _gameType == GameType::PVP_DUEL; }
    int32_t WinnerTeam() const { return _winnerTeam; }
    int32_t GetLevelSpecialParameter(LevelData::SpecialParameters p, int32_t index) const;
    // The mission script's calculated rewards of team 0 of that kind (0 challenges, 1 card
    // actions); none without a board.
    std::optional<QuestEvents::QuestEventManager::RewardsByKey> GetCalculatedRewards(
        QuestEvents::QuestEventManager::CalculatedRewardsType rewardsType) const;
    // Delivered only when the team is human.
    void SendEvent(int32_t team, std::shared_ptr<Events::AbstractEvent> e);

    // ---- turns and the delayed queue ----
    void PassTurn(bool isInternalCall);
    void BroadcastEvent(std::shared_ptr<Events::AbstractGameEvent> e, bool isFromCurrentUser);
    // The issuing human gets the result in the command's answer instead.
    void BroadcastUserEvent(std::shared_ptr<Events::AbstractGameEvent> e);
    // Queues a protocol event for the next broadcast or answer; gives the queued object.
    Events::AbstractGameEvent* AddTriggeredEvent(std::unique_ptr<Events::AbstractGameEvent> e);
    void AddDelayedUseCardProcessor(std::unique_ptr<Utils::UseCardProcessor> processor);
    // Runs the queued work and gives a copy of every event queued since the last clearing.
    EventList ProcessDelayedEvents();
    // What a command's answer carries: runs the queued work, hands over the events queued since
    // the last clearing (none when none is queued) and clears the queue (ClearDelayedEvents(true)).
    // The events themselves are handed over: the cleared queue never reads them again.
    EventList AnswerDelayedEvents();
    // Runs the queued work only, for a caller that does not send the events yet;
    // false when it did not run (no board, or a run already under way).
    bool RunDelayedWork();
    void ClearDelayedEvents(bool canSendGameEnded);
    void OnGameEvent(GameEvent& e) override;
    void CheckAndApplyStatuses(uint8_t statusKind, ServerUnit* unit);
    void CheckAndApplyOozes(ServerUnit* unit);
    void CheckAndApplyOverwatch(ServerUnit* unit);
    bool CheckAndApplyMeleeOverwatch(ServerUnit* unit);

    // ---- commands ----
    void ChangeUnitDirecton(UnitDirection direction);
    void PlayerReserverQteTime();

    // ---- end of battle ----
    void GameEnded(int32_t winner);
    void CheckIsHeroDied(ServerUnit* unit);
    bool IsTeamHeroDead(int32_t team) const;
    void EndArenaGame();
    void ReviveHero();
    void AbortGame();
    void GameEndedGenerateEvent();
    Reward GetReward(int32_t winnerTeam);
    // Sorts reward items into a reward for the account.
    static Reward RewardFromItems(const std::vector<GameData::RewardItemData>& items,
                                  const std::vector<int32_t>& completedChallenges,
                                  const GameData::AccountData& account);

private:
    int32_t UsersCount() const { return static_cast<int32_t>(_users.Count()); }
    void ApplyDeathCard(ServerUnit* unit);
    void OrderUnitsForStart();
    // The collected card-action rewards and the completed challenges of the mission script.
    void AddMissionScriptRewards(const GameData::AccountData& account, std::vector<GameData::RewardItemData>& items,
                                 std::vector<int32_t>& completedChallenges) const;
    std::vector<ServerUnit*> UnitsWithQuestObjectId(int32_t questObjectId) const;
    GameData::TriggerZoneData* FindTriggerZone(int32_t questObjectId) const;
    void KillUnitsForOrder(const std::vector<ServerUnit*>& units, bool noRevive);
    void OnKillUnitsInTriggerZone(const GameEvents::GameQuestObjectEvent& e);
    void OnKillUnitsWithQuestObjectId(const GameEvents::GameQuestObjectEvent& e);
    void OnDamageUnitsWithQuestObjectId(const GameEvents::GameQuestObjectEvent& e);
    void OnDamageUnitsInTriggerZone(const GameEvents::GameQuestObjectEvent& e);
    void OnInsertCardInHandUnitsInTriggerZone(const GameEvents::GameQuestObjectEvent& e);
    void OnInsertCardInHandUnitsWithQuestObjectId(const GameEvents::GameQuestObjectEvent& e);
    void JumpEnragedUnits();
    // Whether RunDelayedWork has anything to do: queued uses, died units, quest orders, an
    // enraged unit or a game end to announce.
    bool HasDelayedWork() const;
    // RunDelayedWork's steps once HasDelayedWork finds something to do, under the recursion guard.
    [[gnu::noinline]] void RunQueuedWork();
    // A copy of every event queued since the last clearing; none when none is queued.
    EventList CopyDelayedEvents() const;
    // The events queued since the last clearing themselves, the queue left empty; none when none
    // is queued. Only for a caller that clears the queue next, with no read of it in between.
    EventList TakeDelayedEvents();
    // How a broadcast's event gets the queued events: copied, or handed over (the queue is cleared
    // right after the broadcast, with no read of it in between).
    enum class QueuedEvents { Copied, HandedOver };
    void Broadcast(const std::shared_ptr<Events::AbstractGameEvent>& e, bool isFromCurrentUser, QueuedEvents queued);
    // The unit's turn index is below every other unit's on the board.
    bool HeadsTheQueue(const ServerUnit& unit) const;
    std::string RecursionMessage() const;
    int32_t MissionIdOrNone() const;

    const GameData::MissionData* _missionData;
    std::unique_ptr<LevelData> _level;
    ServerUnit* _currentUnit = nullptr;
    bool _isGameEnded = false;
    int32_t _winnerTeam = -1;
    bool _needGenerateGameEndedEvent = false;
    korv::Dictionary<int32_t, std::shared_ptr<AbstractUser>> _users;
    AbstractUser* _currentUser = nullptr;
    korv::Dictionary<int32_t, bool> _teamsHumanity;
    // Card uses waiting to run; a death card's use is owned by its event, others by the held list.
    std::vector<Utils::UseCardProcessor*> _delayedUseCardProcessors;
    std::vector<std::unique_ptr<Utils::UseCardProcessor>> _heldUseCardProcessors;
    std::vector<std::unique_ptr<Events::AbstractGameEvent>> _delayedEvents;
    std::vector<ServerUnit*> _delayedDiedUnits;
    // The units that may take the next turn, as PassTurn lists them; kept between turns for its
    // room only, each turn lists them anew.
    std::vector<ServerUnit*> _turnCandidates;
    std::vector<GameEvents::GameQuestObjectEvent> _delayedSpawnEvents;
    std::vector<GameEvents::GameQuestObjectEvent> _delayedDamageUnitEvents;
    std::vector<GameEvents::GameQuestObjectEvent> _delayedInsertCardEvents;
    ServerUnit* _diedHero = nullptr;
    bool _isHeroRevived = false;
    std::vector<int32_t> _collectedRewards;
    bool _isStarted = false;
    std::unique_ptr<GameEvents::GameMissionEndedEvent> _missionEndedEvent;
    bool _isPvpGame;
    int32_t _unitTurnIndex = 0;
    GameType _gameType;
    int32_t _selectedWave;
    size_t _bytesAfterSavedGame = 0;
    std::atomic<bool> test{false};
    std::optional<std::string> testThreadName;
};

}  // namespace KorvaneServer
