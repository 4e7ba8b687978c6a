#pragma once
// The enumerations of a parameter modifier: which value of a card action it
// changes and how. ModifyParamAction names them as ModifyParamAction::ParamName
// and ModifyParamAction::ModifierType; every action's ModifyParameter takes the
// modifier type too.
// Leaf header: includes only core/ and the standard library.

#include <cstdint>

#include "core/EnumNames.h"

namespace KorvaneServer::Actions {

struct ModifyParamEnums {
    // The value changed: the accuracy or one of the three action parameters.
    KORV_NESTED_ENUM(ParamName, int32_t, Accuracy = 0, Param1 = 1, Param2 = 2, Param3 = 3)
    // How it changes; percents are taken of the initial value.
    KORV_NESTED_ENUM(ModifierType, int32_t, Add = 0, Sub = 1, AddPercent = 2, SubPercent = 3, Replace = 4)
};

}  // namespace KorvaneServer::Actions
