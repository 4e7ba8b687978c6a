/*
 * Describes a rune setting row and keeps an index from rune id to row, filled as rows are added
 * and emptied on clear.
 */
#include "data/tables/CraftRunesSettingsDB.h"

namespace KorvaneServer::GameData {

const korv::ClassInfo& CraftRunesSettingsData::StaticClassInfo() {
    static const korv::ClassInfo info =
        korv::ClassBuilder<CraftRunesSettingsData, AbstractData>("CraftRunesSettingsData",
                                                                 "KorvaneServer.GameData.CraftRunesSettingsData")
            .Field<&CraftRunesSettingsData::runeId>("runeId", 1, "rune_id")
            .Field<&CraftRunesSettingsData::price>("price", 2, "rune_price")
            .Field<&CraftRunesSettingsData::runeAction>("runeAction", 3, "rune_action")
            .Build();
    return info;
}

const CraftRunesSettingsData* CraftRunesSettingsDB::GetRuneById(int32_t runeId) {
    return _runePrices.GetValueOrDefault(runeId, nullptr);
}

// The index stores the row's address without owning it, so the row must not move while indexed. Of
// two rows for rune 7, the first stays.
void CraftRunesSettingsDB::ItemAdded(CraftRunesSettingsData& item) { _runePrices.TryAdd(item.runeId, &item); }

// Drops the pointers so that none outlives its row.
void CraftRunesSettingsDB::OnClear() { _runePrices.Clear(); }

}  // namespace KorvaneServer::GameData
