#pragma once
// The game's single ads controller, a process-wide manager: it owns one ad
// provider and runs the two kinds of ad. Rewarded videos, which the player
// watches instead of paying: the game server keeps how many are left and
// grants each watched video's cash; the controller shows the video, tells the
// server and shows the reward. Interstitials, shown at a battle's exit or
// restart to players who have finished the required challenge and (by
// default) never paid, once the interval or the number of battles since the
// last ad has passed. It also answers whether the lobby shows its remove-ads
// button and the cross-promotion banner.
//
// Made, it becomes the session's ads service (core/AdsService.h), whose
// counter of battles left since the last ad (`_winsAfterInterstitial`) it
// reads and resets. Failed loads are retried after 2^min(n, 6) seconds.

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "core/AdsService.h"
#include "core/EnumNames.h"
#include "engine/Object.h"
#include "protocol/messages/AbstractResponse.h"
#include "services/ads/IAdsProvider.h"
#include "shell/SingletonCrossScene.h"

namespace korv::client {
class NewShopScreen;
}

class AdsHelper : public SingletonCrossScene<AdsHelper>, public KorvaneCommon::Ads::IAdsListener, public korv::IAdsService {
public:
    static constexpr const char* SINGLETON_NAME = "AdsHelper";
    static constexpr const char* CURRENT_REWARDED_VIDEO_KEY = "current_rewarded_video";
    static constexpr const char* LOBBY_SCENE = "Lobby";

    using AdsType = KorvaneCommon::Ads::AdsType;
    using AdsShowResult = KorvaneCommon::Ads::AdsShowResult;
    using IAdsProvider = KorvaneCommon::Ads::IAdsProvider;
    // The providers that can fill the show sequence.
    KORV_NESTED_ENUM(AdsProvider, int32_t, Mediation = 0, Count = 1)

    // What makes the provider at creation: the mediation provider over the
    // process's ads-mediation SDK unless set (`--ads fake` sets the fake one).
    using ProviderFactory = std::function<std::unique_ptr<IAdsProvider>()>;
    static ProviderFactory SetProviderFactory(ProviderFactory factory);

    static void RegisterType();

    // Seconds since the application started when the last ad was shown.
    static inline float _lastTimeInterstitialShown = 0;

    AdsHelper();
    ~AdsHelper() override;

    void Awake() override;
    void OnDestroy() override;

    // ---- the lobby's questions and entries ----
    bool IsInterstitialActive() override { return isInterstitialActive; }
    void SetShopListener(korv::client::NewShopScreen* shopScreen);
    void ResetShopListener();
    bool IsVideoAvailable(AdsType adsType);
    bool CheckCountryAdsPermission();
    // The confirmation of a rewarded video offered instead of a price.
    void OfferToShowRewardedVideo();
    // Shows an ad of that type; the callback (may be empty) runs once an interstitial ends.
    void ShowVideo(AdsType adsType, std::function<void()> callback);
    void RequestRewardedVideo();
    void RequestInterstitialVideo();
    // The server's rewarded-video answer (the lobby's start-up state, or a watched video's reward).
    void OnReceiveRewardedVideoResponse(const KorvaneServer::Operations::AbstractResponse* response);
    void OnAdsShow(bool show);
    void MuteSounds(bool mute);
    bool CanShowInterstitial() override;
    bool CanShowRemoveAdsButton();
    bool CanShowPromobeam();

    // ---- the session's ads service ----
    void ShowInterstitial() override { ShowVideo(AdsType::INTERSTITIAL, nullptr); }

    // ---- the provider's events ----
    void OnVideoShown(AdsShowResult result, AdsType adsType) override;
    void OnVideoAvailible(AdsType adsType) override;
    void OnVideoStart(AdsType adsType) override;
    void OnVideoLoadFailed(AdsType adsType) override;

    // ---- state ----
    const std::vector<int32_t>& ShowSequence() const { return _showSequence; }
    int32_t RewardedVideoCount() const { return _rewardedVideoCount; }
    bool WantToShowVideo() const { return _wantToShowVideo; }
    int32_t RetryRewardAttempt() const { return _retryRewardAttempt; }
    int32_t RetryInterstitialAttempt() const { return _retryInterstitialAttempt; }
    IAdsProvider* Provider() const { return _adsProvider.get(); }

private:
    void BuildShowSequence();
    void TellShopAvailability(bool available);
    void ShowRewardedReward(const std::vector<int32_t>& cash);

    std::vector<int32_t> _showSequence;
    int32_t _retryRewardAttempt = 0;
    int32_t _retryInterstitialAttempt = 0;
    bool isInterstitialActive = false;
    korv::engine::Ref<korv::client::NewShopScreen> _shopScreen;
    int32_t _rewardedVideoCount = 0;
    bool _wantToShowVideo = false;
    std::unique_ptr<IAdsProvider> _adsProvider;
    std::function<void()> _callbackAfterShow;
    korv::IAdsService* _previousService = nullptr;
    bool _installed = false;
};
