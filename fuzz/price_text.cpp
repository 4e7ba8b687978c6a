// A store's price text as the purchase report reads it (TryGetPriceFromString):
// any bytes, with white space allowed as the separator or not (the first byte
// tells), give a finite amount of 0 or more, and the same amount again.

#include <cmath>
#include <cstdint>
#include <string>

#include "fuzz/FuzzSupport.h"
#include "services/analytics/AnalyticsHelper.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0 || size > 1 << 12) return 0;
    const bool whiteSpaceSeparator = (data[0] & 1) != 0;
    const std::string text(reinterpret_cast<const char*>(data) + 1, size - 1);
    const float price = AnalyticsHelper::TryGetPriceFromString(text, whiteSpaceSeparator);
    korv::fuzz::Expect(std::isfinite(price) && price >= 0, "a price that is no amount");
    korv::fuzz::Expect(AnalyticsHelper::TryGetPriceFromString(text, whiteSpaceSeparator) == price, "two readings differ");
    korv::fuzz::Expect(!AnalyticsHelper::RemoveWhiteSpaces(text).empty() || price == 0, "a price of no text");
    return 0;
}
