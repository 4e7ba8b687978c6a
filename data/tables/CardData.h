#pragma once
// The definition of one card: weapons, moves, abilities, equipment and
// triggers. What kind of card it is, whom it targets and how, its main,
// additional and trigger actions, its costs, weapon, rarity and level links.
// Every card lives in CardsDB; the rules, the account rules, the AI and the
// screens read it.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "account/AccountDataEnums.h"
#include "core/EnumNames.h"
#include "data/serialization/BinaryReader.h"
#include "data/serialization/BinaryWriter.h"
#include "data/serialization/ValuesMap.h"
#include "data/tables/WeaponsDB.h"
#include "rules/cards/TriggerConditionEnums.h"
#include "rules/units/ServerUnitEnums.h"

namespace KorvaneServer {
class ServerUnit;
}

namespace KorvaneServer::GameData {

class CellData;

class CardData {
public:
    // The kind of card.
    KORV_NESTED_ENUM(Type, int32_t,
        Move = 0,
        Use = 1,
        Equip = 2,
        ActiveEquip = 3,
        UseNoMove = 4,
        EquipOnWeapon = 5,
    )

    // What the player selects.
    KORV_NESTED_ENUM(SelectionType, int32_t,
        Self = 0,
        Unit = 1,
        Cell = 2,
    )

    // Which targets are valid.
    KORV_NESTED_ENUM(TargetType, int32_t,
        Everyone = 0,
        Ally = 1,
        Enemy = 2,
        EmptyCell = 3,
    )

    // One target or all valid targets.
    KORV_NESTED_ENUM(TargetsNum, int32_t,
        One = 0,
        All = 1,
    )

    // The shape of the card's area.
    KORV_NESTED_ENUM(AreaType, int32_t,
        Round = 0,
        Sector = 1,
        Flamer = 2,
        Line = 3,
        RangedLine = 4,
        Square = 5,
        Star = 6,
        RangedPlus = 7,
    )

    // The effect of an action; None for no action.
    KORV_NESTED_ENUM(ActionType, int32_t,
        None = -1,
        Damage = 0,
        Effort = 1,
        Jump = 2,
        Heal = 3,
        ModifyParam = 4,
        DropCardsFromHand = 5,
        DrawCards = 6,
        DestroyEquipment = 7,
        StatusUnitStartTurn = 8,
        StatusUnitUseCard = 9,
        SpawnUnit = 10,
        ChanceDamage = 11,
        ChangeRage = 12,
        AddActionPoints = 13,
        Defence = 14,
        AddHealthForEffort = 15,
        EffortForDefence = 16,
        DecreaseDefenceReceiveHealth = 17,
        AddDefenceIfLessCards = 18,
        AddDefenceIfMoreCards = 19,
        AddDefenceIfLessHealthPercent = 20,
        AddDefenceIfMoreHealthPercent = 21,
        DrawCardsIfLessHealthPercent = 22,
        DrawCardsIfMoreHealthPercent = 23,
        DrawCardsIfLessEffort = 24,
        DrawCardsIfMoreEffort = 25,
        Reward = 26,
        KillUnitsOfType = 27,
        StatusUnitClearAll = 28,
        AddHealthForDamage = 29,
        DealDamageIfCardsNotUsed = 30,
        DamageForEffort = 31,
        DealPercentDamageIfCardsNotUsed = 32,
        ClearNegativeStatusChance = 33,
        UseCard = 34,
        SelectiveDamage = 35,
        UseTriggerCard = 36,
        BlockStatuses = 37,
        ClearStatusByType = 38,
    )

    // Whom an additional or trigger action hits.
    KORV_NESTED_ENUM(AdditionActionTargetType, int32_t,
        Self = 0,
        Targets = 1,
        SelfAndTargets = 2,
        AllyPets = 3,
    )

    // The hands a weapon or equipment takes.
    KORV_NESTED_ENUM(HandType, int32_t,
        None = 0,
        OneHanded = 1,
        TwoHanded = 2,
        LeftHanded = 3,
        RightHanded = 4,
        PairHanded = 5,
    )

    KORV_NESTED_ENUM(Rarity, int32_t,
        Common = 0,
        Uncommon = 1,
        Rare = 2,
        Epic = 3,
        Legendary = 4,
    )

    // The ammunition a weapon fires (no members 16 to 20).
    enum class AmmoType : int32_t {
        None = 0,
        Slugs = 1,
        HeavySlugs = 2,
        Flame = 3,
        Fuel = 4,
        GravGun = 5,
        EnergySwordSpearAxeFist = 6,
        QuakeHammerArcTalonsRimeBlade = 7,
        SniperBullet = 8,
        Missiles = 9,
        Laser = 10,
        Plasma = 11,
        Fuscor = 12,
        AutoCannon = 13,
        RotaryCannon = 14,
        BuffCast = 15,
        Grenade = 21,
    };

