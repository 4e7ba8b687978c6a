#pragma once
// How a shop item is paid.

#include <cstdint>

#include "core/EnumNames.h"

namespace KorvaneServer::GameData {

KORV_ENUM(PriceType, int32_t, INAPP = 0, CREDITS = 1, PARTS = 2, BOOSTERS = 3, ADS = 4, FREE = 5)

}  // namespace KorvaneServer::GameData
