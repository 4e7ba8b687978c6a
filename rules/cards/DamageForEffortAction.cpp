/*
 * The damage is fixed from the target's effort at calculation, so effort changing before use does
 * not alter it. Defence follows the same rules as a weapon attack, through DamageAction's shared
 * helper, but there is no split and no accuracy test.
 */
#include "rules/cards/DamageForEffortAction.h"

#include <algorithm>

#include "core/Numbers.h"
#include "rules/board/LevelData.h"
#include "rules/cards/DamageAction.h"
#include "rules/units/ServerUnit.h"

namespace KorvaneServer::Actions {

void DamageForEffortAction::OnCalculate() {
    int32_t d = CardParam(CardActionParam::DamagePerEffort);
    ServerUnit* unit = FindTargetUnit();
    if (!unit) return;
    // With 5 per point and 4 effort the hit is 20; one defence point on a non-Jugg unit then
    // halves it to 10.
    d = unit->IsDead() ? 0 : korv::MultiplyWrapped(d, unit->GetEffort());
    int32_t removed = 0;
    d = DamageAction::ApplyDefenceInteraction(*unit, d, CardParam(CardActionParam::DefenceInteraction), removed);
    SetResult(DamageParam::RemovedDefencePoints, removed);
    SetResult(DamageParam::Damage, std::max(d, 0));
    SetResult(DamageParam::TargetWillDie,
              static_cast<int64_t>(unit->health) - Result(DamageParam::Damage) < 1 ? 1 : 0);
}

void DamageForEffortAction::OnUse() {
    ServerUnit* unit = FindTargetUnit();
    if (!IsAlive(unit) || !unit->IsTargetable()) return;
    if (Result(DamageParam::RemovedDefencePoints) > 0)
        unit->DecreaseDefence(Result(DamageParam::RemovedDefencePoints), true);
    const int32_t damage = Result(DamageParam::Damage);
    // -1 is the mark DamageAction stores for a landed hit, so this one counts as no miss.
    unit->Damage(damage, _user, _card, -1);
    if (damage > 0 && !unit->IsDead()) SendUnitEvent(GameEvents::GameEventType::UnitTakeDamage, unit);
    PlayEffectOn(unit);
}

}  // namespace KorvaneServer::Actions