    // Bit flags of the card's custom tags.
    enum class CustomTag : int32_t {
        PowerJump = 1,
        StunStatus = 2,
        BurningStatus = 4,
        EffortIncreaseStatus = 8,
        FreezingStatus = 16,
        BleedingStatus = 32,
        HiddenStatus = 64,
        PoisonStatus = 128,
        UndisassemblableCard = 256,
        OverheatCard = 512,
        SuppressionCard = 1024,
    };

    // How a damage action treats defence (its parameter 3).
    enum class DefenceInteraction : int32_t {
        Normal = 0,
        Ignore = 1,
        Destroy = 2,
    };

    using TriggerConditionType = KorvaneServer::Triggers::TriggerConditionEnums::Type;
    using TriggerCheckWhenType = KorvaneServer::Triggers::TriggerConditionEnums::CheckWhenType;

    std::string name;
    int32_t secondNameId = 0;
    int32_t descriptionTemplateId = 0;
    int32_t backsideTextId = 0;
    std::string imageName;
    // The key in CardsDB; 0 means no card.
    int32_t id = 0;
    int32_t effort = 0;
    Type type = Type::Move;
    SelectionType selectionType = SelectionType::Self;
    TargetType targetType = TargetType::Everyone;
    TargetsNum targetsNum = TargetsNum::One;
    AreaType areaType = AreaType::Round;
    ActionType actionType = ActionType::None;
    std::array<int32_t, 3> actionParameters{};
    int32_t actionVisualEffect = 0;
    ActionType additionalActionType = ActionType::None;
    std::array<int32_t, 3> additionalActionParameters{};
    int32_t additionalActionVisualEffect = 0;
    AdditionActionTargetType additionalActionTargetType = AdditionActionTargetType::Self;
    HandType handType = HandType::None;
    int32_t accuracy = 0;
    // Attack or jump range; above 100 it packs maximum x 100 + minimum.
    int32_t range = 0;
    // Area radius; below 1 means no area.
    int32_t radius = 0;
    // Move points added to the unit's own for a move.
    int32_t movePoints = 0;
    int32_t ammoCapacity = 0;
    // Id of the visual weapon row.
    int32_t weaponId = 0;
    // The weapon behind weaponId, resolved by CardsDB::Link; null when there is none.
    const WeaponData* weapon = nullptr;
    // The card one level lower (0 at the first level) and one level higher (0 at the top).
    int32_t lesserCardId = 0;
    int32_t greaterCardId = 0;
    Rarity rarity = Rarity::Common;
    // -1 (Constants::CRAFT_GROUP_NOT_CRAFTABLE) for a card that can't be crafted.
    int32_t craftGroup = 0;
    // How many copies a deck may hold; at least 1.
    int32_t amountRestriction = 0;
    // One flag per hero armour type, indexed by AccountData::ArmorType; never empty.
    std::vector<bool> armorCompatibility;
    // Either trigger condition is not None.
    bool isTrigger = false;
    // A fired trigger card stays in place.
    bool isNotDroppableTrigger = false;
    TriggerConditionType firstTriggerCondition = TriggerConditionType::None;
    TriggerCheckWhenType firstTriggerCheckType = TriggerCheckWhenType::WhenWeUse;
    TriggerConditionType secondTriggerCondition = TriggerConditionType::None;
    TriggerCheckWhenType secondTriggerCheckType = TriggerCheckWhenType::WhenWeUse;
    TargetType triggerTargetType = TargetType::Everyone;
    // Two parameters per condition; empty for a card without trigger.
    std::optional<std::array<int32_t, 4>> triggerParameters;
    ActionType triggerAction = ActionType::Damage;
    // Empty for a card without trigger.
    std::optional<std::array<int32_t, 3>> triggerActionParameters;
    int32_t triggerActionVisualEffect = 0;
    AdditionActionTargetType triggerActionTargetType = AdditionActionTargetType::Self;
    bool isIndestructibleEquipment = false;
    bool IsAfterMainActionTrigger = false;
    // Weight of the card when a crafted card is drawn at random.
    int32_t cardWeight = 0;
    // Bit set of CustomTag.
    int32_t _customTags = 0;

    // The smallest card record: no trigger, empty texts, no armour flag.
    static constexpr size_t MIN_RECORD_SIZE = 125;

