/*
 * Chooses the defence points in OnCalculate and adds them in OnUse. The ordinary amount is stored
 * first, so it stands when the target is not alive or the condition fails.
 */
#include "rules/cards/AddDefenceIfMoreLessParamAction.h"

#include "rules/units/ServerUnit.h"

namespace KorvaneServer::Actions {

void AddDefenceIfMoreLessParamAction::OnCalculate() {
    SetResult(DefenceParam::DefencePoints, CardParam(CardActionParam::DefencePoints));
    ServerUnit* unit = FindTargetUnit();
    if (!IsAlive(unit)) return;
    const int32_t measure =
        _unitParam == UnitParam::CardsNum ? static_cast<int32_t>(unit->GetHand().size()) : unit->healthPercent();
    const int32_t value = CardParam(CardActionParam::Value);
    // Both comparisons are strict: under Less with a Value of 3, a hand of 2 gets the alternative
    // points and a hand of 3 does not.
    if ((_operation == Operation::Less && measure < value) || (_operation == Operation::More && measure > value))
        SetResult(DefenceParam::DefencePoints, CardParam(CardActionParam::AltDefencePoints));
}

void AddDefenceIfMoreLessParamAction::OnUse() {
    ServerUnit* unit = FindTargetUnit();
    if (!IsAlive(unit)) return;
    unit->IncreaseDefence(Result(DefenceParam::DefencePoints), true);
    PlayEffectOn(unit);
}

}  // namespace KorvaneServer::Actions
