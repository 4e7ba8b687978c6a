/*
 * Groups price rows by lootbox as they are added, then answers step counts and prices from that
 * group without reading other lootboxes' rows.
 */
#include "data/economy/LootboxPricesDB.h"

namespace KorvaneServer::GameData {

const korv::ClassInfo& LootboxPricesData::StaticClassInfo() {
    using D = LootboxPricesData;
    static const korv::ClassInfo info =
        korv::ClassBuilder<D, AbstractData>("LootboxPricesData", "KorvaneServer.GameData.LootboxPricesData")
            .Field<&D::lootboxId>("lootboxId", 1, "lootbox_id")
            .Field<&D::cashId>("cashId", 2, "cash_id")
            .Field<&D::step>("step", 3, "step")
            .Field<&D::priceValue>("priceValue", 4, "price_value")
            .Build();
    return info;
}

int32_t LootboxPricesDB::GetStepsCount(int32_t lootboxId) const {
    const auto* prices = FindRowList(_pricesByLootboxId, lootboxId);
    // Counts rows, not the highest step: rows for steps 0, 2 and 5 give 3.
    return prices ? static_cast<int32_t>(prices->size()) : 0;
}

const LootboxPricesData* LootboxPricesDB::GetPrice(int32_t lootboxId, int32_t step) const {
    const auto* prices = FindRowList(_pricesByLootboxId, lootboxId);
    if (!prices) return nullptr;
    const LootboxPricesData* fallback = nullptr;
    // Starting at -1 lets a row of step 0 become the fallback.
    int32_t fallbackStep = -1;
    // The whole list is searched because rows may come in any order. With steps 5, 0 and 2, step 3
    // gets the row of 2 and step 9 the row of 5.
    for (const LootboxPricesData* price : *prices) {
        if (price->step == step) return price;
        if (price->step < step && price->step > fallbackStep) {
            fallback = price;
            fallbackStep = price->step;
        }
    }
    return fallback;
}

void LootboxPricesDB::ItemAdded(LootboxPricesData& item) { AppendToRowList(_pricesByLootboxId, item.lootboxId, &item); }

void LootboxPricesDB::OnClear() {
    ClearRowLists(_pricesByLootboxId);
}

}  // namespace KorvaneServer::GameData
