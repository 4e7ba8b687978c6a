/*
 * Fills one shop tile from the values its callers pass in. Amount, price and marker are set by
 * separate methods that write straight to the bound labels and objects, so between calls the tile
 * remembers only what is on screen. SetValue and SetPrice share the glow: either can light it, and
 * of the methods here only HideDiscountEffects puts it out. The two static price helpers use no
 * tile state and return an empty string when they cannot rebuild a price.
 */
#include "shop/ShopScreenItem.h"

#include "account/AccountUtils.h"
#include "core/LocalizationUtils.h"
#include "core/Numbers.h"
#include "core/TextFormat.h"
#include "data/economy/ShopItemsTestDB.h"
#include "engine/ComponentType.h"
#include "engine/GameObject.h"
#include "engine/ui/Text.h"
#include "protocol/session/ServerRequest.h"
#include "shop/PriceText.h"

namespace KorvaneCommon::UI {

namespace {

void Show(korv::engine::GameObject* object, bool shown) {
    if (object) object->SetActive(shown);
}

void Put(korv::engine::Text* label, const std::string& text) {
    if (label) label->SetText(text);
}

void ReplaceAll(std::string& text, const std::string& from, const std::string& to) {
    // The search resumes behind the inserted text, so a replacement that itself contains the
    // searched text is not replaced again and the loop ends.
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

}  // namespace

void ShopScreenItem::RegisterType() {
    korv::engine::ComponentTypes::Register<ShopScreenItem>("ShopScreenItem")
        .Field("_priceLabel", &ShopScreenItem::_priceLabel)
        .Field("_salePriceLabel", &ShopScreenItem::_salePriceLabel)
        .Field("_nameLabel", &ShopScreenItem::_nameLabel)
        .Field("_saleCreditsValue", &ShopScreenItem::_saleCreditsValue)
        .Field("_discountCreditsLabel", &ShopScreenItem::_discountCreditsLabel)
        .Field("_discountLabel", &ShopScreenItem::_discountLabel)
        .Field("_specialMarkerLabel", &ShopScreenItem::_specialMarkerLabel)
        .Field("_saleCreditsImage", &ShopScreenItem::_saleCreditsImage)
        .Field("_saleImage", &ShopScreenItem::_saleImage)
        .Field("_saleGlowEffect", &ShopScreenItem::_saleGlowEffect)
        .Field("_specialMarker", &ShopScreenItem::_specialMarker)
        .Field("_product", &ShopScreenItem::_product);
}

void ShopScreenItem::HideDiscountEffects() {
    Show(_saleCreditsImage.get(), false);
    if (_saleCreditsValue) Show(_saleCreditsValue->gameObject(), false);
    Show(_saleGlowEffect.get(), false);
}

void ShopScreenItem::SetValue(int credits, int oldCredits) {
    Put(_nameLabel.get(), std::to_string(credits));
    // A former amount below 100, zero included, shows no gain, which also keeps the division below
    // away from zero.
    if (oldCredits < 100) return;
    // 1500 credits over a former 1000 give (1.5 - 1) * 100 = 50, shown as "+50%". A loss brings
    // its own minus sign, and 0 gets no sign.
    const int gain = korv::ToInt32((static_cast<double>(credits) / oldCredits - 1) * 100);
    if (_saleCreditsValue) {
        Put(_saleCreditsValue.get(), "[s] " + std::to_string(oldCredits) + " [/s]");
        Show(_saleCreditsValue->gameObject(), true);
    }
    Show(_saleCreditsImage.get(), true);
    Put(_discountCreditsLabel.get(), (gain >= 1 ? "+" : "") + std::to_string(gain) + "%");
    Show(_saleGlowEffect.get(), true);
}

void ShopScreenItem::SetValueWithCreditsSymbol(int credits) { Put(_nameLabel.get(), "¾" + std::to_string(credits)); }

void ShopScreenItem::SetPrice(std::string price, const std::string& priceValue, const std::string& currencyCode,
                              int discount) {
    ReplaceAll(price, "₽", currencyCode);
    // Outside 1 to 99 priceValue is shown unmarked. The glow is left alone here, since SetValue
    // may have lit it for a credits gain.
    if (discount < 1 || discount > 99) {
        Show(_saleImage.get(), false);
        Put(_priceLabel.get(), priceValue);
        return;
    }
    Put(_discountLabel.get(), "-" + std::to_string(discount) + "%");
    Show(_saleImage.get(), true);
    Show(_saleGlowEffect.get(), true);
    Put(_salePriceLabel.get(), price);
    if (_salePriceLabel) Show(_salePriceLabel->gameObject(), true);
    // The parsed value has priority: 80 at 20 percent off gives 80 * 100 / 80, so the label reads
    // 100.00 and the currency code, struck through. The price text is searched for a number only
    // when this comes back empty.
    std::string full = GetOriginalPriceFromPriceValue(priceValue, discount);
    full = !full.empty() ? full + " " + currencyCode : GetOriginalPrice(price, discount);
    Put(_priceLabel.get(), "[s]" + full + "[/s]");
}

void ShopScreenItem::UpdateSpecialMarker() {
    if (!_specialMarker) return;
    const int32_t group = KorvaneServer::GameData::AccountUtils::GetAccountABTestGroup(KorvaneServer::ServerRequest::account());
    bool found = false;
    for (const auto* row : KorvaneServer::GameData::ShopItemsTestDB::Iterator()) {
        if (row->id != group) continue;
        const std::string marker = row->GetCashPackMarkerIdByItem(_product);
        // A row without a marker for this product does not end the search. If several rows of the
        // group have one, the last of them sets the label.
        if (marker.empty()) continue;
        Put(_specialMarkerLabel.get(), LocalizationUtils::LocalizeText(marker));
        found = true;
    }
    Show(_specialMarker.get(), found);
}

std::string ShopScreenItem::GetOriginalPriceFromPriceValue(const std::string& priceValue, int discount) {
    const std::optional<double> value = korv::shop::ParseDouble(priceValue);
    // A discount of 100 would divide by zero below.
    if (!value || discount >= 100) return {};
    return korv::FormatValue(*value * 100 / (100 - discount), "F");
}

std::string ShopScreenItem::GetOriginalPrice(const std::string& price, int discount) {
    const std::optional<korv::shop::PriceSpan> span = korv::shop::FindPriceSpan(price);
    if (!span) return {};
    const std::string raised = korv::shop::RaisedPriceNumber(*span, discount);
    if (raised.empty()) return {};
    // The span's end lies just past the number, so the currency text on both sides is kept.
    return price.substr(0, span->begin) + raised + price.substr(span->end);
}

}  // namespace KorvaneCommon::UI
