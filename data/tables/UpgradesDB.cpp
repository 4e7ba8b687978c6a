/*
 * Answers two searches over the upgrade rows and remembers results in static dictionaries.
 * UpgradeSlotsDB must be filled before the first search by level, because a failed search is
 * cached as well.
 */
#include "data/tables/UpgradesDB.h"

#include "core/Exceptions.h"
#include "data/tables/UpgradeSlotsDB.h"

namespace KorvaneServer::GameData {

int64_t UpgradesDB::SlotLevelKey(UpgradeData::TargetType target, int32_t level) {
    // The target fills the upper 32 bits and the level the lower: HeroScout (2) at level 5 gives
    // 8589934597. Without the unsigned cast a negative level would set the upper bits too.
    return (static_cast<int64_t>(static_cast<int32_t>(target)) << 32) | static_cast<uint32_t>(level);
}

const UpgradeData* UpgradesDB::Get(UpgradeData::TargetType target, int32_t level) {
    const int64_t key = SlotLevelKey(target, level);
    if (const UpgradeData* const* cached = _mateUpgradesBySlots.Find(key)) return *cached;
    const UpgradeData* found = nullptr;
    for (const UpgradeData* upgrade : Iterator()) {
        if (upgrade->targetType != target) continue;
        const UpgradeSlotData* slot = UpgradeSlotsDB::Get(*upgrade);
        if (slot && slot->level == level) {
            found = upgrade;
            break;
        }
    }
    _mateUpgradesBySlots.Set(key, found);
    return found;
}

std::vector<int32_t> UpgradesDB::GetPairedUpgrade(int32_t id) {
    if (const std::vector<int32_t>* cached = _upgradePairs.Find(id)) return *cached;
    const UpgradeData* upgrade = Get(id);
    if (upgrade->slotType == UpgradeData::SlotType::Genes) return {};
    std::vector<int32_t> pairs;
    for (const UpgradeData* other : Iterator())
        if (other != upgrade && other->targetType == upgrade->targetType && other->slotIndex == upgrade->slotIndex)
            pairs.push_back(other->id);
    // Thrown before anything is cached, so the next call for this id searches again.
    if (pairs.empty()) throw korv::InvalidOperationException("No paired upgrade found for id=" + std::to_string(id));
    _upgradePairs.Set(id, pairs);
    return pairs;
}

void UpgradesDB::OnClear() {
    // The level cache holds pointers to the rows, so it must not outlive them.
    _upgradePairs.Clear();
    _mateUpgradesBySlots.Clear();
}

}  // namespace KorvaneServer::GameData
