/*
 * Records the scaled amount and the percent flag while calculating and applies both to a living
 * target at use. The power scales the amount in either mode: 10 with a power of 2 becomes 20. The
 * healed event goes out after the Heal call and before the effect.
 */
#include "rules/cards/HealAction.h"

#include "core/Numbers.h"
#include "rules/board/LevelData.h"
#include "rules/units/ServerUnit.h"

namespace KorvaneServer::Actions {

void HealAction::OnCalculate() {
    SetResult(HealParam::Heal, korv::MultiplyWrapped(CardParam(CardActionParam::Heal), _power));
    SetResult(HealParam::HealInPercents, CardParam(CardActionParam::HealInPercents));
}

void HealAction::OnUse() {
    ServerUnit* unit = FindTargetUnit();
    if (!IsAlive(unit)) return;
    unit->Heal(Result(HealParam::Heal), _user, _card, Result(HealParam::HealInPercents) != 0);
    SendUnitEvent(GameEvents::GameEventType::UnitHealed, unit);
    PlayEffectOn(unit);
}

}  // namespace KorvaneServer::Actions
