#pragma once
// The id of each achievement in the achievement service of each store.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "data/economy/Store.h"
#include "data/tables/AbstractDB.h"
#include "data/tables/AbstractData.h"

namespace KorvaneServer::GameData {

class AchievementByStore : public AbstractData {
public:
    // The game's achievement id.
    std::string strId;
    // A Store value (kept as read).
    int32_t storeId = 0;
    // The achievement's id in that store's achievement service.
    std::string sku;

    KORV_SERIALIZABLE(AchievementByStore)
};

class AchievementsByStoreDB : public AbstractDB<AchievementsByStoreDB, AchievementByStore> {
public:
    static constexpr std::string_view CLASS_NAME = "AchievementsByStoreDB";

    std::string GetTableName() override { return "achievements_by_store"; }
    int32_t GetVersion() override { return 1; }

    // The sku of the first row in table order for that achievement (letter case
    // ignored) and store; none when there is no such row. (The store type is
    // spelled in full: the framework's own Store hides it inside table classes.)
    static std::optional<std::string> TryGetSku(const std::string& strId, KorvaneServer::Store store);
};

}  // namespace KorvaneServer::GameData
