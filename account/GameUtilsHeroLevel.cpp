// GameUtils: the hero's level in an upgrade tree, as analytics shows it.

#include <algorithm>

#include "account/GameUtilsAccount.h"
#include "account/SessionAccount.h"
#include "data/tables/GameParameters.h"
#include "data/tables/Utilites.h"

using KorvaneServer::GameData::AccountData;
using KorvaneServer::GameData::UpgradeData;

namespace {

// A slot of the tree counts once the player has chosen one of its two upgrades.
constexpr size_t UPGRADES_PER_SLOT = 2;

}  // namespace

int32_t GameUtilsAccount::GetMainHeroArmorLevel(UpgradeData::TargetType targetType) {
    const AccountData* account = SessionAccount::Get();
    if (!account) return -1;
    const auto slots = Utilites::FindAllUpgrades(targetType);
    int32_t level = 0;
    for (int32_t a = 1; static_cast<size_t>(a - 1) < slots.Count(); ++a) {
        const std::vector<int32_t>* upgrades = slots.Find(a - 1);
        if (!upgrades || a - 1 >= GameParameters::maxMateLevelAvailable || upgrades->size() != UPGRADES_PER_SLOT)
            continue;
        if (std::any_of(upgrades->begin(), upgrades->end(), [account](int32_t id) {
                return account->IsUpgradeSelected(id);
            }))
            level = a;
    }
    return level;
}

int32_t GameUtilsAccount::GetMainHeroArmorLevel(AccountData::ArmorType armorType) {
    switch (armorType) {
        case AccountData::ArmorType::PowerArmor:
        case AccountData::ArmorType::Juggernaut:
        case AccountData::ArmorType::Scout:
        case AccountData::ArmorType::Skyleader:
            return GetMainHeroArmorLevel(AccountData::GetArmorUpgradeType(armorType)) + 1;
    }
    return 1;
}
