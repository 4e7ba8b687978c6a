/*
 * The points to take and the health to give are both settled at calculation, and use applies them
 * to a target still alive. Defence changing in between does not change the healing.
 */
#include "rules/cards/DecreaseDefenceReceiveHealthAction.h"

#include "core/Numbers.h"
#include "rules/units/ServerUnit.h"

namespace KorvaneServer::Actions {

void DecreaseDefenceReceiveHealthAction::OnCalculate() {
    const int32_t points = CardParam(CardActionParam::DefencePoints);
    // Stored as asked, not cut to what the unit holds, and also when no living target is found.
    SetResult(DefenceHealthParam::DefencePoints, points);
    ServerUnit* unit = FindTargetUnit();
    if (!IsAlive(unit)) return;
    // Fewer points than asked give the difference; as many or more give all asked.
    const int32_t k = unit->defencePoints < points ? korv::SubtractWrapped(points, unit->defencePoints) : points;
    SetResult(DefenceHealthParam::Health, korv::MultiplyWrapped(CardParam(CardActionParam::HealthPerDefence), k));
}

void DecreaseDefenceReceiveHealthAction::OnUse() {
    ServerUnit* unit = FindTargetUnit();
    if (!IsAlive(unit)) return;
    // Defence is taken before the healing, whose amount is already fixed.
    unit->DecreaseDefence(Result(DefenceHealthParam::DefencePoints), true);
    unit->Heal(Result(DefenceHealthParam::Health), _user, _card, false);
    PlayEffectOn(unit);
}

}  // namespace KorvaneServer::Actions
