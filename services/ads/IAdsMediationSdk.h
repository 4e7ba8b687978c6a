#pragma once
// The ads-mediation SDK as the mediation provider drives it: its key and
// start, the privacy flags, the sound, one rewarded and one interstitial ad
// unit loaded, tested and shown by unit id, and the events of both units.
// Every event carries the unit id; failures carry an error code, load
// failures also a failure text (empty when there is none). The events come on
// the main thread. The SDK on this platform is the local ad network
// (LocalAdNetwork.h); the process has one, AdsMediationSdk::Current().

#include <string>
#include <vector>

#include "core/EnumNames.h"
#include "core/Event.h"

namespace KorvaneCommon::Ads {

KORV_ENUM(AdsErrorCode, int32_t, Unspecified = -1, NoFill = 204, AdLoadFailed = -5001, NetworkError = -1000,
          NetworkTimeout = -1001, NoNetwork = -1009, FullscreenAdAlreadyShowing = -23,
          FullscreenAdNotReady = -24)

class IAdsMediationSdk {
public:
    using UnitEvent = korv::Event<std::string>;
    using FailureEvent = korv::Event<std::string, AdsErrorCode>;
    using LoadFailureEvent = korv::Event<std::string, AdsErrorCode, std::string>;

    virtual ~IAdsMediationSdk() = default;

    virtual void SetSdkKey(const std::string& key) = 0;
    // Starts the SDK; `initialized` is raised once it has started.
    virtual void InitializeSdk() = 0;
    virtual void SetHasUserConsent(bool consent) = 0;
    virtual void SetDoNotSell(bool doNotSell) = 0;
    virtual void SetIsAgeRestrictedUser(bool restricted) = 0;
    virtual void SetMuted(bool muted) = 0;
    // The data-processing options handed to the social network's ad network.
    virtual void SetSocialNetworkDataProcessingOptions(const std::vector<std::string>& options) = 0;

    virtual void LoadRewardedAd(const std::string& unitId) = 0;
    virtual bool IsRewardedAdReady(const std::string& unitId) = 0;
    virtual void ShowRewardedAd(const std::string& unitId, const std::string& placement,
                                const std::string& customData) = 0;
    virtual void LoadInterstitial(const std::string& unitId) = 0;
    virtual bool IsInterstitialReady(const std::string& unitId) = 0;
    virtual void ShowInterstitial(const std::string& unitId, const std::string& placement,
                                  const std::string& customData) = 0;

    korv::Event<> initialized;

    UnitEvent rewardedLoaded;
    LoadFailureEvent rewardedLoadFailed;
    FailureEvent rewardedDisplayFailed;
    UnitEvent rewardedDisplayed;
    UnitEvent rewardedClicked;
    UnitEvent rewardedHidden;
    UnitEvent rewardedReceivedReward;

    UnitEvent interstitialLoaded;
    LoadFailureEvent interstitialLoadFailed;
    FailureEvent interstitialDisplayFailed;
    UnitEvent interstitialDisplayed;
    UnitEvent interstitialClicked;
    UnitEvent interstitialHidden;
};

class AdsMediationSdk {
public:
    // The installed SDK; the process's local ad network until one is installed.
    static IAdsMediationSdk& Current();
    // Installs an SDK the caller keeps alive (null: the local network); returns the previous one.
    static IAdsMediationSdk* SetCurrent(IAdsMediationSdk* sdk);
};

class ScopedAdsMediationSdk {
public:
    explicit ScopedAdsMediationSdk(IAdsMediationSdk& sdk) : previous_(AdsMediationSdk::SetCurrent(&sdk)) {}
    ~ScopedAdsMediationSdk() { AdsMediationSdk::SetCurrent(previous_); }
    ScopedAdsMediationSdk(const ScopedAdsMediationSdk&) = delete;
    ScopedAdsMediationSdk& operator=(const ScopedAdsMediationSdk&) = delete;

private:
    IAdsMediationSdk* previous_;
};

}  // namespace KorvaneCommon::Ads
