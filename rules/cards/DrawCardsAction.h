#pragma once
// Makes the target (or the user, on an empty cell) draw cards up to the hand
// size; the draw-if kinds take the alternative count when the unit's health
// percent or effort is below (Less) or above (More) a value.

#include "rules/cards/Action.h"

namespace KorvaneServer::Actions {

class DrawCardsAction : public Action {
    KORV_SERIALIZABLE(DrawCardsAction)

public:
    KORV_NESTED_ENUM(CardActionParam, int32_t, Num = 0, AltNum = 1, Value = 2)
    KORV_NESTED_ENUM(DrawParam, int32_t, Num = 4, CardId = 5)
    KORV_NESTED_ENUM(Operation, int32_t, Less = 0, More = 1)
    KORV_NESTED_ENUM(UnitParam, int32_t, None = 0, HealthPercent = 1, Effort = 2)

    DrawCardsAction() = default;
    DrawCardsAction(Operation operation, UnitParam unitParam) : _operation(operation), _unitParam(unitParam) {}

protected:
    void OnSetData() override {}
    void OnCalculate() override;
    void OnUse() override;
    // Num + 6, and never fewer than the header and the count.
    int32_t GetMaxParameter() const override;
    int32_t GetParameterIndexForModifyByStatusPower() const override { return 0; }

private:
    // The unit on the cell, or the user on an empty cell.
    ServerUnit* FindDrawingUnit() const;

    // Used only while calculating; not sent.
    Operation _operation = Operation::Less;
    UnitParam _unitParam = UnitParam::None;
};

}  // namespace KorvaneServer::Actions
