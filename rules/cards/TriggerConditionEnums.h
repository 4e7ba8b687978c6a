#pragma once
// A trigger condition's enumerations, which the cards table names too;
// Trigger::Condition names them as Trigger::Condition::Type and Trigger::Condition::CheckWhenType.
// Leaf header: includes only core/ and the standard library.

#include <cstdint>

#include "core/EnumNames.h"

namespace KorvaneServer::Triggers {

struct TriggerConditionEnums {
    // What must hold for the trigger to fire.
    KORV_NESTED_ENUM(Type, int32_t,
        None = 0,
        AttackOnLesserDistance = 1,
        AttackOnGreaterDistance = 2,
        AttackOnRangeDistance = 3,
        AlwaysTrue = 4,
        WeaponType = 5,
        Chance = 6,
        HealthPercentLessEqual = 7,
        HealthPercentGreaterEqual = 8,
        HasDefence = 9,
        WeaponHandType = 10,
        IsMelee = 11,
        IsAttack = 12,
        IsOverwatch = 13,
        UnitsNumLessEqual = 14,
        UnitsNumGreaterEqual = 15,
        CheckWeaponTag = 16,
        IsRageFull = 17,
        ForEachUnitNear = 18,
        WeaponAmmoType = 19,
        ForEachDefencePoint = 20,
        HasEquipment = 21,
        ExcludeWeaponTag = 22,
        CheckUnitType = 23,
        CheckAllWeaponTags = 24,
        AttackHandAndRangeTypes = 25,
    )

    // Whose card use the condition is checked on.
    KORV_NESTED_ENUM(CheckWhenType, int32_t,
        WhenWeUse = 0,
        WhenUseOnUs = 1,
        WhenWeUseThis = 2,
    )
};


}  // namespace KorvaneServer::Triggers
