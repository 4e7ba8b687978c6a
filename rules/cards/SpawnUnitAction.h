#pragma once
// Spawns a unit for the user's team on the target cell; the unit is made once, while calculating.

#include "rules/cards/Action.h"

namespace KorvaneServer::Actions {

class SpawnUnitAction : public Action {
    KORV_SERIALIZABLE(SpawnUnitAction)

public:
    KORV_NESTED_ENUM(CardActionParam, int32_t, UnitDataId = 0, DeathCardId = 1, ModifierVal = 2)
    KORV_NESTED_ENUM(SpawnParam, int32_t, UnitId = 4)

    SpawnUnitAction() = default;

protected:
    void OnSetData() override {}
    void OnCalculate() override;
    void OnUse() override;
    int32_t GetMaxParameter() const override { return 5; }
    int32_t GetParameterIndexForModifyByStatusPower() const override { return -1; }
};

}  // namespace KorvaneServer::Actions
