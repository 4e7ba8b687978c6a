/*
 * Decides whether a trigger card fires during a card use, and builds and applies the resulting
 * actions. Setup copies the card's conditions and works out whether the owner is the user or is
 * reacting to one. Each target then goes through the check-when gates, the condition tests and the
 * team filter, and a pass adds actions to a list that ApplyEffect later uses. Some conditions also
 * set a power, which the actions created afterwards receive, so evaluation must come before
 * creation. A deserialized trigger skips all this: SetupFromData rebinds its actions before they
 * are applied.
 */
#include "rules/cards/Trigger.h"

#include <algorithm>
#include <cstdlib>

#include "core/Exceptions.h"
#include "rules/board/GameUtils.h"
#include "core/Log.h"
#include "core/Numbers.h"
#include "rules/board/Area.h"
#include "rules/board/CellData.h"
#include "rules/board/LevelData.h"
#include "rules/cards/Action.h"
#include "rules/cards/ActionFactory.h"
#include "rules/cards/OutOfLineBuild.h"
#include "rules/units/ServerUnit.h"

namespace KorvaneServer::Triggers {

using Type = Trigger::Condition::Type;
using TargetKind = GameData::CardData::AdditionActionTargetType;

// Defined here because the header only forward-declares Action, and destroying the owned actions
// needs the complete type.
Trigger::Trigger() = default;
Trigger::~Trigger() = default;

// Card, units, conditions and power are not registered, so a trigger rebuilt from these fields has
// no card and its condition checks cannot succeed.
const korv::ClassInfo& Trigger::StaticClassInfo() {
    static constinit MadeOnce<korv::ClassInfo> table;
    return table.Get([] {
        return korv::ClassBuilder<Trigger>("Trigger", "KorvaneServer.Triggers.Trigger", korv::SendableMarker::Own)
            .Field<&Trigger::_actions>("_actions", 0)
            .Field<&Trigger::_calculated>("_calculated", 1)
            .Field<&Trigger::_isAfterMainActionTrigger>("_isAfterMainActionTrigger", 2)
            .Build();
    });
}

// Created actions, the level, the applied flag and the self-use flag are left as they are, so they
// carry over if the same object is set up again.
void Trigger::Setup(ServerUnit* cardOwner, const CardData* card, ServerUnit* user, const CardData* userCard,
                    int32_t multiplier) {
    _firstCondition.Clear();
    _secondCondition.Clear();
    _card = card;
    _cardOwner = cardOwner;
    _user = user;
    _userCard = userCard;
    // An owner other than the user means a reaction; this flag drives both the check-when gates
    // and the choice of target cell.
    _isTarget = cardOwner != user;
    _power = 1;
    _multiplier = multiplier;
    GetParametersFromCard();
    if (!card) return;
    // A ModifyParam trigger goes to the targets whatever target type the card names.
    _triggerActionTargetType = card->triggerAction == CardData::ActionType::ModifyParam
                                   ? TargetKind::Targets
                                   : card->triggerActionTargetType;
    _isAfterMainActionTrigger = card->IsAfterMainActionTrigger;
}

void Trigger::GetParametersFromCard() {
    if (!_card || !_card->isTrigger) return;
    // Absent parameters read as four zeros. The first pair belongs to the first condition and the
    // second pair to the second: {3, 5, 50, 0} gives 3 and 5, then 50 and 0.
    const std::array<int32_t, 4> p = _card->triggerParameters.value_or(std::array<int32_t, 4>{});
    _firstCondition.type = _card->firstTriggerCondition;
    _firstCondition.checkWhenType = _card->firstTriggerCheckType;
    _firstCondition.param1 = p[0];
    _firstCondition.param2 = p[1];
    _secondCondition.type = _card->secondTriggerCondition;
    _secondCondition.checkWhenType = _card->secondTriggerCheckType;
    _secondCondition.param1 = p[2];
    _secondCondition.param2 = p[3];
}

// The level handed in by a caller wins over the user's own.
GameData::LevelData* Trigger::Board() const {
    if (_level) return _level;
    return _user ? _user->GetLevelData() : nullptr;
}

bool Trigger::CheckConditionAndCreateAction(LevelData* level, CardActionMutableData* cardMutableData,
                                            CellData* targetCell) {
    // ApplyEffect sets this flag; an action added after that would miss its use.
    if (_calculated) throw korv::InvalidOperationException("Dont' call this method for calculated trigger!");
    if (level) _level = level;
    if (!_card || !_card->isTrigger ||
        (_triggerActionTargetType == TargetKind::Self && _actionForSelfUseCreated)) {
        Log::Debug("Action for this card already created");
        return false;
    }
    // A failing first condition leaves the second unasked (and undrawn).
    bool holds = CheckConditionOf(_firstCondition, targetCell) && CheckConditionOf(_secondCondition, targetCell);
    // The team filter takes the card owner's side: for its own card uses the owner is the user,
    // and a reaction (whose checked cell holds the user) sorts the user by the owner's team,
    // so that a reaction to enemies can strike at an enemy that acted on its owner.
    if (!holds || !CheckTargetTeamCondition(_cardOwner, _card, targetCell)) return false;
    Log::Debug("Conditions is true");

    // The cell for the target action: the checked cell for the owner's own card use, the user's
    // cell for a reaction.
    CellData* aim = targetCell;
    // A reaction strikes back at the user.
    if ((_triggerActionTargetType == TargetKind::Targets || _triggerActionTargetType == TargetKind::SelfAndTargets) &&
        _isTarget && _user)
        aim = _user->GetCellForTrigger();
    CellData* ownCell = _cardOwner ? _cardOwner->GetCellForTrigger() : nullptr;
    // The action on the owner's cell is created once, however many targets are checked. With
    // SelfAndTargets and two enemy targets of the owner's own card, the first call adds an
    // own-cell action and an enemy action, the second only an enemy action: three in all.
    if (!_actionForSelfUseCreated &&
        (_triggerActionTargetType == TargetKind::Self || _triggerActionTargetType == TargetKind::SelfAndTargets ||
         (!_isTarget && aim == ownCell))) {
        CreateAndAddAction(ownCell, cardMutableData);
        _actionForSelfUseCreated = true;
    }
    // An aim at the owner's cell was dealt with above, so it is excluded here to avoid a second
    // action there.
    if (aim != ownCell && _triggerActionTargetType != TargetKind::Self) CreateAndAddAction(aim, cardMutableData);
    return true;
}

// Skips the team filter and creates no actions, yet it is not free of effects: a chance condition
// draws a number and a counting condition may change the power.
bool Trigger::CheckCondition(LevelData* level, CellData* targetCell) {
    if (level) _level = level;
    if (!_card || !_card->isTrigger) return false;
    return CheckConditionOf(_firstCondition, targetCell) && CheckConditionOf(_secondCondition, targetCell);
}

bool Trigger::CheckConditionOf(const Condition& condition, CellData* targetCell) {
    // The role gates come before the test for an empty condition, so a condition of type None
    // still fails when its check-when type does not fit the owner's role.
    if ((condition.IsWhenWeUse() || condition.IsWhenWeUseThis()) && _isTarget) return false;
    if (condition.IsWhenUseOnUs() && !_isTarget) return false;
    if (condition.type == Type::None) return true;
    LevelData* board = Board();
    const ServerUnit* targetUnit = board ? board->FindUnit(targetCell) : (targetCell ? targetCell->occupant() : nullptr);
    // Only the Targets type insists on a unit here; for the other types the condition's own test
    // decides what a missing unit means.
    if (!targetUnit && _triggerActionTargetType == TargetKind::Targets) {
        Log::Debug("target is null while trigger action type is target");
        return false;
    }
    return EvaluateCondition(condition, targetUnit, targetCell);
}

namespace {
// A tag of 0 marks an unused slot and matches nothing.
bool HasEitherTag(const GameData::WeaponData& weapon, int32_t tag1, int32_t tag2) {
    return (tag1 != 0 && weapon.HasTag(tag1)) || (tag2 != 0 && weapon.HasTag(tag2));
}
}  // namespace

// Besides answering, the two ForEach conditions store their count in _power. If both conditions of
// a card are of that kind, the second count replaces the first.
bool Trigger::EvaluateCondition(const Condition& condition, const ServerUnit* targetUnit,
                                const CellData* targetCell) {
    const int32_t p1 = condition.param1;
    const int32_t p2 = condition.param2;
    const GameData::WeaponData* weapon = UserWeapon();
    // From the card owner to the checked cell: the use's range for the user's own cards, and
    // for a reaction (whose checked cell is the user's) the distance the attack came from.
    auto distance = [&] { return GetDistance(_cardOwner ? _cardOwner->GetCellForTrigger() : nullptr, targetCell); };
    // The owner's health when param2 is 0, else that of the unit on the target.
    const ServerUnit* healthOf = p2 == 0 ? _cardOwner : targetUnit;
    // Counts the owner's living teammates whose unit type is p1, without the owner; p2 is the
    // limit it is compared with. With three such teammates and a p2 of 2, UnitsNumLessEqual fails
    // and UnitsNumGreaterEqual holds. Without a board or an owner the count is 0.
    auto teamCount = [&] {
        int32_t count = 0;
        if (const LevelData* board = Board())
            for (const ServerUnit* unit : board->units)
                if (unit != _cardOwner && _cardOwner && unit->team == _cardOwner->team && !unit->IsDead() &&
                    static_cast<int32_t>(unit->GetUnitType()) == p1)
                    ++count;
        return count;
    };
    switch (condition.type) {
        case Type::None:
        case Type::AlwaysTrue:
            return true;
        case Type::AttackOnLesserDistance:
            return IsWeaponCard() && distance() <= p1;
        case Type::AttackOnGreaterDistance:
            return IsWeaponCard() && distance() >= p1;
        case Type::AttackOnRangeDistance: {
            if (!IsWeaponCard()) return false;
            const int32_t d = distance();
            // Both ends are included: with 2 and 4, a distance of 4 holds and 5 does not.
            return p1 <= d && d <= p2;
        }
        case Type::WeaponType:
            return weapon && weapon->id == p1;
        case Type::Chance:
            // Each evaluation draws anew, so asking twice about the same target can give two
            // answers.
            return GameUtils::Random(100) < p1;
        case Type::HealthPercentLessEqual:
            return healthOf && healthOf->healthPercent() <= p1;
        case Type::HealthPercentGreaterEqual:
            return healthOf && healthOf->healthPercent() >= p1;
        case Type::HasDefence:
            // A nonzero p1 asks for defence and 0 for its absence; either way a unit must be
            // there.
            return targetUnit && (p1 != 0 ? targetUnit->HasDefence() : !targetUnit->HasDefence());
        case Type::WeaponHandType:
            return IsWeaponCard() && static_cast<int32_t>(_userCard->handType) == p1;
        case Type::IsMelee:
            // Here p1 is 1 for melee and 0 for ranged; other values match neither.
            return IsWeaponCard() && weapon &&
                   ((weapon->attackRange == GameData::WeaponData::AttackRange::Melee && p1 == 1) ||
                    (weapon->attackRange == GameData::WeaponData::AttackRange::Ranged && p1 == 0));
        case Type::IsAttack:
            return IsWeaponCard();
        case Type::IsOverwatch:
            return IsWeaponCard() && _userCard->GetOverwatchPercent() > 0 && _user && _user->IsOverwatchUsed();
        case Type::UnitsNumLessEqual:
            return teamCount() <= p2;
        case Type::UnitsNumGreaterEqual:
            return teamCount() >= p2;
        case Type::CheckWeaponTag:
            return weapon && HasEitherTag(*weapon, p1, p2);
        case Type::IsRageFull:
            return _cardOwner && _cardOwner->IsRageFull();
        case Type::ForEachUnitNear: {
            // The parameters are p2 for the radius and p1 for the kind of unit. The count becomes
            // the power, so three matching units give a power of 3, and none makes the condition
            // fail.
            const int32_t count = GetUnitsCountNearMe(p2, static_cast<Condition::UnitsKind>(p1));
            if (count < 1) return false;
            _power = count;
            return true;
        }
        case Type::WeaponAmmoType:
            return IsWeaponCard() && weapon && weapon->ammoType == p1;
        case Type::ForEachDefencePoint:
            if (!_cardOwner || !_cardOwner->HasDefence()) return false;
            _power = _cardOwner->defencePoints;
            return true;
        case Type::HasEquipment:
            // Unlike HasDefence, the negative form (p1 of 0) also holds when there is no unit.
            return p1 != 0 ? targetUnit && targetUnit->HasEquipment() : !targetUnit || !targetUnit->HasEquipment();
        case Type::ExcludeWeaponTag:
            // Needs a weapon: a card without one fails rather than counting as free of the tags.
            return weapon && !HasEitherTag(*weapon, p1, p2);
        case Type::CheckUnitType:
            if (!targetUnit) return false;
            // The comparison is picked by p2: 0 wants the type p1, 1 wants a different type, and
            // other values fail.
            if (p2 == 0) return static_cast<int32_t>(targetUnit->GetUnitType()) == p1;
            if (p2 == 1) return static_cast<int32_t>(targetUnit->GetUnitType()) != p1;
            return false;
        case Type::CheckAllWeaponTags:
            return p1 != 0 && weapon && weapon->HasAllTags(p1);
        case Type::AttackHandAndRangeTypes:
            return IsWeaponCard() && static_cast<int32_t>(_userCard->handType) == p1 && weapon &&
                   static_cast<int32_t>(weapon->attackRange) == p2;
    }
    return false;
}

bool Trigger::CheckTargetTeamCondition(const ServerUnit* side, const CardData* card, const CellData* targetCell) {
    const ServerUnit* unit = targetCell ? targetCell->occupant() : nullptr;
    // Nothing to compare means the filter lets the target through, so empty cells pass.
    if (!unit || !side || !card) return true;
    switch (card->triggerTargetType) {
        case CardData::TargetType::Ally: return unit->team == side->team;
        case CardData::TargetType::Enemy: return unit->team != side->team;
        default: return true;
    }
}

void Trigger::CreateAndAddAction(CellData* targetCell, CardActionMutableData* cardMutableData) {
    std::unique_ptr<Action> action = Actions::ActionFactory::Create(_card->triggerAction, _level);
    if (!action) return;  // a jump has no action
    action->SetData(_cardOwner, _card, Action::DataType::Trigger, targetCell, -1);
    const int32_t statusPowerIndex = action->GetParameterIndexForStatusPower();
    // A positive multiplier replaces the action's status power parameter; with 0, or an action
    // that reports a negative index, the parameters stay as SetData left them.
    if (_multiplier > 0 && statusPowerIndex >= 0)
        action->ModifyParameter(statusPowerIndex, Action::ModifierType::Replace, _multiplier);
    action->SetCardActionMutableData(cardMutableData);
    // This is 1 unless a ForEach condition stored a count during the check that led here.
    action->SetPower(_power);
    _actions.push_back(std::move(action));
}

// The flag is set here but not tested, so a second call would use the actions again; callers can
// ask IsCalculated first.
void Trigger::ApplyEffect(LevelData* level) {
    if (level) _level = level;
    for (auto& action : _actions) action->Use(_level);
    _calculated = true;
}

void Trigger::SetupFromData(LevelData* level) {
    _level = level;
    Actions::Action::BoundLookups bound;  // the trigger's actions share their unit and card
    for (auto& action : _actions) action->SetDataFromParameters(level, bound);
}

int32_t Trigger::GetDistance(const CellData* src, const CellData* dst) {
    if (!src || !dst) return 0;
    // A diagonal step counts as one: from (2, 3) to (5, 4) the differences are 3 and 1, so the
    // distance is 3.
    return std::max(std::abs(src->i - dst->i), std::abs(src->j - dst->j));
}

int32_t Trigger::GetUnitsCountNearMe(int32_t radius, Condition::UnitsKind kind) const {
    const LevelData* board = Board();
    const CellData* origin = _cardOwner ? _cardOwner->GetCellForTrigger() : nullptr;
    if (!board || !origin) return 0;
    Areas::AreaRound area;
    // A radius below 1 is raised to 1, so a card parameter of 0 still searches the nearest ring.
    area.Init(origin->i, origin->j, _cardOwner->direction, 1, std::max(radius, 1), false);
    area.PrepareForIterate();
    int32_t count = 0;
    int32_t i = 0, j = 0;
    while (area.GetNextCell(i, j)) {
        const CellData* cell = board->GetCell(i, j);
        const ServerUnit* occupant = cell ? cell->occupant() : nullptr;
        // Immovable occupants are left out for every kind, before teams are compared.
        if (!occupant || !occupant->IsMovable()) continue;
        const bool ally = occupant->team == _cardOwner->team;
        switch (kind) {
            case Condition::UnitsKind::Allies: count += ally ? 1 : 0; break;
            case Condition::UnitsKind::Enemies: count += ally ? 0 : 1; break;
            case Condition::UnitsKind::All: ++count; break;
            case Condition::UnitsKind::AllyMainHero:
                // The main hero kinds answer yes or no: the first match ends the search with 1,
                // and otherwise the count stays 0.
                if (ally && occupant->IsMainHero()) return 1;
                break;
            case Condition::UnitsKind::EnemyMainHero:
                if (!ally && occupant->IsMainHero()) return 1;
                break;
        }
    }
    return count;
}

std::string Trigger::ToString() const {
    std::string text = "Trigger(";
    if (!_actions.empty()) {
        text += "Actions[";
        for (const auto& action : _actions) text += action->ToString() + ";";
        text += "];";
    }
    text += " calculated: ";
    text += korv::BoolToString(_calculated);
    return text + ";)";
}

}  // namespace KorvaneServer::Triggers
