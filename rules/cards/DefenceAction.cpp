/*
 * One stored number of points serves all three operations, and the operation is read again at use
 * to choose the direction. Power scales the points except for Destroy on a found unit.
 */
#include "rules/cards/DefenceAction.h"

#include "core/Numbers.h"
#include "rules/units/ServerUnit.h"

namespace KorvaneServer::Actions {

void DefenceAction::OnCalculate() {
    // Two points at power 3 store 6. Destroy overwrites this with the points held now, so at use
    // it can run as a plain decrease.
    SetResult(DefenceParam::DefencePoints, korv::MultiplyWrapped(CardParam(CardActionParam::DefencePoints), _power));
    ServerUnit* unit = FindTargetUnit();
    if (unit && CardParam(CardActionParam::Operation) == static_cast<int32_t>(OperationType::Destroy))
        SetResult(DefenceParam::DefencePoints, unit->defencePoints);
}

void DefenceAction::OnUse() {
    ServerUnit* unit = FindTargetUnit();
    if (!IsAlive(unit)) return;
    const bool checkBuffs = CardParam(CardActionParam::DontCheckBuffs) == 0;
    const int32_t points = Result(DefenceParam::DefencePoints);
    switch (static_cast<OperationType>(CardParam(CardActionParam::Operation))) {
        case OperationType::Increase: unit->IncreaseDefence(points, checkBuffs); break;
        case OperationType::Decrease:
        case OperationType::Destroy: unit->DecreaseDefence(points, checkBuffs); break;
        // An unknown operation changes no defence, yet the effect still plays.
        default: break;
    }
    PlayEffectOn(unit);
}

}  // namespace KorvaneServer::Actions
