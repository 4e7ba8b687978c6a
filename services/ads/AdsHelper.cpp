/*
 * Runs an ad from request to reward. Awake creates the provider, hooks this object up as its
 * listener and installs it as the current ads service; OnDestroy undoes both. ShowVideo hands the
 * show to the provider, whose events return through OnVideoStart and OnVideoShown, and
 * _wantToShowVideo blocks a second show in between. A rewarded video that was not skipped goes on
 * to a server request, and the answer replaces the count of videos left and may carry cash. Load
 * failures schedule another request by message name.
 */
#include "services/ads/AdsHelper.h"

#include <algorithm>
#include <utility>

#include "account/AccountData.h"
#include "account/CashAndCardsReward.h"
#include "account/EventCountersService.h"
#include "account/SessionAccount.h"
#include "core/Log.h"
#include "core/Preferences.h"
#include "data/tables/GameParameters.h"
#include "data/tables/GameParametersStr.h"
#include "engine/ComponentType.h"
#include "engine/Time.h"
#include "lobby/LobbyScreens.h"
#include "lobby/LobbyUI.h"
#include "lobby/RecordedScreens.h"
#include "presentation/audio/SoundManager.h"
#include "protocol/messages/responses/RewardedVideoResponse.h"
#include "protocol/session/ServerRequest.h"
#include "services/ads/MediationAdsProvider.h"
#include "services/analytics/AnalyticsHelper.h"
#include "shell/ApplicationWrapper.h"
#include "shop/CreditsUtil.h"
#include "ui/MessageBox.h"
#include "progression/RewardsScreenUI.h"

using KorvaneCommon::Ads::AdsShowResult;
using KorvaneCommon::Ads::AdsType;
using KorvaneCommon::UI::MakeAction;
using KorvaneCommon::UI::MessageBox;
using KorvaneServer::GameData::AccountData;

namespace {

// A function-local static is built on first use, so a factory can be set before any AdsHelper
// exists. It stays empty until then, and Awake takes that as the default provider.
AdsHelper::ProviderFactory& Factory() {
    static AdsHelper::ProviderFactory factory;
    return factory;
}

// Null while no lobby exists, so callers test the result before using it.
korv::client::LobbyUI* Lobby() {
    return korv::client::LobbyUI::IsExists() ? korv::client::LobbyUI::Instance() : nullptr;
}

// The delay before the next load after n failures in a row: 1, 2, 4 ... 64 seconds, then 64.
float RetryDelay(int32_t failures) { return static_cast<float>(1 << std::min(failures, 6)); }

}  // namespace

// Returns the factory it replaces, so a caller can put it back. The factory is read in Awake, so a
// provider already made is not affected.
AdsHelper::ProviderFactory AdsHelper::SetProviderFactory(ProviderFactory factory) {
    return std::exchange(Factory(), std::move(factory));
}

// OnVideoLoadFailed passes these same strings to Invoke, so a message renamed here has to be
// renamed there too.
void AdsHelper::RegisterType() {
    korv::engine::ComponentTypes::Register<AdsHelper>("AdsHelper")
        .Message("RequestRewardedVideo", &AdsHelper::RequestRewardedVideo)
        .Message("RequestInterstitialVideo", &AdsHelper::RequestInterstitialVideo);
}

AdsHelper::AdsHelper() = default;
AdsHelper::~AdsHelper() = default;

void AdsHelper::Awake() {
    RegisterType();
    _adsProvider = Factory() ? Factory()() : std::make_unique<KorvaneCommon::Ads::MediationAdsProvider>();
    BuildShowSequence();
    _adsProvider->Initialize();
    _adsProvider->SetListener(this);
    // Kept so that OnDestroy can hand the service back.
    _previousService = korv::AdsService::SetCurrent(this);
    _installed = true;
}

// Copes with an object whose Awake never ran, where the provider is null and _installed false, and
// with a second call.
void AdsHelper::OnDestroy() {
    if (_adsProvider) _adsProvider->SetListener(nullptr);
    if (!_installed) return;
    _installed = false;
    // If another service was installed after this one, it stays in place.
    if (&korv::AdsService::Current() == this) korv::AdsService::SetCurrent(_previousService);
}

