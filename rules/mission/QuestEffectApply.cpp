// QuestEffect: what each type does to the board when its event completes.

#include "account/AccountData.h"
#include "account/EventCountersService.h"
#include "core/Log.h"
#include "rules/board/GameUtils.h"
#include "rules/board/LevelData.h"
#include "rules/engine/GameEvents.h"
#include "rules/mission/QuestEffect.h"
#include "rules/mission/QuestEvent.h"
#include "rules/mission/QuestEventManager.h"

namespace KorvaneServer::QuestEvents {

using GameEvents::GameEventType;

// Common exit for the effects that work through game events, so that the delay rule is kept in one
// place.
void QuestEffect::SendGameEvent(GameData::LevelData& level, GameEvents::GameEvent& e) const {
    // For a type without delay support the event keeps whatever delay it was built with.
    if (IsSupportDelay()) e.SetDelay(_delay);
    level.SendGameEvent(e);
}

// The meaning of value depends on the event type: the kill, damage and card types pass KEY_VALUE,
// while activation, deactivation and spawning pass -1.
void QuestEffect::SendQuestObjectEvent(GameData::LevelData& level, int32_t eventType, int32_t value) const {
    GameEvents::GameQuestObjectEvent e(static_cast<GameEventType>(eventType), Int(KEY_QUEST_OBJECT_ID), value);
    SendGameEvent(level, e);
}

// Runs inside QuestEvent::Ask, which has already marked the event complete. That matters because
// some cases call back into the manager: WonMission walks the quest events again, and the
// completing event must be passed over in that nested walk.
void QuestEffect::Apply(GameData::LevelData* level) {
    // An event can exist without a board, as the copies from QuestEvent::TemplateClone do, and it
    // would hand its null level on to here.
    if (!level) {
        Log::Error("QuestEffect: Level not provided");
        return;
    }
    // May be null. The win, lose and activation cases then do nothing, while the cases that send
    // game events still work.
    QuestEventManager* manager = level->GetQuestEventManager();
    const auto questObject = [&](GameEventType type, int32_t value) {
        SendQuestObjectEvent(*level, static_cast<int32_t>(type), value);
    };
    switch (_type) {
        case Type::WinMission:
            if (manager) manager->WonMission(Int(KEY_VALUE));
            break;
        case Type::LoseMission:
            if (manager) manager->LostMission();
            break;
        case Type::ActivateQuestEvent:
        case Type::DeactivateQuestEvent:
            // The number is a position in the manager's event list, not the id that
            // QuestEvent::GetId returns. SetEventActive ignores a position outside the list.
            if (manager) manager->SetEventActive(Int(KEY_EVENT_ID), _type == Type::ActivateQuestEvent);
            break;
        case Type::GameMessage: {
            GameEvents::GameMessageEvent e(Int(KEY_CHARACTER_ID), Text(KEY_STR_TEXT));
            SendGameEvent(*level, e);
            break;
        }
        case Type::ActivateQuestObject: questObject(GameEventType::ActivateQuestObject, -1); break;
        case Type::DeactivateQuestObject: questObject(GameEventType::DeactivateQuestObject, -1); break;
        case Type::SpawnUnits: questObject(GameEventType::SpawnUnits, -1); break;
        // The creep group is derived from the spawner's index in the list, not from its quest
        // object id. If spawners[3] is the first match, GetCreepGroup receives 3, and later
        // spawners with the same id are not looked at.
        case Type::AggressiveBehavior:
            for (size_t i = 0; i < level->spawners.size(); ++i)
                if (level->spawners[i].questObjectId == Int(KEY_QUEST_OBJECT_ID)) {
                    level->AddAggredGroup(GameUtils::GetCreepGroup(static_cast<int32_t>(i)));
                    break;
                }
            break;
        // The parameter is not changed here. The event carries the index and the amount, and
        // QuestEventManager::ChangeGlobalParameter does the addition when it is handed that event.
        case Type::AddToGlobalParameter:
        case Type::AddToGlobalParameterByMod: {
            GameEvents::GameQuestGlobalParameterEvent e(GameEventType::ChangeQuestGlobalParam,
                                                        Int(KEY_GLOBAL_PARAMETER_INDEX), Int(KEY_VALUE));
            SendGameEvent(*level, e);
            break;
        }
        // The 0 is a filler: for a reset the manager ignores the carried value and stores 0
        // itself.
        case Type::ResetGlobalParameter: {
            GameEvents::GameQuestGlobalParameterEvent e(GameEventType::ResetQuestGlobalParameter,
                                                        Int(KEY_GLOBAL_PARAMETER_INDEX), 0);
            SendGameEvent(*level, e);
            break;
        }
        case Type::KillUnitsInTriggerZone: questObject(GameEventType::KillUnitsInTriggerZone, Int(KEY_VALUE)); break;
        case Type::KillUnitsWithQuestObjectId:
            questObject(GameEventType::KillUnitsWithQuestObjectId, Int(KEY_VALUE));
            break;
        case Type::KillUnitsInTriggerZoneNoRevive:
            questObject(GameEventType::KillUnitsInTriggerZoneNoRevive, Int(KEY_VALUE));
            break;
        case Type::KillUnitsInTriggerZoneInstantly:
            questObject(GameEventType::KillUnitsInTriggerZoneInstantly, Int(KEY_VALUE));
            break;
        case Type::KillUnitsWithQuestObjectIdNoRevive:
            questObject(GameEventType::KillUnitsWithQuestObjectIdNoRevive, Int(KEY_VALUE));
            break;
        case Type::KillUnitsWithQuestObjectIdInstantly:
            questObject(GameEventType::KillUnitsWithQuestObjectIdInstantly, Int(KEY_VALUE));
            break;
        case Type::DamageUnitsWithQuestObjectId:
            questObject(GameEventType::DamageUnitsWithQuestObjectId, Int(KEY_VALUE));
            break;
        case Type::DamageUnitsInTriggerZone: questObject(GameEventType::DamageUnitsInTriggerZone, Int(KEY_VALUE)); break;
        case Type::InsertCardInDeckInTriggerZone:
            questObject(GameEventType::InsertCardInDeckInTriggerZone, Int(KEY_VALUE));
            break;
        case Type::InsertCardInDeckWithObjectId:
            questObject(GameEventType::InsertCardInDeckWithObjectId, Int(KEY_VALUE));
            break;
        // Works on the cells directly and sends no game event, which is why this pair can be
        // replayed quietly after loading.
        case Type::MakeTriggerZoneImpassable: SetZonePassable(*level, false); break;
        case Type::MakeTriggerZonePassable: SetZonePassable(*level, true); break;
        case Type::SetUnitStatsWithQuestObjectId: ProcessSetUnitStats(*level); break;
        case Type::PopupMessage: {
            GameEvents::GamePopupMessageEvent e(Text(KEY_STR_TEXT));
            SendGameEvent(*level, e);
            break;
        }
        case Type::PopupWaveCounter: {
            // The parameter is a flag here: 0 gives false, any other number true.
            GameEvents::GameCurrentWaveMessageEvent e(Int(KEY_VALUE) != 0);
            SendGameEvent(*level, e);
            break;
        }
        // KEY_EVENT_ID holds a rating id for this type, not a position in the event list.
        case Type::ChangeRatingById: {
            GameEvents::GameChangeRatingEvent e(GameEventType::ChangeAccountRating, Int(KEY_EVENT_ID), Int(KEY_VALUE));
            SendGameEvent(*level, e);
            break;
        }
        case Type::AddSkulls: AddSkulls(*level); break;
        // None, Reward, SetMovesGlobalParameter and ClientLog end here without touching the board.
        // Reward rows are fetched through GetRewards instead.
        default: break;
    }
}

// The manager calls this for the effects of completed events in completion order. Replaying other
// types would repeat what they did, for example send a kill event a second time.
void QuestEffect::ApplyAfterLoading(GameData::LevelData* level) {
    if (_type == Type::MakeTriggerZoneImpassable || _type == Type::MakeTriggerZonePassable) Apply(level);
}

// Changes the cells of the first zone with the matching quest object id and then returns. If no
// zone matches, nothing happens.
void QuestEffect::SetZonePassable(GameData::LevelData& level, bool passable) const {
    for (auto& zone : level.triggerZones) {
        if (zone.questObjectId != Int(KEY_QUEST_OBJECT_ID)) continue;
        for (GameData::CellData* cell : zone.cells) {
            cell->alwaysBusy = !passable;
            // Closing marks the cell busy whoever stands on it. Opening has to look at the
            // occupant, or a cell with a unit on it would be reported free.
            cell->SetIsBusy(passable ? cell->occupant() != nullptr : true);
            // An open zone allows both jumping and shooting. A closed one takes them from the
            // parameters: KEY_HP 1 with KEY_VALUE 0 can be jumped over but is not shootable.
            cell->SetCanJumpOver(passable || Int(KEY_HP) != 0);
            cell->SetIsShootable(passable || Int(KEY_VALUE) != 0);
        }
        return;
    }
}

// Unlike the zone search, this does not stop at the first match: units sharing the quest object id
// all get the same stats.
void QuestEffect::ProcessSetUnitStats(GameData::LevelData& level) const {
    for (ServerUnit* unit : level.units)
        if (unit->questObjectId == Int(KEY_QUEST_OBJECT_ID))
            unit->SetStats(Int(KEY_HP), Int(KEY_EFFORT), Int(KEY_DEFENCE), Int(KEY_RAGE), Int(KEY_VALUE),
                           Int(KEY_CREEP_GROUP), Int(KEY_VISIBILITY_RANGE), Int(KEY_DEATH_CARD_ID));
}

// Books one amount in three places: the account rating, the script's counter parameter and the
// event counters. The rating and the parameter go through game events.
void QuestEffect::AddSkulls(GameData::LevelData& level) const {
    const QuestEventManager* manager = level.GetQuestEventManager();
    if (!manager) return;
    const int32_t multiplier = manager->GetGlobalParameterValueByName("Skulls_multiplier");
    const int32_t index = manager->GetGlobalParameterIndexByName("Skulls_counter");
    // Checked before anything is sent, so a script without the counter parameter gets no rating
    // change either.
    if (index < 0) return;
    // A multiplier below 2 counts as 1, which also covers a missing parameter, since its value is
    // then 0. With KEY_VALUE 5, a multiplier of 3 gives 15, while 0 or 1 gives 5.
    const int32_t amount = Int(KEY_VALUE) * (multiplier < 2 ? 1 : multiplier);
    GameEvents::GameChangeRatingEvent rating(GameEventType::ChangeAccountRating,
                                             static_cast<int32_t>(GameData::AccountData::PlayerRating::Skulls), amount);
    SendGameEvent(level, rating);
    GameEvents::GameQuestGlobalParameterEvent change(GameEventType::ChangeQuestGlobalParam, index, amount);
    SendGameEvent(level, change);
    // Saved directly as part of applying the effect, so the effect's delay does not apply to it.
    EventCountersService::Current().SaveData(PiggyEventTypeEnum::RecievedSkull, amount);
}

}  // namespace KorvaneServer::QuestEvents
