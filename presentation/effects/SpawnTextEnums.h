#pragma once
// The icons of floating combat texts; DamageTextSpawner::SpawnText names
// them as IconType, and the HUD's colour table keys its colours by them.

#include <cstdint>

#include "core/EnumNames.h"

struct SpawnTextEnums {
    KORV_NESTED_ENUM(IconType, int32_t,
        None = 0,
        Damage = 1,
        Heal = 2,
        Flame = 3,
        Effort = 4,
        Defence = 5,
        Cards = 6,
        ActionPoint = 7,
        Rage = 8,
        Miss = 9,
    )
};
