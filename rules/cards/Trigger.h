#pragma once
// One examination of a reaction card during a card use. For now it holds the
// kinds of condition a trigger card carries and when each is checked.

#include <cstdint>

#include "core/EnumNames.h"

namespace KorvaneServer::Triggers {

class Trigger {
public:
    // One of the two conditions of a trigger card.
    class Condition {
    public:
        // What must hold for the trigger to fire.
        enum class Type : int32_t {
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
        };

        // Whose card use the condition is checked on.
        enum class CheckWhenType : int32_t {
            WhenWeUse = 0,
            WhenUseOnUs = 1,
            WhenWeUseThis = 2,
        };
    };
};

KORV_ENUM_NAMES(Trigger::Condition::Type, {Trigger::Condition::Type::None, "None"},
                {Trigger::Condition::Type::AttackOnLesserDistance, "AttackOnLesserDistance"},
                {Trigger::Condition::Type::AttackOnGreaterDistance, "AttackOnGreaterDistance"},
                {Trigger::Condition::Type::AttackOnRangeDistance, "AttackOnRangeDistance"},
                {Trigger::Condition::Type::AlwaysTrue, "AlwaysTrue"},
                {Trigger::Condition::Type::WeaponType, "WeaponType"}, {Trigger::Condition::Type::Chance, "Chance"},
                {Trigger::Condition::Type::HealthPercentLessEqual, "HealthPercentLessEqual"},
                {Trigger::Condition::Type::HealthPercentGreaterEqual, "HealthPercentGreaterEqual"},
                {Trigger::Condition::Type::HasDefence, "HasDefence"},
                {Trigger::Condition::Type::WeaponHandType, "WeaponHandType"},
                {Trigger::Condition::Type::IsMelee, "IsMelee"}, {Trigger::Condition::Type::IsAttack, "IsAttack"},
                {Trigger::Condition::Type::IsOverwatch, "IsOverwatch"},
                {Trigger::Condition::Type::UnitsNumLessEqual, "UnitsNumLessEqual"},
                {Trigger::Condition::Type::UnitsNumGreaterEqual, "UnitsNumGreaterEqual"},
                {Trigger::Condition::Type::CheckWeaponTag, "CheckWeaponTag"},
                {Trigger::Condition::Type::IsRageFull, "IsRageFull"},
                {Trigger::Condition::Type::ForEachUnitNear, "ForEachUnitNear"},
                {Trigger::Condition::Type::WeaponAmmoType, "WeaponAmmoType"},
                {Trigger::Condition::Type::ForEachDefencePoint, "ForEachDefencePoint"},
                {Trigger::Condition::Type::HasEquipment, "HasEquipment"},
                {Trigger::Condition::Type::ExcludeWeaponTag, "ExcludeWeaponTag"},
                {Trigger::Condition::Type::CheckUnitType, "CheckUnitType"},
                {Trigger::Condition::Type::CheckAllWeaponTags, "CheckAllWeaponTags"},
                {Trigger::Condition::Type::AttackHandAndRangeTypes, "AttackHandAndRangeTypes"})
KORV_ENUM_NAMES(Trigger::Condition::CheckWhenType, {Trigger::Condition::CheckWhenType::WhenWeUse, "WhenWeUse"},
                {Trigger::Condition::CheckWhenType::WhenUseOnUs, "WhenUseOnUs"},
                {Trigger::Condition::CheckWhenType::WhenWeUseThis, "WhenWeUseThis"})

}  // namespace KorvaneServer::Triggers
