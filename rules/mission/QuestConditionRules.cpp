// QuestCondition: how each type decides on a game event and on activation.

#include <vector>

#include "account/AccountData.h"
#include "rules/board/LevelData.h"
#include "rules/engine/GameEvents.h"
#include "rules/mission/QuestEvent.h"
#include "rules/mission/QuestEventManager.h"
#include "rules/units/ServerUnit.h"

namespace KorvaneServer::QuestEvents {

namespace {

using GameEvents::GameEventType;

// The selected units of the list: of the team (-1 any) and able to use zones.
int32_t GetUnitsCount(int32_t team, int32_t checkType, int32_t unitKey, const std::vector<ServerUnit*>& units) {
    using CU = QuestCondition::CheckUnitType;
    int32_t count = 0;
    for (const ServerUnit* unit : units) {
        // Team and zone ability are filtered first, so a main hero that cannot use zones does not
        // count either.
        if ((team != -1 && unit->team != team) || !unit->CanInteractWithTriggerZone()) continue;
        switch (static_cast<CU>(checkType)) {
            case CU::UnitType: count += static_cast<int32_t>(unit->GetUnitType()) == unitKey; break;
            case CU::QuestObjectId: count += unit->questObjectId == unitKey; break;
            case CU::None: ++count; break;
            case CU::MainHero:
                // For MainHero the answer is 0 or 1: it says whether the hero is there, so further
                // units need not be looked at.
                if (unit->IsMainHero()) return 1;
                break;
            default: break;
        }
    }
    return count;
}

const GameData::TriggerZoneData* FindZone(const GameData::LevelData& level, int32_t questObjectId) {
    for (const auto& zone : level.triggerZones)
        if (zone.questObjectId == questObjectId) return &zone;
    return nullptr;
}

}  // namespace

// What these types test can stop being true, as when a unit is healed above the limit, so they are
// judged anew after completion. For the other types OnGameEvent leaves a set flag alone until it
// is cleared.
bool QuestCondition::NeedRecheckOnAnyEvent() const {
    switch (_type) {
        case Type::GlobalParameterCheck:
        case Type::UnitsInTriggerZone:
        case Type::UnitsOnLevelMoreOrEqual:
        case Type::UnitsOnLevelLessOrEqual:
        case Type::UnitHealthPercentLessOrEqual:
        case Type::GlobalParametersCompare: return true;
        default: return false;
    }
}

int32_t QuestCondition::GlobalValue(int32_t index) const {
    const QuestEventManager* manager = _owner ? _owner->Manager() : nullptr;
    return manager ? manager->GetGlobalParameterValueByIndex(index) : 0;
}

bool QuestCondition::UnitEntersZone(const GameData::LevelData& level, const ServerUnit* unit) const {
    return unit && level.IsPlayerUnit(unit) && unit->CanInteractWithTriggerZone() && !unit->IsControllerByAi();
}

// Works on the raw flag; inverse is applied later by IsComplete, so the return value is not the
// met state of an inverted condition. Some cases also answer false for an event they ignore
// although the flag stays set, as the unit counts do.
bool QuestCondition::OnGameEvent(GameEvents::GameEvent& e) {
    // A finished one-time condition answers false from here on, which also keeps the plain
    // assignments below from clearing it at the next event.
    if (_isComplete && !NeedRecheckOnAnyEvent()) return false;
    GameData::LevelData* level = Level();
    switch (_type) {
        case Type::KillUnit:
        case Type::KillUnitWithQuestObjectId: return EvaluateKill(e);
        case Type::MissionStart: return _isComplete = e.id == GameEventType::MissionStart;
        case Type::WonMission: return _isComplete = e.id == GameEventType::MissionWon;
        case Type::EnterTriggerZone: {
            if (e.id != GameEventType::EnterTriggerZone) return false;
            // The cast is valid because the id was checked above; the other casts in this switch
            // rely on the same order.
            const auto& entered = static_cast<GameEvents::GameEnterTriggerZoneEvent&>(e);
            if (level && entered.questObjectId == Param(KEY_QUEST_OBJECT_ID) && UnitEntersZone(*level, entered.unit))
                _isComplete = true;
            return _isComplete;
        }
        case Type::NewTurn:
            if (e.id == GameEventType::NewTurn) {
                const int32_t turn = static_cast<GameEvents::GameTurnEvent&>(e).currentTurn;
                // Activated on turn 3 with a delay of 2, turn 4 gives -1 and does not count, while
                // turn 5 gives 0 and completes. An owner must be set, as its activation turn is
                // read here.
                if (turn - _owner->GetActivationTurn() - Param(KEY_TURN_DELAY) >= 0) _isComplete = true;
            }
            return _isComplete;
        case Type::GlobalParameterCheck:
            if (e.id == GameEventType::QuestGlobalParamChanged) {
                const auto& changed = static_cast<GameEvents::GameQuestGlobalParameterEvent&>(e);
                if (changed.paramIndex == Param(KEY_GLOBAL_PARAMETER_INDEX))
                    _isComplete = CompareParameters(Param(KEY_CHECK_TYPE), changed.val, Param(KEY_VALUE));
            }
            return _isComplete;
        case Type::GlobalParametersCompare:
            if (e.id == GameEventType::QuestGlobalParamChanged) {
                const auto& changed = static_cast<GameEvents::GameQuestGlobalParameterEvent&>(e);
                const int32_t left = Param(KEY_GLOBAL_PARAMETER_INDEX), right = Param(KEY_VALUE);
                if (changed.paramIndex == left || changed.paramIndex == right) {
                    // KEY_VALUE is a second parameter index here. The changed side takes the
                    // event's value and the other the manager's: with left 0 holding 9 and right 2
                    // changing to 7, GreaterEqual asks 9 >= 7 and holds.
                    const auto value = [&](int32_t index) {
                        return changed.paramIndex == index ? changed.val : GlobalValue(index);
                    };
                    _isComplete = CompareParameters(Param(KEY_CHECK_TYPE), value(left), value(right));
                }
            }
            return _isComplete;
        case Type::UnitsInTriggerZone: return EvaluateUnitsInZone(e);
        case Type::UnitsOnLevelMoreOrEqual:
        case Type::UnitsOnLevelLessOrEqual: {
            if (e.id != GameEventType::UnitDied && e.id != GameEventType::UnitPreparedForTurn &&
                e.id != GameEventType::UnitCreated)
                return false;
            int32_t n = 0;
            const int32_t team = Param(KEY_TEAM);
            if (level)
                for (const ServerUnit* unit : level->units) n += unit->team == team && !unit->IsDead();
            // A count equal to the limit satisfies both types: three living units of the team
            // against a KEY_COUNT of 3 complete either. Without a level n stays 0.
            _isComplete = _type == Type::UnitsOnLevelMoreOrEqual ? n >= Param(KEY_COUNT) : Param(KEY_COUNT) >= n;
            return _isComplete;
        }
        case Type::UnitHealthPercentLessOrEqual:
            if (e.id == GameEventType::UnitTakeDamage || e.id == GameEventType::UnitHealed) {
                const ServerUnit* unit = static_cast<GameEvents::GameUnitEvent&>(e).unit;
                // The flag moves in both directions: with a limit of 30, damage down to 25 sets it
                // and healing to 50 clears it.
                if (unit && unit->questObjectId == Param(KEY_QUEST_OBJECT_ID))
                    _isComplete = Param(KEY_VALUE) >= unit->healthPercent();
            }
            return _isComplete;
        case Type::ChallengeComplete: {
            const QuestEventManager* manager = _owner ? _owner->Manager() : nullptr;
            const GameData::AccountData* account = manager ? manager->GetUserAccount() : nullptr;
            return _isComplete = account && account->IsChallengeCompleted(Param(KEY_VALUE));
        }
        case Type::UnitUseCard:
            if (e.id == GameEventType::UnitUseCard) {
                const auto& used = static_cast<GameEvents::GameUnitUseCardEvent&>(e);
                _isComplete = used.unit && used.unit->questObjectId == Param(KEY_QUEST_OBJECT_ID) &&
                              used.cardId == Param(KEY_VALUE);
            }
            return _isComplete;
        case Type::IsMainPlayerSpawner:
            return _isComplete = level && level->mainPlayerSpawnerQuestId() == Param(KEY_QUEST_OBJECT_ID);
        default: return false;
    }
}

// True means the death was counted, even if more are needed. The filters return before the counter
// is touched, so a rejected death leaves no trace.
bool QuestCondition::EvaluateKill(GameEvents::GameEvent& e) {
    if (e.id != GameEventType::UnitDied) return false;
    const ServerUnit* u = static_cast<GameEvents::GameUnitEvent&>(e).unit;
    if (!u) return false;
    // Check type 1 takes just deaths with no killer team (-1); a KEY_TEAM other than -1 would then
    // reject those as well.
    if (_type == Type::KillUnit && Param(KEY_CHECK_TYPE) == 1 && u->killedByTeam != -1) return false;
    if (Param(KEY_TEAM) != -1 && u->killedByTeam != Param(KEY_TEAM)) return false;
    if (_type == Type::KillUnit) {
        // KEY_VALUE is the victim's team, while KEY_TEAM above is the killer's.
        if (Param(KEY_VALUE) != -1 && Param(KEY_VALUE) != u->team) return false;
        if (Param(KEY_UNIT) != 0 && Param(KEY_UNIT) != u->dataId) return false;
    } else if (u->questObjectId != Param(KEY_QUEST_OBJECT_ID)) {
        return false;
    }
    // The progress lives in the parameters, so Save stores it and ToString shows it. With a
    // KEY_COUNT of 2, the first kill stores 1, and the second stores 2 and completes.
    const int32_t count = Param(KEY_CURRENT_COUNT) + 1;
    parameters.Set(KEY_CURRENT_COUNT, count);
    if (count >= Param(KEY_COUNT)) _isComplete = true;
    return true;
}

bool QuestCondition::CountInZoneNow(GameData::LevelData& level) {
    const GameData::TriggerZoneData* zone = FindZone(level, Param(KEY_QUEST_OBJECT_ID));
    if (!zone) return _isComplete;
    const int32_t check = Param(KEY_CHECK_TYPE);
    const int32_t n = GetUnitsCount(Param(KEY_TEAM), check, Param(KEY_UNIT), zone->GetUnitsInZone());
    const bool allUnits = check != static_cast<int32_t>(CheckUnitType::MainHero) && Param(KEY_COUNT) == -1;
    // In the all-units mode the number in the zone must equal the number on the whole board under
    // the same filter: 3 of 3 completes, 2 of 3 does not. The test n > 0 keeps 0 of 0 from
    // completing.
    if (allUnits)
        _isComplete = n > 0 && n == GetUnitsCount(Param(KEY_TEAM), check, Param(KEY_UNIT), level.units);
    else
        _isComplete = n >= Param(KEY_COUNT);
    return _isComplete;
}

bool QuestCondition::EvaluateUnitsInZone(GameEvents::GameEvent& e) {
    // A death matters just in the all-units mode, where it can change the board total. An event
    // for another zone leaves the flag as it is and answers it.
    const bool allUnits =
        Param(KEY_CHECK_TYPE) != static_cast<int32_t>(CheckUnitType::MainHero) && Param(KEY_COUNT) == -1;
    if (e.id == GameEventType::EnterTriggerZone) {
        if (static_cast<GameEvents::GameQuestObjectEvent&>(e).questObjectId != Param(KEY_QUEST_OBJECT_ID))
            return _isComplete;
    } else if (!(e.id == GameEventType::UnitDied && allUnits)) {
        return false;
    }
    GameData::LevelData* level = Level();
    return level ? CountInZoneNow(*level) : _isComplete;
}

// Judges what is already so at activation, which no later event need report: units standing in the
// zone, or a global parameter that has reached its value. A condition already complete is left
// alone.
void QuestCondition::OnActivate() {
    if (_isComplete) return;
    GameData::LevelData* level = Level();
    switch (_type) {
        case Type::EnterTriggerZone:
            if (level)
                if (const auto* zone = FindZone(*level, Param(KEY_QUEST_OBJECT_ID)))
                    for (const ServerUnit* unit : zone->GetUnitsInZone())
                        if (UnitEntersZone(*level, unit)) _isComplete = true;
            break;
        case Type::GlobalParameterCheck:
            _isComplete = CompareParameters(Param(KEY_CHECK_TYPE), GlobalValue(Param(KEY_GLOBAL_PARAMETER_INDEX)),
                                            Param(KEY_VALUE));
            break;
        case Type::GlobalParametersCompare:
            _isComplete = CompareParameters(Param(KEY_CHECK_TYPE), GlobalValue(Param(KEY_GLOBAL_PARAMETER_INDEX)),
                                            GlobalValue(Param(KEY_VALUE)));
            break;
        case Type::UnitsInTriggerZone:
            if (level) CountInZoneNow(*level);
            break;
        default: break;
    }
}

void QuestCondition::Reset() {
    _isComplete = false;
    // The key check keeps a counter from being added to types that have none, where Save would
    // write it out.
    if (parameters.ContainsKey(KEY_CURRENT_COUNT)) parameters.Set(KEY_CURRENT_COUNT, 0);
}

}  // namespace KorvaneServer::QuestEvents
