/*
 * Carries the card's team choice and unit type over in the results, then walks a copy of the
 * level's unit list at use and kills the units that match both.
 */
#include "rules/cards/KillUnitsOfTypeAction.h"

#include <vector>

#include "rules/board/LevelData.h"
#include "rules/units/ServerUnit.h"

namespace KorvaneServer::Actions {

void KillUnitsOfTypeAction::OnCalculate() {
    SetResult(KillParam::Team, CardParam(CardActionParam::Team));
    SetResult(KillParam::UnitType, CardParam(CardActionParam::UnitType));
}

void KillUnitsOfTypeAction::OnUse() {
    if (!_level || !_user) return;
    const bool ownTeam = Result(KillParam::Team) == 0;
    const auto unitType = static_cast<ServerUnit::UnitType>(Result(KillParam::UnitType));
    // A death may change the board's list.
    const std::vector<ServerUnit*> units = _level->units;
    for (ServerUnit* unit : units) {
        // Asked again at each step, since an earlier kill in this loop may have brought down a
        // later unit.
        if (!IsAlive(unit) || unit->GetUnitType() != unitType) continue;
        // Team 0 wants units whose team equals the user's; any other value wants those whose team
        // differs.
        if ((unit->team == _user->team) != ownTeam) continue;
        PlayEffectOn(unit);
        unit->Kill(nullptr);
    }
}

}  // namespace KorvaneServer::Actions
