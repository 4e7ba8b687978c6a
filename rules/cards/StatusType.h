#pragma once
// The flag set that classifies statuses for rules and views; each member is one bit.
// Leaf header: includes only core/ and the standard library.

#include <cstdint>

#include "core/EnumNames.h"

namespace KorvaneServer::Statuses {

KORV_ENUM(StatusType, int32_t,
    None = 1,
    Defence = 2,
    Heal = 4,
    EffortIncrease = 8,
    EffortDecrease = 16,
    Burning = 32,
    Bleeding = 64,
    Freezing = 128,
    Stun = 256,
    HealForEffort = 512,
    DefenceIncrease = 1024,
    ActionPointsRecieve = 2048,
    OtherDamage = 4096,
    DamageIncrease = 8192,
    HealForDamage = 16384,
    ActionPointsDecrease = 32768,
    StatusesBlock = 65536,
    Poison = 131072,
    DodgeIncrease = 262144,
    DamageResistanceIncrease = 524288,
    AccuracyDecrease = 1048576,
)

}  // namespace KorvaneServer::Statuses
