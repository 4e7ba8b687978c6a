#pragma once
// The layout of a shop category or subcategory.

#include <cstdint>

#include "core/EnumNames.h"

namespace KorvaneServer::GameData {

KORV_ENUM(LayoutTypes, int32_t, BIG_PANEL = 0, SMALL_PANEL = 1, SPECIAL_OFFER = 2)

}  // namespace KorvaneServer::GameData
