#include "shop/ShopScreenItem.h"

#include "core/TextFormat.h"
#include "shop/PriceText.h"

namespace KorvaneCommon::UI {

std::string ShopScreenItem::GetOriginalPriceFromPriceValue(const std::string& priceValue, int discount) {
    const std::optional<double> value = korv::shop::ParseDouble(priceValue);
    if (!value || discount >= 100) return {};
    return korv::FormatValue(*value * 100 / (100 - discount), "F");
}

std::string ShopScreenItem::GetOriginalPrice(const std::string& price, int discount) {
    const std::optional<korv::shop::PriceSpan> span = korv::shop::FindPriceSpan(price);
    if (!span) return {};
    const std::string raised = korv::shop::RaisedPriceNumber(*span, discount);
    if (raised.empty()) return {};
    return price.substr(0, span->begin) + raised + price.substr(span->end);
}

}  // namespace KorvaneCommon::UI
