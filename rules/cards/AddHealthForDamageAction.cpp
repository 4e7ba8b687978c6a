/*
 * OnCalculate stores a percentage of the target's total damage, and OnUse heals the target by that
 * number. At 25 percent, 80 damage gives 25 * 80 / 100 = 20 health.
 */
#include "rules/cards/AddHealthForDamageAction.h"

#include "core/Numbers.h"
#include "rules/units/ServerUnit.h"

namespace KorvaneServer::Actions {

void AddHealthForDamageAction::OnCalculate() {
    ServerUnit* unit = FindTargetUnit();
    if (!IsAlive(unit)) return;
    SetResult(HealthParam::Health, korv::ToInt32(static_cast<float>(CardParam(CardActionParam::HealthPercentForDamage)) *
                                                 static_cast<float>(unit->GetTotalDamage()) / 100.0f));
}

void AddHealthForDamageAction::OnUse() {
    ServerUnit* unit = FindTargetUnit();
    if (!IsAlive(unit)) return;
    unit->Heal(Result(HealthParam::Health), _user, _card, false);
    PlayEffectOn(unit);
}

}  // namespace KorvaneServer::Actions
