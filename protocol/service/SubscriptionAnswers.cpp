// The subscription offers family: the offers an account may buy and its bought
// ones, the purchase, and the claim of the next step. Nothing is offered unless
// the state enables offers; then every enabled offer of the table is offered
// that is not bought, not finished and, for a timed one, not past its lifetime
// since it was first shown.

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "account/OperationsCalculator.h"
#include "data/economy/PriceType.h"
#include "data/economy/SubscriptionOfferItemsDB.h"
#include "data/economy/SubscriptionOffersDB.h"
#include "protocol/messages/operations/BuySubsOfferRequest.h"
#include "protocol/messages/operations/GetAccountSubsOffersRequest.h"
#include "protocol/messages/operations/RecieveNextSubsOfferRewardRequest.h"
#include "protocol/messages/responses/BuySubsOfferResponse.h"
#include "protocol/messages/responses/GetAccountSubsOffersResponse.h"
#include "protocol/messages/responses/RecieveNextSubsOfferRewardResponse.h"
#include "protocol/service/ServiceContext.h"

namespace KorvaneServer::Service {

using namespace Operations;
using GameData::OperationsCalculator;
using GameData::PriceType;
using GameData::SubscriptionOfferData;
using Bought = ServiceState::SubsOffers::Bought;

namespace {

constexpr int64_t kSubsOfferMinute = 60000;
// A claim counts as due this long before its time, as the client counts it.
constexpr int64_t kSubsOfferClaimTolerance = 1000;

const SubscriptionOfferData& EnabledSubsOffer(const ServiceContext& context, int32_t id) {
    if (!context.state.subscriptionOffers.enabled) Refuse("Subscription offers are not enabled");
    const SubscriptionOfferData* offer = GameData::SubscriptionOffersDB::TryGet(id);
    if (!offer || !offer->IsEnabled) Refuse("Unknown subscription offer: " + std::to_string(id));
    return *offer;
}

Bought* BoughtSubsOffer(ServiceContext& context, int32_t id) {
    auto& bought = context.state.subscriptionOffers.bought;
    auto it = std::find_if(bought.begin(), bought.end(), [id](const Bought& b) { return b.id == id; });
    return it == bought.end() ? nullptr : &*it;
}

bool IsFinishedSubsOffer(const ServiceContext& context, int32_t id) {
    const auto& finished = context.state.subscriptionOffers.finished;
    return std::find(finished.begin(), finished.end(), id) != finished.end();
}

// A timed offer is over once its lifetime since the first show has passed.
bool SubsOfferLifetimeOver(const SubscriptionOfferData& offer, int64_t shown, int64_t now) {
    return offer.OfferLifetimeMin >= 1 && now >= shown + offer.OfferLifetimeMin * kSubsOfferMinute;
}

// Offers are first shown as they are listed; a listed offer keeps its first show.
Answer GetAccountSubsOffers(ServiceContext& context, const GetAccountSubsOffersRequest&) {
    auto response = std::make_unique<GetAccountSubsOffersResponse>();
    ServiceState::SubsOffers& offers = context.state.subscriptionOffers;
    if (!offers.enabled) return response;
    for (const Bought& b : offers.bought) {
        const SubscriptionOfferData* row = GameData::SubscriptionOffersDB::TryGet(b.id);
        KorvaneCommon::AccountActiveSubsOfferData record;
        record.Id = b.id;
        record.LastRecievedStep = b.lastStep;
        record.LastRecievedStepDate = b.lastStepDate;
        record.IsRebuyable = row && row->IsRebuyable;
        response->ActiveSubsOffers.push_back(record);
    }
    for (const SubscriptionOfferData* row : GameData::SubscriptionOffersDB::Instance().GetAll()) {
        if (!row->IsEnabled || BoughtSubsOffer(context, row->id) || IsFinishedSubsOffer(context, row->id)) continue;
        int64_t shown = 0;
        if (!offers.shown.TryGetValue(row->id, shown)) {
            shown = context.now;
            offers.shown.Add(row->id, shown);
        }
        if (SubsOfferLifetimeOver(*row, shown, context.now)) continue;
        KorvaneCommon::AccountShownSubsOfferData record;
        record.Id = row->id;
        record.ShowDate = shown;
        response->AvailableSubsOffers.push_back(record);
    }
    return response;
}

// An in-game price is charged in full (a discount is only shown); a store price was paid
// in the store, so its purchase comes with no cash.
Answer BuySubscriptionOffer(ServiceContext& context, const BuySubsOfferRequest& request) {
    const SubscriptionOfferData& offer = EnabledSubsOffer(context, request.SubsOfferId);
    const std::string name = "subscription offer " + std::to_string(offer.id);
    int64_t shown = 0;
    if (BoughtSubsOffer(context, offer.id) || IsFinishedSubsOffer(context, offer.id) ||
        !context.state.subscriptionOffers.shown.TryGetValue(offer.id, shown) ||
        SubsOfferLifetimeOver(offer, shown, context.now))
        Refuse("The " + name + " is not on offer");
    // A store offer comes with no cash; a free or video one is not sold here.
    const auto type = static_cast<PriceType>(offer.PriceType);
    std::vector<int32_t> price(OperationsCalculator::CASH_TYPES, 0);
    if (type != PriceType::INAPP) {
        const std::optional<std::vector<int32_t>> cash =
            type == PriceType::FREE ? std::nullopt : CashPrice(type, offer.PriceValue);
        if (!cash) Refuse("The " + name + " is not sold for cash");
        price = *cash;
    }
    if (request.Cash != price) Refuse("Not the price of the " + name);
    Charge(context, price, GameData::CashOperationType::SubsOfferPurchase);
    context.state.subscriptionOffers.shown.Remove(offer.id);
    context.state.subscriptionOffers.bought.push_back({offer.id, 0, 0});
    auto response = std::make_unique<BuySubsOfferResponse>();
    response->Cash = price;
    return response;
}

// The next step's reward, once its wait since the last claim is over; the last step
// ends the offer, which a rebuyable offer makes available again.
Answer RecieveNextSubsOfferReward(ServiceContext& context, const RecieveNextSubsOfferRewardRequest& request) {
    const SubscriptionOfferData& offer = EnabledSubsOffer(context, request.SubsOfferId);
    Bought* bought = BoughtSubsOffer(context, offer.id);
    if (!bought) Refuse("The subscription offer " + std::to_string(offer.id) + " is not bought");
    const auto items = GameData::SubscriptionOfferItemsDB::Instance().GetItemsOfSubscriptionOffer(offer.id);
    const int32_t steps = items ? static_cast<int32_t>(items->size()) : 0;
    const int32_t step = bought->lastStep + 1;
    if (step > steps || !(*items)[static_cast<size_t>(step - 1)])
        Refuse("The subscription offer " + std::to_string(offer.id) + " has no step " + std::to_string(step));
    if (bought->lastStepDate != 0 &&
        context.now + kSubsOfferClaimTolerance < bought->lastStepDate + offer.BetweenStepsTimeoutMin * kSubsOfferMinute)
        Refuse("The step " + std::to_string(step) + " of the subscription offer " + std::to_string(offer.id) +
               " is not due yet");
    auto response = std::make_unique<RecieveNextSubsOfferRewardResponse>();
    response->Reward = GrantGroup(context, (*items)[static_cast<size_t>(step - 1)]->ItemRewardId);
    response->ActiveSubsOfferData.Id = offer.id;
    response->ActiveSubsOfferData.LastRecievedStep = step;
    response->ActiveSubsOfferData.LastRecievedStepDate = context.now;
    response->ActiveSubsOfferData.IsRebuyable = offer.IsRebuyable;
    response->IsLastStep = step == steps;
    response->IsRebuyable = offer.IsRebuyable;
    if (response->IsLastStep) {
        auto& list = context.state.subscriptionOffers.bought;
        list.erase(std::remove_if(list.begin(), list.end(), [&](const Bought& b) { return b.id == offer.id; }), list.end());
        if (!offer.IsRebuyable) context.state.subscriptionOffers.finished.push_back(offer.id);
    } else {
        bought->lastStep = step;
        bought->lastStepDate = context.now;
    }
    return response;
}

}  // namespace

void AddSubscriptionAnswers(ServiceHandlers& handlers) {
    handlers.Add(OperationCodes::GetAccountSubsOffers, &GetAccountSubsOffers);
    handlers.Add(OperationCodes::BuySubscriptionOffer, &BuySubscriptionOffer);
    handlers.Add(OperationCodes::RecieveNextSubsOfferReward, &RecieveNextSubsOfferReward);
}

}  // namespace KorvaneServer::Service
