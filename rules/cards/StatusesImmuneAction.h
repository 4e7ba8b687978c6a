#pragma once
// The action of a status that blocks new statuses of given types; using it does nothing.

#include "rules/cards/Action.h"

namespace KorvaneServer::Actions {

class StatusesImmuneAction : public Action {
    KORV_SERIALIZABLE(StatusesImmuneAction)

public:
    KORV_NESTED_ENUM(CardActionParam, int32_t, StatusTypes = 0, BlockAllNegative = 1, BlockAllPositive = 2)

    StatusesImmuneAction() = default;

protected:
    void OnSetData() override {}
    void OnCalculate() override {}
    void OnUse() override {}
    int32_t GetMaxParameter() const override { return 4; }
    int32_t GetParameterIndexForModifyByStatusPower() const override { return 0; }
};

}  // namespace KorvaneServer::Actions
