/*
 * Stores the card's points times _power in OnCalculate, with a wrapping product, and grants the
 * stored number in OnUse if the target is alive by then.
 */
#include "rules/cards/AddActionPointsAction.h"

#include "core/Numbers.h"
#include "rules/units/ServerUnit.h"

namespace KorvaneServer::Actions {

void AddActionPointsAction::OnCalculate() {
    SetResult(ActionPointsParam::ActionPoints, korv::MultiplyWrapped(CardParam(CardActionParam::ActionPoints), _power));
}

void AddActionPointsAction::OnUse() {
    ServerUnit* unit = FindTargetUnit();
    if (!IsAlive(unit)) return;
    unit->AddActionPoints(Result(ActionPointsParam::ActionPoints));
    PlayEffectOn(unit);
}

}  // namespace KorvaneServer::Actions
