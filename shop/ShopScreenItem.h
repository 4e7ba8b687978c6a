#pragma once
// The price tile of one purchasable product: its pre-discount price rebuilt
// from a store price, which the offer screens also use without a tile. Unlike
// the store tile's helpers (ShopItem.h) the number is read in double precision
// and only the price text's own number is replaced.

#include <string>

namespace KorvaneCommon::UI {

class ShopScreenItem {
public:
    // The number × 100 / (100 − discount) with two decimals; empty when the text is no number.
    static std::string GetOriginalPriceFromPriceValue(const std::string& priceValue, int discount);
    // The price text with its number (first to last digit) replaced by the number
    // before the discount, its decimal mark and digit groups kept; empty for a
    // text without digits or without a decimal mark.
    static std::string GetOriginalPrice(const std::string& price, int discount);
};

}  // namespace KorvaneCommon::UI
