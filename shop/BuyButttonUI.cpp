/*
 * Fills a purchase button's labels and badges from an offer. Setup stores the offer, activates the
 * object and picks a path by price type: in-game prices go through SetInnerPrice, rewarded videos
 * through SetAds, and store prices through SetInappPrice once InAppsManager knows the product.
 * Until then StartPoll runs RefreshPrice, or, while a parent is inactive, _needToUpdatePrice
 * leaves that start to OnEnable. Both price setters read the discount alike: 1 to 99 is a
 * discount, 0 is none, and other values are a profit percentage. ShowOldPrice belongs after Setup,
 * whose price paths rewrite the old price.
 */
#include "shop/BuyButttonUI.h"

#include "core/Exceptions.h"
#include "core/LocalizationUtils.h"
#include "core/Numbers.h"
#include "core/TextUtils.h"
#include "data/economy/ShopResourcesDB.h"
#include "engine/ComponentType.h"
#include "engine/GameObject.h"
#include "engine/ui/Text.h"
#include "shell/InAppsManager.h"
#include "shop/PriceText.h"
#include "shop/ShopItem.h"

namespace engine = korv::engine;
using KorvaneServer::GameData::PriceType;

namespace {

// The glyph and a no-break space of an in-game price type; empty for the others.
std::string PrefixOf(PriceType type) {
    // The no-break space keeps the glyph and the amount on one line when the label wraps. The
    // empty default lets callers join prefix and price without a check.
    switch (type) {
    case PriceType::CREDITS: return "¾\u00a0";
    case PriceType::PARTS: return "§\u00a0";
    case PriceType::BOOSTERS: return "¶\u00a0";
    default: return {};
    }
}

// Show and Put skip a null target, so the setters can run on a button that lacks some of its
// labels or markers.
void Show(engine::GameObject* object, bool shown) {
    if (object) object->SetActive(shown);
}

void Put(engine::Text* label, const std::string& text) {
    if (label) label->SetText(text);
}

std::string PriceNumberText(double price) { return korv::DoubleToString(price); }

}  // namespace

void BuyButttonUI::RegisterType() {
    RegisterFields();
    engine::ComponentTypes::Register<BuyButttonUI>("BuyButttonUI")
        .Base<GameButtonUI>()
        .Field("_priceText", &BuyButttonUI::_priceText)
        .Field("_oldPriceText", &BuyButttonUI::_oldPriceText)
        .Field("_oldPriceObject", &BuyButttonUI::_oldPriceObject)
        .Field("_discountMarker", &BuyButttonUI::_discountMarker)
        .Field("_discountText", &BuyButttonUI::_discountText)
        .Field("_profitMarker", &BuyButttonUI::_profitMarker)
        .Field("_profitText", &BuyButttonUI::_profitText)
        .Field("_discountVerticalPosition", &BuyButttonUI::_discountVerticalPosition)
        .Field("_zeroDiscountVerticalPosition", &BuyButttonUI::_zeroDiscountVerticalPosition)
        .Field("_profitLocalizeString", &BuyButttonUI::_profitLocalizeString);
}

std::string BuyButttonUI::PriceText() const { return _priceText ? _priceText->text() : std::string(); }

