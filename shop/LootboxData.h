#pragma once
// One lootbox as the lootbox screens show it: its row's id, category, names
// and reward group, the price of the opening step shown, and how many of it
// the account holds. Built from the "lootboxes" row, its price ladder and the
// account; also the screen's order of a category's boxes and the cash a box's
// price takes.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace KorvaneServer::GameData {
class AccountData;
class LootboxesData;
}  // namespace KorvaneServer::GameData

namespace KorvaneCommon {

class LootboxData {
public:
    int32_t Id = 0;
    int32_t CategoryId = 0;
    std::string TechName;
    int32_t RewardId = 0;
    std::string PrefabName;
    int32_t PriceValue = 0;
    // The price's PriceType value: 1 credits, 2 parts, 3 gold.
    int32_t PriceType = 0;
    int32_t Owned = 0;

    // The row's box with the account's count (0 without an account). With
    // `withPrice` it carries the step-0 price, and a box without one is none.
    static std::optional<LootboxData> Of(const KorvaneServer::GameData::LootboxesData& row,
                                         const KorvaneServer::GameData::AccountData* account, bool withPrice);
    // The category's enabled boxes by `order`, equal orders in table order.
    static std::vector<const KorvaneServer::GameData::LootboxesData*> OfCategory(int32_t categoryId);
    // The cash a price takes: the value in slot 0 for type 1, slot 1 for 2, slot 4 for 3; none for any other type.
    static std::optional<std::vector<int32_t>> CashPrice(int32_t priceType, int32_t priceValue);
    // The account's count of the box, 0 when it holds none or there is no account.
    static int32_t OwnedBy(const KorvaneServer::GameData::AccountData* account, int32_t lootboxId);
};

}  // namespace KorvaneCommon
