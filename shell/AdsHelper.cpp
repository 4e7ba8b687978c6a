/*
 * Keeps one pointer to the installed ads service and hands out a shared silent object while it is
 * null, so callers of Current need no null test.
 */
#include "shell/AdsHelper.h"

#include <utility>

namespace {

class SilentClientAds : public IClientAds {
public:
    void SetShopScreen(korv::engine::Behaviour*) override {}
    void OnReceiveRewardedVideoResponse(const KorvaneServer::Operations::RewardedVideoResponse&) override {}
    // Drops the callback without running it.
    void ShowVideo(AdsType, std::function<void()>) override {}
    bool CanShowRemoveAdsButton() override { return false; }
};

SilentClientAds g_silentAds;
IClientAds* g_currentAds = nullptr;

}  // namespace

IClientAds& AdsHelper::Current() { return g_currentAds ? *g_currentAds : g_silentAds; }

IClientAds* AdsHelper::SetCurrent(IClientAds* service) { return std::exchange(g_currentAds, service); }
