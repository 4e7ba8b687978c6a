#pragma once
// Changes the rage of the target, or of the user for a self-effect card on an empty cell.

#include "rules/cards/Action.h"

namespace KorvaneServer::Actions {

class ChangeRageAction : public Action {
    KORV_SERIALIZABLE(ChangeRageAction)

public:
    KORV_NESTED_ENUM(CardActionParam, int32_t, Rage = 0)
    KORV_NESTED_ENUM(RageParam, int32_t, Rage = 4)

    ChangeRageAction() = default;

protected:
    void OnSetData() override {}
    void OnCalculate() override;
    void OnUse() override;
    int32_t GetMaxParameter() const override { return 5; }
    int32_t GetParameterIndexForModifyByStatusPower() const override { return 0; }
};

}  // namespace KorvaneServer::Actions
