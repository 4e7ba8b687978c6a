#pragma once
// With a chance, picks one visible negative status of the target to clear.

#include "rules/cards/Action.h"

namespace KorvaneServer::Actions {

class ClearNegativeStatusChanceAction : public Action {
    KORV_SERIALIZABLE(ClearNegativeStatusChanceAction)

public:
    KORV_NESTED_ENUM(CardActionParam, int32_t, Chance = 0)
    KORV_NESTED_ENUM(ClearParam, int32_t, StatusMustBeCleared = 4, StatusToClearId = 5)

    ClearNegativeStatusChanceAction() = default;

protected:
    void OnSetData() override {}
    void OnCalculate() override;
    void OnUse() override;
    int32_t GetMaxParameter() const override { return 6; }
    int32_t GetParameterIndexForModifyByStatusPower() const override { return 0; }
};

}  // namespace KorvaneServer::Actions