// Each position takes the next provider whose quota is not spent yet.
void AdsHelper::BuildShowSequence() {
    // A negative setting counts as 0, since a cast to size_t would otherwise ask for a huge
    // vector.
    const int32_t size = std::max(GameParameters::rewardedVideoSequenceSize, 0);
    constexpr int32_t providers = static_cast<int32_t>(AdsProvider::Count);
    std::vector<int32_t> quotas(providers, size);
    _showSequence.assign(static_cast<size_t>(size), 0);
    int32_t provider = 0;
    for (int32_t position = 0; position < size;) {
        // The position advances on a fill, while the provider advances on every pass. A size of 3
        // with the one provider gives 0, 0, 0. Each quota equals the full size, so the quotas
        // cannot run out before the sequence is filled.
        if (--quotas[static_cast<size_t>(provider)] >= 0) _showSequence[static_cast<size_t>(position++)] = provider;
        provider = (provider + 1) % providers;
    }
}

// ---- the lobby's questions ----

void AdsHelper::SetShopListener(korv::client::NewShopScreen* shopScreen) { _shopScreen = shopScreen; }
void AdsHelper::ResetShopListener() { _shopScreen = nullptr; }

void AdsHelper::TellShopAvailability(bool available) {
    if (korv::client::NewShopScreen* shop = _shopScreen.get()) shop->OnRewardedVideoAvailable(available);
}

// An empty list allows everyone, even when the country is unknown. Otherwise the country is looked
// up as text within the list: with "DE,FR", "FR" is refused and "US" allowed. A missing account or
// empty country is decided by showAdsToUndefinedCountries.
bool AdsHelper::CheckCountryAdsPermission() {
    const std::string& unallowed = GameParametersStr::advUnallowedCountries;
    if (unallowed.empty()) return true;
    const AccountData* account = SessionAccount::Get();
    const std::string country = account ? account->country : "";
    if (!country.empty()) return unallowed.find(country) == std::string::npos;
    return GameParameters::showAdsToUndefinedCountries > 0;
}

bool AdsHelper::IsVideoAvailable(AdsType adsType) {
    if (!CheckCountryAdsPermission()) return false;
    // Rewarded videos also need one left by the server's count; interstitials have no such limit.
    if (adsType == AdsType::REWARD && _rewardedVideoCount < 1) return false;
    return _adsProvider->IsVideoAvailible(adsType);
}

void AdsHelper::OfferToShowRewardedVideo() {
    if (IsVideoAvailable(AdsType::REWARD)) {
        MessageBox::ShowMessage("label_shop_confirm_ad_video", "", nullptr, "button_ok", MakeAction([] {
                                    // Confirming opens the ads screen; the video itself is not
                                    // started here.
                                    if (korv::client::LobbyUI* lobby = Lobby()) lobby->ShowAdsScreen();
                                }),
                                "button_cancel", nullptr);
    } else {
        MessageBox::ShowMessage("label_shop_ad_video_unavailable", "button_ok", nullptr, "", nullptr, "", nullptr);
    }
}

// Not a pure query: once the account and offer checks pass, it may start a load.
bool AdsHelper::CanShowInterstitial() {
    const AccountData* account = SessionAccount::Get();
    if (!account || !account->IsChallengeCompleted(GameParameters::interstitialRequiredChallenge)) return false;
    if (account->paymentsCount >= 1 && GameParameters::interstitialShowForPayed != 1) return false;
    if (korv::client::SuggestionsManager::IsFinalOffersActive) return false;
    const float now = korv::engine::Time::realtimeSinceStartup();
    const float last = _lastTimeInterstitialShown;
    const int32_t wins = korv::AdsService::_winsAfterInterstitial;
    // The gate loads an interstitial ahead for the next exit.
    if (!_adsProvider->IsVideoAvailible(AdsType::INTERSTITIAL)) _adsProvider->RequestVideo(AdsType::INTERSTITIAL);
    // Either condition is enough. With an interval of 300 seconds and 3 battles, 100 seconds and 3
    // battles pass, while 100 seconds and 2 battles do not. The last-shown time starts at 0, so
    // before the first ad the interval runs from the application's start.
    if (now - last > static_cast<float>(GameParameters::interstitialIntervalSec) ||
        wins >= GameParameters::interstitialMissionInterval)
        return IsVideoAvailable(AdsType::INTERSTITIAL);
    return false;
}

