#pragma once
// Heals the target by a number of points per point of its effort.

#include "rules/cards/Action.h"

namespace KorvaneServer::Actions {

class AddHealthForEffortAction : public Action {
    KORV_SERIALIZABLE(AddHealthForEffortAction)

public:
    KORV_NESTED_ENUM(CardActionParam, int32_t, HealthPerEffort = 0)
    KORV_NESTED_ENUM(HealthParam, int32_t, Health = 4)

    AddHealthForEffortAction() = default;

protected:
    void OnSetData() override {}
    void OnCalculate() override;
    void OnUse() override;
    int32_t GetMaxParameter() const override { return 5; }
    int32_t GetParameterIndexForModifyByStatusPower() const override { return 0; }
};

}  // namespace KorvaneServer::Actions
