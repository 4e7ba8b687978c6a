/*
 * Declares an action whose operation parameter selects the change, while a single result slot
 * carries the points from calculation to use.
 */
#pragma once
// Raises, lowers or destroys the target's defence points.

#include "rules/cards/Action.h"

namespace KorvaneServer::Actions {

class DefenceAction : public Action {
    KORV_SERIALIZABLE(DefenceAction)

public:
    // DontCheckBuffs is inverted: 0 lets the change check buffs, any other value suppresses that.
    KORV_NESTED_ENUM(CardActionParam, int32_t, Operation = 0, DefencePoints = 1, DontCheckBuffs = 2)
    KORV_NESTED_ENUM(DefenceParam, int32_t, DefencePoints = 4)
    KORV_NESTED_ENUM(OperationType, int32_t, Increase = 0, Decrease = 1, Destroy = 2)

    DefenceAction() = default;

protected:
    void OnSetData() override {}
    void OnCalculate() override;
    void OnUse() override;
    int32_t GetMaxParameter() const override { return 5; }
    // Index 1 is DefencePoints; index 0 selects the operation and is no amount.
    int32_t GetParameterIndexForModifyByStatusPower() const override { return 1; }
};

}  // namespace KorvaneServer::Actions
