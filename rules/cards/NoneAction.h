/*
 * Lets such a card go through the same steps as the others: all three hooks are empty, so neither
 * calculating nor using adds any effect of its own.
 */
#pragma once
// The action of a card without effect.

#include "rules/cards/Action.h"

namespace KorvaneServer::Actions {

class NoneAction : public Action {
    KORV_SERIALIZABLE(NoneAction)

public:
    NoneAction() = default;

protected:
    void OnSetData() override {}
    void OnCalculate() override {}
    void OnUse() override {}
    int32_t GetMaxParameter() const override { return static_cast<int32_t>(Param::MaxParam); }
    int32_t GetParameterIndexForModifyByStatusPower() const override { return -1; }
};

}  // namespace KorvaneServer::Actions
