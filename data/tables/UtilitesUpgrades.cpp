// Utilites: the upgrades of a target, grouped by slot.

#include "data/tables/Utilites.h"

#include "data/tables/UpgradesDB.h"

using KorvaneServer::GameData::UpgradeData;
using KorvaneServer::GameData::UpgradesDB;

korv::Dictionary<int32_t, std::vector<int32_t>> Utilites::FindAllUpgrades(UpgradeData::TargetType targetType) {
    korv::Dictionary<int32_t, std::vector<int32_t>> slots;
    // A slot's key is created by its first matching row, so a slot with only Genes rows or rows of
    // other targets is absent rather than present with an empty list.
    for (const UpgradeData* row : UpgradesDB::Iterator())
        if (row->targetType == targetType && row->slotType != UpgradeData::SlotType::Genes)
            slots[row->slotIndex].push_back(row->id);
    return slots;
}
