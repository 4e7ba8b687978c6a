/*
 * Does its work at use time alone: the set-up and calculation hooks are empty, so this class
 * records no results of its own for the use to read.
 */
#pragma once
// Destroys the target's equipment.

#include "rules/cards/Action.h"

namespace KorvaneServer::Actions {

class DestroyEquipmentAction : public Action {
    KORV_SERIALIZABLE(DestroyEquipmentAction)

public:
    DestroyEquipmentAction() = default;

protected:
    void OnSetData() override {}
    void OnCalculate() override {}
    void OnUse() override;
    int32_t GetMaxParameter() const override { return 4; }
    int32_t GetParameterIndexForModifyByStatusPower() const override { return -1; }
};

}  // namespace KorvaneServer::Actions
