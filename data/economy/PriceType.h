#pragma once
// How a shop item is paid.

#include <cstdint>

#include "core/EnumNames.h"

namespace KorvaneServer::GameData {

enum class PriceType : int32_t { INAPP = 0, CREDITS = 1, PARTS = 2, BOOSTERS = 3, ADS = 4, FREE = 5 };
KORV_ENUM_NAMES(PriceType, {PriceType::INAPP, "INAPP"}, {PriceType::CREDITS, "CREDITS"}, {PriceType::PARTS, "PARTS"},
                {PriceType::BOOSTERS, "BOOSTERS"}, {PriceType::ADS, "ADS"}, {PriceType::FREE, "FREE"})

}  // namespace KorvaneServer::GameData
