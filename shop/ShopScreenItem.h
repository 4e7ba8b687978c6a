#pragma once
// The price tile of one purchasable product: its amount of credits, its store
// price and, during a sale, the discount badge, the glow and the struck-through
// pre-discount price ("[s]" and "[/s]" around it), plus the marker an A/B test
// gives a cash pack. Its pre-discount price is rebuilt from a store price,
// which the offer screens also use without a tile; unlike the store tile's
// helpers (ShopItem.h) the number is read in double precision and only the
// price text's own number is replaced.

#include <cstdint>
#include <string>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/ui/Text.h"

namespace KorvaneCommon::UI {

class ShopScreenItem : public korv::engine::Behaviour {
public:
    static void RegisterType();

    korv::engine::Ref<korv::engine::Text> _priceLabel, _salePriceLabel, _nameLabel, _saleCreditsValue,
        _discountCreditsLabel, _discountLabel, _specialMarkerLabel;
    korv::engine::Ref<korv::engine::GameObject> _saleCreditsImage, _saleImage, _saleGlowEffect, _specialMarker;
    int32_t _product = 0;  // the cash pack position 0 to 4 of the marker lookup

    korv::engine::Text* PriceLabel() const { return _priceLabel.get(); }
    korv::engine::Text* NameLabel() const { return _nameLabel.get(); }
    int32_t Product() const { return _product; }

    void HideDiscountEffects();
    // The amount, with its gain over a former amount of 100 or more.
    void SetValue(int credits, int oldCredits);
    void SetValueWithCreditsSymbol(int credits);
    // The store's price (a plain number in price, its formatted text in
    // priceValue), and for a discount from 1 to 99 the sale display.
    void SetPrice(std::string price, const std::string& priceValue, const std::string& currencyCode, int discount);
    void UpdateSpecialMarker();

    // The number × 100 / (100 − discount) with two decimals; empty when the text is no number.
    static std::string GetOriginalPriceFromPriceValue(const std::string& priceValue, int discount);
    // The price text with its number (first to last digit) replaced by the number
    // before the discount, its decimal mark and digit groups kept; empty for a
    // text without digits or without a decimal mark.
    static std::string GetOriginalPrice(const std::string& price, int discount);
};

}  // namespace KorvaneCommon::UI
