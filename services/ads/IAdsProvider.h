#pragma once
// The ads controller's two kinds of ad, how a show ended, and the two sides
// of the controller and its ad provider: the provider loads and shows ads,
// the listener hears what became of them.

#include <cstdint>

#include "core/EnumNames.h"

namespace KorvaneCommon::Ads {

KORV_ENUM(AdsType, int32_t, INTERSTITIAL = 0, REWARD = 1)
// Failed: the ad failed to display; Skipped: closed before its reward.
KORV_ENUM(AdsShowResult, int32_t, Failed = 0, Skipped = 1, Finished = 2)

class IAdsListener {
public:
    virtual ~IAdsListener() = default;
    virtual void OnVideoShown(AdsShowResult result, AdsType adsType) = 0;
    virtual void OnVideoAvailible(AdsType adsType) = 0;
    virtual void OnVideoStart(AdsType adsType) = 0;
    virtual void OnVideoLoadFailed(AdsType adsType) = 0;
};

class IAdsProvider {
public:
    virtual ~IAdsProvider() = default;
    virtual void Initialize() = 0;
    virtual bool IsAdsShowing() = 0;
    // An ad of that type is loaded and ready.
    virtual bool IsVideoAvailible(AdsType adsType) = 0;
    // Starts loading one.
    virtual void RequestVideo(AdsType adsType) = 0;
    virtual void ShowAdsVideo(AdsType adsType) = 0;
    // The listener is not owned (null: none).
    virtual void SetListener(IAdsListener* listener) = 0;
};

}  // namespace KorvaneCommon::Ads
