// The card tests that judge a card against a battle unit or a board cell.

#include "data/tables/CardData.h"
#include "rules/board/CellData.h"
#include "rules/units/ServerUnit.h"

namespace KorvaneServer::GameData {

// A jump card's range replaces the unit's move points, while other cards add to them: 4 of the
// unit and 2 of the card give 6. Jump is tested first, so it wins over UseNoMove.
int32_t CardData::GetMovePointsOrJumpRange(const ServerUnit& unit) const {
    if (IsJump()) return range;
    if (type == Type::UseNoMove) return 0;
    return unit.movePoints + movePoints;
}

bool CardData::IsValidTarget(const ServerUnit* cardUser, const ServerUnit* target) const {
    return target && IsValidTarget(cardUser, target->GetCell());
}

bool CardData::IsValidTarget(const ServerUnit* cardUser, const CellData* target) const {
    if (!cardUser || !target) return false;
    const ServerUnit* occupant = target->occupant();
    if (selectionType == SelectionType::Cell) {
        if (targetType == TargetType::EmptyCell) return !target->isBusy() && !occupant;
        // An occupied cell passes whatever the unit's team, and without asking IsTargetable.
        return occupant || (!target->isBusy() && target->isShootable());
    }
    if (!occupant || !occupant->IsTargetable()) return false;
    switch (targetType) {
        case TargetType::Everyone: return true;
        case TargetType::Enemy: return occupant->team != cardUser->team;
        case TargetType::Ally: return occupant->team == cardUser->team;
        case TargetType::EmptyCell: return false;
    }
    return false;
}

// Looser than IsValidTarget: a radius below 1 accepts any cell, and a damaging card also accepts
// targetable units of either team, unless its weapon has the PowerJump tag.
bool CardData::IsValidRadiusTarget(const ServerUnit* cardUser, const CellData* target) const {
    if (radius < 1 || IsValidTarget(cardUser, target)) return true;
    if (!HasDamage() || !target) return false;
    if (weapon && weapon->HasTag(WeaponData::Tags::PowerJump)) return false;
    const ServerUnit* occupant = target->occupant();
    return occupant && occupant->IsTargetable();
}

bool CardData::IsUsefulForTarget(const ServerUnit& cardUser, const ServerUnit& target) const {
    // Read before the switch, so even a card whose action ignores it needs at least one parameter.
    const int32_t parameter = actionParameters[0];
    switch (actionType) {
        case ActionType::Effort:
            if (parameter >= 0 || targetType != TargetType::Ally) return true;
            if (&target != &cardUser) return target.GetEffort() != 0;
            // For the user itself the card's own effort counts: a parameter of -2 with effort 2
            // sums to 0 and is useful, with effort 3 it is not.
            return static_cast<int64_t>(parameter) + effort <= 0;
        case ActionType::Heal:
            return static_cast<float>(target.maxHealth) * 0.75f > static_cast<float>(target.health);
        case ActionType::Defence:
            if (parameter < 0 && targetType == TargetType::Enemy) return target.defencePoints > 0;
            if (parameter > 0 && targetType == TargetType::Ally) return target.defencePoints < 1;
            return true;
        default:
            return true;
    }
}

}  // namespace KorvaneServer::GameData
