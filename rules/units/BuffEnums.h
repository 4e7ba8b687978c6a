#pragma once
// A buff's enumerations, which the buffs table names too; Buff names them as
// Buff::ConditionType, Buff::EventType, Buff::UseType and Buff::SpecialType.
// Leaf header: includes only core/ and the standard library.

#include <cstdint>

#include "core/EnumNames.h"

namespace KorvaneServer::Buffs {

struct BuffEnums {
    // What must hold when the event comes.
    enum class ConditionType : int32_t {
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
    };

    // The event the buff listens to.
    enum class EventType : int32_t {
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
    };

    // What the buff does when it fires.
    enum class UseType : int32_t {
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
    };

    // A special ability the buff marks.
    enum class SpecialType : int32_t {
        Normal = 0,
        IncreaseOverwatchPercent = 1,
        IncreaseQteDuration = 2,
        CantUseRageQte = 3,
        IsOverwatchImmune = 4,
    };
};

KORV_ENUM_NAMES(
    BuffEnums::ConditionType, {BuffEnums::ConditionType::None, "None"}, {BuffEnums::ConditionType::UnitIsEnraged, "UnitIsEnraged"},
    {BuffEnums::ConditionType::CheckTrigger, "CheckTrigger"}, {BuffEnums::ConditionType::RageEmpty, "RageEmpty"},
    {BuffEnums::ConditionType::HandEmpty, "HandEmpty"}, {BuffEnums::ConditionType::NoMoveAndNoDefence, "NoMoveAndNoDefence"},
    {BuffEnums::ConditionType::IsMoveCard, "IsMoveCard"}, {BuffEnums::ConditionType::IsReload, "IsReload"},
    {BuffEnums::ConditionType::IsSummonCompanion, "IsSummonCompanion"}, {BuffEnums::ConditionType::KillEnemy, "KillEnemy"},
    {BuffEnums::ConditionType::KillEnemWithRage, "KillEnemWithRage"},
    {BuffEnums::ConditionType::NoKillEnemyWithRage, "NoKillEnemyWithRage"},
    {BuffEnums::ConditionType::KillEnemyWithOverwatch, "KillEnemyWithOverwatch"},
    {BuffEnums::ConditionType::KillEnemyWithSniperRifle, "KillEnemyWithSniperRifle"},
    {BuffEnums::ConditionType::IsThrowGrenade, "IsThrowGrenade"},
    {BuffEnums::ConditionType::IsEquippedSniperRifle, "IsEquippedSniperRifle"},
    {BuffEnums::ConditionType::IsTwoHandedRangedWeapon, "IsTwoHandedRangedWeapon"},
    {BuffEnums::ConditionType::IsShield, "IsShield"}, {BuffEnums::ConditionType::DefenceIsFull, "DefenceIsFull"},
    {BuffEnums::ConditionType::IsJumpCard, "IsJumpCard"}, {BuffEnums::ConditionType::IsAssaultTrigger, "IsAssaultTrigger"},
    {BuffEnums::ConditionType::IsEquipAction, "IsEquipAction"},
    {BuffEnums::ConditionType::IsEquipPairedWeaponAction, "IsEquipPairedWeaponAction"},
    {BuffEnums::ConditionType::IsEquipPairedWeaponAtTurnBeginningAction, "IsEquipPairedWeaponAtTurnBeginningAction"},
    {BuffEnums::ConditionType::IsMoveAtTurnBeginningAction, "IsMoveAtTurnBeginningAction"},
    {BuffEnums::ConditionType::IsMatesAttack, "IsMatesAttack"},
    {BuffEnums::ConditionType::IsEquipOneHandedWeaponAction, "IsEquipOneHandedWeaponAction"},
    {BuffEnums::ConditionType::IsEquipTwoHandedWeaponAction, "IsEquipTwoHandedWeaponAction"},
    {BuffEnums::ConditionType::DefenseIsMoreThanHalf, "DefenseIsMoreThanHalf"}, {BuffEnums::ConditionType::NoMove, "NoMove"})
KORV_ENUM_NAMES(BuffEnums::EventType, {BuffEnums::EventType::None, "None"}, {BuffEnums::EventType::UnitUseCard, "UnitUseCard"},
                {BuffEnums::EventType::GainDefence, "GainDefence"}, {BuffEnums::EventType::LoseDefence, "LoseDefence"},
                {BuffEnums::EventType::UnitTurn, "UnitTurn"}, {BuffEnums::EventType::TakeDamage, "TakeDamage"},
                {BuffEnums::EventType::RageChanged, "RageChanged"}, {BuffEnums::EventType::HandChanged, "HandChanged"},
                {BuffEnums::EventType::UnitEndTurn, "UnitEndTurn"}, {BuffEnums::EventType::DropCards, "DropCards"},
                {BuffEnums::EventType::CardUsed, "CardUsed"}, {BuffEnums::EventType::KillUnits, "KillUnits"},
                {BuffEnums::EventType::TriggersUsed, "TriggersUsed"}, {BuffEnums::EventType::UnitSpawned, "UnitSpawned"},
                {BuffEnums::EventType::RageAttack, "RageAttack"},
                {BuffEnums::EventType::TriggersUsedOnlyMove, "TriggersUsedOnlyMove"},
                {BuffEnums::EventType::DealDamageToEnemy, "DealDamageToEnemy"})
KORV_ENUM_NAMES(BuffEnums::UseType, {BuffEnums::UseType::None, "None"}, {BuffEnums::UseType::UseCardOnSelf, "UseCardOnSelf"},
                {BuffEnums::UseType::UseCardOnMainHero, "UseCardOnMainHero"},
                {BuffEnums::UseType::DecreaseCardEffort, "DecreaseCardEffort"}, {BuffEnums::UseType::FreeCardUse, "FreeCardUse"},
                {BuffEnums::UseType::UseCardOnSelfAndCompanion, "UseCardOnSelfAndCompanion"},
                {BuffEnums::UseType::KillSpawnedUnit, "KillSpawnedUnit"},
                {BuffEnums::UseType::UseCardOnMatesInRadius, "UseCardOnMatesInRadius"},
                {BuffEnums::UseType::GroupOfBuffs, "GroupOfBuffs"},
                {BuffEnums::UseType::MultiplyModifyActionsValue, "MultiplyModifyActionsValue"},
                {BuffEnums::UseType::AddActionPoint, "AddActionPoint"})
KORV_ENUM_NAMES(BuffEnums::SpecialType, {BuffEnums::SpecialType::Normal, "Normal"},
                {BuffEnums::SpecialType::IncreaseOverwatchPercent, "IncreaseOverwatchPercent"},
                {BuffEnums::SpecialType::IncreaseQteDuration, "IncreaseQteDuration"},
                {BuffEnums::SpecialType::CantUseRageQte, "CantUseRageQte"},
                {BuffEnums::SpecialType::IsOverwatchImmune, "IsOverwatchImmune"})

}  // namespace KorvaneServer::Buffs
