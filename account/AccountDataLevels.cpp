// AccountData: armour levels and the level limits of the upgrade targets.

#include <string>

#include "account/AccountData.h"
#include "core/Exceptions.h"
#include "data/tables/GameParameters.h"

namespace KorvaneServer::GameData {

void AccountData::LevelUp(ArmorType armorType, int32_t level) {
    const auto index = static_cast<int32_t>(armorType);
    if (index < 0 || static_cast<size_t>(index) >= armorLevels.size())
        throw korv::IndexOutOfRangeException("No armour level for armour " + korv::EnumToString(armorType) + " (" +
                                             std::to_string(armorLevels.size()) + " armour levels)");
    armorLevels[static_cast<size_t>(index)] = level;
}

int32_t AccountData::GetMaxLevelOf(UpgradeData::TargetType type) const {
    return UpgradeData::IsHeroTargetType(type) ? GameParameters::heroMaxLevel : GameParameters::mateMaxLevel;
}

}  // namespace KorvaneServer::GameData
