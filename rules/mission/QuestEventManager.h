#pragma once
// Runs the mission script of one board: the quest events in their exported
// order, the integer global parameters, the order of completions, the won and
// lost flags and the precalculated rewards of each account. It reads and
// writes the mission-script block and is the board's first listener.

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/Dictionary.h"
#include "core/Stream.h"
#include "data/serialization/Serializable.h"
#include "data/tables/RewardsDB.h"
#include "protocol/messages/events/MissionCompletedEvent.h"
#include "rules/board/LevelData.h"
#include "rules/engine/GameEvents.h"
#include "rules/mission/QuestEvent.h"

namespace KorvaneServer::GameData {
class AccountData;
class CardData;
}  // namespace KorvaneServer::GameData

namespace KorvaneServer::QuestEvents {

class QuestEventManager : public GameEvents::IGameEventsListener {
public:
    static constexpr const char* CREEPS_LEVEL_DELTA = "CreepsLevelDelta";
    static constexpr const char* CREEPS_INDEX_MIN = "CreepsIndexMin";
    static constexpr const char* CREEPS_INDEX_MAX = "CreepsIndexMax";
    static constexpr uint8_t VERSION = 18;

    KORV_NESTED_ENUM(CalculatedRewardsType, int32_t, Challenges = 0, CardAction = 1, Count = 2)
    using Rows = korv::List<GameData::RewardItemData>;
    using RewardsByKey = korv::Dictionary<int32_t, Rows>;
    using RewardsByAccount = korv::Dictionary<int32_t, RewardsByKey>;
    using Reward = Events::MissionCompletedEvent::Reward;

    class IQuestListener {
    public:
        virtual ~IQuestListener() = default;
        virtual void QuestChanged() = 0;
    };

    bool isVictoryChallengeCompletedOnInit = false;

    QuestEventManager(const GameData::AccountData* userAccount, GameData::LevelData* level);

    // ---- files ----
    void Load(korv::Stream& stream);
    void Save(korv::Stream& stream) const;
    void AddEvent(std::unique_ptr<QuestEvent> event);
    void CheckForPossibleErrors() const;

    // ---- running ----
    void OnGameEvent(GameEvents::GameEvent& e) override;
    void WonMission(int32_t winnerTeam);
    void LostMission();
    void SetEventActive(int32_t position, bool activate);
    void OnEventComplete(const QuestEvent* event);
    std::vector<QuestEvent*> GetOrderedCompletedEvents() const;
    bool IsWonMission() const { return _wonMission; }
    bool IsLoseMission() const { return _loseMission; }
    uint8_t GetVersion() const { return _version; }
    const GameData::AccountData* GetUserAccount() const { return _userAccount; }
    GameData::LevelData* GetLevel() const { return _level; }
    const std::vector<std::unique_ptr<QuestEvent>>& GetEvents() const { return _events; }
    const std::vector<int32_t>& GetGlobalParameters() const { return _globalParameters; }
    const std::vector<std::string>& GetGlobalParameterNames() const { return _globalParameterNames; }
    void SetListener(IQuestListener* listener) { _listener = listener; }
    void SetReward(std::optional<Reward> reward) { _reward = std::move(reward); }
    const std::optional<Reward>& GetReward() const { return _reward; }
    int32_t GetDifficultyLevel() const { return 0; }
    bool IsSupportDifficulty() const { return false; }

    // ---- global parameters ----
    int32_t GetGlobalParameterIndexByName(const std::string& name) const;
    int32_t GetGlobalParameterValueByName(const std::string& name) const;
    int32_t GetGlobalParameterValueByIndex(int32_t index) const;
    void SetGlobalParameterByName(const std::string& name, int32_t value);
    // Appends a parameter (for building a script in code).
    void AddGlobalParameter(std::string name, int32_t value);
    int32_t GetCreepsLevelDelta() const { return GetGlobalParameterValueByName(CREEPS_LEVEL_DELTA); }
    bool IsArena() const { return HasExactName("ArenaWave"); }
    bool IsSkullsArena() const { return HasExactName("Skulls_counter"); }

    // ---- rewards ----
    void PrecalculateAllChallengeRewards();
    RewardsByKey PrecalculateChallengeRewardsForUser(const GameData::AccountData& account) const;
    // The client's copy: the rows the server sent, for the signed-in account.
    void PrecalculateChallengeRewards();
    void SetCalculatedRewarsdForUser(int32_t accountId, RewardsByKey map, CalculatedRewardsType type);
    RewardsByKey GetCalculatedRewarsdForTeam(int32_t team, CalculatedRewardsType type) const;
    Rows GetCalculatedRewardsForUserAndKey(int32_t accountId, int32_t key, CalculatedRewardsType type) const;
    Rows GetPrecalculatedChallengeRewardsForUserAndChallenge(int32_t accountId, int32_t challengeId) const {
        return GetCalculatedRewardsForUserAndKey(accountId, challengeId, CalculatedRewardsType::Challenges);
    }
    Rows CalculateRewardForUser(const GameData::AccountData* account, int32_t rewardId,
                                CalculatedRewardsType type) const;
    void OnRewardCollected(int32_t accountId, int32_t rewardId, const Rows& rows, CalculatedRewardsType type);
    const RewardsByAccount& CalculatedRewards(CalculatedRewardsType type) const {
        return _calculatedRewards[static_cast<size_t>(type)];
    }
    // Null when nothing; else the five cash slots of the signed-in player's rows for the event's challenge.
    std::optional<std::array<int32_t, 5>> GetCashRewardForQuestEvent(const QuestEvent& event) const;
    void GetRewardCards(std::vector<const GameData::CardData*>& rewardCards,
                        std::vector<const GameData::CardData*>& randomRewardCards) const;

private:
    bool HasExactName(const std::string& name) const;
    // The signed-in player's account id (0 without one).
    static int32_t PlayerAccountId();
    void ReadEvents(korv::BinaryReader& reader);
    void ReplayPassability();
    void ResolveSpecialGlobalParameters(std::string_view name, GameData::LevelData::SpecialParameters kind,
                                        int32_t index);
    // The event's answer to a game event of that QuestCondition::EventBit, told to the listener.
    void Offer(QuestEvent& event, GameEvents::GameEvent& e, uint64_t eventBit);
    // A global parameter's change or reset, then the change's own event to the quest events.
    void ChangeGlobalParameter(const GameEvents::GameQuestGlobalParameterEvent& change);
    // The events activated since the last game event, each asked once with an empty event.
    void RecheckActivatedEvents();
    void ReadRewards(korv::BinaryReader& reader, CalculatedRewardsType type);
    void WriteRewards(korv::BinaryWriter& writer, CalculatedRewardsType type) const;

    const GameData::AccountData* _userAccount;
    GameData::LevelData* _level;
    std::vector<std::unique_ptr<QuestEvent>> _events;
    std::vector<QuestEvent*> _eventsToRecheck;
    bool _wonMission = false;
    bool _loseMission = false;
    std::optional<Reward> _reward;
    std::vector<int32_t> _globalParameters;
    std::vector<std::string> _globalParameterNames;
    std::vector<int32_t> _completedEvents;
    uint8_t _version = 0;
    std::array<RewardsByAccount, 2> _calculatedRewards;
    IQuestListener* _listener = nullptr;
};

}  // namespace KorvaneServer::QuestEvents
