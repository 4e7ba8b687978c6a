#pragma once
// The four directions of the board (ServerUnit::Direction): Up is +j, Down -j,
// Right +i, Left -i. A leaf header: it includes only core/.

#include <cstdint>

#include "core/EnumNames.h"

namespace KorvaneServer {

KORV_ENUM(UnitDirection, int32_t, Up = 0, Down = 1, Right = 2, Left = 3)

}  // namespace KorvaneServer
