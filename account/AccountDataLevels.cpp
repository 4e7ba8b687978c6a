// AccountData: armour levels, the level limits of the upgrade targets and the
// slots their levels open.

#include <string>

#include "account/AccountData.h"
#include "core/Exceptions.h"
#include "data/tables/GameParameters.h"
#include "data/tables/UpgradeSlotsDB.h"

namespace KorvaneServer::GameData {

// Stores armour levels by the numeric value of the armour type and answers the level questions of
// the upgrade targets. LevelUp throws for an armour outside the array, and IsSuitable compares a
// target's current level with the one a slot asks for.
void AccountData::LevelUp(ArmorType armorType, int32_t level) {
    const auto index = static_cast<int32_t>(armorType);
    if (index < 0 || static_cast<size_t>(index) >= armorLevels.size())
        throw korv::IndexOutOfRangeException("No armour level for armour " + korv::EnumToString(armorType) + " (" +
                                             std::to_string(armorLevels.size()) + " armour levels)");
    // The level is replaced, not added to, and is not compared with any maximum here.
    armorLevels[static_cast<size_t>(index)] = level;
}

int32_t AccountData::GetMaxLevelOf(UpgradeData::TargetType type) const {
    return UpgradeData::IsHeroTargetType(type) ? GameParameters::heroMaxLevel : GameParameters::mateMaxLevel;
}

bool AccountData::IsSuitable(const UpgradeSlotData& slotData, UpgradeData::TargetType targetType) const {
    // Inclusive: a slot of level 5 suits a target of level 5.
    return GetLevelOf(targetType) >= slotData.level;
}

}  // namespace KorvaneServer::GameData
