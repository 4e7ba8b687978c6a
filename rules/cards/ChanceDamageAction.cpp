/*
 * Rolls the chance and works out the damage in OnCalculate, then deals it in OnUse, which does
 * nothing when the stored damage is 0.
 */
#include "rules/cards/ChanceDamageAction.h"

#include "core/Numbers.h"
#include "rules/board/GameUtils.h"
#include "rules/board/LevelData.h"
#include "rules/units/ServerUnit.h"

namespace KorvaneServer::Actions {

void ChanceDamageAction::OnCalculate() {
    ServerUnit* unit = FindTargetUnit();
    // The roll comes second, so a target that is not alive uses up no random number.
    if (!IsAlive(unit) || GameUtils::Random(100) >= CardParam(CardActionParam::Chance)) return;
    int32_t d = CardParam(CardActionParam::Damage);
    // In percent mode the number is a share of maximum health: 15 with a maxHealth of 200 gives
    // 30.
    if (CardParam(CardActionParam::DamageInPercents) != 0)
        d = korv::WrapToInt32(static_cast<int64_t>(d) * unit->maxHealth / 100);
    SetResult(DamageParam::Damage, d);
    // Health 30 against damage 30 leaves 0, so the flag is 1.
    SetResult(DamageParam::TargetWillDie, static_cast<int64_t>(unit->health) - d < 1 ? 1 : 0);
}

void ChanceDamageAction::OnUse() {
    ServerUnit* unit = FindTargetUnit();
    const int32_t damage = Result(DamageParam::Damage);
    if (!IsAlive(unit) || !unit->IsTargetable() || damage == 0) return;
    unit->Damage(damage, _user, _card, -1);
    if (damage > 0) {
        unit->CheckAndApplyBuffs(ServerUnit::Buff::EventType::TakeDamage);
        if (!unit->IsDead()) SendUnitEvent(GameEvents::GameEventType::UnitTakeDamage, unit);
    }
    PlayEffectOn(unit);
}

}  // namespace KorvaneServer::Actions
