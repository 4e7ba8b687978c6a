#pragma once
// The kind of game being played.

#include <cstdint>

#include "core/EnumNames.h"

namespace KorvaneServer {

enum class GameType : int32_t {
    UNDEFINED = 0,
    PVE_CAMPAIGN = 1,
    PVE_ARENA = 2,
    PVE_SKULL_ARENA = 3,
    PVP_STANDARD = 4,
    PVP_DUEL = 5,
};

KORV_ENUM_NAMES(GameType, {GameType::UNDEFINED, "UNDEFINED"}, {GameType::PVE_CAMPAIGN, "PVE_CAMPAIGN"},
                {GameType::PVE_ARENA, "PVE_ARENA"}, {GameType::PVE_SKULL_ARENA, "PVE_SKULL_ARENA"},
                {GameType::PVP_STANDARD, "PVP_STANDARD"}, {GameType::PVP_DUEL, "PVP_DUEL"})

}  // namespace KorvaneServer
