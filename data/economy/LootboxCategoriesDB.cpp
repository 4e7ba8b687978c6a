/*
 * Maps the category columns to fields and keeps the index by row id up to date as rows are loaded
 * and cleared.
 */
#include "data/economy/LootboxCategoriesDB.h"

namespace KorvaneServer::GameData {

const korv::ClassInfo& LootboxCategoriesData::StaticClassInfo() {
    using D = LootboxCategoriesData;
    // Built on the first call and shared by later ones. Each entry pairs a field with its protocol
    // key and its table column, whose name may differ, as cat_order does for order.
    static const korv::ClassInfo info =
        korv::ClassBuilder<D, AbstractData>("LootboxCategoriesData", "KorvaneServer.GameData.LootboxCategoriesData")
            .Field<&D::techName>("techName", 1, "tech_name")
            .Field<&D::order>("order", 2, "cat_order")
            .Field<&D::challengeBegin>("challengeBegin", 3, "challenge_begin")
            .Field<&D::challengeEnd>("challengeEnd", 4, "challenge_end")
            .Field<&D::enabled>("enabled", 5, "enabled")
            .Field<&D::iconName>("iconName", 6, "icon_name")
            .Field<&D::guaranteedRewardLocKey>("guaranteedRewardLocKey", 7, "g_reward_loc_key")
            .Field<&D::possibleRewardLocKey>("possibleRewardLocKey", 8, "p_reward_loc_key")
            .Field<&D::jackpotRewardLocKey>("jackpotRewardLocKey", 9, "j_reward_loc_key")
            .Build();
    return info;
}

// TryAdd leaves an existing entry alone, so a repeated id does not replace the first row.
void LootboxCategoriesDB::ItemAdded(LootboxCategoriesData& item) { _categoriesById.TryAdd(item.id, &item); }

void LootboxCategoriesDB::OnClear() { _categoriesById.Clear(); }

}  // namespace KorvaneServer::GameData
