/*
 * Fixes the card's rage amount as a result at calculation and adds that stored amount to a living
 * unit's rage at use.
 */
#include "rules/cards/ChangeRageAction.h"

#include "rules/units/ServerUnit.h"

namespace KorvaneServer::Actions {

void ChangeRageAction::OnCalculate() { SetResult(RageParam::Rage, CardParam(CardActionParam::Rage)); }

void ChangeRageAction::OnUse() {
    ServerUnit* unit = FindTargetUnitOrSelf();
    if (!IsAlive(unit)) return;
    unit->AddRage(static_cast<float>(Result(RageParam::Rage)));
    PlayEffectOn(unit);
}

}  // namespace KorvaneServer::Actions
