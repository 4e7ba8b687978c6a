#pragma once
// The kind of game being played.

#include <cstdint>

#include "core/EnumNames.h"

namespace KorvaneServer {

KORV_ENUM(GameType, int32_t,
    UNDEFINED = 0,
    PVE_CAMPAIGN = 1,
    PVE_ARENA = 2,
    PVE_SKULL_ARENA = 3,
    PVP_STANDARD = 4,
    PVP_DUEL = 5,
)

}  // namespace KorvaneServer
