// CreditsUtil's in-game side: price texts, the enough-cash check, the shop item
// that sells a shortfall and its dialogs, the inner buy and the conversion packs.

#include "shop/CreditsUtil.h"
#include "shop/SignedInAccount.h"

#include "account/AccountUtils.h"
#include "account/OperationsCalculator.h"
#include "account/UtilitesAccount.h"
#include "core/Exceptions.h"
#include "core/Log.h"
#include "core/LocalizationUtils.h"
#include "core/TextFormat.h"
#include "core/TextUtils.h"
#include "data/economy/ShopResourcesDB.h"
#include "data/tables/RewardsDB.h"
#include "data/tables/Utilites.h"
#include "protocol/messages/responses/BuyRewardForCashResponse.h"
#include "protocol/session/ServerRequest.h"
#include "services/ads/AdsHelper.h"
#include "services/analytics/AnalyticsHelper.h"
#include "shell/InAppsManager.h"
#include "shop/ShopItem.h"
#include "ui/MessageBox.h"
#include "ui/ProgressDialogUI.h"

using KorvaneCommon::UI::MakeAction;
using KorvaneCommon::UI::MessageBox;
using ProgressDialog = KorvaneCommon::UI::ProgressDialogUI;
using KorvaneCommon::Shop::ShopItemData;
using KorvaneCommon::Shop::SignedInAccount;
using KorvaneServer::ServerRequest;
using KorvaneServer::GameData::AccountUtils;
using KorvaneServer::GameData::CashOperationType;
using KorvaneServer::GameData::OperationsCalculator;
using KorvaneServer::GameData::PriceType;
using KorvaneServer::GameData::RewardsDB;
using KorvaneServer::GameData::ShopResourcesDB;
using KorvaneServer::Operations::BuyRewardForCashResponse;

namespace {

// The glyph of an in-game price type; null for the others.
const char* GlyphOf(PriceType type) {
    switch (type) {
    case PriceType::CREDITS: return "¾";
    case PriceType::PARTS: return "§";
    case PriceType::BOOSTERS: return "¶";
    default: return nullptr;
    }
}

// The cash slot an in-game price type is paid from; -1 for the others.
int SlotOf(PriceType type) {
    // TryToBuyShopItem takes a negative slot to mean that no in-game cash is due and leaves its
    // price vector at zeros.
    switch (type) {
    case PriceType::CREDITS: return OperationsCalculator::INDEX_CREDITS;
    case PriceType::PARTS: return OperationsCalculator::INDEX_PARTS;
    case PriceType::BOOSTERS: return OperationsCalculator::INDEX_GOLD;
    default: return -1;
    }
}

int32_t IntOrZero(const std::string& text) {
    try {
        return korv::ParseInt32(text);
    } catch (const korv::Exception&) {
        return 0;
    }
}

// Callbacks are optional throughout, and calling an empty std::function would throw.
void Run(const CreditsUtil::Callback& callback, CreditsUtil::Response response) {
    if (callback) callback(std::move(response));
}

}  // namespace

// The type decides how priceValue is read: a store product id for INAPP, an amount for the three
// in-game types, and unused for ADS and FREE. An amount of 250 in CREDITS gives "¾ 250"; a product
// the store does not know gives an empty string.
std::string CreditsUtil::GetPriceString(PriceType priceType, int32_t priceValue) {
    switch (priceType) {
    case PriceType::INAPP: {
        const korv::engine::Product* product = InAppsManager::GetProductDetails(priceValue);
        return product ? product->metadata.localizedPriceString : std::string();
    }
    case PriceType::CREDITS:
    case PriceType::PARTS:
    // GlyphOf returns null outside these three types, so a type added here needs its glyph there
    // too.
    case PriceType::BOOSTERS: return korv::Format("{0} {1}", GlyphOf(priceType), priceValue);
    case PriceType::ADS:
    case PriceType::FREE: return "Free";
    }
    return {};
}

bool CreditsUtil::HasEnoughCash(const std::vector<int32_t>& price) { return SignedInAccount().HasEnoughCash(price); }

