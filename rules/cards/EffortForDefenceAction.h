/*
 * The index given for status power is 0, the same card parameter that OnCalculate reads as the
 * effort per defence point; the product waits in slot 4 until the use.
 */
#pragma once
// Adds effort to the target per defence point it holds.

#include "rules/cards/Action.h"

namespace KorvaneServer::Actions {

class EffortForDefenceAction : public Action {
    KORV_SERIALIZABLE(EffortForDefenceAction)

public:
    KORV_NESTED_ENUM(CardActionParam, int32_t, EffortPerDefence = 0)
    KORV_NESTED_ENUM(EffortParam, int32_t, Effort = 4)

    EffortForDefenceAction() = default;

protected:
    void OnSetData() override {}
    void OnCalculate() override;
    void OnUse() override;
    int32_t GetMaxParameter() const override { return 5; }
    int32_t GetParameterIndexForModifyByStatusPower() const override { return 0; }
};

}  // namespace KorvaneServer::Actions
