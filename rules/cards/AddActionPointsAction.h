/*
 * An action with one card parameter, numbered 0, and one result, numbered 4. GetMaxParameter
 * returns 5, one past the result's number, so a further result would have to raise it.
 */
#pragma once
// Gives the target action points.

#include "rules/cards/Action.h"

namespace KorvaneServer::Actions {

class AddActionPointsAction : public Action {
    KORV_SERIALIZABLE(AddActionPointsAction)

public:
    KORV_NESTED_ENUM(CardActionParam, int32_t, ActionPoints = 0)
    KORV_NESTED_ENUM(ActionPointsParam, int32_t, ActionPoints = 4)

    AddActionPointsAction() = default;

protected:
    void OnSetData() override {}
    void OnCalculate() override;
    void OnUse() override;
    int32_t GetMaxParameter() const override { return 5; }
    int32_t GetParameterIndexForModifyByStatusPower() const override { return 0; }
};

}  // namespace KorvaneServer::Actions
