#pragma once
// Gives the target defence points, or the alternative number when its hand
// size or health percent is below (Less) or above (More) a value.

#include "rules/cards/Action.h"

namespace KorvaneServer::Actions {

class AddDefenceIfMoreLessParamAction : public Action {
    KORV_SERIALIZABLE(AddDefenceIfMoreLessParamAction)

public:
    KORV_NESTED_ENUM(CardActionParam, int32_t, Value = 0, DefencePoints = 1, AltDefencePoints = 2)
    KORV_NESTED_ENUM(DefenceParam, int32_t, DefencePoints = 4)
    KORV_NESTED_ENUM(Operation, int32_t, Less = 0, More = 1)
    KORV_NESTED_ENUM(UnitParam, int32_t, CardsNum = 0, HealthPercent = 1)

    AddDefenceIfMoreLessParamAction() = default;
    AddDefenceIfMoreLessParamAction(Operation operation, UnitParam unitParam)
        : _operation(operation), _unitParam(unitParam) {}

protected:
    void OnSetData() override {}
    void OnCalculate() override;
    void OnUse() override;
    int32_t GetMaxParameter() const override { return 5; }
    int32_t GetParameterIndexForModifyByStatusPower() const override { return 1; }

private:
    // Used only while calculating; not sent.
    Operation _operation = Operation::Less;
    UnitParam _unitParam = UnitParam::CardsNum;
};

}  // namespace KorvaneServer::Actions