// Runs the callback at once, with a null response, when the account can pay. Otherwise it offers
// the first short currency in slot order and stops there; the remaining ones are reached through
// the repeated check after that purchase. The callback then receives the response of a purchase,
// so callers must accept both null and non-null.
void CreditsUtil::CheckEnoughCash(const std::vector<int32_t>& price, Callback callback, CancelCallback cancel) {
    auto& account = SignedInAccount();
    if (account.HasEnoughCash(price)) {
        Run(callback, nullptr);
        return;
    }
    for (size_t slot = 0; slot < price.size() && slot < static_cast<size_t>(OperationsCalculator::CASH_TYPES); ++slot) {
        const int32_t held = account.cash[slot];
        // Slots that cost nothing or are covered are skipped. With a price of 300 and 120 held,
        // the slot is short and the offer is for the missing 180.
        if (price[slot] <= 0 || price[slot] <= held) continue;
        // Once the shortfall is bought the price is checked again: a currency
        // still short is offered next, and the action never charges more than the account holds.
        Callback again = [price, callback, cancel](Response response) {
            if (SignedInAccount().HasEnoughCash(price)) Run(callback, std::move(response));
            else CheckEnoughCash(price, callback, cancel);
        };
        // The lambda above runs long after this call has returned, so it holds copies of price,
        // callback and cancel. Its copy of cancel is made before the move here; building it later
        // would capture an emptied one.
        OfferToBuyCash(static_cast<int32_t>(slot), price[slot] - held, std::move(again), std::move(cancel));
        return;
    }
}

void CreditsUtil::OfferToBuyCash(int32_t cashIndex, int32_t amount, Callback callback, CancelCallback cancel) {
    if (ShopItemModel item = FindShopItem(amount, cashIndex))
        TryToBuyShopItem(cashIndex, amount, std::move(item), std::move(callback), std::move(cancel));
}

// Picks the first row, in table order, with a single reward item of this currency that covers the
// amount; items are not added up. If none covers it, the row with the largest item wins. With rows
// giving 100, 500 and 1000, a need of 300 selects 500, and a need of 2000 selects 1000, after
// which CheckEnoughCash checks again and offers the rest.
CreditsUtil::ShopItemModel CreditsUtil::FindShopItem(int32_t requiredAmount, int32_t cashIndex) {
    const KorvaneServer::GameData::ShopResourcesData* found = nullptr;
    int32_t largest = 0;
    for (const auto* row : ShopResourcesDB::Iterator()) {
        if (row->rewardId < 1) continue;
        bool covers = false;
        for (const auto* item : RewardsDB::TryGetRewards(row->rewardId)) {
            if (item->GetCashIndex() != cashIndex) continue;
            if (item->value >= requiredAmount) {
                covers = true;
                break;
            }
            // The strict comparison keeps the earlier row on a tie, and starting from 0 means an
            // item worth nothing is not taken as a fallback.
            if (item->value > largest) {
                largest = item->value;
                found = row;
            }
        }
        // A covering row replaces any smaller fallback remembered so far and ends the search, so
        // the order of the table decides between several covering rows.
        if (covers) {
            found = row;
            break;
        }
    }
    if (!found) return nullptr;
    auto item = std::make_shared<ShopItemData>();
    item->_id = found->id;
    item->_productID = found->inAppId;
    item->_priceType = found->priceType;
    item->_order = found->lotOrder;
    item->_rewardId = found->rewardId;
    // The item keeps its price as text; TryToBuyShopItem parses it back into a number before
    // applying the discount.
    item->_priceValue = std::to_string(found->priceValue);
    item->_discount = found->discount;
    item->_displayedValue = found->display;
    item->_imageName = found->image;
    item->_enabled = found->enabled;
    item->_additionalMarker = found->additionalMarker;
    return item;
}

int32_t CreditsUtil::DiscountedPrice(int32_t price, int32_t discount) {
    return KorvaneServer::GameData::ShopResourcesData::DiscountedPrice(price, discount);
}

