#pragma once
// The kinds of target that hit effects are chosen by (the effects catalogue
// names them EffectsManager::UnitType, a weapon's hit effects by this name).

#include <cstdint>

#include "core/EnumNames.h"

KORV_ENUM(EffectsUnitType, int32_t, Brinewarden = 0, XRaySkull = 1, Vexite = 2, Machine = 3)
