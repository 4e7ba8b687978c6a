#pragma once
// The client battle events: moments of the animations and moves on screen
// (a hit, a death, the end of a move, ...) handed with an argument to the
// running logics. The battle scene's controller names them GameLogic::Events.
// Leaf header: includes only core/ and the standard library.

#include <cstdint>

#include "core/EnumNames.h"

KORV_ENUM(GameLogicEvents, int32_t,
    HitSpawnBullet = 0,
    Hit = 1,
    Death = 2,
    TakeDamage = 3,
    Jump = 4,
    HitCollider = 5,
    HitColliderInUnit = 6,
    EndMove = 7,
)
