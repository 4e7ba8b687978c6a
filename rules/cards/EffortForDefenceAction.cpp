/*
 * Fixes the amount while calculating, as the card's rate times the defence points held then (3 per
 * point and 4 points give 12), and adds it at use even if the defence has changed since.
 */
#include "rules/cards/EffortForDefenceAction.h"

#include "core/Numbers.h"
#include "rules/units/ServerUnit.h"

namespace KorvaneServer::Actions {

void EffortForDefenceAction::OnCalculate() {
    ServerUnit* unit = FindTargetUnit();
    if (!IsAlive(unit)) return;
    SetResult(EffortParam::Effort, korv::MultiplyWrapped(CardParam(CardActionParam::EffortPerDefence), unit->defencePoints));
}

void EffortForDefenceAction::OnUse() {
    ServerUnit* unit = FindTargetUnit();
    if (!IsAlive(unit)) return;
    unit->AddEffort(Result(EffortParam::Effort));
    PlayEffectOn(unit);
}

}  // namespace KorvaneServer::Actions
