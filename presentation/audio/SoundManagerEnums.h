#pragma once
// The kinds that the game's audio sorts its sounds by: a unit's step-sound
// scheme, the armour class that picks its hit sounds, a weapon's hit-sound
// family, and a level's location (its ambient music and default step
// terrain). The audio manager names them as SoundManager::UnitType,
// ArmorType, WeaponType and LocationType.

#include <cstdint>

#include "core/EnumNames.h"

struct SoundManagerEnums {
    KORV_NESTED_ENUM(UnitType, int32_t,
        Brinewarden = 0,
        Acolyte = 1,
        Siegewalker = 2,
        Tarnwight = 3,
        Hawk = 4,
        Vexite = 5,
        VexiteLight = 6,
        VexiteMid = 7,
        VexiteHard = 8,
        Gloamhusk = 9,
    )
    KORV_NESTED_ENUM(ArmorType, int32_t,
        Metal = 0,
        MetalAndFlesh = 1,
        Flesh = 2,
        VexiteMetall = 3,
    )
    KORV_NESTED_ENUM(WeaponType, int32_t,
        None = -1,
        Gun = 0,
        Melee = 1,
        Energy = 2,
        Hammer = 3,
        Caliver = 4,
    )
    KORV_NESTED_ENUM(LocationType, int32_t,
        Jungle = 0,
        Wasteland = 1,
        Volcanic = 2,
        Ruins = 3,
        Lobby = 4,
    )
};
