#include "account/EventCountersService.h"

namespace {

class SilentEventCountersService : public IEventCountersService {
public:
    void SaveData(PiggyEventTypeEnum, int32_t) override {}
    void SaveReceivingCashEvents(const std::vector<int32_t>&, KorvaneCommon::RewardRecievingType) override {}
    void SaveRunesChargeEvents(int32_t, int32_t) override {}
};

IEventCountersService* g_current = nullptr;

}  // namespace

const ::korv::EnumNameTable<PiggyEventTypeEnum>& EnumNamesOf(PiggyEventTypeEnum) {
    static const ::korv::EnumNameTable<PiggyEventTypeEnum> table{{
#define KORV_PIGGY_EVENT_NAME(name, value) {PiggyEventTypeEnum::name, #name},
        KORV_PIGGY_EVENT_TYPES(KORV_PIGGY_EVENT_NAME)
#undef KORV_PIGGY_EVENT_NAME
    }};
    return table;
}

IEventCountersService& EventCountersService::Current() {
    static SilentEventCountersService silent;
    return g_current ? *g_current : silent;
}

IEventCountersService* EventCountersService::SetCurrent(IEventCountersService* service) {
    IEventCountersService* previous = g_current;
    g_current = service;
    return previous;
}
