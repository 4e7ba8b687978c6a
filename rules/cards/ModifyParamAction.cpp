/*
 * Rewrites the working copy of a card's action while calculating: OnCalculate picks the value,
 * ModifyValue does the arithmetic, and the result goes back over the current value as an int.
 * Modifiers therefore stack, each starting from what the one before left.
 */
#include "rules/cards/ModifyParamAction.h"

#include <climits>

#include "core/Numbers.h"

namespace KorvaneServer::Actions {

std::vector<int32_t> ModifyParamAction::CreateParameters(int32_t param, ModifierType modifier, int32_t val) {
    return {param, static_cast<int32_t>(modifier), val};
}

float ModifyParamAction::ModifyValue(int32_t val, int32_t& initial) const {
    const float c = static_cast<float>(CardParam(CardActionParam::Val)) * static_cast<float>(_power);
    const auto v = static_cast<float>(val);
    switch (static_cast<ModifierType>(CardParam(CardActionParam::Modifier))) {
        case ModifierType::Add: return v + c;
        case ModifierType::Sub: return v - c;
        // Val 50, c 20 and initial 40 give 58, not 60, because the percent is taken of initial.
        case ModifierType::AddPercent: return v + c / 100.0f * static_cast<float>(initial);
        case ModifierType::SubPercent: return v + c / -100.0f * static_cast<float>(initial);
        // Later percent modifiers then count from the replaced value.
        case ModifierType::Replace: initial = korv::ToInt32(c); return c;
        default: return v;
    }
}

void ModifyParamAction::OnCalculate() {
    CardActionMutableData* data = _cardMutableData;
    if (!data) return;
    const int32_t param = CardParam(CardActionParam::Param);
    if (param == static_cast<int32_t>(ParamName::Accuracy)) {
        const float value = ModifyValue(data->accuracy, data->initialAccuracy);
        // The negated test would also send a NaN to 0. The upper test uses >= because 2147483647
        // rounds up to 2147483648 as a float, which no int32_t holds.
        if (!(value > 0.0f)) data->accuracy = 0;
        else if (value >= 2147483647.0f) data->accuracy = INT32_MAX;
        else data->accuracy = korv::ToInt32(value);
        return;
    }
    if (param < static_cast<int32_t>(ParamName::Param1) || param > static_cast<int32_t>(ParamName::Param3)) return;
    // Parameters count from 1 in ParamName but from 0 in the vectors: Param1 is slot 0.
    const auto slot = static_cast<size_t>(param - 1);
    if (slot >= data->parameters.size() || slot >= data->initialParameters.size()) return;
    data->parameters[slot] = korv::ToInt32(ModifyValue(data->parameters[slot], data->initialParameters[slot]));
}

}  // namespace KorvaneServer::Actions
