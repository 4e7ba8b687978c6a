#pragma once
// Kills every living unit of a unit type on the user's side or on the other sides, wherever it stands.

#include "rules/cards/Action.h"

namespace KorvaneServer::Actions {

class KillUnitsOfTypeAction : public Action {
    KORV_SERIALIZABLE(KillUnitsOfTypeAction)

public:
    KORV_NESTED_ENUM(CardActionParam, int32_t, Team = 0, UnitType = 1)
    KORV_NESTED_ENUM(KillParam, int32_t, Team = 4, UnitType = 5)

    KillUnitsOfTypeAction() = default;

protected:
    void OnSetData() override {}
    void OnCalculate() override;
    void OnUse() override;
    int32_t GetMaxParameter() const override { return 6; }
    int32_t GetParameterIndexForModifyByStatusPower() const override { return -1; }
};

}  // namespace KorvaneServer::Actions
