/*
 * Holds the process-wide pointer to the current analytics service and falls back to a do-nothing
 * one, so callers of Current never have to test for null.
 */
#include "account/AnalyticsService.h"

namespace {

class SilentAnalyticsService : public IAnalyticsService {
public:
    void OnAccountChargeCash(const std::vector<int32_t>&, std::optional<CashOperationType>) override {}
    void OnAccountRatingChange(PlayerRating) override {}
    void OnTutorialCompletePointReached() override {}
};

// Not owned: whoever installs a service keeps it alive until it is replaced.
IAnalyticsService* g_current = nullptr;

}  // namespace

IAnalyticsService& AnalyticsService::Current() {
    static SilentAnalyticsService silent;
    return g_current ? *g_current : silent;
}

IAnalyticsService* AnalyticsService::SetCurrent(IAnalyticsService* service) {
    IAnalyticsService* previous = g_current;
    g_current = service;
    return previous;
}
