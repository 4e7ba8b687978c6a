#pragma once
// The badge shown on a shop item.

#include <cstdint>

#include "core/EnumNames.h"

namespace KorvaneServer::GameData {

KORV_ENUM(AdditionalMarker, int32_t, NONE = 0, LIMITED = 1, NEW = 2, SPECIAL = 3, BEST_BUY = 4, BEST_CHOICE = 5)

}  // namespace KorvaneServer::GameData
