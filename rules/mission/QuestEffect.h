/*
 * Holds one typed quest effect with its keyed parameters and carries it out on a battle board. An
 * effect is read from a record or cloned, receives its QuestEvent through SetOwner when it is
 * added to one, and then waits until that event's conditions are all met. The event then calls
 * Apply with its level, and Apply switches on the type and reads the parameters through Int and
 * Text. Many types end as a game event sent to the level, while others act directly on the quest
 * event manager, the trigger zones or the units.
 */
#pragma once
// One effect of a quest event: its type, its parameters in file order (text
// for the text and reward keys, numbers for the rest) and the delay its game
// event carries.

#include <cstdint>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "core/Dictionary.h"
#include "core/EnumNames.h"

namespace korv {
class BinaryReader;
class BinaryWriter;
}  // namespace korv
namespace KorvaneServer::GameEvents {
class GameEvent;
}
namespace KorvaneServer::GameData {
class LevelData;
class RewardItemData;
}  // namespace KorvaneServer::GameData

namespace KorvaneServer::QuestEvents {

class QuestEvent;

class QuestEffect {
public:
    // Negative, so IsValidKey rejects it. Apply takes the rating id of ChangeRatingById from
    // KEY_EVENT_ID.
    static constexpr int32_t KEY_PLAYER_RATING_ID = -1;
    static constexpr int32_t KEY_EVENT_ID = 0;
    static constexpr int32_t KEY_CHARACTER_ID = 1;
    static constexpr int32_t KEY_QUEST_OBJECT_ID = 2;
    static constexpr int32_t KEY_STR_TEXT = 4;
    static constexpr int32_t KEY_STR_REWARD_ID = 5;
    static constexpr int32_t KEY_CREEP_GROUP = 6;
    static constexpr int32_t KEY_GLOBAL_PARAMETER_INDEX = 7;
    // A key has no fixed meaning across types: for an impassable zone KEY_VALUE and KEY_HP are
    // read as yes/no flags for shooting and jumping over.
    static constexpr int32_t KEY_VALUE = 8;
    static constexpr int32_t KEY_HP = 9;
    static constexpr int32_t KEY_EFFORT = 10;
    static constexpr int32_t KEY_DEFENCE = 11;
    static constexpr int32_t KEY_RAGE = 12;
    static constexpr int32_t KEY_VISIBILITY_RANGE = 13;
    static constexpr int32_t KEY_DEATH_CARD_ID = 14;

    KORV_NESTED_ENUM(GlobalParameterOperationId, int32_t, Add = 0, AddByMod = 1)
    KORV_NESTED_ENUM(Type, uint8_t, None = 0, WinMission = 1, LoseMission = 2, ActivateQuestEvent = 3,
                     DeactivateQuestEvent = 4, GameMessage = 5, ActivateQuestObject = 6, Reward = 7, SpawnUnits = 8,
                     AggressiveBehavior = 9, AddToGlobalParameter = 10, DeactivateQuestObject = 11,
                     KillUnitsInTriggerZone = 12, KillUnitsWithQuestObjectId = 13, MakeTriggerZoneImpassable = 14,
                     KillUnitsInTriggerZoneNoRevive = 15, MakeTriggerZonePassable = 16,
                     KillUnitsInTriggerZoneInstantly = 17, KillUnitsWithQuestObjectIdNoRevive = 18,
                     DamageUnitsWithQuestObjectId = 19, SetUnitStatsWithQuestObjectId = 20,
                     DamageUnitsInTriggerZone = 21, PopupMessage = 22, PopupWaveCounter = 23,
                     InsertCardInDeckInTriggerZone = 24, KillUnitsWithQuestObjectIdInstantly = 25,
                     InsertCardInDeckWithObjectId = 26, ChangeRatingById = 27, AddToGlobalParameterByMod = 28,
                     SetMovesGlobalParameter = 29, ClientLog = 30, AddSkulls = 31, ResetGlobalParameter = 32)

    using Value = std::variant<int32_t, std::string>;

    korv::Dictionary<int32_t, Value> parameters;

    QuestEffect() = default;
    // One effect record of a block of that version.
    QuestEffect(korv::BinaryReader& reader, uint8_t version);

    Type type() const { return _type; }
    void SetType(Type type);
    float delay() const { return _delay; }
    // Kept only by the types that take a delay.
    void SetDelay(float delay);
    bool IsSupportDelay() const;
    void Save(korv::BinaryWriter& writer) const;
    // QuestEvent::AddEffect calls this as it takes the effect into its list. The pointer does not
    // own the event.
    void SetOwner(QuestEvent* owner) { _owner = owner; }
    QuestEvent* GetOwner() const { return _owner; }
    static bool IsStringKey(int32_t key) { return key == KEY_STR_TEXT || key == KEY_STR_REWARD_ID; }
    // Accepts 0 to 14 without 3, which has no key constant here: 2 and 14 pass, 3, 15 and -1 do
    // not.
    static bool IsValidKey(int32_t key) { return key >= 0 && key <= 14 && key != 3; }
    int32_t Int(int32_t key) const;
    std::string Text(int32_t key) const;

    bool IsReward() const { return _type == Type::Reward; }
    std::string GetRewardId() const { return Text(KEY_STR_REWARD_ID); }
    // The rows of the named reward group; a missing group throws.
    std::vector<GameData::RewardItemData> GetRewards() const;

    // Called by QuestEvent::Ask for each effect in list order once the conditions are met. A null
    // level is logged and nothing is applied.
    void Apply(GameData::LevelData* level);
    // Only the passability effects are replayed after a saved battle is read.
    void ApplyAfterLoading(GameData::LevelData* level);
    std::unique_ptr<QuestEffect> TemplateClone() const;
    void ChechForPossibleErrors() const;

private:
    // Sends through the level after stamping the delay on types that support one.
    void SendGameEvent(GameData::LevelData& level, GameEvents::GameEvent& e) const;
    // The definition casts eventType back to GameEventType and takes the quest object from
    // KEY_QUEST_OBJECT_ID.
    void SendQuestObjectEvent(GameData::LevelData& level, int32_t eventType, int32_t value) const;
    void ProcessSetUnitStats(GameData::LevelData& level) const;
    void SetZonePassable(GameData::LevelData& level, bool passable) const;
    void AddSkulls(GameData::LevelData& level) const;
    std::string ErrorPrefix() const;

    float _delay = 0;
    Type _type = Type::None;
    // The event holds its effects by unique_ptr and cannot be copied, so this back pointer stays
    // valid while the effect is in its list.
    QuestEvent* _owner = nullptr;
};

}  // namespace KorvaneServer::QuestEvents