    // A card with no data (for building one field by field).
    CardData() = default;
    // Imports a design-table row; every column of the card is required except
    // the armour flags (read while they exist) and, for a card without
    // trigger, the trigger parameters, action and target type.
    explicit CardData(const ValuesMap& map);
    // Reads one card record of the cards file.
    explicit CardData(korv::BinaryReader& reader);
    // Writes the card's record of the cards file.
    void WriteData(korv::BinaryWriter& writer) const;
    // Throws when amountRestriction is below 1 or there is no armour flag.
    void CheckCardAndThrowExceptions() const;

    // Range, unpacked.
    int32_t MinRange() const;
    int32_t MaxRange() const;
    // Number of lesserCardId links below the card (0 at the first level).
    int32_t level() const;
    // The level of the top card of the card's chain.
    int32_t maxLevel() const;
    // The card up to steps levels higher along greaterCardId, stopping at the
    // top of the chain (this card for steps of 0 or less).
    const CardData& GreaterCardBySteps(int32_t steps) const;

    bool AffectAllTargets() const { return targetsNum == TargetsNum::All; }
    bool IsUnitTargeted() const { return selectionType == SelectionType::Self || selectionType == SelectionType::Unit; }
    bool IsUseOnSelf() const { return selectionType == SelectionType::Self; }
    bool NeedCheckShootable() const { return actionType == ActionType::Damage && selectionType == SelectionType::Unit; }
    bool IsMove() const { return type == Type::Move; }
    bool IsUse() const { return type == Type::Use || type == Type::UseNoMove; }
    bool IsEquip() const { return type == Type::Equip || type == Type::ActiveEquip || type == Type::EquipOnWeapon; }
    bool IsOnlyEquip() const { return type == Type::Equip; }
    bool IsActiveEquip() const { return type == Type::ActiveEquip; }
    bool IsEquipOnWeapon() const { return type == Type::EquipOnWeapon; }
    bool CanBeUsedAsMove() const { return type != Type::UseNoMove; }
    bool IsJump() const { return actionType == ActionType::Jump; }
    // A jump of a card compatible with the Juggernaut or the Scout armour.
    bool IsTeleport() const;
    bool HasDamage() const { return actionType == ActionType::Damage || actionType == ActionType::SelectiveDamage; }
    bool IsWeapon() const { return HasDamage(); }
    int32_t GetDamage() const { return actionType == ActionType::Damage ? actionParameters[0] : 0; }
    int32_t GetOverwatchPercent() const { return actionType == ActionType::Damage ? actionParameters[1] : 0; }
    bool IsIgnoreDefence() const;
    bool HasAction() const { return actionType != ActionType::None; }
    bool HasAdditionalAction() const { return additionalActionType != ActionType::None; }
    bool IsSpawnUnit() const { return actionType == ActionType::SpawnUnit; }
    int32_t GetSpawnUnitDataId() const { return IsSpawnUnit() ? actionParameters[0] : 0; }
    // The kind of the spawned unit; None when the card spawns nothing. A unit
    // missing from the units table is an error naming the card and the unit.
    KorvaneServer::ServerUnitEnums::UnitType GetSpawnUnitType() const;
    bool IsSpawnCompanion() const;
    bool IsSpawnTurret() const;
    bool IsThrowGrenade() const;
    bool IsMinePlanting() const;
    bool IsDecreaseEffort() const { return actionType == ActionType::Effort && actionParameters[0] < 0; }
    int32_t GetEffortPoints() const { return actionType == ActionType::Effort ? actionParameters[0] : 0; }
    bool IsGiveDefence() const;
    int32_t GetDefencePoints() const { return IsGiveDefence() ? actionParameters[1] : 0; }
    // The main, additional or trigger action applies a status.
    bool IsApplyStatus() const;
    // Parameter 3 of the first of the main, additional and (on a trigger card)
    // trigger action that applies a status; -1 when none does.
    int32_t GetStatusDuration() const;
    bool IsUpgradable() const { return greaterCardId != 0; }
    // The card lies on this card's level chain, from its first level to its top.
    bool IsOneOfLevelUpgrade(const CardData& card) const { return IsOneOfLevelUpgrade(card.id); }
    bool IsOneOfLevelUpgrade(int32_t cardId) const;
    bool IsCompatibleArmorType(AccountDataEnums::ArmorType armorType) const;
    // The first level of the card's chain is craftable.
    bool IsAvailableToPlayer() const;
    bool TriggerCanBeUsedFromHand() const;
    bool TriggerCanBeUsedFromEquipment() const;
    // The weapon's attack range; None without weapon.
    WeaponData::AttackRange GetAttackRange() const;
    // The miss-damage percent of the ammunition the weapon fires; -1 without weapon or without a row for its ammunition.
    int32_t GetMissDamagePercent() const;
    // The weapon is the assault weapon (Constants::ASSAULT_WEAPON_ID).
    bool IsAssault() const;
    // None 0; two-handed and paired 2; one-, left- and right-handed 1.
    int32_t GetHandsCount() const;
    bool IsPowerJump() const { return HasCustomTag(CustomTag::PowerJump); }
    // Any bit of tag is set in _customTags.
    bool HasCustomTag(CustomTag tag) const { return (_customTags & static_cast<int32_t>(tag)) != 0; }
    // The number shown on the card, as a one-element array (the element may be empty).
    std::vector<std::string> GetActionValueText() const;
    std::string ToString() const;

