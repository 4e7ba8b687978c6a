/*
 * Scales the card's effort by the power while calculating, and trims the change only at use,
 * against the effort the unit holds by then.
 */
#include "rules/cards/EffortAction.h"

#include "core/Numbers.h"
#include "rules/units/ServerUnit.h"

namespace KorvaneServer::Actions {

int32_t EffortAction::CalculateEffortsDelta(int32_t targetEfforts, int32_t effortsDelta, int32_t min, int32_t max) {
    // Widened to 64 bits so that t + d can't overflow.
    const int64_t t = targetEfforts, d = effortsDelta;
    const int64_t floor = (min < 0 && effortsDelta < 0) ? 0 : min;
    const int64_t cap = (max < 0 && effortsDelta > 0) ? 0 : max;
    if (d < 0 && t <= floor) return 0;
    if (d >= 1 && t >= cap && cap > floor) return 0;
    // Effort 3 with a change of -5 and a min of -1: the floor counts as 0, so the change becomes
    // -3.
    if (d < 0 && t + d < floor) return korv::WrapToInt32(floor - t);
    // Effort 8 with a change of 5 and a max of 10 gives 2.
    if (d >= 1 && cap >= 1 && t + d > cap) return korv::WrapToInt32(cap - t);
    return effortsDelta;
}

void EffortAction::OnCalculate() {
    SetResult(EffortParam::Effort, korv::MultiplyWrapped(CardParam(CardActionParam::Effort), _power));
}

void EffortAction::OnUse() {
    ServerUnit* unit = FindTargetUnit();
    if (!IsAlive(unit) || !unit->IsMovable()) return;
    unit->AddEffort(CalculateEffortsDelta(unit->GetEffort(), Result(EffortParam::Effort),
                                          CardParam(CardActionParam::Min), CardParam(CardActionParam::Max)));
    PlayEffectOn(unit);
}

}  // namespace KorvaneServer::Actions
