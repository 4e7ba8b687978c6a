/*
 * Turns the mediation SDK's events into calls on one listener and asks for the next ad when one is
 * done. Initialize comes first: it reads the unit ids that loads and shows pass on, and subscribes
 * to the SDK's start, upon which the ad events are subscribed. The outcome of a show comes back
 * through the display-failed, reward and hidden handlers. A failed load is passed to the listener
 * and not repeated here.
 */
#include "services/ads/MediationAdsProvider.h"

#include "core/Log.h"
#include "core/Preferences.h"
#include "services/analytics/AnalyticsContext.h"

namespace KorvaneCommon::Ads {

namespace {

// Adds the handler to the event; the returned action removes it.
template <class... Args, class Handler>
std::function<void()> Listen(korv::Event<Args...>& event, Handler handler) {
    const korv::ListenerId id = event.Add(std::move(handler));
    return [&event, id] { event.Remove(id); };
}

}  // namespace

std::string MediationAdsProvider::MEDIATION_SDK_KEY() { return korv::analytics::Setting("KORVANE_ADS_SDK_KEY"); }
std::string MediationAdsProvider::REWARD_UNIT_ID() { return korv::analytics::Setting("KORVANE_ADS_REWARD_UNIT"); }
std::string MediationAdsProvider::INTERSTITIAL_UNIT_ID() {
    return korv::analytics::Setting("KORVANE_ADS_INTERSTITIAL_UNIT");
}

MediationAdsProvider::MediationAdsProvider(IAdsMediationSdk& sdk) : _sdk(sdk) {}

// The handlers hold a pointer to this provider, so one left behind would be called on a destroyed
// object. The removals refer to the SDK's events, so the SDK must outlive the provider.
MediationAdsProvider::~MediationAdsProvider() { Unsubscribe(); }

void MediationAdsProvider::Unsubscribe() {
    for (const std::function<void()>& remove : _subscriptions) remove();
    _subscriptions.clear();
}

void MediationAdsProvider::Initialize() {
    _rewardUnit = REWARD_UNIT_ID();
    _interstitialUnit = INTERSTITIAL_UNIT_ID();
    // 1. Once started, the SDK's ad events reach this provider.
    _subscriptions.push_back(Listen(_sdk.initialized, [this] { SubscribeAdEvents(); }));
    // 2. - 3.
    _sdk.SetSdkKey(MEDIATION_SDK_KEY());
    // The start handler has to be in place by now. LocalAdNetwork queues the start ahead of the
    // interstitial load asked for below, so the ad events are subscribed before that load is
    // answered, even within one Update.
    _sdk.InitializeSdk();
    // 4. - 5.
    _sdk.SetSocialNetworkDataProcessingOptions({});
    _sdk.SetHasUserConsent(true);
    _sdk.SetDoNotSell(false);
    _sdk.SetIsAgeRestrictedUser(false);
    // 6. The rewarded unit waits until the controller knows how many videos are left.
    RequestVideo(AdsType::INTERSTITIAL);
}

void MediationAdsProvider::SubscribeAdEvents() {
    // A repeated start would otherwise add every handler twice, doubling the listener's calls and
    // the loads.
    if (_adEventsSubscribed) return;
    _adEventsSubscribed = true;
    _subscriptions.push_back(Listen(_sdk.rewardedLoaded, [this](const std::string&) { OnRewardedAdLoaded(); }));
    _subscriptions.push_back(Listen(_sdk.rewardedLoadFailed, [this](const std::string&, AdsErrorCode e, const std::string& t) {
        OnRewardedAdLoadFailed(e, t);
    }));
    _subscriptions.push_back(Listen(_sdk.rewardedDisplayFailed, [this](const std::string&, AdsErrorCode e) {
        OnRewardedAdDisplayFailed(e);
    }));
    _subscriptions.push_back(Listen(_sdk.rewardedHidden, [this](const std::string&) { OnRewardedAdHidden(); }));
    _subscriptions.push_back(Listen(_sdk.rewardedReceivedReward, [this](const std::string&) { OnRewardedAdReceivedReward(); }));
    _subscriptions.push_back(Listen(_sdk.interstitialLoaded, [this](const std::string&) { OnInterstitialLoaded(); }));
    _subscriptions.push_back(Listen(_sdk.interstitialLoadFailed, [this](const std::string&, AdsErrorCode, const std::string&) {
        OnInterstitialLoadFailed();
    }));
    _subscriptions.push_back(Listen(_sdk.interstitialDisplayFailed, [this](const std::string&, AdsErrorCode e) {
        OnInterstitialDisplayFailed(e);
    }));
    // A clicked ad leads to two loads, one here and one when it hides.
    _subscriptions.push_back(Listen(_sdk.interstitialClicked, [this](const std::string&) {
        RequestVideo(AdsType::INTERSTITIAL);
    }));
    _subscriptions.push_back(Listen(_sdk.interstitialHidden, [this](const std::string&) { OnInterstitialHidden(); }));
}

bool MediationAdsProvider::IsVideoAvailible(AdsType adsType) {
    switch (adsType) {
        case AdsType::REWARD: return _sdk.IsRewardedAdReady(_rewardUnit);
        case AdsType::INTERSTITIAL: return _sdk.IsInterstitialReady(_interstitialUnit);
    }
    return false;
}

void MediationAdsProvider::RequestVideo(AdsType adsType) {
    switch (adsType) {
        case AdsType::REWARD: _sdk.LoadRewardedAd(_rewardUnit); break;
        case AdsType::INTERSTITIAL: _sdk.LoadInterstitial(_interstitialUnit); break;
    }
}

// Readiness isn't checked here: without a loaded ad the listener still gets OnVideoStart, and with
// LocalAdNetwork OnVideoShown follows with Failed.
void MediationAdsProvider::ShowAdsVideo(AdsType adsType) {
    // Read anew for each show, so a changed setting counts from the next ad.
    _sdk.SetMuted(korv::Preferences::Current().GetInt(MUTE_SOUND_KEY, 0) != 0);
    if (adsType == AdsType::REWARD) {
        _sdk.ShowRewardedAd(_rewardUnit, REWARDED_PLACEMENT, "");
        // Otherwise the reward of an earlier ad would keep a skip of this one from being told.
        _isAdCompleted = false;
    } else if (adsType == AdsType::INTERSTITIAL) {
        _sdk.ShowInterstitial(_interstitialUnit, "", "");
    }
    // Told at once, before the ad has appeared.
    if (_listener) _listener->OnVideoStart(adsType);
    _isAdShowing = true;
}

// ---- the rewarded unit ----

void MediationAdsProvider::OnRewardedAdLoaded() {
    _retryAttempt = 0;
    if (_listener) _listener->OnVideoAvailible(AdsType::REWARD);
}

// No new load is asked for here; with LocalAdNetwork's fill at fail, that would fail again on
// every frame. The listener may call RequestVideo when it sees fit.
void MediationAdsProvider::OnRewardedAdLoadFailed(AdsErrorCode error, const std::string& failureText) {
    Log::Debug("Reward ad failed to load. Error code: " + korv::EnumToString(error) + " FailureInfo : " + failureText);
    if (_listener) _listener->OnVideoLoadFailed(AdsType::REWARD);
}

void MediationAdsProvider::OnRewardedAdDisplayFailed(AdsErrorCode error) {
    Log::Error("Failed to show reward ad. Error code: " + korv::EnumToString(error));
    _isAdShowing = false;
    if (_listener) _listener->OnVideoShown(AdsShowResult::Failed, AdsType::REWARD);
    RequestVideo(AdsType::REWARD);
}

// Relies on the reward arriving before hidden. With it, Finished has been told already and this
// just loads the next ad; without it, the listener hears Skipped, after the load has been asked
// for.
void MediationAdsProvider::OnRewardedAdHidden() {
    _isAdShowing = false;
    RequestVideo(AdsType::REWARD);
    if (!_isAdCompleted && _listener) _listener->OnVideoShown(AdsShowResult::Skipped, AdsType::REWARD);
}

void MediationAdsProvider::OnRewardedAdReceivedReward() {
    _isAdShowing = false;
    // Set before the listener is told and read by OnRewardedAdHidden, so that one ad isn't
    // reported both as finished and as skipped.
    _isAdCompleted = true;
    if (_listener) _listener->OnVideoShown(AdsShowResult::Finished, AdsType::REWARD);
}

// ---- the interstitial unit ----

void MediationAdsProvider::OnInterstitialLoaded() { _retryInterstitialAttempt = 0; }

void MediationAdsProvider::OnInterstitialLoadFailed() {
    ++_retryInterstitialAttempt;
    if (_listener) _listener->OnVideoLoadFailed(AdsType::INTERSTITIAL);
}

void MediationAdsProvider::OnInterstitialDisplayFailed(AdsErrorCode error) {
    Log::Error("Failed to show interstitial ad. Error code: " + korv::EnumToString(error));
    _isAdShowing = false;
    if (_listener) _listener->OnVideoShown(AdsShowResult::Failed, AdsType::INTERSTITIAL);
    RequestVideo(AdsType::INTERSTITIAL);
}

// An interstitial has no reward to miss, so hiding counts as Finished, also when LocalAdNetwork's
// fill is skip.
void MediationAdsProvider::OnInterstitialHidden() {
    if (_listener) _listener->OnVideoShown(AdsShowResult::Finished, AdsType::INTERSTITIAL);
    RequestVideo(AdsType::INTERSTITIAL);
}

}  // namespace KorvaneCommon::Ads