// Unlike CanShowInterstitial, one payment hides the button whatever interstitialShowForPayed says.
bool AdsHelper::CanShowRemoveAdsButton() {
    const AccountData* account = SessionAccount::Get();
    return account && account->IsChallengeCompleted(GameParameters::interstitialRequiredChallenge) &&
           account->paymentsCount < 1 && !korv::client::SuggestionsManager::IsFinalOffersActive;
}

bool AdsHelper::CanShowPromobeam() {
    const AccountData* account = SessionAccount::Get();
    return account && account->paymentsCount < 1;
}

// ---- showing ----

void AdsHelper::ShowVideo(AdsType adsType, std::function<void()> callback) {
    // Stored ahead of the guard, so a call made while an ad is running starts no second ad but
    // replaces the waiting callback, even with an empty one.
    _callbackAfterShow = std::move(callback);
    if (_wantToShowVideo) return;
    // Set before the provider is called, because a provider may report the end from inside
    // ShowAdsVideo, as the fake one does. Set afterwards, the flag would stay true and block later
    // shows.
    _wantToShowVideo = true;
    korv::Preferences& preferences = korv::Preferences::Current();
    if (adsType == AdsType::REWARD) {
        const int32_t length = static_cast<int32_t>(_showSequence.size());
        int32_t position = preferences.GetInt(CURRENT_REWARDED_VIDEO_KEY, 0);
        // The stored position may come from a longer sequence, so one out of range restarts at 0.
        // With a length of 5, position 4 is followed by 0.
        if (position < 0 || position >= length) position = 0;
        _adsProvider->ShowAdsVideo(AdsType::REWARD);
        // An empty sequence stores 1, which reads back as 0.
        preferences.SetInt(CURRENT_REWARDED_VIDEO_KEY, length > 0 ? (position + 1) % length : position + 1);
    } else {
        _adsProvider->ShowAdsVideo(AdsType::INTERSTITIAL);
    }
    // Any ad restarts the interstitial interval.
    _lastTimeInterstitialShown = korv::engine::Time::realtimeSinceStartup();
    korv::AdsService::_winsAfterInterstitial = 0;
    preferences.Save();
}

void AdsHelper::RequestRewardedVideo() {
    Log::Debug("AdsHelper--Request Rewarded Video");
    _adsProvider->RequestVideo(AdsType::REWARD);
    // Gives the shop the state as of now; OnVideoAvailible tells it again when a load completes.
    if (_shopScreen) TellShopAvailability(IsVideoAvailable(AdsType::REWARD));
}

void AdsHelper::RequestInterstitialVideo() { _adsProvider->RequestVideo(AdsType::INTERSTITIAL); }

// The closing call also releases the guard in ShowVideo, so a rewarded show has to end here before
// another ad can start.
void AdsHelper::OnAdsShow(bool show) {
    MuteSounds(show);
    if (show) {
        if (korv::client::LobbyUI* lobby = Lobby()) lobby->ShowAdsScreen();
    } else {
        _wantToShowVideo = false;
    }
}

void AdsHelper::MuteSounds(bool mute) {
    if (SoundManager::IsExists()) SoundManager::Instance()->UpdateSoundAndMusicSettings(mute);
}

// ---- the server's answer ----

void AdsHelper::OnReceiveRewardedVideoResponse(const KorvaneServer::Operations::AbstractResponse* response) {
    if (!response) return;
    const auto* videos = dynamic_cast<const KorvaneServer::Operations::RewardedVideoResponse*>(response);
    if (!videos) {
        Log::Error("AdsHelper: the rewarded-video answer is of another kind");
        return;
    }
    // The server's count overrides the local decrement made in OnVideoStart.
    _rewardedVideoCount = videos->videosAvailableToWatch;
    if (ApplicationWrapper::loadedLevelName() == LOBBY_SCENE) {
        if (_rewardedVideoCount > 0)
            RequestRewardedVideo();
        else if (_shopScreen)
            TellShopAvailability(false);
    }
    // An answer without cash only updates the count. This check also lets ShowRewardedReward read
    // cash[0].
    if (!videos->cash || videos->cash->empty()) return;
    ShowRewardedReward(*videos->cash);
}

