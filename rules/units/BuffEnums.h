#pragma once
// A buff's enumerations, which the buffs table names too; Buff names them as
// Buff::ConditionType, Buff::EventType, Buff::UseType and Buff::SpecialType.
// Leaf header: includes only core/ and the standard library.

#include <cstdint>

#include "core/EnumNames.h"

namespace KorvaneServer::Buffs {

struct BuffEnums {
    // What must hold when the event comes.
    KORV_NESTED_ENUM(ConditionType, int32_t,
        None = 0,
        UnitIsEnraged = 1,
        CheckTrigger = 2,
        RageEmpty = 3,
        HandEmpty = 4,
        NoMoveAndNoDefence = 5,
        IsMoveCard = 6,
        IsReload = 7,
        IsSummonCompanion = 8,
        KillEnemy = 9,
        KillEnemWithRage = 10,
        NoKillEnemyWithRage = 11,
        KillEnemyWithOverwatch = 12,
        KillEnemyWithSniperRifle = 13,
        IsThrowGrenade = 14,
        IsEquippedSniperRifle = 15,
        IsTwoHandedRangedWeapon = 16,
        IsShield = 17,
        DefenceIsFull = 18,
        IsJumpCard = 19,
        IsAssaultTrigger = 20,
        IsEquipAction = 21,
        IsEquipPairedWeaponAction = 22,
        IsEquipPairedWeaponAtTurnBeginningAction = 23,
        IsMoveAtTurnBeginningAction = 24,
        IsMatesAttack = 25,
        IsEquipOneHandedWeaponAction = 26,
        IsEquipTwoHandedWeaponAction = 27,
        DefenseIsMoreThanHalf = 28,
        NoMove = 29,
    )

    // The event the buff listens to.
    KORV_NESTED_ENUM(EventType, int32_t,
        None = 0,
        UnitUseCard = 1,
        GainDefence = 2,
        LoseDefence = 3,
        UnitTurn = 4,
        TakeDamage = 5,
        RageChanged = 6,
        HandChanged = 7,
        UnitEndTurn = 8,
        DropCards = 9,
        CardUsed = 10,
        KillUnits = 11,
        TriggersUsed = 12,
        UnitSpawned = 13,
        RageAttack = 14,
        TriggersUsedOnlyMove = 15,
        DealDamageToEnemy = 16,
    )

    // What the buff does when it fires.
    KORV_NESTED_ENUM(UseType, int32_t,
        None = 0,
        UseCardOnSelf = 1,
        UseCardOnMainHero = 2,
        DecreaseCardEffort = 3,
        FreeCardUse = 4,
        UseCardOnSelfAndCompanion = 5,
        KillSpawnedUnit = 6,
        UseCardOnMatesInRadius = 7,
        GroupOfBuffs = 8,
        MultiplyModifyActionsValue = 9,
        AddActionPoint = 10,
    )

    // A special ability the buff marks.
    KORV_NESTED_ENUM(SpecialType, int32_t,
        Normal = 0,
        IncreaseOverwatchPercent = 1,
        IncreaseQteDuration = 2,
        CantUseRageQte = 3,
        IsOverwatchImmune = 4,
    )
};


}  // namespace KorvaneServer::Buffs
