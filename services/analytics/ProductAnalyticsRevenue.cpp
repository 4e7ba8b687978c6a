// The revenue of a real-money purchase: the price converted to US dollars,
// rounded to cents (halves to even, in single precision).

#include <memory>

#include "core/Log.h"
#include "core/Numbers.h"
#include "data/tables/GameParametersStr.h"
#include "engine/net/WebRequest.h"
#include "services/analytics/AnalyticsContext.h"
#include "services/analytics/AnalyticsProviders.h"
#include "services/analytics/CurrencyConversion.h"
#include "services/analytics/ProductAnalyticsHelper.h"

namespace engine = korv::engine;

// Keeps the purchase before the coroutine starts, because the response step reads price and pack
// from these fields and not from arguments. Without an instance the call does nothing.
void ProductAnalyticsHelper::OnPurchase(const engine::Product& product, float price) {
    ProductAnalyticsHelper* self = Instance();
    if (!self) return;
    self->_purchaseDetails = product;
    self->_floatPrice = price;
    self->_pack = product.id;
    self->StartCoroutine(self->Convert(korv::analytics::CurrencyCode(product.metadata.isoCurrencyCode), "USD"));
}

// Both strings are taken by value, so they live in the coroutine's frame and stay valid across the
// wait for the answer.
engine::Routine ProductAnalyticsHelper::Convert(std::string from, std::string to) {
    // A price already in the target currency needs no request: the rate is 1.
    if (from == to) {
        OnCurrencyConverterResponse(1.0f);
        co_return;
    }
    const std::string address = korv::analytics::Setting("KORVANE_CURRENCY_CONVERTER_URL");
    if (address.empty()) {
        Log::Error("currency conversion: no service address");
        if (_purchaseDetails) UpdateAccountProperty(AccountProperty::Purchases);
        co_return;
    }
    // The same text asks for the rate and finds it in the answer, for example "EUR_USD".
    const std::string pair = from + "_" + to;
    // The address holds the service's key: it is never logged.
    std::unique_ptr<engine::WebRequest> request = engine::WebRequest::Get(
        korv::analytics::ConversionRequestUrl(address, pair, GameParametersStr::currencyConverterAPIKey));
    request->Send();
    // The coroutine is suspended here; the request stays alive in its frame, and the error and
    // text are read after it resumes.
    co_await static_cast<const engine::IPolledOperation&>(*request);
    if (!request->error().empty()) {
        OnConversionFailed(request->error());
        co_return;
    }
    const korv::analytics::ConversionRate answer = korv::analytics::ReadConversionRate(request->text(), pair);
    if (!answer.rate) {
        OnConversionFailed(answer.error);
        co_return;
    }
    OnCurrencyConverterResponse(*answer.rate);
}

void ProductAnalyticsHelper::OnConversionFailed(const std::string& why) {
    Log::Error("currency conversion failed: " + why);
    if (_purchaseDetails) UpdateAccountProperty(AccountProperty::Purchases);
}

void ProductAnalyticsHelper::OnCurrencyConverterResponse(float rate) {
    if (!_purchaseDetails) return;
    // Comes before the rate is checked, so the purchase count is refreshed even when no revenue
    // follows.
    UpdateAccountProperty(AccountProperty::Purchases);
    // Written as a negation so that a NaN rate is refused too; rate <= 0 would let it pass.
    if (!(rate > 0)) {
        Log::Error("currency conversion failed: the rate " + korv::FloatToString(rate) + " is not above 0");
        return;
    }
    const float cents = _floatPrice * rate * 100.0f;
    // Rounding works on whole cents: a price of 1.25 at a rate of 0.5 is 62.5 cents, which goes to
    // the even 62 and is reported as 0.62.
    const float revenue = static_cast<float>(korv::RoundHalfEven(cents)) / 100.0f;
    korv::analytics::AnalyticsProviders::Product().LogRevenue(_pack, 1, revenue);
}
