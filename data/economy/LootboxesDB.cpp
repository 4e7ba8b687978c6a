/*
 * Maps the lootbox columns to fields and files each loaded row under its category, so a category's
 * lootboxes can be read as one list.
 */
#include "data/economy/LootboxesDB.h"

namespace KorvaneServer::GameData {

const korv::ClassInfo& LootboxesData::StaticClassInfo() {
    using D = LootboxesData;
    static const korv::ClassInfo info =
        korv::ClassBuilder<D, AbstractData>("LootboxesData", "KorvaneServer.GameData.LootboxesData")
            .Field<&D::techName>("techName", 1, "tech_name")
            .Field<&D::order>("order", 2, "lootbox_order")
            .Field<&D::lootboxCategoryId>("lootboxCategoryId", 3, "lootbox_cat_id")
            .Field<&D::prefabName>("prefabName", 4, "prefab_name")
            .Field<&D::enabled>("enabled", 5, "enabled")
            .Field<&D::rewardId>("rewardId", 6, "reward_id")
            .Field<&D::guaranteedRewardFakeId>("guaranteedRewardFakeId", 7, "guaranteed_reward_fake_id")
            .Field<&D::possibleRewardFakeId>("possibleRewardFakeId", 8, "possible_reward_fake_id")
            .Field<&D::jackpotRewardFakeId>("jackpotRewardFakeId", 9, "jackpot_reward_fake_id")
            .Build();
    return info;
}

// The list stores the row's address and follows load order, not the order field. Disabled rows are
// filed too, so a reader that wants only enabled lootboxes must test that field itself.
void LootboxesDB::ItemAdded(LootboxesData& item) { AppendToRowList(_lootboxesByCategories, item.lootboxCategoryId, &item); }

void LootboxesDB::OnClear() {
    ClearRowLists(_lootboxesByCategories);
}

}  // namespace KorvaneServer::GameData
