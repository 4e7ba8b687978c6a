#pragma once
// A row of the upgrades table: an upgrade of a hero armour or of a squad mate,
// in one slot of the target's upgrade tree. Upgrades that share a target type and
// a slot index are alternatives of one another.

#include <cstdint>
#include <string>

#include "core/EnumNames.h"
#include "data/tables/AbstractData.h"

namespace KorvaneServer::GameData {

class UpgradeData : public AbstractData {
public:
    // Who receives the upgrade; the hero types are 0 to 3 and 14.
    KORV_NESTED_ENUM(TargetType, int32_t,
        HeroPowerArmor = 0, HeroJuggernaut = 1, HeroScout = 2, HeroGenetic = 3,
        Mate1 = 4, Mate2 = 5, Mate3 = 6, Mate4 = 7, Mate5 = 8, Mate6 = 9, Mate7 = 10, Mate8 = 11, Mate9 = 12,
        Mate10 = 13, HeroSkyleader = 14, Mate11 = 15, Mate12 = 16, Mate13 = 17, Mate14 = 18,
    )
    KORV_NESTED_ENUM(SlotType, int32_t, Armor = 0, Genes = 1, Mates = 2)
    KORV_NESTED_ENUM(BonusTypes, int32_t, DeckInsert = 0, AddBuff = 1, AddHeroBuffOnMates = 2, AddCards = 3, UpgradeGroups = 4)

    TargetType targetType = TargetType::HeroPowerArmor;
    SlotType slotType = SlotType::Armor;
    int32_t slotIndex = 0;
    BonusTypes bonusType = BonusTypes::DeckInsert;
    int32_t value = 0;
    int32_t visualBonus = 0;
    std::string imageName;
    int32_t value2 = 0;

    // The hero armours and the hero's genes.
    static bool IsHeroTargetType(TargetType targetType);
    // The level at which the upgrade's slot opens (its UpgradeSlotsDB row); an
    // upgrade without a slot row throws KeyNotFoundException.
    int32_t GetSlotRequiredLevel() const;

    KORV_SERIALIZABLE(UpgradeData)
};

}  // namespace KorvaneServer::GameData
