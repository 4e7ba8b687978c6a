/*
 * Binds the columns of the per-store achievement table to row fields and finds a store's sku for
 * an achievement by walking the loaded rows.
 */
#include "data/economy/AchievementsByStoreDB.h"

#include "core/TextUtils.h"

namespace KorvaneServer::GameData {

const korv::ClassInfo& AchievementByStore::StaticClassInfo() {
    static const korv::ClassInfo info =
        korv::ClassBuilder<AchievementByStore, AbstractData>("AchievementByStore",
                                                             "KorvaneServer.GameData.AchievementByStore")
            .Field<&AchievementByStore::strId>("strId", 1, "str_id")
            .Field<&AchievementByStore::storeId>("storeId", 2, "store_id")
            .Field<&AchievementByStore::sku>("sku", 3, "sku")
            .Build();
    return info;
}

std::optional<std::string> AchievementsByStoreDB::TryGetSku(const std::string& strId, KorvaneServer::Store store) {
    // Both conditions must hold on the same row, so a row for the right achievement but another
    // store is passed over. A matching row with an empty sku still gives a value, which differs
    // from finding no row.
    for (const AchievementByStore* row : Iterator())
        if (korv::EqualsIgnoreCase(row->strId, strId) && row->storeId == static_cast<int32_t>(store)) return row->sku;
    return std::nullopt;
}

}  // namespace KorvaneServer::GameData
