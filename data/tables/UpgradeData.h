#pragma once
// One upgrade of a hero armour or a squad mate: who receives it, the slot of
// the receiver's upgrade tree it sits in, and what it grants.

#include <cstdint>
#include <string>

#include "core/EnumNames.h"
#include "data/tables/AbstractData.h"

namespace KorvaneServer::GameData {

class UpgradeData : public AbstractData {
public:
    // Who receives the upgrade.
    enum class TargetType : int32_t {
        HeroPowerArmor = 0,
        HeroJuggernaut = 1,
        HeroScout = 2,
        HeroGenetic = 3,
        Mate1 = 4,
        Mate2 = 5,
        Mate3 = 6,
        Mate4 = 7,
        Mate5 = 8,
        Mate6 = 9,
        Mate7 = 10,
        Mate8 = 11,
        Mate9 = 12,
        Mate10 = 13,
        HeroSkyleader = 14,
        Mate11 = 15,
        Mate12 = 16,
        Mate13 = 17,
        Mate14 = 18,
    };
    enum class SlotType : int32_t { Armor = 0, Genes = 1, Mates = 2 };
    enum class BonusTypes : int32_t {
        DeckInsert = 0,
        AddBuff = 1,
        AddHeroBuffOnMates = 2,
        AddCards = 3,
        UpgradeGroups = 4
    };

    TargetType targetType = TargetType::HeroPowerArmor;
    SlotType slotType = SlotType::Armor;
    // The slot of the target's upgrade tree; upgrades of one target and slot
    // index are alternatives of one another.
    int32_t slotIndex = 0;
    BonusTypes bonusType = BonusTypes::DeckInsert;
    int32_t value = 0;
    int32_t visualBonus = 0;
    std::string imageName;
    int32_t value2 = 0;

    // True for the hero armours and the genes: HeroPowerArmor, HeroJuggernaut,
    // HeroScout, HeroGenetic and HeroSkyleader.
    static bool IsHeroTargetType(TargetType targetType);
    // The level at which the upgrade's slot opens (its UpgradeSlotsDB row); an
    // upgrade without a slot row throws KeyNotFoundException.
    int32_t GetSlotRequiredLevel() const;

    KORV_SERIALIZABLE(UpgradeData)
};

KORV_ENUM_NAMES(UpgradeData::TargetType, {UpgradeData::TargetType::HeroPowerArmor, "HeroPowerArmor"},
                {UpgradeData::TargetType::HeroJuggernaut, "HeroJuggernaut"},
                {UpgradeData::TargetType::HeroScout, "HeroScout"},
                {UpgradeData::TargetType::HeroGenetic, "HeroGenetic"}, {UpgradeData::TargetType::Mate1, "Mate1"},
                {UpgradeData::TargetType::Mate2, "Mate2"}, {UpgradeData::TargetType::Mate3, "Mate3"},
                {UpgradeData::TargetType::Mate4, "Mate4"}, {UpgradeData::TargetType::Mate5, "Mate5"},
                {UpgradeData::TargetType::Mate6, "Mate6"}, {UpgradeData::TargetType::Mate7, "Mate7"},
                {UpgradeData::TargetType::Mate8, "Mate8"}, {UpgradeData::TargetType::Mate9, "Mate9"},
                {UpgradeData::TargetType::Mate10, "Mate10"}, {UpgradeData::TargetType::HeroSkyleader, "HeroSkyleader"},
                {UpgradeData::TargetType::Mate11, "Mate11"}, {UpgradeData::TargetType::Mate12, "Mate12"},
                {UpgradeData::TargetType::Mate13, "Mate13"}, {UpgradeData::TargetType::Mate14, "Mate14"})
KORV_ENUM_NAMES(UpgradeData::SlotType, {UpgradeData::SlotType::Armor, "Armor"}, {UpgradeData::SlotType::Genes, "Genes"},
                {UpgradeData::SlotType::Mates, "Mates"})
KORV_ENUM_NAMES(UpgradeData::BonusTypes, {UpgradeData::BonusTypes::DeckInsert, "DeckInsert"},
                {UpgradeData::BonusTypes::AddBuff, "AddBuff"},
                {UpgradeData::BonusTypes::AddHeroBuffOnMates, "AddHeroBuffOnMates"},
                {UpgradeData::BonusTypes::AddCards, "AddCards"},
                {UpgradeData::BonusTypes::UpgradeGroups, "UpgradeGroups"})

}  // namespace KorvaneServer::GameData
