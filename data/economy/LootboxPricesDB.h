#pragma once
// The price ladders of the lootboxes: one row per purchase step.

#include <cstdint>
#include <string>
#include <string_view>

#include "data/economy/RowLists.h"
#include "data/tables/AbstractDB.h"
#include "data/tables/AbstractData.h"

namespace KorvaneServer::GameData {

class LootboxPricesData : public AbstractData {
public:
    // LootboxesData id.
    int32_t lootboxId = 0;
    // Currency of the price; the lootbox screen reads it as a PriceType.
    int32_t cashId = 0;
    // Purchase step from 0 (the base price) upward.
    int32_t step = 0;
    int32_t priceValue = 0;

    KORV_SERIALIZABLE(LootboxPricesData)
};

class LootboxPricesDB : public AbstractDB<LootboxPricesDB, LootboxPricesData> {
public:
    static constexpr std::string_view CLASS_NAME = "LootboxPricesDB";

    std::string GetTableName() override { return "lootboxes_prices"; }
    int32_t GetVersion() override { return 1; }

    // The number of price rows of the lootbox; 0 when it has none.
    int32_t GetStepsCount(int32_t lootboxId) const;
    // The price of a purchase step: the row of that step, else the row of the
    // highest step below it (steps from 0; of equal steps the first loaded);
    // null when the lootbox has no such row.
    const LootboxPricesData* GetPrice(int32_t lootboxId, int32_t step) const;

protected:
    void ItemAdded(LootboxPricesData& item) override;
    void OnClear() override;

private:
    static inline RowLists<int32_t, LootboxPricesData> _pricesByLootboxId;
};

}  // namespace KorvaneServer::GameData