void AdsHelper::ShowRewardedReward(const std::vector<int32_t>& cash) {
    AccountData* account = SessionAccount::Get();
    if (!account) return;
    Log::Debug("OnReceiveRewardedVideoResponse:Reward = " + std::to_string(cash[0]));
    try {
        account->AddCash(cash);
    } catch (const std::exception& e) {
        Log::Error("AdsHelper: the rewarded video's cash is not a cash array: " + std::string(e.what()));
        // Leaving here keeps a reward that was not credited from being reported to analytics or
        // shown to the player.
        return;
    }
    if (AnalyticsHelper* analytics = AnalyticsHelper::Instance()) analytics->OnRewardedVideoShown(cash[0]);
    if (KorvaneCommon::UI::RewardsScreenUI* screen = KorvaneCommon::UI::RewardsScreenUI::Instance()) {
        GameUtilsAccount::CashAndCardsReward reward;
        reward.cash = cash;
        screen->Show(reward, "", false);
    } else {
        CreditsUtil::ShowCashReceivedMessage(cash, "label_shop_ad_video_reward", "button_shop_claim_ad_video_reward", [] {
            if (korv::client::LobbyUI* lobby = Lobby()) lobby->OpenCreditsStore();
        });
    }
}

// ---- the provider's events ----

void AdsHelper::OnVideoStart(AdsType adsType) {
    if (adsType != AdsType::REWARD) return;
    OnAdsShow(true);
    // Counted down before the server answers, so the shop hears at once: going from 1 to 0 makes
    // the video unavailable.
    --_rewardedVideoCount;
    if (_shopScreen) TellShopAvailability(IsVideoAvailable(AdsType::REWARD));
}

void AdsHelper::OnVideoAvailible(AdsType adsType) {
    (adsType == AdsType::REWARD ? _retryRewardAttempt : _retryInterstitialAttempt) = 0;
    // The count may have run out meanwhile, so a loaded video alone does not make the shop offer
    // it.
    if (adsType == AdsType::REWARD && _shopScreen) TellShopAvailability(IsVideoAvailable(AdsType::REWARD));
}

void AdsHelper::OnVideoLoadFailed(AdsType adsType) {
    const bool reward = adsType == AdsType::REWARD;
    int32_t& attempt = reward ? _retryRewardAttempt : _retryInterstitialAttempt;
    // Takes the count before this failure: the first failure waits 1 second, the second 2, and
    // from the seventh on 64.
    const int32_t failures = attempt++;
    Invoke(reward ? "RequestRewardedVideo" : "RequestInterstitialVideo", RetryDelay(failures));
}

void AdsHelper::OnVideoShown(AdsShowResult result, AdsType adsType) {
    if (adsType == AdsType::INTERSTITIAL) {
        _wantToShowVideo = false;
        // Moved out before it runs, with the guard already released, so the callback may call
        // ShowVideo itself and its new callback is not lost.
        std::function<void()> callback = std::exchange(_callbackAfterShow, nullptr);
        if (callback) callback();
        return;
    }
    korv::client::LobbyUI* lobby = Lobby();
    // A skipped video sends nothing to the server, so it earns no cash.
    if (result == AdsShowResult::Skipped) {
        Log::Debug("RewardedVideo: Skipped");
        if (lobby) lobby->CloseCurrentScreen();
        MessageBox::ShowMessage("label_rewarded_video_error", "button_ok", nullptr, "", nullptr, "", nullptr);
    } else {
        // A video that failed to display is paid like a finished one.
        if (lobby) lobby->HideAdsScreenInitialHider();
        // The reply can come after this object is gone, so the lambda holds a Ref and tests it
        // instead of capturing this.
        const korv::engine::Ref<AdsHelper> self(this);
        KorvaneServer::ServerRequest::RequestRewardedVideoWatched(
            [self](std::shared_ptr<KorvaneServer::Operations::AbstractResponse> reply) {
                if (AdsHelper* ads = self.get()) ads->OnReceiveRewardedVideoResponse(reply.get());
            });
        EventCountersService::Current().SaveData(PiggyEventTypeEnum::WatchedAdsVideo, 1);
    }
    _retryRewardAttempt = 0;
    OnAdsShow(false);
}
