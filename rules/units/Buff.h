#pragma once
// A passive rule on a battle unit, from upgrades and armour traits: when an
// event happens to its owner and a condition holds, it plays a card or changes
// effort, action points or trigger actions, or marks a special ability.

#include <cstdint>

#include "core/EnumNames.h"

namespace KorvaneServer::Buffs {

class Buff {
public:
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
    Buff::ConditionType, {Buff::ConditionType::None, "None"}, {Buff::ConditionType::UnitIsEnraged, "UnitIsEnraged"},
    {Buff::ConditionType::CheckTrigger, "CheckTrigger"}, {Buff::ConditionType::RageEmpty, "RageEmpty"},
    {Buff::ConditionType::HandEmpty, "HandEmpty"}, {Buff::ConditionType::NoMoveAndNoDefence, "NoMoveAndNoDefence"},
    {Buff::ConditionType::IsMoveCard, "IsMoveCard"}, {Buff::ConditionType::IsReload, "IsReload"},
    {Buff::ConditionType::IsSummonCompanion, "IsSummonCompanion"}, {Buff::ConditionType::KillEnemy, "KillEnemy"},
    {Buff::ConditionType::KillEnemWithRage, "KillEnemWithRage"},
    {Buff::ConditionType::NoKillEnemyWithRage, "NoKillEnemyWithRage"},
    {Buff::ConditionType::KillEnemyWithOverwatch, "KillEnemyWithOverwatch"},
    {Buff::ConditionType::KillEnemyWithSniperRifle, "KillEnemyWithSniperRifle"},
    {Buff::ConditionType::IsThrowGrenade, "IsThrowGrenade"},
    {Buff::ConditionType::IsEquippedSniperRifle, "IsEquippedSniperRifle"},
    {Buff::ConditionType::IsTwoHandedRangedWeapon, "IsTwoHandedRangedWeapon"},
    {Buff::ConditionType::IsShield, "IsShield"}, {Buff::ConditionType::DefenceIsFull, "DefenceIsFull"},
    {Buff::ConditionType::IsJumpCard, "IsJumpCard"}, {Buff::ConditionType::IsAssaultTrigger, "IsAssaultTrigger"},
    {Buff::ConditionType::IsEquipAction, "IsEquipAction"},
    {Buff::ConditionType::IsEquipPairedWeaponAction, "IsEquipPairedWeaponAction"},
    {Buff::ConditionType::IsEquipPairedWeaponAtTurnBeginningAction, "IsEquipPairedWeaponAtTurnBeginningAction"},
    {Buff::ConditionType::IsMoveAtTurnBeginningAction, "IsMoveAtTurnBeginningAction"},
    {Buff::ConditionType::IsMatesAttack, "IsMatesAttack"},
    {Buff::ConditionType::IsEquipOneHandedWeaponAction, "IsEquipOneHandedWeaponAction"},
    {Buff::ConditionType::IsEquipTwoHandedWeaponAction, "IsEquipTwoHandedWeaponAction"},
    {Buff::ConditionType::DefenseIsMoreThanHalf, "DefenseIsMoreThanHalf"}, {Buff::ConditionType::NoMove, "NoMove"})
KORV_ENUM_NAMES(Buff::EventType, {Buff::EventType::None, "None"}, {Buff::EventType::UnitUseCard, "UnitUseCard"},
                {Buff::EventType::GainDefence, "GainDefence"}, {Buff::EventType::LoseDefence, "LoseDefence"},
                {Buff::EventType::UnitTurn, "UnitTurn"}, {Buff::EventType::TakeDamage, "TakeDamage"},
                {Buff::EventType::RageChanged, "RageChanged"}, {Buff::EventType::HandChanged, "HandChanged"},
                {Buff::EventType::UnitEndTurn, "UnitEndTurn"}, {Buff::EventType::DropCards, "DropCards"},
                {Buff::EventType::CardUsed, "CardUsed"}, {Buff::EventType::KillUnits, "KillUnits"},
                {Buff::EventType::TriggersUsed, "TriggersUsed"}, {Buff::EventType::UnitSpawned, "UnitSpawned"},
                {Buff::EventType::RageAttack, "RageAttack"},
                {Buff::EventType::TriggersUsedOnlyMove, "TriggersUsedOnlyMove"},
                {Buff::EventType::DealDamageToEnemy, "DealDamageToEnemy"})
KORV_ENUM_NAMES(Buff::UseType, {Buff::UseType::None, "None"}, {Buff::UseType::UseCardOnSelf, "UseCardOnSelf"},
                {Buff::UseType::UseCardOnMainHero, "UseCardOnMainHero"},
                {Buff::UseType::DecreaseCardEffort, "DecreaseCardEffort"}, {Buff::UseType::FreeCardUse, "FreeCardUse"},
                {Buff::UseType::UseCardOnSelfAndCompanion, "UseCardOnSelfAndCompanion"},
                {Buff::UseType::KillSpawnedUnit, "KillSpawnedUnit"},
                {Buff::UseType::UseCardOnMatesInRadius, "UseCardOnMatesInRadius"},
                {Buff::UseType::GroupOfBuffs, "GroupOfBuffs"},
                {Buff::UseType::MultiplyModifyActionsValue, "MultiplyModifyActionsValue"},
                {Buff::UseType::AddActionPoint, "AddActionPoint"})
KORV_ENUM_NAMES(Buff::SpecialType, {Buff::SpecialType::Normal, "Normal"},
                {Buff::SpecialType::IncreaseOverwatchPercent, "IncreaseOverwatchPercent"},
                {Buff::SpecialType::IncreaseQteDuration, "IncreaseQteDuration"},
                {Buff::SpecialType::CantUseRageQte, "CantUseRageQte"},
                {Buff::SpecialType::IsOverwatchImmune, "IsOverwatchImmune"})

}  // namespace KorvaneServer::Buffs
