#pragma once
// The badge shown on a shop item.

#include <cstdint>

#include "core/EnumNames.h"

namespace KorvaneServer::GameData {

enum class AdditionalMarker : int32_t { NONE = 0, LIMITED = 1, NEW = 2, SPECIAL = 3, BEST_BUY = 4, BEST_CHOICE = 5 };
KORV_ENUM_NAMES(AdditionalMarker, {AdditionalMarker::NONE, "NONE"}, {AdditionalMarker::LIMITED, "LIMITED"},
                {AdditionalMarker::NEW, "NEW"}, {AdditionalMarker::SPECIAL, "SPECIAL"},
                {AdditionalMarker::BEST_BUY, "BEST_BUY"}, {AdditionalMarker::BEST_CHOICE, "BEST_CHOICE"})

}  // namespace KorvaneServer::GameData
