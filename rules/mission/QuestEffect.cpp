// QuestEffect: the type's defaults, the record, the template copy, rewards and
// the validation against the board.

#include "rules/mission/QuestEffect.h"

#include <span>
#include <vector>
#include <utility>

#include "core/Exceptions.h"
#include "data/serialization/BinaryReader.h"
#include "data/serialization/BinaryWriter.h"
#include "data/tables/RewardsDB.h"
#include "rules/board/GameLogic.h"
#include "rules/board/LevelData.h"
#include "rules/mission/QuestEvent.h"
#include "rules/mission/QuestEventManager.h"

namespace KorvaneServer::QuestEvents {

namespace {

using E = QuestEffect;
// A type's parameters and their first values, a table each (made once per process).
using Default = std::pair<int32_t, E::Value>;
using Defaults = std::span<const Default>;

// The tables are static because the span outlives the call; they are const rather than constexpr
// as their values can hold a std::string, and each is built when its case is first reached. A type
// without a case gets an empty span.
Defaults DefaultsOf(QuestEffect::Type type) {
    using T = QuestEffect::Type;
    switch (type) {
        case T::WinMission:
        case T::PopupWaveCounter:
        case T::AddSkulls: {
            static const Default table[] = {{E::KEY_VALUE, 0}};
            return table;
        }
        case T::ActivateQuestEvent:
        case T::DeactivateQuestEvent: {
            // -1 is no valid event position, so an effect left at this default is refused by
            // ChechForPossibleErrors, whereas 0 would name the first event.
            static const Default table[] = {{E::KEY_EVENT_ID, -1}};
            return table;
        }
        case T::GameMessage: {
            static const Default table[] = {{E::KEY_CHARACTER_ID, 0}, {E::KEY_STR_TEXT, std::string()}};
            return table;
        }
        case T::ActivateQuestObject:
        case T::SpawnUnits:
        case T::AggressiveBehavior:
        case T::DeactivateQuestObject:
        case T::MakeTriggerZonePassable: {
            static const Default table[] = {{E::KEY_QUEST_OBJECT_ID, 0}};
            return table;
        }
        case T::Reward: {
            static const Default table[] = {{E::KEY_STR_REWARD_ID, std::string()}};
            return table;
        }
        case T::AddToGlobalParameter: {
            static const Default table[] = {{E::KEY_GLOBAL_PARAMETER_INDEX, 0}, {E::KEY_VALUE, 0}};
            return table;
        }
        case T::AddToGlobalParameterByMod: {
            static const Default table[] = {
                {E::KEY_GLOBAL_PARAMETER_INDEX, 0}, {E::KEY_VALUE, 0}, {E::KEY_EVENT_ID, 1}};
            return table;
        }
        case T::KillUnitsInTriggerZone:
        case T::KillUnitsWithQuestObjectId:
        case T::KillUnitsInTriggerZoneNoRevive:
        case T::KillUnitsInTriggerZoneInstantly:
        case T::KillUnitsWithQuestObjectIdNoRevive:
        case T::DamageUnitsWithQuestObjectId:
        case T::DamageUnitsInTriggerZone:
        case T::KillUnitsWithQuestObjectIdInstantly: {
            static const Default table[] = {{E::KEY_QUEST_OBJECT_ID, 0}, {E::KEY_VALUE, -1}};
            return table;
        }
        case T::MakeTriggerZoneImpassable: {
            static const Default table[] = {{E::KEY_QUEST_OBJECT_ID, 0}, {E::KEY_VALUE, 1}, {E::KEY_HP, 1}};
            return table;
        }
        case T::SetUnitStatsWithQuestObjectId: {
            static const Default table[] = {{E::KEY_QUEST_OBJECT_ID, 0}, {E::KEY_HP, -1},
                                            {E::KEY_EFFORT, -1},         {E::KEY_DEFENCE, -1},
                                            {E::KEY_RAGE, -1},           {E::KEY_VALUE, -1},
                                            {E::KEY_CREEP_GROUP, -1},    {E::KEY_VISIBILITY_RANGE, -1},
                                            {E::KEY_DEATH_CARD_ID, -1}};
            return table;
        }
        case T::PopupMessage:
        case T::ClientLog: {
            static const Default table[] = {{E::KEY_STR_TEXT, std::string()}};
            return table;
        }
        case T::InsertCardInDeckInTriggerZone:
        case T::InsertCardInDeckWithObjectId: {
            static const Default table[] = {{E::KEY_QUEST_OBJECT_ID, 0}, {E::KEY_VALUE, 0}};
            return table;
        }
        case T::ChangeRatingById: {
            static const Default table[] = {{E::KEY_EVENT_ID, 0}, {E::KEY_VALUE, 0}};
            return table;
        }
        case T::SetMovesGlobalParameter:
        case T::ResetGlobalParameter: {
            static const Default table[] = {{E::KEY_GLOBAL_PARAMETER_INDEX, 0}};
            return table;
        }
        default: return {};
    }
}

bool HasZone(const GameData::LevelData& level, int32_t id) {
    for (const auto& zone : level.triggerZones)
        if (zone.questObjectId == id) return true;
    return false;
}

}  // namespace

QuestEffect::QuestEffect(korv::BinaryReader& reader, uint8_t version) {
    SetType(static_cast<Type>(reader.ReadByte()));
    const int32_t pairs = reader.ReadCount("quest effect parameters", 5);
    for (int32_t i = 0; i < pairs; ++i) {
        const int32_t key = reader.ReadInt32();
        // The stream has no tag for the value's kind; the key alone decides between text and
        // integer, and Save decides the same way. Changing IsStringKey for a key would shift the
        // reading of everything after it in existing records.
        Value value = IsStringKey(key) ? Value(reader.ReadString()) : Value(reader.ReadInt32());
        // The value of a key that is not valid has been read by now, which keeps the stream in
        // step; just the storing is skipped.
        if (IsValidKey(key)) parameters.Set(key, std::move(value));
    }
    // Set directly, not through SetDelay, so a stored delay is kept whatever the type. Records
    // before version 11 have none and leave the member's default.
    if (version >= 11) _delay = reader.ReadSingle();
}

// Replaces the parameters with the new type's defaults and leaves the delay as it was. Setting the
// present type again does nothing, so edited parameters survive it.
void QuestEffect::SetType(Type type) {
    if (type == _type) return;
    parameters.Clear();
    // The type's parameters take their room at once.
    const Defaults defaults = DefaultsOf(type);
    parameters.Reserve(defaults.size());
    for (const auto& [key, value] : defaults) parameters.Add(key, value);
    _type = type;
}

// Lists the types whose delay SetDelay will change. A new type that should take a delay has to be
// added here, or SetDelay drops the value without notice.
bool QuestEffect::IsSupportDelay() const {
    switch (_type) {
        case Type::ActivateQuestObject:
        case Type::SpawnUnits:
        case Type::DeactivateQuestObject:
        case Type::KillUnitsInTriggerZone:
        case Type::KillUnitsWithQuestObjectId:
        case Type::KillUnitsInTriggerZoneNoRevive:
        case Type::KillUnitsInTriggerZoneInstantly:
        case Type::KillUnitsWithQuestObjectIdNoRevive:
        case Type::DamageUnitsWithQuestObjectId:
        case Type::DamageUnitsInTriggerZone:
        case Type::KillUnitsWithQuestObjectIdInstantly: return true;
        default: return false;
    }
}

// Depends on the present type, so the type has to be set first: a delay given under GameMessage is
// ignored, even if the type later becomes SpawnUnits.
void QuestEffect::SetDelay(float delay) {
    if (IsSupportDelay()) _delay = delay;
}

// Mirrors the reading constructor field by field. The delay is written whatever the type, giving
// the layout read for version 11 and up.
void QuestEffect::Save(korv::BinaryWriter& writer) const {
    writer.Write(static_cast<uint8_t>(_type));
    writer.Write(static_cast<int32_t>(parameters.Count()));
    for (const auto& [key, value] : parameters) {
        writer.Write(key);
        // The written kind follows the key, not the held value: a text key that holds an integer
        // is written as empty text, and an integer key that holds text as 0, so the reader stays
        // aligned.
        if (IsStringKey(key))
            writer.Write(std::holds_alternative<std::string>(value) ? std::get<std::string>(value) : std::string());
        else
            writer.Write(std::holds_alternative<int32_t>(value) ? std::get<int32_t>(value) : 0);
    }
    writer.Write(_delay);
}

// A missing key and one that holds text both give 0, so a caller cannot tell them from a stored 0;
// the kind is tested before std::get, which would throw on a mismatch.
int32_t QuestEffect::Int(int32_t key) const {
    const Value* value = parameters.Find(key);
    return value && std::holds_alternative<int32_t>(*value) ? std::get<int32_t>(*value) : 0;
}

std::string QuestEffect::Text(int32_t key) const {
    const Value* value = parameters.Find(key);
    return value && std::holds_alternative<std::string>(*value) ? std::get<std::string>(*value) : std::string();
}

// The table hands out pointers to its rows; they are copied so that the caller may alter the
// result without touching the table.
std::vector<GameData::RewardItemData> QuestEffect::GetRewards() const {
    std::vector<GameData::RewardItemData> rows;
    for (const GameData::RewardItemData* row : GameData::RewardsDB::GetRewards(GetRewardId())) rows.push_back(*row);
    return rows;
}

std::unique_ptr<QuestEffect> QuestEffect::TemplateClone() const {
    auto copy = std::make_unique<QuestEffect>();
    copy->SetType(_type);
    copy->_delay = _delay;
    for (const auto& [key, value] : parameters) copy->parameters.Set(key, value);
    // For the activate and deactivate effects KEY_EVENT_ID is a position in one manager's event
    // list and could name a different event elsewhere, so the copy goes back to -1. The key check
    // avoids adding it to effects without one.
    if (copy->parameters.ContainsKey(KEY_EVENT_ID)) copy->parameters.Set(KEY_EVENT_ID, -1);
    return copy;
}

std::string QuestEffect::ErrorPrefix() const {
    return "QuestEvent name: " + (_owner ? _owner->name : std::string()) + " effect: " + korv::EnumToString(_type) +
           " ";
}

// Stops at the first problem by throwing. The level is required for every type, and an effect
// without an owner fails the same check, which is why _owner can be used without a test after it.
void QuestEffect::ChechForPossibleErrors() const {
    const GameData::LevelData* level = _owner ? _owner->GetLevel() : nullptr;
    if (!level) throw korv::InvalidOperationException("Level data is null");
    const QuestEventManager* manager = _owner->Manager();
    // Always throws, so the cases can call it without a return after it.
    const auto fail = [this](const std::string& what, const std::string& value) {
        throw korv::InvalidOperationException(ErrorPrefix() + what + value);
    };
    const int32_t objectId = Int(KEY_QUEST_OBJECT_ID);
    switch (_type) {
        case Type::ActivateQuestEvent:
        case Type::DeactivateQuestEvent: {
            // Positions count from 0: with 3 events, 0 to 2 pass and 3 fails. Without a manager
            // the count is 0 and no position passes.
            const int32_t position = Int(KEY_EVENT_ID);
            const int32_t count = manager ? static_cast<int32_t>(manager->GetEvents().size()) : 0;
            if (position < 0 || position >= count)
                fail(": missing quest event with id: ", std::to_string(position));
            break;
        }
        case Type::ActivateQuestObject:
        case Type::DeactivateQuestObject:
            if (objectId == 0) fail(": missing questObjectId: ", std::to_string(objectId));
            // The scene's quest objects can only be looked up while a battle scene runs.
            if (GameLogic::IsExists() && !GameLogic::Instance()->HasQuestObject(objectId))
                fail(": missing questObject with id: ", std::to_string(objectId));
            break;
        case Type::Reward: {
            const std::string rewardId = GetRewardId();
            if (rewardId.empty()) fail(": rewardId is null or empty", "");
            // The lookup is made for its exception alone; the result is dropped. Catching it here
            // adds the event's name and the reward id to the message and gives the failure the
            // same exception type as the other checks.
            try {
                GameData::RewardsDB::GetRewards(rewardId);
            } catch (const std::exception& e) {
                fail(": can't find reward with id: ", rewardId + " exception: " + e.what());
            }
            break;
        }
        case Type::SpawnUnits: {
            bool found = false;
            for (const auto& spawner : level->spawners) found = found || spawner.questObjectId == objectId;
            if (!found || objectId == 0) fail(": missing spawner with id: ", std::to_string(objectId));
            break;
        }
        case Type::AddToGlobalParameter:
        case Type::AddToGlobalParameterByMod:
        case Type::ResetGlobalParameter: {
            const int32_t index = Int(KEY_GLOBAL_PARAMETER_INDEX);
            const int32_t count = manager ? static_cast<int32_t>(manager->GetGlobalParameters().size()) : 0;
            if (index < 0 || index >= count) fail(": missing global parameter id: ", std::to_string(index));
            break;
        }
        case Type::KillUnitsInTriggerZone:
        case Type::MakeTriggerZoneImpassable:
        case Type::KillUnitsInTriggerZoneNoRevive:
        case Type::MakeTriggerZonePassable:
        case Type::KillUnitsInTriggerZoneInstantly:
        case Type::DamageUnitsInTriggerZone:
            if (objectId == 0 || !HasZone(*level, objectId))
                fail(": missing triggerZone with id: ", std::to_string(objectId));
            break;
        // Types without a case pass once the level check has succeeded; their parameters are not
        // judged.
        default: break;
    }
}

}  // namespace KorvaneServer::QuestEvents
