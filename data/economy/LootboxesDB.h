#pragma once
// The lootboxes, grouped by their category.

#include <cstdint>
#include <string>
#include <string_view>

#include "data/economy/RowLists.h"
#include "data/tables/AbstractDB.h"
#include "data/tables/AbstractData.h"

namespace KorvaneServer::GameData {

class LootboxesData : public AbstractData {
public:
    std::string techName;
    // Display order.
    int32_t order = 0;
    // LootboxCategoriesData id.
    int32_t lootboxCategoryId = 0;
    // Name of the lootbox's 3D model object.
    std::string prefabName;
    bool enabled = false;
    // Reward group that opening the lootbox grants.
    int32_t rewardId = 0;
    // Reward groups shown as the guaranteed, possible and jackpot contents; 0 shows none.
    int32_t guaranteedRewardFakeId = 0;
    int32_t possibleRewardFakeId = 0;
    int32_t jackpotRewardFakeId = 0;

    KORV_SERIALIZABLE(LootboxesData)
};

class LootboxesDB : public AbstractDB<LootboxesDB, LootboxesData> {
public:
    static constexpr std::string_view CLASS_NAME = "LootboxesDB";
    using LootboxesMap = RowLists<int32_t, LootboxesData>;

    std::string GetTableName() override { return "lootboxes"; }
    int32_t GetVersion() override { return 1; }

    // Category id -> the category's lootboxes in load order.
    const LootboxesMap& LootboxesByCategories() const { return _lootboxesByCategories; }

protected:
    void ItemAdded(LootboxesData& item) override;
    void OnClear() override;

private:
    static inline LootboxesMap _lootboxesByCategories;
};

}  // namespace KorvaneServer::GameData
