#pragma once
// The kind of a PvP league's amount of players.

#include <cstdint>

#include "core/EnumNames.h"

namespace KorvaneServer {

KORV_ENUM(LeagueAmountType, int32_t, None = 0, Absolute = 1, Relative = 2)

}  // namespace KorvaneServer
