/*
 * Finds the slot row that gives an upgrade its opening level and price. Both lookups defined here
 * end in Find, one with the upgrade's own slot type and the other with the type derived from a
 * target. Rows carry no target, so targets of the same slot type share them.
 */
#include "data/tables/UpgradeSlotsDB.h"

namespace KorvaneServer::GameData {

const korv::ClassInfo& UpgradeSlotData::StaticClassInfo() {
    static const korv::ClassInfo info =
        korv::ClassBuilder<UpgradeSlotData, AbstractData>("UpgradeSlotData", "KorvaneServer.GameData.UpgradeSlotData")
            .Field<&UpgradeSlotData::index>("index", 1, "slot_index")
            .Field<&UpgradeSlotData::type>("type", 2, "slot_type")
            .Field<&UpgradeSlotData::level>("level", 3, "level_requirement")
            .Field<&UpgradeSlotData::price>("price", 4, "price")
            .Build();
    return info;
}

UpgradeData::SlotType UpgradeSlotsDB::GetSlotType(UpgradeData::TargetType targetType) {
    switch (targetType) {
        case UpgradeData::TargetType::HeroPowerArmor:
        case UpgradeData::TargetType::HeroJuggernaut:
        case UpgradeData::TargetType::HeroScout:
        case UpgradeData::TargetType::HeroSkyleader:
            return UpgradeData::SlotType::Armor;
        case UpgradeData::TargetType::HeroGenetic:
            return UpgradeData::SlotType::Genes;
        // The Mate values land here, as would a value outside the enum.
        default:
            return UpgradeData::SlotType::Mates;
    }
}

const UpgradeSlotData* UpgradeSlotsDB::Get(const UpgradeData& upgrade) { return Find(upgrade.slotIndex, upgrade.slotType); }

const UpgradeSlotData* UpgradeSlotsDB::Get(UpgradeData::TargetType targetType, int32_t slotIndex) {
    // Slot 2 of HeroScout and slot 2 of HeroJuggernaut both become Find(2, Armor) and give the
    // same row.
    return Find(slotIndex, GetSlotType(targetType));
}

const UpgradeSlotData* UpgradeSlotsDB::Find(int32_t slotIndex, UpgradeData::SlotType slotType) {
    for (const UpgradeSlotData* slot : Iterator())
        if (slot->index == slotIndex && slot->type == slotType) return slot;
    return nullptr;
}

}  // namespace KorvaneServer::GameData
