#pragma once
// An ad provider without a network: it always has an ad, and every show ends
// at once as Finished (with no start told before it). The client uses it for
// `--ads fake`.

#include "services/ads/IAdsProvider.h"

namespace KorvaneCommon::Ads {

class FakeAdsProvider : public IAdsProvider {
public:
    void Initialize() override;
    bool IsAdsShowing() override { return false; }
    bool IsVideoAvailible(AdsType) override { return true; }
    void RequestVideo(AdsType adsType) override;
    void ShowAdsVideo(AdsType adsType) override;
    void SetListener(IAdsListener* listener) override { _listener = listener; }

private:
    IAdsListener* _listener = nullptr;
};

}  // namespace KorvaneCommon::Ads
