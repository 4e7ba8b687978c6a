/*
 * Keeps the multiplier of each card rarity in a map that ItemAdded fills row by row and OnClear
 * empties. GetMultiplier reads that static map, so it needs no table object, and before any row is
 * added it returns 0.
 */
#include "data/tables/PowerConfigRarityDB.h"

namespace KorvaneServer::GameData {

const korv::ClassInfo& PowerConfigRarityData::StaticClassInfo() {
    static const korv::ClassInfo info =
        korv::ClassBuilder<PowerConfigRarityData, AbstractData>("PowerConfigRarityData",
                                                                "KorvaneServer.GameData.PowerConfigRarityData")
            .Field<&PowerConfigRarityData::rarity>("rarity", 1, "rarity")
            .Field<&PowerConfigRarityData::multiplier>("multiplier", 2, "multiplier")
            .Build();
    return info;
}

// A 0 can also come from a row whose multiplier is 0.
int32_t PowerConfigRarityDB::GetMultiplier(CardData::Rarity rarity) { return _multipliersByRarity.GetValueOrDefault(rarity, 0); }

void PowerConfigRarityDB::ItemAdded(PowerConfigRarityData& item) { _multipliersByRarity.Set(item.rarity, item.multiplier); }

void PowerConfigRarityDB::OnClear() { _multipliersByRarity.Clear(); }

}  // namespace KorvaneServer::GameData
