#pragma once
// Names a trigger card, with a multiplier, that the card use examines; using it does nothing.

#include "rules/cards/Action.h"

namespace KorvaneServer::Actions {

class UseTriggerCardAction : public Action {
    KORV_SERIALIZABLE(UseTriggerCardAction)

public:
    KORV_NESTED_ENUM(CardActionParam, int32_t, CardId = 0, Multiplier = 1)

    UseTriggerCardAction() = default;

protected:
    void OnSetData() override {}
    void OnCalculate() override {}
    void OnUse() override {}
    int32_t GetMaxParameter() const override { return 4; }
    int32_t GetParameterIndexForModifyByStatusPower() const override { return -1; }
};

}  // namespace KorvaneServer::Actions
