/*
 * Declares an action whose calculation stores one hit, its defence cost and a death forecast,
 * which the use step and the two damage queries then read. The queries therefore depend on the
 * calculation having run.
 */
#pragma once
// One sure hit of a damage per point of the target's effort, reduced by defence.

#include "rules/cards/Action.h"

namespace KorvaneServer::Actions {

class DamageForEffortAction : public Action {
    KORV_SERIALIZABLE(DamageForEffortAction)

public:
    KORV_NESTED_ENUM(CardActionParam, int32_t, DamagePerEffort = 0, DefenceInteraction = 1)
    KORV_NESTED_ENUM(DamageParam, int32_t, Damage = 4, TargetWillDie = 5, RemovedDefencePoints = 6, MaxParam = 7)

    DamageForEffortAction() = default;

    bool TargetWillDie() const override { return Result(DamageParam::TargetWillDie) == 1; }
    bool IsDealAtLeastOneDamage() const override { return Result(DamageParam::Damage) > 0; }

protected:
    void OnSetData() override {}
    void OnCalculate() override;
    void OnUse() override;
    // One past the last result slot: RemovedDefencePoints stands at 6, so seven slots are needed.
    int32_t GetMaxParameter() const override { return static_cast<int32_t>(DamageParam::MaxParam); }
    // Index 0 is DamagePerEffort, the factor, not the finished damage.
    int32_t GetParameterIndexForModifyByStatusPower() const override { return 0; }
};

}  // namespace KorvaneServer::Actions
