// The wrappers of the shop, offers and currency.

#include "account/UtilitesAccount.h"
#include "data/economy/RevolverSuggestionsDB.h"
#include "protocol/messages/operations/AddCashRequest.h"
#include "protocol/messages/operations/BuyRewardForCashRequest.h"
#include "protocol/messages/operations/BuySubsOfferRequest.h"
#include "protocol/messages/operations/ConvertCashRequest.h"
#include "protocol/messages/operations/GetAccountSubsOffersRequest.h"
#include "protocol/messages/operations/GetFreeOfferRequest.h"
#include "protocol/messages/operations/MarkSuggestionAsCompletedRequest.h"
#include "protocol/messages/operations/OpenBoosterRequest.h"
#include "protocol/messages/operations/OpenPendingLootboxRequest.h"
#include "protocol/messages/operations/PurchaseCashRequest.h"
#include "protocol/messages/operations/ReceiveSuggestionRequest.h"
#include "protocol/messages/operations/RecieveNextSubsOfferRewardRequest.h"
#include "protocol/messages/operations/ShowSuggestionRequest.h"
#include "protocol/messages/operations/UnlockAddonRequest.h"
#include "protocol/messages/operations/UpdateDiscountsRequest.h"
#include "protocol/messages/operations/UpdateShopCounterRequest.h"
#include "protocol/session/WrapperSupport.h"

namespace KorvaneServer {

using namespace Operations;
using Wrappers::Send;

void ServerRequest::OpenBooster(ResponseListener listener) { Send<OpenBoosterRequest>(std::move(listener)); }

// The listener comes first here, ahead of the price and the reward id. The price is copied into
// the request; this wrapper does not charge the account itself.
void ServerRequest::UnlockAddon(ResponseListener listener, const std::vector<int32_t>& price, int32_t rewardId) {
    Send<UnlockAddonRequest>(std::move(listener), [&](UnlockAddonRequest& r) {
        r.priceArray = price;
        r.rewardId = rewardId;
    });
}

// Has no listener parameter and passes an empty one, so the caller gets no callback when the
// conversion is answered.
void ServerRequest::ConvertCash(ConvertCashRequestEnums::CashConversionPack pack) {
    Send<ConvertCashRequest>({}, [&](ConvertCashRequest& r) { r.conversionPack = pack; });
}

void ServerRequest::PurchaseCash(int32_t selectedProduct, ResponseListener listener) {
    Send<PurchaseCashRequest>(std::move(listener), [&](PurchaseCashRequest& r) { r.selectedProduct = selectedProduct; });
}

// Four integer ids follow the price, and the compiler cannot catch two of them swapped, so check
// their order at each call. The price goes out as the caller gave it; unlike PurchaseRatingCounter
// and FinishCooldown, this wrapper takes nothing from the local account.
void ServerRequest::BuyRewardForCash(const std::vector<int32_t>& price, int32_t rewardId, int32_t shopResourceId,
                                     int32_t offerId, int32_t offerVarId, ResponseListener listener) {
    Send<BuyRewardForCashRequest>(std::move(listener), [&](BuyRewardForCashRequest& r) {
        r.price = price;
        r.rewardId = rewardId;
        r.shopResourceId = shopResourceId;
        r.offerId = offerId;
        r.offerVariantId = offerVarId;
    });
}

void ServerRequest::AddCash(const std::vector<int32_t>& cash, ResponseListener listener) {
    Send<AddCashRequest>(std::move(listener), [&](AddCashRequest& r) { r.cash = cash; });
}

// The caller names the offer by its string id, while the request wants the numeric one, so the
// suggestions table translates between them.
void ServerRequest::GetFreeOffer(const std::string& freeOfferId, ResponseListener listener) {
    const GameData::RevolverSuggestion* offer = GameData::RevolverSuggestionsDB::TryGetByStrId(freeOfferId);
    // A string that is not in the table ends the call quietly: no request is sent and the listener
    // is not called, so callers must not wait on it.
    if (!offer) return;
    Send<GetFreeOfferRequest>(std::move(listener), [&](GetFreeOfferRequest& r) { r.offerId = offer->id; });
}

// Each call counts one step, as the delta is fixed at 1. Three calls with id 7 send three requests
// that each add 1. UpdateEventsCounter is the wrapper that takes a delta of the caller's choice.
void ServerRequest::UpdateShopCounter(int32_t id, ResponseListener listener) {
    Send<UpdateShopCounterRequest>(std::move(listener), [&](UpdateShopCounterRequest& r) {
        r.counterId = id;
        r.delta = 1;
    });
}

// The store is looked up here instead of being passed in, so callers cannot send one that differs
// from the account utilities' own value.
void ServerRequest::UpdateDiscounts(ResponseListener listener) {
    Send<UpdateDiscountsRequest>(std::move(listener),
                                 [](UpdateDiscountsRequest& r) { r.clientStore = UtilitesAccount::GetPlatformProvider(); });
}

void ServerRequest::RequestSuggestions(ResponseListener listener) {
    Send<ReceiveSuggestionRequest>(std::move(listener));
}

// The string id goes out as it is. Unlike GetFreeOffer, this call does not look it up in the
// suggestions table, so an unknown id is still sent.
void ServerRequest::ReportShowedSuggestion(const std::string& strId, ResponseListener listener) {
    Send<ShowSuggestionRequest>(std::move(listener), [&](ShowSuggestionRequest& r) { r.strId = strId; });
}

void ServerRequest::MarkSuggestionAsCompleted(const std::string& strId, ResponseListener listener) {
    Send<MarkSuggestionAsCompletedRequest>(std::move(listener),
                                           [&](MarkSuggestionAsCompletedRequest& r) { r.strId = strId; });
}

void ServerRequest::OpenOwnedLootbox(int32_t lootboxId, ResponseListener listener) {
    Send<OpenPendingLootboxRequest>(std::move(listener), [&](OpenPendingLootboxRequest& r) { r.lootboxId = lootboxId; });
}

void ServerRequest::GetAccountSubsOffers(ResponseListener listener) {
    Send<GetAccountSubsOffersRequest>(std::move(listener));
}

// Names just the subscription offer and carries no reward index, so the caller has no say in which
// reward comes next.
void ServerRequest::RecieveNextRewardOfSubsOffer(int32_t subsOfferId, ResponseListener listener) {
    Send<RecieveNextSubsOfferRewardRequest>(std::move(listener),
                                            [&](RecieveNextSubsOfferRewardRequest& r) { r.SubsOfferId = subsOfferId; });
}

// The cash array comes before the offer id and is copied into the request. No charge is made on
// the local account here.
void ServerRequest::BuySubsOffer(const std::vector<int32_t>& cash, int32_t subsOfferId, ResponseListener listener) {
    Send<BuySubsOfferRequest>(std::move(listener), [&](BuySubsOfferRequest& r) {
        r.Cash = cash;
        r.SubsOfferId = subsOfferId;
    });
}

}  // namespace KorvaneServer
