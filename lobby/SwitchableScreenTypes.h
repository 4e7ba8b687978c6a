#pragma once
// The kinds of lobby screen: the key of the server's per-screen special
// messages and part of the preference key that remembers the last one shown.

#include <cstdint>
#include <string>

#include "core/EnumNames.h"

namespace KorvaneCommon {

KORV_ENUM(SwitchableScreenTypes, int32_t,
    NONE = 0,
    MAIN_LOBBY = 1,
    BOOSTERS = 2,
    CRAFT = 3,
    MISSION_CONFIG = 4,
    MISSION_INFO = 5,
    MISSION_MAP = 6,
    SHOP = 7,
    OFFERS = 8,
    REWARDS = 9,
    PVP_CONFIG = 10,
    PVP_SEARCH = 11,
    DECK_EDITOR = 12,
    UPGRADE = 13,
    SQUAD_UPGRADE = 14,
    GIFT_BOX = 15,
    DAILY_REWARD = 16,
    SKULL_MODE = 17,
    WAVES = 18,
    SHARDS = 19,
    BATTLE_PASS = 20,
    SURVIVAL_MISSION = 21)

// The member's name ("MAIN_LOBBY"), or its number for a value without one.
std::string SwitchableScreenTypeName(SwitchableScreenTypes type);

}  // namespace KorvaneCommon
