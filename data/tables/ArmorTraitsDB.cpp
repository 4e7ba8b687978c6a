/*
 * Describes a trait row and groups the rows' upgrade ids by armour as they are added, so a query
 * is a single dictionary lookup. The index is static, so it belongs to the class and lasts until
 * OnClear empties it.
 */
#include "data/tables/ArmorTraitsDB.h"

#include <algorithm>

namespace KorvaneServer::GameData {

const korv::ClassInfo& ArmorTraitData::StaticClassInfo() {
    static const korv::ClassInfo info =
        korv::ClassBuilder<ArmorTraitData, AbstractData>("ArmorTraitData", "KorvaneServer.GameData.ArmorTraitData")
            .Field<&ArmorTraitData::armor>("armor", 1, "armor_id")
            .Field<&ArmorTraitData::upgradeId>("upgradeId", 2, "upgrade_id")
            .Build();
    return info;
}

const std::vector<int32_t>* ArmorTraitsDB::GetTraitUpgradesByArmor(AccountDataEnums::ArmorType armorType) {
    return _upgradesByArmor.Find(armorType);
}

void ArmorTraitsDB::ItemAdded(ArmorTraitData& item) {
    std::vector<int32_t>& upgrades = _upgradesByArmor[item.armor];
    // Rows with upgrades 7, 9, 7 for one armour leave 7, 9.
    if (std::find(upgrades.begin(), upgrades.end(), item.upgradeId) == upgrades.end()) upgrades.push_back(item.upgradeId);
}

void ArmorTraitsDB::OnClear() { _upgradesByArmor.Clear(); }

}  // namespace KorvaneServer::GameData
