#pragma once
// The four directions of the board (ServerUnit::Direction): Up is +j, Down -j,
// Right +i, Left -i. A leaf header: it includes only core/.

#include <cstdint>

#include "core/EnumNames.h"

namespace KorvaneServer {

enum class UnitDirection : int32_t { Up = 0, Down = 1, Right = 2, Left = 3 };

KORV_ENUM_NAMES(UnitDirection, {UnitDirection::Up, "Up"}, {UnitDirection::Down, "Down"},
                {UnitDirection::Right, "Right"}, {UnitDirection::Left, "Left"})

}  // namespace KorvaneServer
