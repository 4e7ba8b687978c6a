#pragma once
// Clears the target's statuses of given types, or all negative or positive ones.

#include "rules/cards/Action.h"

namespace KorvaneServer::Actions {

class ClearStatusByTypeAction : public Action {
    KORV_SERIALIZABLE(ClearStatusByTypeAction)

public:
    KORV_NESTED_ENUM(CardActionParam, int32_t, StatusesType = 0, AllNegative = 1, AllPositive = 2)

    ClearStatusByTypeAction() = default;

protected:
    void OnSetData() override {}
    void OnCalculate() override {}
    void OnUse() override;
    int32_t GetMaxParameter() const override { return 4; }
    int32_t GetParameterIndexForModifyByStatusPower() const override { return -1; }
};

}  // namespace KorvaneServer::Actions
