#pragma once
// The layout of a shop category or subcategory.

#include <cstdint>

#include "core/EnumNames.h"

namespace KorvaneServer::GameData {

enum class LayoutTypes : int32_t { BIG_PANEL = 0, SMALL_PANEL = 1, SPECIAL_OFFER = 2 };
KORV_ENUM_NAMES(LayoutTypes, {LayoutTypes::BIG_PANEL, "BIG_PANEL"}, {LayoutTypes::SMALL_PANEL, "SMALL_PANEL"},
                {LayoutTypes::SPECIAL_OFFER, "SPECIAL_OFFER"})

}  // namespace KorvaneServer::GameData
