#pragma once
// Changes the target's effort, kept within the card's bounds.

#include "rules/cards/Action.h"

namespace KorvaneServer::Actions {

class EffortAction : public Action {
    KORV_SERIALIZABLE(EffortAction)

public:
    KORV_NESTED_ENUM(CardActionParam, int32_t, Effort = 0, Min = 1, Max = 2)
    KORV_NESTED_ENUM(EffortParam, int32_t, Effort = 4)

    EffortAction() = default;

    // The change that keeps effort between min and max; a max of 0 or less is no cap.
    static int32_t CalculateEffortsDelta(int32_t targetEfforts, int32_t effortsDelta, int32_t min, int32_t max);

protected:
    void OnSetData() override {}
    void OnCalculate() override;
    void OnUse() override;
    int32_t GetMaxParameter() const override { return 5; }
    int32_t GetParameterIndexForModifyByStatusPower() const override { return 0; }
};

}  // namespace KorvaneServer::Actions
