/*
 * OnCalculate multiplies the health per effort by the target's effort, and OnUse heals by the
 * stored product without reading the effort again: 3 per point at 4 effort heals 12.
 */
#include "rules/cards/AddHealthForEffortAction.h"

#include "core/Numbers.h"
#include "rules/units/ServerUnit.h"

namespace KorvaneServer::Actions {

void AddHealthForEffortAction::OnCalculate() {
    ServerUnit* unit = FindTargetUnit();
    if (!IsAlive(unit)) return;
    SetResult(HealthParam::Health, korv::MultiplyWrapped(CardParam(CardActionParam::HealthPerEffort), unit->GetEffort()));
}

void AddHealthForEffortAction::OnUse() {
    ServerUnit* unit = FindTargetUnit();
    if (!IsAlive(unit)) return;
    unit->Heal(Result(HealthParam::Health), _user, _card, false);
    PlayEffectOn(unit);
}

}  // namespace KorvaneServer::Actions
