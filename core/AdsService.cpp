/*
 * Keeps the process-wide ads service as a raw pointer that it does not own; while that is null,
 * Current returns a do-nothing service, so callers need no null check.
 */
#include "core/AdsService.h"

namespace korv {

namespace {

class NoAdsService : public IAdsService {
public:
    bool CanShowInterstitial() override { return false; }
    void ShowInterstitial() override {}
    bool IsInterstitialActive() override { return false; }
};

IAdsService* g_current = nullptr;

}  // namespace

IAdsService& AdsService::Current() {
    static NoAdsService none;
    return g_current ? *g_current : none;
}

IAdsService* AdsService::SetCurrent(IAdsService* service) {
    IAdsService* previous = g_current;
    g_current = service;
    return previous;
}

}  // namespace korv
