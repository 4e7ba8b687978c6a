// The currency-conversion service's answer as the revenue report reads it: any
// bytes give a rate or a reason, without fault; a rate only from an answer that
// names the pair.

#include <cstdint>
#include <string_view>

#include "fuzz/FuzzSupport.h"
#include "services/analytics/CurrencyConversion.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > 1 << 16) return 0;
    const std::string_view body(reinterpret_cast<const char*>(data), size);
    const korv::analytics::ConversionRate answer = korv::analytics::ReadConversionRate(body, "EUR_USD");
    korv::fuzz::Expect(answer.rate.has_value() == answer.error.empty(), "a rate and a reason, or neither");
    if (answer.rate) korv::fuzz::Expect(body.find("EUR_USD") != std::string_view::npos, "a rate of no pair");
    return 0;
}
