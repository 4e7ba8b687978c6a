/*
 * Describes the upgrade row to the serialization layer and answers two questions about it: whether
 * a target is a hero, and at which level the upgrade's slot opens. That level is not part of the
 * row; it comes from UpgradeSlotsDB, so that table must be filled before GetSlotRequiredLevel is
 * called.
 */
#include "data/tables/UpgradeData.h"

#include "core/Exceptions.h"
#include "data/tables/UpgradeSlotsDB.h"

namespace KorvaneServer::GameData {

const korv::ClassInfo& UpgradeData::StaticClassInfo() {
    // Built once, on the first call, and shared afterwards. The member called value is registered
    // with the differing name bonus_value.
    static const korv::ClassInfo info =
        korv::ClassBuilder<UpgradeData, AbstractData>("UpgradeData", "KorvaneServer.GameData.UpgradeData")
            .Field<&UpgradeData::targetType>("targetType", 1, "target_type")
            .Field<&UpgradeData::slotType>("slotType", 2, "slot_type")
            .Field<&UpgradeData::slotIndex>("slotIndex", 3, "slot_index")
            .Field<&UpgradeData::bonusType>("bonusType", 4, "bonus_type")
            .Field<&UpgradeData::value>("value", 5, "bonus_value")
            .Field<&UpgradeData::visualBonus>("visualBonus", 6, "visual_bonus")
            .Field<&UpgradeData::imageName>("imageName", 7, "image_name")
            .Field<&UpgradeData::value2>("value2", 8, "bonus_value2")
            .Build();
    return info;
}

bool UpgradeData::IsHeroTargetType(TargetType targetType) {
    // A range test would not do: HeroSkyleader is 14, between Mate10 (13) and Mate11 (15).
    switch (targetType) {
        case TargetType::HeroPowerArmor:
        case TargetType::HeroJuggernaut:
        case TargetType::HeroScout:
        case TargetType::HeroGenetic:
        case TargetType::HeroSkyleader: return true;
        default: return false;
    }
}

int32_t UpgradeData::GetSlotRequiredLevel() const {
    const UpgradeSlotData* slot = UpgradeSlotsDB::Get(*this);
    if (!slot)
        throw korv::KeyNotFoundException("Upgrade id=" + std::to_string(id) + " has no upgrade slot (slot_index=" +
                                         std::to_string(slotIndex) + ", slot_type=" + korv::EnumToString(slotType) +
                                         ")");
    return slot->level;
}

}  // namespace KorvaneServer::GameData
