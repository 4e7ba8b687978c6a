#pragma once
// Names the card a move plays on arrival or an equip pairs with; using it does nothing.

#include "rules/cards/Action.h"

namespace KorvaneServer::Actions {

class UseCardAction : public Action {
    KORV_SERIALIZABLE(UseCardAction)

public:
    KORV_NESTED_ENUM(CardActionParam, int32_t, CardId = 0)

    UseCardAction() = default;

protected:
    void OnSetData() override {}
    void OnCalculate() override {}
    void OnUse() override {}
    int32_t GetMaxParameter() const override { return 4; }
    int32_t GetParameterIndexForModifyByStatusPower() const override { return -1; }
};

}  // namespace KorvaneServer::Actions
