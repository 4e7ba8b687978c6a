#pragma once
// The upgrades of the hero armours and the squad mates, with two caches: the
// upgrade of a target whose slot opens at a level, and the alternatives of an
// upgrade (the other upgrades of its target and slot index).

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/Dictionary.h"
#include "data/tables/AbstractDB.h"
#include "data/tables/UpgradeData.h"

namespace KorvaneServer::GameData {

class UpgradesDB : public AbstractDB<UpgradesDB, UpgradeData> {
public:
    static constexpr std::string_view CLASS_NAME = "UpgradesDB";

    std::string GetTableName() override { return "upgrades"; }
    int32_t GetVersion() override { return 1; }

    using AbstractDB::Get;
    // The first upgrade (table order) of the target whose slot row opens at the
    // level, or null; rows without a slot row are skipped. The answer, null
    // included, is cached per (target, level) until the table is cleared.
    static const UpgradeData* Get(UpgradeData::TargetType target, int32_t level);

    // The ids of the other upgrades of the same target type and slot index
    // (any slot type), in table order; cached per id. An upgrade in a Genes slot
    // has none: an empty list, not cached. A missing id throws KeyNotFoundException;
    // an upgrade outside a Genes slot without alternatives throws
    // InvalidOperationException "No paired upgrade found for id=<id>".
    static std::vector<int32_t> GetPairedUpgrade(int32_t id);

protected:
    void OnClear() override;

private:
    static int64_t SlotLevelKey(UpgradeData::TargetType target, int32_t level);

    static inline korv::Dictionary<int32_t, std::vector<int32_t>> _upgradePairs;
    // Keyed by (target, level), packed into 64 bits.
    static inline korv::Dictionary<int64_t, const UpgradeData*> _mateUpgradesBySlots;
};

}  // namespace KorvaneServer::GameData
