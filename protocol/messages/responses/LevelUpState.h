#pragma once
// How a level-up of an armour or a mate went.
// Leaf header: includes only core/ and the standard library.

#include <cstdint>

#include "core/EnumNames.h"

namespace KorvaneServer::Operations {

KORV_ENUM(LevelUpState, int32_t,
    SUCCESS = 0,
    NOT_ENOUGH_MONEY = 1,
    MAX_LEVEL_REACHED = 2,
    NO_PRICE = 3,
)

}  // namespace KorvaneServer::Operations