// Opens the dialog that fits the item's price type: a store purchase for INAPP, a rewarded video
// for ADS, and a conversion confirmation for the rest. For the dialogs, nothing is bought until
// the player presses the confirming button.
void CreditsUtil::TryToBuyShopItem(int32_t cashIndex, int32_t amount, ShopItemModel item, Callback callback,
                                   CancelCallback cancel) {
    // Lootbox categories and items with offer variants are not sold through these dialogs. A buy
    // submitted from here therefore carries offer id -1, while PurchaseCashFromShop can pass an
    // item that has variants.
    if (!item || item->LootboxCategoryInfo() || item->OfferVariants()) return;
    const std::string reward = ShopItem::GetLabelByReward(RewardsDB::TryGetRewards(item->RewardId()), true, true);
    const PriceType type = item->PriceType();
    if (type == PriceType::INAPP) {
        const korv::engine::Product* product = InAppsManager::GetProductDetails(item->ProductID());
        const std::string price = product ? product->metadata.localizedPriceString : "$XXX";
        const std::string text = LocalizationUtils::LocalizeText(
            "dialog_text_insufficient_founds", {Utilites::CashToString(amount, cashIndex), price, reward});
        // The button action needs only the id, so it captures that number and not the item.
        const int32_t productId = item->ProductID();
        MessageBox::ShowMessage(
            false, text, "", nullptr, LocalizationUtils::LocalizeText("button_ok"),
            MakeAction([productId, callback] { PurchaseCredits(productId, callback); }),
            LocalizationUtils::LocalizeText("button_cancel"), MakeAction([cancel] {
                if (cancel) cancel();
            }));
        return;
    }
    // ADS: the ads service offers a rewarded video; the callback is never called.
    if (type == PriceType::ADS) {
        if (AdsHelper* ads = AdsHelper::Instance()) ads->OfferToShowRewardedVideo();
        return;
    }
    // The vector has an entry for each cash slot, and at most one is set, because an item is
    // priced in a single currency.
    std::vector<int32_t> price(OperationsCalculator::CASH_TYPES, 0);
    std::string glyph;
    if (const int slot = SlotOf(type); slot >= 0) {
        price[slot] = DiscountedPrice(IntOrZero(item->PriceValue()), item->Discount());
        glyph = GlyphOf(type);
    }
    // The texts show PriceValue as stored; the discounted price is the one checked and charged.
    const std::string shown = glyph + item->PriceValue();
    const std::string text = LocalizationUtils::LocalizeText("dialog_text_confirm_convert_cash", {reward, shown});
    MessageBox::ShowMessage(
        false, text, "", nullptr, shown, MakeAction([price, item, callback, cancel] {
            // The balance is checked when the button is pressed, not when the dialog opens. If the
            // paying currency is itself short, this leads to another offer for that currency, and
            // the present buy is submitted only after the shortfall is covered.
            CheckEnoughCash(price, [price, item, callback](Response) { SubmitInnerBuy(price, item, callback); }, cancel);
        }),
        LocalizationUtils::LocalizeText("button_cancel"), MakeAction([cancel] {
            if (cancel) cancel();
        }));
}

// Sends the buy without touching the account; charging and granting wait for OnInnerBuyConfirmed.
// The progress dialog opened here is closed there, whatever the response is.
void CreditsUtil::SubmitInnerBuy(const std::vector<int32_t>& price, ShopItemModel item, Callback callback) {
    ProgressDialog::ShowProgress("label_status_connecting", true);
    // An item without variants sends -1, and OnInnerBuyConfirmed tests the answer for the same
    // value to tell a shop item from an offer in the analytics.
    const int32_t offerId = item->OfferVariants() ? item->OfferVariants()->Id : -1;
    ServerRequest::BuyRewardForCash(price, item->RewardId(), item->Id(), offerId, -1,
                                    [callback](Response response) { OnInnerBuyConfirmed(std::move(response), callback); });
}

namespace {

// Tells whether the answer holds something to grant. It tests presence, not content, so a cash
// list that is present but empty counts. A new kind of reward has to be added here, or an answer
// carrying only that kind would be neither charged nor granted.
bool CarriesReward(const GameUtilsAccount::CashAndCardsReward& r) {
    return r.cash || r.cards || r.craftGroups || r.completedChallenges || r.extraMates || r.pvpWins || r.skullsX2Bonus ||
           r.skulls || r.cardSaved || r.lootboxes || r.shards || r.armor || r.cardDoubled || r.runes ||
           r.battlePassPoints || r.battlePassIsPremiun || r.battlePassBoosts || r.personalKeys || r.personalPoints ||
           r.mateLevels;
}

}  // namespace

// Applies the server's answer to the local account. A null response or one of another type changes
// nothing and does not run the callback; only the second is logged.
void CreditsUtil::OnInnerBuyConfirmed(Response response, Callback callback) {
    ProgressDialog::Hide();
    auto* answer = dynamic_cast<BuyRewardForCashResponse*>(response.get());
    if (response && !answer) Log::Error("CreditsUtil.OnInnerBuyConfirmed: not an answer to an inner buy");
    if (answer) {
        auto& account = SignedInAccount();
        // An answer without a reward leaves the account uncharged, yet the callback below still
        // runs with it.
        if (CarriesReward(answer->reward)) {
            const std::vector<int32_t>& price = answer->price;
            // The amount charged comes from the server's answer, not from the price that was sent.
            // Charging precedes the spend report and granting follows it, so that report shows the
            // balance after payment but before the reward: 500 held and 100 spent report 400.
            account.ChargeCash(price, true);
            if (price.size() > 4 && price[4] > 0) {
                const std::string target = answer->offerId == -1 ? "ShopItem_" + std::to_string(answer->shopResourceId)
                                                                 : "Offer_" + std::to_string(answer->offerId);
                AnalyticsHelper::OnGoldSpend(target, "context_buy", price[4], account.cash[4]);
            }
            AccountUtils::GrantReward(account, &answer->reward);
            // Saved once, after both the charge and the grant, so a save from here does not hold
            // one without the other.
            UtilitesAccount::SaveAccount(false);
            const auto& cash = answer->reward.cash;
            // Reported after the grant, so the balance passed along already includes the gold just
            // earned.
            if (cash && cash->size() > 4 && (*cash)[4] > 0)
                AnalyticsHelper::OnGoldEarned(true, "inner_buy", (*cash)[4], account.cash[4]);
            if (!price.empty() && price[0] > 0) {
                std::vector<int32_t> charged = cash.value_or(std::vector<int32_t>(OperationsCalculator::CASH_TYPES, 0));
                // The reward's cash list may be present but empty, and the next line writes slot
                // 0, so that slot must exist.
                if (charged.empty()) charged.resize(1);
                charged[0] = price[0];
                AnalyticsHelper::OnAccountChargeCash(charged, CashOperationType::ConvertCash);
            }
        }
        Run(callback, response);
    }
    MessageBox::HideMessage();
}

