/*
 * Turns group rows into lists of upgrades as they are added, so a group lookup is a single
 * dictionary search. The lists hold pointers to rows found in UpgradesDB, so they are valid only
 * while those rows stay in place.
 */
#include "data/tables/UpgradeGroupsDB.h"

#include <algorithm>

#include "data/tables/UpgradesDB.h"

namespace KorvaneServer::GameData {

const korv::ClassInfo& UpgradeGroupData::StaticClassInfo() {
    static const korv::ClassInfo info =
        korv::ClassBuilder<UpgradeGroupData, AbstractData>("UpgradeGroupData", "KorvaneServer.GameData.UpgradeGroupData")
            .Field<&UpgradeGroupData::upgradeGroup>("upgradeGroup", 1, "upgrade_group")
            .Field<&UpgradeGroupData::upgradeId>("upgradeId", 2, "upgrade_id")
            .Build();
    return info;
}

const std::vector<const UpgradeData*>* UpgradeGroupsDB::GetUpgradesByGroup(int32_t group) {
    return _upgradesByGroups.Find(group);
}

void UpgradeGroupsDB::ItemAdded(UpgradeGroupData& item) {
    std::vector<const UpgradeData*>& upgrades = _upgradesByGroups[item.upgradeGroup];
    const UpgradeData* upgrade = UpgradesDB::TryGet(item.upgradeId);
    // Comparing pointers keeps an upgrade once per group: two rows of group 3 naming upgrade 12
    // leave one entry.
    if (upgrade && std::find(upgrades.begin(), upgrades.end(), upgrade) == upgrades.end()) upgrades.push_back(upgrade);
}

void UpgradeGroupsDB::OnClear() { _upgradesByGroups.Clear(); }

}  // namespace KorvaneServer::GameData