void BuyButttonUI::Setup(std::shared_ptr<::OfferData> offerData, const std::string& oldPrice) {
    _offerData = offerData;
    // The offer is stored before this call because activation can run OnEnable, which polls for
    // _offerData. Activation also has to precede the activeInHierarchy test below, which would
    // otherwise see this object's own inactive state.
    gameObject()->SetActive(true);
    if (!offerData) return;
    switch (offerData->PriceType) {
    case PriceType::CREDITS:
    case PriceType::PARTS:
    case PriceType::BOOSTERS:
        SetInnerPrice(offerData->Price, offerData->Discount, offerData->PriceType, oldPrice);
        return;
    case PriceType::ADS: SetAds(); return;
    case PriceType::INAPP: {
        if (const engine::Product* product = InAppsManager::GetProductDetails(offerData->ProductID)) {
            SetInappPrice(PriceNumberText(product->metadata.localizedPrice), product->metadata.localizedPriceString,
                          product->metadata.isoCurrencyCode, offerData->Discount);
            return;
        }
        // The object itself was just activated, so false here means that a parent is inactive. The
        // flag then makes OnEnable start the poll when the whole hierarchy becomes active.
        if (gameObject()->activeInHierarchy()) {
            Put(_priceText.get(), "-");
            Show(_discountMarker.get(), false);
            Show(_oldPriceObject.get(), false);
            Show(_profitMarker.get(), false);
            StartPoll(offerData);
        } else {
            _needToUpdatePrice = true;
        }
        return;
    }
    default: return;  // FREE and others leave the labels as they are
    }
}

// Only y changes, so the price keeps its horizontal place. The setters pass
// _discountVerticalPosition when an old price is shown and _zeroDiscountVerticalPosition when it
// is hidden.
void BuyButttonUI::MovePrice(float y) {
    engine::Text* label = _priceText.get();
    engine::RectTransform* rect = label ? label->rectTransform() : nullptr;
    if (!rect) return;
    engine::Vector2 position = rect->anchoredPosition();
    position.y = y;
    rect->SetAnchoredPosition(position);
}

// For 150, an empty _profitLocalizeString gives "+ 150%"; otherwise the localized label stands in
// place of the plus sign.
std::string BuyButttonUI::ProfitText(int discount) const {
    if (_profitLocalizeString.empty()) return "+ " + std::to_string(discount) + "%";
    return LocalizationUtils::LocalizeText(_profitLocalizeString) + " " + std::to_string(discount) + "%";
}

// The meaning of price depends on discount. From 1 to 99 it is the full amount, which is struck
// out while the reduced one is computed here. Otherwise it is shown as it stands, and oldPrice is
// used only in the profit case.
void BuyButttonUI::SetInnerPrice(const std::string& price, int discount, PriceType priceType, const std::string& oldPrice) {
    const std::string prefix = PrefixOf(priceType);
    if (discount >= 1 && discount <= 99) {
        Show(_profitMarker.get(), false);
        int32_t amount = 0;
        try {
            amount = korv::ParseInt32(price);
        } catch (const korv::Exception&) {
        }
        Put(_discountText.get(), "-" + std::to_string(discount) + "%");
        Show(_discountMarker.get(), true);
        Put(_oldPriceText.get(), prefix + price);
        Show(_oldPriceObject.get(), true);
        Put(_priceText.get(),
            prefix + std::to_string(KorvaneServer::GameData::ShopResourcesData::DiscountedPrice(amount, discount)));
        MovePrice(_discountVerticalPosition);
        return;
    }
    if (discount != 0) {
        Show(_discountMarker.get(), false);
        if (oldPrice.empty()) {
            Show(_oldPriceObject.get(), false);
            MovePrice(_zeroDiscountVerticalPosition);
            if (_profitMarker) {
                Show(_profitMarker.get(), true);
                Put(_profitText.get(), ProfitText(discount));
            }
        } else {
            Put(_oldPriceText.get(), prefix + oldPrice);
            Show(_oldPriceObject.get(), true);
            MovePrice(_discountVerticalPosition);
        }
        Put(_priceText.get(), prefix + price);
        return;
    }
    // A discount of 0 hides each badge explicitly, since the button may still show those of an
    // earlier offer.
    Show(_discountMarker.get(), false);
    Show(_oldPriceObject.get(), false);
    Show(_profitMarker.get(), false);
    Put(_priceText.get(), prefix + price);
    MovePrice(_zeroDiscountVerticalPosition);
}

void BuyButttonUI::ShowOldPrice(PriceType priceType, const std::string& oldPrice) {
    Put(_oldPriceText.get(), PrefixOf(priceType) + oldPrice);
    Show(_oldPriceObject.get(), true);
    MovePrice(_discountVerticalPosition);
}