void CreditsUtil::PurchaseCashFromShop(const std::vector<int32_t>& price, ShopItemModel item, Callback callback,
                                       CancelCallback) {
    CheckEnoughCash(price, [price, item, callback](Response) { SubmitInnerBuy(price, item, callback); });
}

// The packs numbered 1 have their own text for a single rune, while packs 2 and 3 share one that
// takes the pack size as its argument. Packs without a case get the general booster count text.
std::string CreditsUtil::GetCountTextId(CashConversionPack pack) {
    switch (pack) {
    case CashConversionPack::BoosterPack1: return "booster_pack_one";
    case CashConversionPack::CraftRunesPack1: return "craft_rune_one_pack_name";
    case CashConversionPack::CraftRunesPack2:
    case CashConversionPack::CraftRunesPack3: return "craft_runes_pack_name";
    case CashConversionPack::ReviveRunesPack1: return "revive_rune_one_pack_name";
    case CashConversionPack::ReviveRunesPack2:
    case CashConversionPack::ReviveRunesPack3: return "revive_runes_pack_name";
    default: return "booster_pack_count";
    }
}

// Asks for confirmation, with the cost both in the text and on the confirming button. Confirming
// leads to PurchasePack, which checks the balance, and then to PurchasePackConfirmed, which
// charges it.
void CreditsUtil::PurchaseCash(CashConversionPack pack, Callback callback, CancelCallback cancel) {
    const std::string cost = Utilites::CashToString(OperationsCalculator::GetCashConversionPackCost(pack));
    const std::string count =
        LocalizationUtils::LocalizeText(GetCountTextId(pack), {OperationsCalculator::GetCashConversionPackSize(pack)});
    const std::string text = LocalizationUtils::LocalizeText("dialog_text_confirm_convert_cash", {count, cost});
    MessageBox::ShowMessage(false, text, "", nullptr, cost, MakeAction([pack, callback] { PurchasePack(pack, callback); }),
                            LocalizationUtils::LocalizeText("button_cancel"), MakeAction([cancel] {
                                if (cancel) cancel();
                            }));
}

void CreditsUtil::PurchasePack(CashConversionPack pack, Callback callback) {
    // No cancel callback is passed on, so declining an offer for missing cash ends the purchase
    // without a call back to the owner.
    CheckEnoughCash(OperationsCalculator::GetCashConversionPack(pack),
                    [pack, callback](Response) { PurchasePackConfirmed(pack, callback); });
}

void CreditsUtil::PurchasePackConfirmed(CashConversionPack pack, Callback callback) {
    // The account changes before the server has confirmed anything.
    SignedInAccount().ChargeCash(OperationsCalculator::GetCashConversionPack(pack), CashOperationType::ConvertCash, -1, true);
    // The charge is saved before the request goes out. ConvertCash is given no response handler,
    // so the callback runs right after sending, with a null response, and does not mean that the
    // server has agreed.
    UtilitesAccount::SaveAccount(false);
    ServerRequest::ConvertCash(pack);
    Run(callback, nullptr);
    if (AnalyticsHelper* analytics = AnalyticsHelper::Instance()) analytics->OnPurchaseCashConversionPack(pack);
}

// True if at least one slot is positive. A null or empty list gives false, and so does one with
// only zero or negative amounts: {0, -5, 0} is not filled, {0, -5, 3} is.
bool CreditsUtil::CashIsFilled(const std::vector<int32_t>* cash) {
    if (!cash) return false;
    for (int32_t amount : *cash)
        if (amount > 0) return true;
    return false;
}
