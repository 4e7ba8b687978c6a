#pragma once
// The kinds of battle unit, which the unit and card tables name too; ServerUnit
// names them as ServerUnit::UnitType.
// Leaf header: includes only core/ and the standard library.

#include <cstdint>

#include "core/EnumNames.h"

namespace KorvaneServer {

struct ServerUnitEnums {
    // The kind of a unit.
    KORV_NESTED_ENUM(UnitType, int32_t,
        Unit = 0,
        Barrel = 1,
        Chest = 2,
        Mine = 3,
        Grenade = 4,
        StaticUnit = 5,
        Pet = 6,
        UnitWithAI = 7,
        SemiStatic = 8,
        PowerUp = 9,
        UnitOneTurn = 10,
        Ooze = 11,
        Turret = 12,
        TurretAI = 13,
        Pet_2 = 14,
        None = 15,
    )
};

}  // namespace KorvaneServer
