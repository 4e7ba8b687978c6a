/*
 * Holds the process-wide choice of event-counter service and falls back to one that discards
 * reports, so callers can report without checking for null.
 */
#include "account/EventCountersService.h"

namespace {

class SilentEventCountersService : public IEventCountersService {
public:
    void SaveData(PiggyEventTypeEnum, int32_t) override {}
    void SaveReceivingCashEvents(const std::vector<int32_t>&, KorvaneCommon::RewardRecievingType) override {}
    void SaveRunesChargeEvents(int32_t, int32_t) override {}
    void SaveReceivingCardsEventsByIds(KorvaneCommon::RewardRecievingType, const std::vector<int32_t>&) override {}
};

// Not owned: an installed service must outlive its time here, as ScopedEventCountersService
// arranges by putting the previous one back.
IEventCountersService* g_current = nullptr;

}  // namespace

IEventCountersService& EventCountersService::Current() {
    static SilentEventCountersService silent;
    return g_current ? *g_current : silent;
}

IEventCountersService* EventCountersService::SetCurrent(IEventCountersService* service) {
    IEventCountersService* previous = g_current;
    g_current = service;
    return previous;
}
