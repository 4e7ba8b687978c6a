#pragma once
// The ad provider over the ads-mediation SDK: one rewarded-video unit and one
// interstitial unit, the interstitial loaded ahead at the start and both
// reloaded after every show, and the SDK's events turned into the listener's
// calls. A rewarded show ends Finished when its reward comes before the ad is
// hidden and Skipped when it is hidden without one (and Finished still, should
// the reward follow); a display failure is Failed. Only rewarded loads are
// told to the listener.
//
// The SDK key and the two unit ids are settings of the environment
// (KORVANE_ADS_SDK_KEY, KORVANE_ADS_REWARD_UNIT, KORVANE_ADS_INTERSTITIAL_UNIT),
// read at Initialize and never logged.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/Event.h"
#include "services/ads/IAdsMediationSdk.h"
#include "services/ads/IAdsProvider.h"

namespace KorvaneCommon::Ads {

class MediationAdsProvider : public IAdsProvider {
public:
    static constexpr const char* REWARDED_PLACEMENT = "shop_credits";
    static constexpr const char* MUTE_SOUND_KEY = "mute_sound";

    // The settings; empty when unset.
    static std::string MEDIATION_SDK_KEY();
    static std::string REWARD_UNIT_ID();
    static std::string INTERSTITIAL_UNIT_ID();

    explicit MediationAdsProvider(IAdsMediationSdk& sdk = AdsMediationSdk::Current());
    ~MediationAdsProvider() override;
    MediationAdsProvider(const MediationAdsProvider&) = delete;
    MediationAdsProvider& operator=(const MediationAdsProvider&) = delete;

    void Initialize() override;
    bool IsAdsShowing() override { return _isAdShowing; }
    bool IsVideoAvailible(AdsType adsType) override;
    void RequestVideo(AdsType adsType) override;
    void ShowAdsVideo(AdsType adsType) override;
    void SetListener(IAdsListener* listener) override { _listener = listener; }

    int32_t RetryAttempt() const { return _retryAttempt; }
    int32_t RetryInterstitialAttempt() const { return _retryInterstitialAttempt; }

private:
    // Subscribes the ad-event handlers (once the SDK has started).
    void SubscribeAdEvents();
    void Unsubscribe();

    void OnRewardedAdLoaded();
    void OnRewardedAdLoadFailed(AdsErrorCode error, const std::string& failureText);
    void OnRewardedAdDisplayFailed(AdsErrorCode error);
    void OnRewardedAdHidden();
    void OnRewardedAdReceivedReward();
    void OnInterstitialLoaded();
    void OnInterstitialLoadFailed();
    void OnInterstitialDisplayFailed(AdsErrorCode error);
    void OnInterstitialHidden();

    IAdsMediationSdk& _sdk;
    std::string _rewardUnit, _interstitialUnit;
    int32_t _retryAttempt = 0;
    int32_t _retryInterstitialAttempt = 0;
    IAdsListener* _listener = nullptr;
    bool _isAdShowing = false;
    bool _isAdCompleted = false;

    // Each removes one handler this provider added to the SDK's events.
    std::vector<std::function<void()>> _subscriptions;
    bool _adEventsSubscribed = false;
};

}  // namespace KorvaneCommon::Ads
