#pragma once
// The one utility through which every screen shows a price, checks that the
// player can pay it and, when a currency falls short, offers to buy the missing
// amount from the shop before the caller's action goes on (in-game buying,
// CreditsUtil.cpp); and through which every real-money purchase starts and
// ends (CreditsUtilPurchases.cpp).
//
// In-game buying keeps no state: each flow carries its price, item and
// callbacks in the closures its dialogs and requests hold. Only one currency
// is offered per check, credits first; a price still short once the shortfall
// is bought is checked again (the next missing currency is offered).
//
// Real-money purchases: one purchase is processed at a time. The guard is a
// flag (set from the program's start until the lobby set the store up) and a
// first-in-first-out queue of purchases the store reported by itself while the
// flag was set, both under one re-entrant lock. A store success is kept under
// the preference "pending_purchase" (PurchaseRecord.h) and taken to the server
// (PurchaseCash); the answer completes it (PurchaseSuccessfull). A failure or a
// cancel hides the progress dialog, forgets a pending subscription-offer
// purchase and ends the process; a failure other than the player's cancel is
// told ("dialog_text_purchase_failed"). Without billing a purchase is a failure.
//
// Callbacks take the server's answer (none when the cash was already there).

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/economy/PriceType.h"
#include "protocol/messages/AbstractResponse.h"
#include "protocol/messages/operations/ConvertCashRequestEnums.h"
#include "shell/PurchaseFlow.h"
#include "shop/ShopItemModel.h"

class CreditsUtil {
public:
    using PurchaseData = ICreditsUtil::PurchaseData;
    using Response = std::shared_ptr<KorvaneServer::Operations::AbstractResponse>;
    using Callback = std::function<void(Response)>;
    using CancelCallback = std::function<void()>;
    using CashConversionPack = KorvaneServer::Operations::ConvertCashRequestEnums::CashConversionPack;
    using ShopItemModel = std::shared_ptr<KorvaneCommon::Shop::IShopItemModel>;

    static constexpr const char* VEXITE_SET_PREFIX = "vexites_set";
    static constexpr const char* PENDING_PURCHASE_KEY = "pending_purchase";
    static constexpr const char* PENDING_SUBSOFFER_KEY = "pending_subsoffer_purchase";

    // ---- prices and in-game buying ----
    // Glyph, an ordinary space and the amount for the cash types; the store's
    // price text for INAPP (empty without details); "Free" for ADS and FREE.
    static std::string GetPriceString(KorvaneServer::GameData::PriceType priceType, int32_t priceValue);
    static bool HasEnoughCash(const std::vector<int32_t>& price);
    static void CheckEnoughCash(const std::vector<int32_t>& price, Callback callback, CancelCallback cancel = {});
    static void OfferToBuyCash(int32_t cashIndex, int32_t amount, Callback callback, CancelCallback cancel);
    // The shop-resources row that sells the currency: the first covering the
    // amount, else the first with the largest amount; none when no row sells it.
    static ShopItemModel FindShopItem(int32_t requiredAmount, int32_t cashIndex);
    static void TryToBuyShopItem(int32_t cashIndex, int32_t amount, ShopItemModel item, Callback callback,
                                 CancelCallback cancel);
    // The discounted price of an in-game item: P + (d ÷ −100) × P in single precision, for d from 1 to 99.
    static int32_t DiscountedPrice(int32_t price, int32_t discount);
    static void SubmitInnerBuy(const std::vector<int32_t>& price, ShopItemModel item, Callback callback);
    static void OnInnerBuyConfirmed(Response response, Callback callback);
    static void PurchaseCashFromShop(const std::vector<int32_t>& price, ShopItemModel item, Callback callback,
                                     CancelCallback cancel);
    static void PurchaseCash(CashConversionPack pack, Callback callback = {}, CancelCallback cancel = {});
    static std::string GetCountTextId(CashConversionPack pack);
    static void PurchasePack(CashConversionPack pack, Callback callback);
    static void PurchasePackConfirmed(CashConversionPack pack, Callback callback);
    static bool CashIsFilled(const std::vector<int32_t>* cash);
    // The scene's message box with the localised message, one space and the
    // cash's price text, and one middle button: the localised OK caption,
    // running the OK action when one is given. Without an OK caption the box
    // has no button.
    static void ShowCashReceivedMessage(const std::vector<int32_t>& cash, const std::string& messageKey,
                                        const std::optional<std::string>& okButtonKey = std::nullopt,
                                        std::function<void()> okAction = nullptr);

    // ---- real-money purchases ----
    static void PurchaseCredits(int32_t inappId, Callback callback = {});
    static void PurchaseSuccessfull(Response response, int32_t inappId, Callback callback, const PurchaseData& purchase);
    static void PushInAppRewardAnalitics(int32_t inappId, bool isTestPurchase);
    static void ResetPendingPurchase();
    static void PurchaseProcessEnded();
    static void InappsInitialized();
    static void TryToAddCash(int32_t inappId, bool isTestPurchase);
    static void TryToAddCards(int32_t inappId);
    static void TryToCompleteChallenges(int32_t inappId);
    static void UnlockMissionsForNoob();
    static void TryToUnlockExtraMates(int32_t inappId);
    struct CreditsPack {
        std::string productId;
        std::string price;  // the store's price text, or "$XXX"
    };
    static CreditsPack FindCreditsPack(int32_t creditsRequired);

    // The purchase-result handling, as the purchase front's flow.
    static ICreditsUtil& Flow();
    static bool IsPurchaseProcessing();
    static size_t QueuedPurchases();
    // Back to the program's start: flag set, queue empty.
    static void ResetForTests();
};
