#pragma once
// Changes the accuracy or one parameter of the target's working copy of the
// card's main action; percents are taken of the initial value. Using it does
// nothing further, and it is never sent.

#include <vector>

#include "rules/cards/Action.h"

namespace KorvaneServer::Actions {

class ModifyParamAction : public Action {
    KORV_SERIALIZABLE(ModifyParamAction)

public:
    using ParamName = ModifyParamEnums::ParamName;
    using ModifierType = ModifyParamEnums::ModifierType;
    KORV_NESTED_ENUM(CardActionParam, int32_t, Param = 0, Modifier = 1, Val = 2)

    ModifyParamAction() = default;

    // The three ints of a modifier: [param, modifier, val].
    static std::vector<int32_t> CreateParameters(int32_t param, ModifierType modifier, int32_t val);

protected:
    void OnSetData() override {}
    void OnCalculate() override;
    void OnUse() override {}
    int32_t GetMaxParameter() const override { return 4; }
    int32_t GetParameterIndexForModifyByStatusPower() const override { return -1; }

private:
    // The changed value in single precision, before truncation; Replace also replaces initial.
    float ModifyValue(int32_t val, int32_t& initial) const;
};

}  // namespace KorvaneServer::Actions
