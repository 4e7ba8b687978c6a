#pragma once
// Heals the target by a share of the damage it dealt during the current card use.

#include "rules/cards/Action.h"

namespace KorvaneServer::Actions {

class AddHealthForDamageAction : public Action {
    KORV_SERIALIZABLE(AddHealthForDamageAction)

public:
    KORV_NESTED_ENUM(CardActionParam, int32_t, HealthPercentForDamage = 0)
    KORV_NESTED_ENUM(HealthParam, int32_t, Health = 4)

    AddHealthForDamageAction() = default;

protected:
    void OnSetData() override {}
    void OnCalculate() override;
    void OnUse() override;
    int32_t GetMaxParameter() const override { return 5; }
    int32_t GetParameterIndexForModifyByStatusPower() const override { return 0; }
};

}  // namespace KorvaneServer::Actions
