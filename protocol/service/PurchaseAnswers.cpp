// The purchases family: a conversion pack, a reward bought for in-game cash at
// a price the tables set (less the shop item's discount; a lootbox's roll at
// one of its price steps, or at zero for a held box opened), and an in-app
// product bought for real money, whose group is granted as a test purchase
// (no store checks a receipt here). The offer wall's payouts are the offer
// wall's to confirm: they keep their local answers.

#include <optional>

#include "account/AccountUtils.h"
#include "account/GameUtilsAccount.h"
#include "account/OperationsCalculator.h"
#include "data/economy/InappsDB.h"
#include "data/economy/LootboxPricesDB.h"
#include "data/economy/LootboxesDB.h"
#include "data/economy/PriceType.h"
#include "data/economy/ShopResourcesDB.h"
#include "data/tables/DeckSlotsDB.h"
#include "data/tables/RewardsDB.h"
#include "protocol/messages/operations/BuyRewardForCashRequest.h"
#include "protocol/messages/operations/ConvertCashRequest.h"
#include "protocol/messages/operations/PurchaseCashRequest.h"
#include "protocol/messages/responses/BuyRewardForCashResponse.h"
#include "protocol/messages/responses/PaidOperationResponse.h"
#include "protocol/service/ServiceContext.h"

namespace KorvaneServer::Service {

using GameData::CashOperationType;
using GameData::OperationsCalculator;
using GameData::PriceType;
using namespace Operations;

std::optional<std::vector<int32_t>> CashPrice(PriceType type, int32_t value) {
    std::vector<int32_t> price(OperationsCalculator::CASH_TYPES, 0);
    switch (type) {
        case PriceType::CREDITS: price[OperationsCalculator::INDEX_CREDITS] = value; return price;
        case PriceType::PARTS: price[OperationsCalculator::INDEX_PARTS] = value; return price;
        case PriceType::BOOSTERS: price[OperationsCalculator::INDEX_GOLD] = value; return price;
        case PriceType::FREE: return price;
        default: return std::nullopt;
    }
}

namespace {

// A lootbox's roll of the reward group at the price, when the price is the
// box's own: zero for a held box the account opened (that opening is used up),
// else one of its price steps.
std::optional<std::vector<int32_t>> LootboxRollPrice(ServiceContext& context, int32_t rewardId,
                                                     const std::vector<int32_t>& price) {
    const bool free = price == std::vector<int32_t>(OperationsCalculator::CASH_TYPES, 0);
    for (const GameData::LootboxesData* box : GameData::LootboxesDB::Iterator()) {
        if (!box->enabled || box->rewardId != rewardId) continue;
        int32_t opened = 0;
        if (free && context.state.openedLootboxes.TryGetValue(box->id, opened) && opened > 0) {
            if (opened == 1) context.state.openedLootboxes.Remove(box->id);
            else context.state.openedLootboxes[box->id] = opened - 1;
            return price;
        }
        for (const GameData::LootboxPricesData* row : GameData::LootboxPricesDB::Iterator())
            if (row->lootboxId == box->id && CashPrice(static_cast<PriceType>(row->cashId), row->priceValue) == price)
                return price;
    }
    return std::nullopt;
}

// The price the tables sell the request's reward for: the shop item's when the
// request names one, else a lootbox's or a deck slot's of that reward and price.
std::vector<int32_t> PriceOf(ServiceContext& context, const BuyRewardForCashRequest& request) {
    if (request.shopResourceId > 0) {
        const GameData::ShopResourcesData* item = GameData::ShopResourcesDB::TryGet(request.shopResourceId);
        if (!item || !item->enabled) Refuse("No shop item " + std::to_string(request.shopResourceId) + " on sale");
        if (item->rewardId != request.rewardId)
            Refuse("Shop item " + std::to_string(item->id) + " does not sell reward " + std::to_string(request.rewardId));
        std::optional<std::vector<int32_t>> price =
            CashPrice(item->priceType, GameData::ShopResourcesData::DiscountedPrice(item->priceValue, item->discount));
        if (!price) Refuse("Shop item " + std::to_string(item->id) + " is not sold for in-game cash");
        return *price;
    }
    if (std::optional<std::vector<int32_t>> price = LootboxRollPrice(context, request.rewardId, request.price)) return *price;
    for (const GameData::DeckSlotData* slot : GameData::DeckSlotsDB::Iterator()) {
        if (slot->rewardId != request.rewardId) continue;
        std::optional<std::vector<int32_t>> price = CashPrice(static_cast<PriceType>(slot->priceType), slot->priceValue);
        if (price && *price == request.price) return *price;
    }
    Refuse("Reward " + std::to_string(request.rewardId) + " is not sold at that price");
}

Answer BuyRewardForCash(ServiceContext& context, const BuyRewardForCashRequest& request) {
    auto response = std::make_unique<BuyRewardForCashResponse>();
    response->price = PriceOf(context, request);
    Charge(context, response->price, CashOperationType::CashPurchase);
    // A price of the tables may buy nothing more than itself (a deck slot's empty reward).
    if (!GameData::RewardsDB::TryGetRewards(request.rewardId).empty())
        response->reward = GrantGroup(context, request.rewardId);
    response->chapterToUnlock = request.chapterToUnlock;
    response->shopResourceId = request.shopResourceId;
    response->offerId = request.offerId;
    response->offerVariantId = request.offerVariantId;
    return response;
}

// A pack pays its positive slots and grants its negative ones.
Answer ConvertCash(ServiceContext& context, const ConvertCashRequest& request) {
    const std::vector<int32_t> pack = OperationsCalculator::GetCashConversionPackCost(request.conversionPack);
    std::vector<int32_t> paid(pack.size(), 0);
    for (size_t i = 0; i < pack.size(); ++i) paid[i] = std::max(0, pack[i]);
    if (!context.account.HasEnoughCash(paid)) Refuse("Not enough cash for the conversion pack");
    context.account.ChargeCash(pack, CashOperationType::ConvertCash, -1, true);
    return Plain(OperationCodes::ConvertCash);
}

Answer PurchaseCash(ServiceContext& context, const PurchaseCashRequest& request) {
    const GameData::InappData* row = GameData::InappsDB::TryGet(request.selectedProduct);
    if (!row || row->rewardId < 1) Refuse("No in-app product " + std::to_string(request.selectedProduct) + " on sale");
    GrantGroup(context, row->rewardId);
    auto response = std::make_unique<PaidOperationResponse>(OperationCodes::PurchaseCash);
    response->isTestPurchase = true;
    return response;
}

}  // namespace

void AddPurchaseAnswers(ServiceHandlers& handlers) {
    handlers.Add(OperationCodes::BuyRewardForCash, &BuyRewardForCash);
    handlers.Add(OperationCodes::ConvertCash, &ConvertCash);
    handlers.Add(OperationCodes::PurchaseCash, &PurchaseCash);
}

}  // namespace KorvaneServer::Service