// The bare number in price serves only to work out the old price; priceValue is the store's
// formatted text and is shown unchanged. Unlike in SetInnerPrice, a discount of 1 to 99 therefore
// does not lower the shown price.
void BuyButttonUI::SetInappPrice(const std::string& price, const std::string& priceValue, const std::string& currencyCode,
                                 int discount) {
    Show(_profitMarker.get(), false);
    if (discount >= 1 && discount <= 99) {
        Put(_discountText.get(), "-" + std::to_string(discount) + "%");
        Show(_discountMarker.get(), true);
        const std::string fromNumber = ShopItem::GetOriginalPriceFromPriceValue(price, discount);
        const std::optional<float> number = korv::shop::ParseFloat(fromNumber);
        // The numeric form is used only if it is not empty, parses and is not zero: code USD and
        // "9.99" give "USD 9.99". Otherwise the old price is derived from the formatted text.
        const std::string old = !fromNumber.empty() && number && *number != 0 ? currencyCode + " " + fromNumber
                                                                                : ShopItem::GetOriginalPrice(priceValue, discount);
        Put(_oldPriceText.get(), old);
        Show(_oldPriceObject.get(), true);
        MovePrice(_discountVerticalPosition);
    } else if (discount != 0) {
        Show(_discountMarker.get(), false);
        Show(_oldPriceObject.get(), false);
        if (_profitMarker) {
            Show(_profitMarker.get(), true);
            Put(_profitText.get(), ProfitText(discount));
        }
        MovePrice(_zeroDiscountVerticalPosition);
    } else {
        Show(_discountMarker.get(), false);
        Show(_oldPriceObject.get(), false);
        Show(_profitMarker.get(), false);
        MovePrice(_zeroDiscountVerticalPosition);
    }
    Put(_priceText.get(), priceValue);
}

void BuyButttonUI::SetAds() {
    Show(_discountMarker.get(), false);
    Show(_oldPriceObject.get(), false);
    Put(_priceText.get(), LocalizationUtils::LocalizeText("button_shop_get_free_credits"));
}

// The offer is taken by value so that the coroutine keeps it alive across its waits, even if
// _offerData is replaced. The wait comes before the query, so the first repeat is 5 seconds after
// the start.
engine::Routine BuyButttonUI::RefreshPrice(std::shared_ptr<::OfferData> offerData) {
    while (true) {
        co_await engine::WaitForSecondsRealtime{5.0f};
        if (!offerData) break;
        if (const engine::Product* product = InAppsManager::GetProductDetails(offerData->ProductID)) {
            SetInappPrice(PriceNumberText(product->metadata.localizedPrice), product->metadata.localizedPriceString,
                          product->metadata.isoCurrencyCode, offerData->Discount);
            break;
        }
    }
    // Clearing the handle makes IsPolling false and keeps StartPoll from stopping a routine that
    // has already ended.
    _getPriceRoutine = {};
}

void BuyButttonUI::StartPoll(std::shared_ptr<::OfferData> offerData) {
    // The previous poll is stopped first; otherwise two could run at once and the older offer's
    // price might be written last.
    if (_getPriceRoutine) StopCoroutine(_getPriceRoutine);
    _getPriceRoutine = StartCoroutine(RefreshPrice(std::move(offerData)));
}

void BuyButttonUI::OnEnable() {
    GameButtonUI::OnEnable();
    if (!_needToUpdatePrice) return;
    // The flag is cleared so that one deferred Setup starts one poll. The poll uses the offer held
    // now, which SetOfferData may have changed since.
    _needToUpdatePrice = false;
    if (_offerData) StartPoll(_offerData);
}

void BuyButttonUI::OnDisable() {
    GameButtonUI::OnDisable();
    // Deactivation ends the poll's routine.
    _getPriceRoutine = {};
}
