#pragma once
// The kind of a PvP league's amount of players.

#include <cstdint>

#include "core/EnumNames.h"

namespace KorvaneServer {

enum class LeagueAmountType : int32_t { None = 0, Absolute = 1, Relative = 2 };
KORV_ENUM_NAMES(LeagueAmountType, {LeagueAmountType::None, "None"}, {LeagueAmountType::Absolute, "Absolute"},
                {LeagueAmountType::Relative, "Relative"})

}  // namespace KorvaneServer
