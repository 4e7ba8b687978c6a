/*
 * Declares an action that keeps two results between calculation and use, the defence to take and
 * the health to give back.
 */
#pragma once
// Takes defence points from the target and heals it for them.

#include "rules/cards/Action.h"

namespace KorvaneServer::Actions {

class DecreaseDefenceReceiveHealthAction : public Action {
    KORV_SERIALIZABLE(DecreaseDefenceReceiveHealthAction)

public:
    KORV_NESTED_ENUM(CardActionParam, int32_t, DefencePoints = 0, HealthPerDefence = 1)
    KORV_NESTED_ENUM(DefenceHealthParam, int32_t, DefencePoints = 4, Health = 5)

    DecreaseDefenceReceiveHealthAction() = default;

protected:
    void OnSetData() override {}
    void OnCalculate() override;
    void OnUse() override;
    // The results occupy slots 4 and 5, so six are needed.
    int32_t GetMaxParameter() const override { return 6; }
    // Index 1 is HealthPerDefence, not the points taken.
    int32_t GetParameterIndexForModifyByStatusPower() const override { return 1; }
};

}  // namespace KorvaneServer::Actions