    // ---- judged against a battle unit or cell ----
    // Unit is the battle unit (a higher layer; its CellData is the board cell), so
    // these are written once here, for whatever unit type the battle passes.
    // A jump's range, else (unless UseNoMove) the unit's move points plus the card's.
    template <class Unit>
    int32_t GetMovePointsOrJumpRange(const Unit& unit) const;
    // False for a null target.
    template <class Unit>
    bool IsValidTarget(const Unit* cardUser, const Unit* target) const;
    template <class Unit>
    bool IsValidTarget(const Unit* cardUser, const typename Unit::CellData* target) const;
    // Also a cell that the card's splash reaches: a damage card hits a unit of either
    // team there unless its weapon carries the PowerJump tag.
    template <class Unit>
    bool IsValidRadiusTarget(const Unit* cardUser, const typename Unit::CellData* target) const;
    // Whether playing the card on the target helps, for the AI.
    template <class Unit>
    bool IsUsefulForTarget(const Unit& cardUser, const Unit& target) const;

private:
    friend class CardsDB;

    // More armour flags than armour types is an error naming the card and the field.
    void CheckArmorFlagCount(size_t count) const;

    // The card's place on its chain, set by the cards table's chain check for the
    // card as stored there; it holds while the table is unchanged since.
    struct ChainPlace {
        const CardData* owner = nullptr;
        uint64_t tableVersion = 0;
        int32_t level = 0;
        int32_t maxLevel = 0;
        const CardData* firstLevel = nullptr;
    };
    const ChainPlace* KnownChainPlace() const;
    mutable ChainPlace chainPlace_;
};


// ---- the card judged against a battle unit or cell ----

template <class Unit>
int32_t CardData::GetMovePointsOrJumpRange(const Unit& unit) const {
    if (IsJump()) return range;
    if (type == Type::UseNoMove) return 0;
    return unit.movePoints + movePoints;
}

template <class Unit>
bool CardData::IsValidTarget(const Unit* cardUser, const Unit* target) const {
    return target && IsValidTarget<Unit>(cardUser, target->GetCell());
}

template <class Unit>
bool CardData::IsValidTarget(const Unit* cardUser, const typename Unit::CellData* target) const {
    if (!cardUser || !target) return false;
    const auto* occupant = target->occupant();
    if (selectionType == SelectionType::Cell) {
        if (targetType == TargetType::EmptyCell) return !target->isBusy() && !occupant;
        return occupant || (!target->isBusy() && target->isShootable());
    }
    if (!occupant || !occupant->IsTargetable()) return false;
    switch (targetType) {
        case TargetType::Everyone: return true;
        case TargetType::Enemy: return occupant->team != cardUser->team;
        case TargetType::Ally: return occupant->team == cardUser->team;
        case TargetType::EmptyCell: return false;
    }
    return false;
}

template <class Unit>
bool CardData::IsValidRadiusTarget(const Unit* cardUser, const typename Unit::CellData* target) const {
    if (radius < 1 || IsValidTarget<Unit>(cardUser, target)) return true;
    if (!HasDamage() || !target) return false;
    if (weapon && weapon->HasTag(WeaponData::Tags::PowerJump)) return false;
    const auto* occupant = target->occupant();
    return occupant && occupant->IsTargetable();
}

template <class Unit>
bool CardData::IsUsefulForTarget(const Unit& cardUser, const Unit& target) const {
    const int32_t parameter = actionParameters[0];
    switch (actionType) {
        case ActionType::Effort:
            if (parameter >= 0 || targetType != TargetType::Ally) return true;
            if (&target != &cardUser) return target.GetEffort() != 0;
            return static_cast<int64_t>(parameter) + effort <= 0;
        case ActionType::Heal:
            return static_cast<float>(target.maxHealth) * 0.75f > static_cast<float>(target.health);
        case ActionType::Defence:
            if (parameter < 0 && targetType == TargetType::Enemy) return target.defencePoints > 0;
            if (parameter > 0 && targetType == TargetType::Ally) return target.defencePoints < 1;
            return true;
        default:
            return true;
    }
}

}  // namespace KorvaneServer::GameData
