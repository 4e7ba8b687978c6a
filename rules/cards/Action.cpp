/*
 * Carries one card effect from binding through calculation to use on the board. SetData binds
 * user, card and target and drops earlier results; Use then fills the int array, unless that is
 * already done, and lets the subclass apply it between the target unit's start and end of change.
 * A received action takes the other way in: SetDataFromParameters finds the same user, card and
 * cell again from the first four ints, and a calculated flag that arrived set makes Use skip the
 * calculation.
 */
#include "rules/cards/Action.h"

#include <algorithm>

#include "core/ArrayUtils.h"
#include "core/Exceptions.h"
#include "rules/board/GameUtils.h"
#include "core/Log.h"
#include "core/Numbers.h"
#include "data/tables/CardsDB.h"
#include "rules/board/LevelData.h"
#include "rules/cards/OutOfLineBuild.h"
#include "rules/engine/GameEvents.h"
#include "rules/units/ServerUnit.h"

namespace KorvaneServer::Actions {

// Pointers are not among the fields, since they mean nothing on another board;
// SetDataFromParameters restores them from the header ints.
const korv::ClassInfo& Action::StaticClassInfo() {
    static constinit MadeOnce<korv::ClassInfo> table;
    return table.Get([] {
        return korv::ClassBuilder<Action>("Action", "KorvaneServer.Actions.Action", korv::SendableMarker::Own)
            .Field<&Action::actionType>("actionType", 0)
            .Field<&Action::_parameters>("_parameters", 1)
            .Field<&Action::_paramsCalculated>("_paramsCalculated", 2)
            .Field<&Action::_dataType>("_dataType", 3)
            .Build();
    });
}

std::string Action::ToString() const {
    return std::string("(") + "type: " + korv::EnumToString(actionType) + ";" + " data_type: " +
           korv::EnumToString(_dataType) + ";" + " params: " + ArrayUtils::ToString(_parameters.ToVector()) + ";" +
           " p_calculated: " + korv::BoolToString(_paramsCalculated) + ";" + ")";
}

void Action::SetData(ServerUnit* user, const CardData* card, DataType dataType, CellData* target,
                     int32_t qtePercent) {
    _user = user;
    _card = card;
    _dataType = dataType;
    _target = target;
    _qtePercent = qtePercent;
    // Results of an earlier binding must go together with the flag, or Calculate would return
    // early and the old outcome would be applied to the new target. The attached working copy and
    // the power are left as they were.
    _parameters.clear();
    _paramsCalculated = false;
    GrabParametersFromCard();
    OnSetData();
}

// Replaces the action's own parameter copy, so changes made by ModifyParameter are lost on every
// binding. Without a card the previous copy stays; a card without trigger parameters leaves it
// empty, and GetParameter then answers 0.
void Action::GrabParametersFromCard() {
    if (!_card) return;
    switch (_dataType) {
        case DataType::Additional:
            _cardActionParameters.assign(_card->additionalActionParameters);
            break;
        case DataType::Trigger:
            if (_card->triggerActionParameters)
                _cardActionParameters.assign(*_card->triggerActionParameters);
            else
                _cardActionParameters.clear();
            break;
        default:
            _cardActionParameters.assign(_card->actionParameters);
            break;
    }
}

void Action::SetDataFromParameters(LevelData* level, BoundLookups& last) {
    // A received array shorter than its header can't be bound either.
    if (_parameters.size() < static_cast<size_t>(Param::MaxParam)) {
        Log::Error("Params not calculated!");
        return;
    }
    const int32_t userId = _parameters[static_cast<size_t>(Param::UserId)];
    if (!level) {
        _user = nullptr;
    } else if (last.hasUser && last.userId == userId) {
        _user = last.user;
    } else {
        _user = level->GetUnitById(userId);
        // The result is kept even when it is null, so a repeated id is not looked up again.
        last.hasUser = true;
        last.userId = userId;
        last.user = _user;
    }
    const int32_t cardId = _parameters[static_cast<size_t>(Param::CardId)];
    if (cardId == -1) {
        _card = nullptr;
    } else if (last.hasCard && last.cardId == cardId) {
        _card = last.card;
    } else {
        _card = GameData::CardsDB::Get(cardId);  // an unknown id throws before anything is kept
        last.hasCard = true;
        last.cardId = cardId;
        last.card = _card;
    }
    _target = level ? level->map.GetCellData(_parameters[static_cast<size_t>(Param::TargetCellI)],
                                             _parameters[static_cast<size_t>(Param::TargetCellJ)])
                    : nullptr;
    // The data type came with the record and picks the set here. OnSetData is not called on this
    // way in.
    GrabParametersFromCard();
}

void Action::SetCardActionMutableData(CardActionMutableData* data) {
    if (IsTriggerAction() && actionType != ActionType::ModifyParam) return;
    _cardMutableData = data;
}

void Action::SetPower(int32_t power) {
    if (power < 1) throw korv::ArgumentException("Power should be >= 1");
    _power = power;
}

void Action::Use(LevelData* level) {
    // The board is stored first because the calculation, the bracketing and the events all read
    // it.
    _level = level;
    Calculate();
    StartUse();
    OnUse();
    EndUse();
}

void Action::Calculate() {
    if (_paramsCalculated) return;
    // At least the four header slots exist even if the subclass reports fewer, and a slot that
    // OnCalculate leaves unwritten reads as 0.
    _parameters.assign(static_cast<size_t>(std::max(GetMaxParameter(), static_cast<int32_t>(Param::MaxParam))), 0);
    _parameters[static_cast<size_t>(Param::UserId)] = _user ? _user->id : -1;
    _parameters[static_cast<size_t>(Param::CardId)] = _card ? _card->id : -1;
    _parameters[static_cast<size_t>(Param::TargetCellI)] = _target ? _target->i : -1;
    _parameters[static_cast<size_t>(Param::TargetCellJ)] = _target ? _target->j : -1;
    OnCalculate();
    // Set last, so if OnCalculate throws, the next call starts over from a cleared array.
    _paramsCalculated = true;
}

ServerUnit* Action::FindTargetUnitOrSelf() const {
    if (ServerUnit* unit = FindTargetUnit()) return unit;
    if (_card && _card->weaponId == SELF_TARGET_EFFECT_INITIALIZER_CARD_ID) return _user;
    return nullptr;
}

ServerUnit* Action::FindBracketedUnit() const {
    if (!_target || !_level) return nullptr;
    return FindTargetUnitOrSelf();
}

void Action::StartUse() {
    if (ServerUnit* unit = FindBracketedUnit()) unit->StartChangeFromAction();
}

void Action::EndUse() {
    if (ServerUnit* unit = FindBracketedUnit()) unit->EndChangeFromAction();
}

bool Action::IsAlive(const ServerUnit* unit) { return unit && !unit->IsDead(); }

// Stops at the array's end: with 6 ints held, first 4 and count 5 give the two ints of slots 4 and
// 5.
std::vector<int32_t> Action::Results(int32_t first, int32_t count) const {
    std::vector<int32_t> out;
    for (int32_t k = 0; k < count && first + k < static_cast<int32_t>(_parameters.size()); ++k)
        out.push_back(Result(first + k));
    return out;
}

// Changes just the action's own copy; while a working copy is attached, GetParameter does not show
// the change except to a ModifyParam action. An index outside the copy is ignored.
void Action::ModifyParameter(int32_t index, ModifierType modifyType, int32_t value) {
    if (index < 0 || static_cast<size_t>(index) >= _cardActionParameters.size()) return;
    int32_t& current = _cardActionParameters[static_cast<size_t>(index)];
    // Taken from the value before the change: with current 80 and value 25 it is 20, so AddPercent
    // gives 100 and SubPercent 60. Computing in float keeps the product from overflowing an int.
    const auto percentOfCurrent = [&] {
        return korv::ToInt32(static_cast<float>(value) / 100.0f * static_cast<float>(current));
    };
    switch (modifyType) {
        case ModifierType::Add: current = korv::AddWrapped(current, value); break;
        case ModifierType::Sub: current = korv::SubtractWrapped(current, value); break;
        case ModifierType::AddPercent: current = korv::AddWrapped(current, percentOfCurrent()); break;
        case ModifierType::SubPercent: current = korv::SubtractWrapped(current, percentOfCurrent()); break;
        case ModifierType::Replace: current = value; break;
        default: break;
    }
}

bool Action::MissHit(const ServerUnit* targetUnit) const {
    if (_dataType == DataType::Additional || _dataType == DataType::Trigger) return false;
    if (targetUnit && targetUnit->IsNeverMissTarget()) return false;
    if (HasQtePercent()) return false;
    // The exemptions above return before this draw, so they use up no number of the shared
    // generator; moving the draw ahead of them would shift later random outcomes. Accuracy 70 hits
    // when r is 69 (70 < 70 is false) and misses when r is 70.
    const int32_t r = GameUtils::Random(100);
    return GetAccuracy() < r + 1;
}

// The card is asked for first: without one the answer is 0, even with a working copy attached.
int32_t Action::GetAccuracy() const {
    if (!_card) return 0;
    return _cardMutableData ? _cardMutableData->accuracy : _card->accuracy;
}

int32_t Action::GetEffectId() const {
    if (!_card) return -1;
    switch (_dataType) {
        case DataType::Additional: return _card->additionalActionVisualEffect;
        case DataType::Trigger: return _card->triggerActionVisualEffect;
        default: return _card->actionVisualEffect;
    }
}

void Action::SendUnitEvent(GameEvents::GameEventType type, ServerUnit* unit) {
    if (!_level) return;
    GameEvents::GameUnitEvent e(type, unit);
    _level->SendGameEvent(e);
}

void Action::PlayEffectOn(ServerUnit* unit) {
    // An effect id of -1 stands for no effect, so nothing is sent.
    if (!unit || !_level || !_card || GetEffectId() == -1) return;
    GameEvents::PlayActionEffectOnUnitEvent e(unit, this);
    _level->SendGameEvent(e);
}

}  // namespace KorvaneServer::Actions
