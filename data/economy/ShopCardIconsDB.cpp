/*
 * Gives the shop icon index for a card family from a static map that ItemAdded fills and OnClear
 * empties, so lookups do not scan the rows.
 */
#include "data/economy/ShopCardIconsDB.h"

namespace KorvaneServer::GameData {

const korv::ClassInfo& ShopCardIconsData::StaticClassInfo() {
    static const korv::ClassInfo info =
        korv::ClassBuilder<ShopCardIconsData, AbstractData>("ShopCardIconsData", "KorvaneServer.GameData.ShopCardIconsData")
            .Field<&ShopCardIconsData::zeroLevelCardId>("zeroLevelCardId", 1, "zero_level_card_id")
            .Field<&ShopCardIconsData::iconIndex>("iconIndex", 2, "icon_index")
            .Build();
    return info;
}

int32_t ShopCardIconsDB::GetCardIconIndex(int32_t zeroLevelCardId) { return _cardIcons.GetValueOrDefault(zeroLevelCardId, -1); }

// TryAdd leaves an existing key alone: after rows (7, 2) and (7, 5), card 7 keeps icon 2.
void ShopCardIconsDB::ItemAdded(ShopCardIconsData& item) { _cardIcons.TryAdd(item.zeroLevelCardId, item.iconIndex); }

void ShopCardIconsDB::OnClear() { _cardIcons.Clear(); }

}  // namespace KorvaneServer::GameData
