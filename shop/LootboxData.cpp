/*
 * Turns table rows into the boxes the lootbox screen shows. The screen lists a category's rows,
 * builds a box from each, and turns the price on a box back into a cash vector when the player
 * buys. A box is a snapshot: its price and held count don't follow later changes to the account.
 */
#include "shop/LootboxData.h"

#include <algorithm>

#include "account/AccountData.h"
#include "account/OperationsCalculator.h"
#include "data/economy/LootboxPricesDB.h"
#include "data/economy/LootboxesDB.h"
#include "data/economy/PriceType.h"

namespace KorvaneCommon {

using KorvaneServer::GameData::LootboxesData;
using KorvaneServer::GameData::OperationsCalculator;

int32_t LootboxData::OwnedBy(const KorvaneServer::GameData::AccountData* account, int32_t lootboxId) {
    return account ? account->lootboxes.GetValueOrDefault(lootboxId) : 0;
}

std::optional<LootboxData> LootboxData::Of(const LootboxesData& row, const KorvaneServer::GameData::AccountData* account,
                                           bool withPrice) {
    LootboxData data;
    data.Id = row.id;
    data.CategoryId = row.lootboxCategoryId;
    data.TechName = row.techName;
    data.RewardId = row.rewardId;
    data.PrefabName = row.prefabName;
    data.Owned = OwnedBy(account, row.id);
    if (withPrice) {
        const auto* price = KorvaneServer::GameData::LootboxPricesDB::Instance().GetPrice(row.id, 0);
        // Without `withPrice` this check is skipped and PriceType stays 0, a type for which
        // CashPrice gives none.
        if (!price) return std::nullopt;
        data.PriceType = price->cashId;
        data.PriceValue = price->priceValue;
    }
    return data;
}

std::vector<const LootboxesData*> LootboxData::OfCategory(int32_t categoryId) {
    std::vector<const LootboxesData*> boxes;
    for (const LootboxesData* row : KorvaneServer::GameData::LootboxesDB::Iterator())
        if (row->lootboxCategoryId == categoryId && row->enabled) boxes.push_back(row);
    // The sort is stable so that boxes with equal `order` keep their places between visits. The
    // list holds pointers to the table's rows, not copies.
    std::stable_sort(boxes.begin(), boxes.end(),
                     [](const LootboxesData* a, const LootboxesData* b) { return a->order < b->order; });
    return boxes;
}

std::optional<std::vector<int32_t>> LootboxData::CashPrice(int32_t priceType, int32_t priceValue) {
    // The other slots stay 0, so type 2 with value 300 gives {0, 300, 0, 0, 0}.
    std::vector<int32_t> price(OperationsCalculator::CASH_TYPES, 0);
    using Type = KorvaneServer::GameData::PriceType;
    switch (static_cast<Type>(priceType)) {
        case Type::CREDITS: price[OperationsCalculator::INDEX_CREDITS] = priceValue; return price;
        case Type::PARTS: price[OperationsCalculator::INDEX_PARTS] = priceValue; return price;
        case Type::BOOSTERS: price[OperationsCalculator::INDEX_GOLD] = priceValue; return price;
        default: return std::nullopt;
    }
}

}  // namespace KorvaneCommon
