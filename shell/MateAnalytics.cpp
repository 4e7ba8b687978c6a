/*
 * Passes mate reports to the installed service, or to a silent one that drops them when none is
 * set; the installed service is not owned.
 */
#include "shell/MateAnalytics.h"

#include <utility>

namespace {

class SilentMateAnalytics : public IMateAnalytics {
public:
    void OnInstantMateRest(int32_t, const std::vector<int32_t>&) override {}
};

SilentMateAnalytics g_silentMateAnalytics;
IMateAnalytics* g_currentMateAnalytics = nullptr;

}  // namespace

IMateAnalytics& MateAnalytics::Current() { return g_currentMateAnalytics ? *g_currentMateAnalytics : g_silentMateAnalytics; }

IMateAnalytics* MateAnalytics::SetCurrent(IMateAnalytics* service) { return std::exchange(g_currentMateAnalytics, service); }
