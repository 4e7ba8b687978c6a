#pragma once
// Heals the target, by points or by a percent of its maximum health.

#include "rules/cards/Action.h"

namespace KorvaneServer::Actions {

class HealAction : public Action {
    KORV_SERIALIZABLE(HealAction)

public:
    KORV_NESTED_ENUM(CardActionParam, int32_t, Heal = 0, HealInPercents = 1)
    KORV_NESTED_ENUM(HealParam, int32_t, Heal = 4, HealInPercents = 5)

    HealAction() = default;

protected:
    void OnSetData() override {}
    void OnCalculate() override;
    void OnUse() override;
    int32_t GetMaxParameter() const override { return 6; }
    int32_t GetParameterIndexForModifyByStatusPower() const override { return 0; }
};

}  // namespace KorvaneServer::Actions
