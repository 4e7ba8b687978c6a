// The ads controller on a scripted provider: the load retries, a shown
// rewarded video (the server told, its cash shown), the countries allowed, the
// interstitial's gate and the show sequence; the mediation provider on a
// scripted SDK; the fake provider.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "account/AccountData.h"
#include "account/SessionAccount.h"
#include "core/AdsService.h"
#include "core/LocalizationStore.h"
#include "core/Preferences.h"
#include "data/serialization/Serializer.h"
#include "data/tables/GameParameters.h"
#include "data/tables/GameParametersStr.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/ui/Text.h"
#include "protocol/messages/OperationCodes.h"
#include "protocol/messages/operations/RewardedVideoRequest.h"
#include "protocol/messages/responses/RewardedVideoResponse.h"
#include "protocol/session/ServerRequest.h"
#include "services/ads/AdsHelper.h"
#include "services/ads/FakeAdsProvider.h"
#include "services/ads/MediationAdsProvider.h"
#include "services/FacadeEvents.h"
#include "shell/ShellWorld.h"
#include "shop/CreditsUtil.h"
#include "shop/ShopItemModel.h"
#include "support/FakePeer.h"
#include "support/OnlineSession.h"
#include "support/SessionHost.h"
#include "ui/DialogsTestSupport.h"

namespace korvane_ads_helper_test {

using namespace KorvaneCommon::Ads;
using KorvaneServer::ServerRequest;
using KorvaneServer::GameData::AccountData;
using KorvaneServer::Operations::OperationCodes;
using KorvaneServer::Operations::RewardedVideoRequest;
using KorvaneServer::Operations::RewardedVideoResponse;

// Records what the helper asks for and never answers by itself: no call here reaches the listener,
// so a test plays the provider's part by calling the helper's OnVideo methods directly. Both ready
// flags start as true, and a test about a missing ad has to clear one.
class ScriptedProvider : public IAdsProvider {
public:
    void Initialize() override { ++initialized; }
    // Always false, so when a second show is refused in a test, the refusal comes from the
    // helper's own state and not from the provider.
    bool IsAdsShowing() override { return false; }
    bool IsVideoAvailible(AdsType type) override { return type == AdsType::REWARD ? rewardReady : interstitialReady; }
    void RequestVideo(AdsType type) override { requests.push_back(type); }
    void ShowAdsVideo(AdsType type) override { shows.push_back(type); }
    void SetListener(IAdsListener* l) override { listener = l; }

    int initialized = 0;
    bool rewardReady = true;
    bool interstitialReady = true;
    std::vector<AdsType> requests;
    std::vector<AdsType> shows;
    // Not owned. It stays null until SetListener is called, which the first test expects to have
    // happened by the time the helper is made.
    IAdsListener* listener = nullptr;
};

class AdsHelperTest : public ::testing::Test {
protected:
    // The order matters: the shared static state is cleared first, the session and the account are
    // set up next, and the provider factory is in place before Instance() builds the helper at the
    // end. A helper made earlier would not get the scripted provider.
    AdsHelperTest() {
        AdsHelper::ResetForTests();
        GameParametersStr::advUnallowedCountries.clear();
        AdsHelper::_lastTimeInterstitialShown = 0;
        korv::AdsService::_winsAfterInterstitial = 0;
        ServerRequest::ResetForTests();
        korv::test::ConnectAuthorised(peers, host);
        // The first slot starts at 100, so a reward of 50 in it has to end at 150.
        account.cash = {100, 0, 0, 0, 0};
        // The factory gives the provider away as a unique_ptr, and the fixture keeps a bare
        // pointer for scripting it. That pointer is good only while the new owner keeps the
        // provider. The call returns the factory that was set before, which the destructor puts
        // back.
        previousFactory_ = AdsHelper::SetProviderFactory([this] {
            auto made = std::make_unique<ScriptedProvider>();
            provider = made.get();
            return made;
        });
        // Just the two reward texts are defined. The shop test compares against bare keys such as
        // label_shop_confirm_ad_video, since a key without a text is expected to be shown as it
        // is.
        korv::LocalizationStore::SetCurrent("English", {{"label_shop_ad_video_reward", "Your reward:"},
                                                        {"button_shop_claim_ad_video_reward", "More"}});
        ads = AdsHelper::Instance();
    }
    // This body runs before the members are destroyed, so the helper is reset while the world, the
    // preferences and the account still exist. The factory must be put back as well: the lambda
    // captures this fixture and would write through a dead pointer if a later test called it.
    ~AdsHelperTest() override {
        AdsHelper::SetProviderFactory(std::move(previousFactory_));
        korv::LocalizationStore::ResetForTests();
        ServerRequest::ResetForTests();
        AdsHelper::ResetForTests();
        GameParametersStr::advUnallowedCountries.clear();
    }

    // Steps the world by quarter seconds.
    void Advance(float seconds) {
        // A quarter is exact in binary, so the loop counter gathers no rounding error:
        // Advance(0.5) takes two steps. A time that is no multiple of 0.25 is rounded up, so 0.6
        // takes three steps, and zero or less takes none.
        for (float t = 0; t < seconds; t += 0.25f) w.Step(0.25f);
    }

    // Members are built in this order and destroyed in reverse, so each scoped object comes after
    // the thing it points to: the preferences before their scope, the shell before the reference
    // to its world, the account before the session account that holds its address.
    korv::MemoryPreferences preferences;
    korv::ScopedPreferences scopedPreferences{preferences};
    korv::test::FakePeerFactory peers;
    korv::test::SessionHost host;
    shell_test::ShellWorld shell;
    korv::engine::World& w = shell.world;
    ui_test::RegisteredDialogs dialogs{w};
    AccountData account;
    FixedSessionAccount sessionAccount{&account};
    ScopedSessionAccount scopedAccount{sessionAccount};
    // Filled in by the factory lambda when the helper is made; the fixture does not own it.
    ScriptedProvider* provider = nullptr;
    AdsHelper* ads = nullptr;

private:
    AdsHelper::ProviderFactory previousFactory_;
};

// The test body does nothing but look: the provider was initialized, given its listener and made
// reachable through AdsService while the fixture's constructor ran Instance().
TEST_F(AdsHelperTest, MadeItStartsItsProviderListensAndBecomesTheSessionsAdsService) {
    ASSERT_NE(provider, nullptr);
    EXPECT_EQ(provider->initialized, 1);
    EXPECT_EQ(provider->listener, ads);
    EXPECT_EQ(&korv::AdsService::Current(), ads);
    EXPECT_FALSE(korv::AdsService::Current().IsInterstitialActive());
}

// The wait starts at 1 second and doubles with each failure in a row, then holds at 64 for the
// seventh and eighth. Each type goes through the full list, so the second type must start again at
// 1 second whatever the first one has counted.
TEST_F(AdsHelperTest, FailedLoadsAreRetriedAfterDoublingDelaysUpToAMinuteAndAHalf) {
    for (AdsType type : {AdsType::REWARD, AdsType::INTERSTITIAL}) {
        SCOPED_TRACE(korv::EnumToString(type));
        for (float delay : {1.f, 2.f, 4.f, 8.f, 16.f, 32.f, 64.f, 64.f}) {
            SCOPED_TRACE(delay);
            provider->requests.clear();
            ads->OnVideoLoadFailed(type);
            // The retry has to fall in a window around the delay. For a delay of 4, nothing may be
            // requested in the first 3.5 seconds, and exactly one request must exist after 4.25.
            Advance(delay - 0.5f);
            EXPECT_TRUE(provider->requests.empty()) << "too early";
            Advance(0.75f);
            EXPECT_EQ(provider->requests, std::vector<AdsType>{type});
        }
    }
    // Both types have failed eight times by now. Success for the rewarded type clears its own
    // counter and must leave the interstitial's at 8.
    ads->OnVideoAvailible(AdsType::REWARD);
    EXPECT_EQ(ads->RetryRewardAttempt(), 0) << "a loaded video starts the delays over";
    EXPECT_EQ(ads->RetryInterstitialAttempt(), 8) << "only rewarded loads are told";
}

TEST_F(AdsHelperTest, AFinishedOrFailedVideoTellsTheServerAndASkippedOneDoesNot) {
    struct Case {
        AdsShowResult result;
        bool told;
    };
    for (const Case& c : {Case{AdsShowResult::Finished, true}, Case{AdsShowResult::Failed, true},
                          Case{AdsShowResult::Skipped, false}}) {
        SCOPED_TRACE(korv::EnumToString(c.result));
        // Connecting may already have sent messages, so the test counts from here instead of from
        // zero.
        const size_t before = peers.Current()->Sends().size();
        ads->OnVideoShown(c.result, AdsType::REWARD);
        const auto sends = peers.Current()->Sends();
        // An assertion that stops the test, because the lines below read the last element of the
        // list.
        ASSERT_EQ(sends.size(), before + (c.told ? 1 : 0));
        if (!c.told) continue;
        ASSERT_EQ(sends.back().code, static_cast<uint8_t>(OperationCodes::RewardedVideo));
        RewardedVideoRequest request;
        KorvaneServer::Utils::Serializer::FromData(sends.back().table, request);
        EXPECT_EQ(request.action, RewardedVideoRequest::Action::NotifyOneVideoWatched);
    }
    // The last case was a skipped video, and the wish to show one must be gone after it too.
    EXPECT_FALSE(ads->WantToShowVideo());
}

// The answer carries the number of videos left and, when one was paid for, the cash. The cash is
// what separates a reward from a plain state answer: with it the account, the analytics and the
// message box change, without it just the count does.
TEST_F(AdsHelperTest, AWatchedVideosCashIsAddedReportedAndShownInTheMessageWithoutARewardsScreen) {
    analytics_test::FacadeRecorder analytics;
    const RewardedVideoResponse answer1(2, 0, std::vector<int32_t>{50, 0, 0, 0, 0});
    ads->OnReceiveRewardedVideoResponse(&answer1);
    EXPECT_EQ(ads->RewardedVideoCount(), 2);
    EXPECT_EQ(account.cash[0], 150);
    EXPECT_EQ(analytics.EventTexts("progress"), std::vector<std::string>{"Rewarded_video_watch {item=50}"});
    ASSERT_TRUE(dialogs.box->gameObject()->activeSelf());
    // A search that may match at position 0 alone, so this is a starts-with test. What follows the
    // label, such as the amount, is left unchecked.
    EXPECT_EQ(dialogs.box->_textLabel->text().rfind("Your reward: ", 0), 0u) << dialogs.box->_textLabel->text();
    EXPECT_EQ(dialogs.box->_middleButtonText->text(), "More");

    // Closed by hand, so that the check after the second answer would notice the box being opened
    // again.
    dialogs.box->gameObject()->SetActive(false);
    const RewardedVideoResponse answer2(0, 0, std::nullopt);
    ads->OnReceiveRewardedVideoResponse(&answer2);
    EXPECT_EQ(ads->RewardedVideoCount(), 0);
    EXPECT_EQ(account.cash[0], 150) << "a state answer pays nothing";
    EXPECT_EQ(analytics.Events("progress").size(), 1u) << "nor reports a video";
    EXPECT_FALSE(dialogs.box->gameObject()->activeSelf());
    // The scripted provider still reports a rewarded video as ready, so the refusal comes from the
    // count of 0.
    EXPECT_FALSE(ads->IsVideoAvailable(AdsType::REWARD)) << "no video left";
}

// The count from the last server answer picks the dialog: with 0 videos left the shop says that
// none is available, with 2 it asks for confirmation. In both cases the purchase callbacks must
// stay silent, so each of them fails the test when it runs.
TEST_F(AdsHelperTest, AShopItemPricedInAVideoOffersOneAndNeverCallsTheBuyerBack) {
    auto item = std::make_shared<KorvaneCommon::Shop::ShopItemData>();
    item->_priceType = KorvaneServer::GameData::PriceType::ADS;
    struct Case {
        int32_t videosLeft;
        const char* text;
    };
    for (const Case& c : {Case{0, "label_shop_ad_video_unavailable"}, Case{2, "label_shop_confirm_ad_video"}}) {
        SCOPED_TRACE(c.videosLeft);
        const RewardedVideoResponse state(c.videosLeft, 0, std::nullopt);
        ads->OnReceiveRewardedVideoResponse(&state);
        // Hidden after the state answer and before the purchase, so an open box below can only be
        // the shop's.
        dialogs.box->gameObject()->SetActive(false);
        CreditsUtil::TryToBuyShopItem(0, 10, item, [](CreditsUtil::Response) { ADD_FAILURE(); }, [] { ADD_FAILURE(); });
        ASSERT_TRUE(dialogs.box->gameObject()->activeSelf());
        EXPECT_EQ(dialogs.box->_textLabel->text(), c.text);
    }
}

// The count drops when the video starts, without waiting for a server answer: 1 becomes 0 at once,
// and a second video is refused although the provider still has one ready.
TEST_F(AdsHelperTest, StartingARewardedVideoTakesOneFromTheCount) {
    const RewardedVideoResponse answer3(1, 0, std::nullopt);
    ads->OnReceiveRewardedVideoResponse(&answer3);
    EXPECT_TRUE(ads->IsVideoAvailable(AdsType::REWARD));
    ads->OnVideoStart(AdsType::REWARD);
    EXPECT_EQ(ads->RewardedVideoCount(), 0);
    EXPECT_FALSE(ads->IsVideoAvailable(AdsType::REWARD));
}

TEST_F(AdsHelperTest, AdsAreShownOnlyInCountriesTheListAllows) {
    struct Case {
        const char* unallowed;
        const char* country;
        int32_t undefinedShown;
        bool allowed;
    };
    // The parameter is static and outlives the test, so it is kept and put back at the end. The
    // loop uses expectations that do not stop the test, so a failed case still gets to that line.
    const int32_t keptUndefined = GameParameters::showAdsToUndefinedCountries;
    // A listed country is refused and an unlisted one allowed, even with the undefined setting at
    // 0. That setting decides only for an empty country: 0 refuses, 1 allows. An empty list must
    // allow DE and not be read as a list with something in it.
    for (const Case& c : {Case{"RU,BY,DE", "DE", 1, false}, Case{"RU,BY,DE", "FR", 0, true},
                          Case{"RU,BY,DE", "", 0, false}, Case{"RU,BY,DE", "", 1, true}, Case{"", "DE", 0, true}}) {
        SCOPED_TRACE(std::string(c.unallowed) + " / " + c.country);
        GameParametersStr::advUnallowedCountries = c.unallowed;
        GameParameters::showAdsToUndefinedCountries = c.undefinedShown;
        account.country = c.country;
        EXPECT_EQ(ads->CheckCountryAdsPermission(), c.allowed);
    }
    GameParameters::showAdsToUndefinedCountries = keptUndefined;
}

// Each case changes one condition of the first, passing case, so a wrong result points to the
// condition at fault. The fifth case differs from the fourth in the payer setting.
TEST_F(AdsHelperTest, TheInterstitialGateAsksForTheChallengeNoPaymentsAndTheIntervalOrTheBattles) {
    // The four parameters are static, so their values are kept here in the order in which the last
    // lines put them back.
    const int32_t kept[] = {GameParameters::interstitialRequiredChallenge, GameParameters::interstitialShowForPayed,
                            GameParameters::interstitialIntervalSec, GameParameters::interstitialMissionInterval};
    GameParameters::interstitialRequiredChallenge = 101;
    // Long enough that the time since the last ad cannot open the gate during the test, which
    // leaves the decision to the count of wins: 3 pass and 2 do not.
    GameParameters::interstitialIntervalSec = 100000;
    GameParameters::interstitialMissionInterval = 3;
    struct Case {
        const char* name;
        bool challenge;
        int32_t payments;
        int32_t showForPayed;
        int32_t wins;
        bool loaded;
        bool shown;
    };
    const Case cases[] = {
        {"the battles since the last ad", true, 0, 0, 3, true, true},
        {"too few battles", true, 0, 0, 2, true, false},
        {"the challenge not finished", false, 0, 0, 3, true, false},
        {"a payer", true, 1, 0, 3, true, false},
        {"a payer where payers see ads", true, 1, 1, 3, true, true},
        {"nothing loaded", true, 0, 0, 3, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        account.completedChallengesData.clear();
        if (c.challenge) account.completedChallengesData.push_back({101, {}, 0});
        account.paymentsCount = c.payments;
        GameParameters::interstitialShowForPayed = c.showForPayed;
        korv::AdsService::_winsAfterInterstitial = c.wins;
        provider->interstitialReady = c.loaded;
        provider->requests.clear();
        EXPECT_EQ(ads->CanShowInterstitial(), c.shown);
        // True when the player has finished the challenge and is not held back as a payer; with
        // the values used here, 1 payment against a setting of 0 is the one pair that fails. In
        // these cases the gate requests an ad exactly when none is loaded.
        if (c.challenge && c.payments <= c.showForPayed) {
            EXPECT_EQ(provider->requests.size(), c.loaded ? 0u : 1u) << "the gate loads one ahead";
        }
    }
    // An interval of 0 lets one through at every exit.
    GameParameters::interstitialIntervalSec = 0;
    // With no wins counted, only the interval can let the ad through. The finished challenge and
    // the payer setting of 0 are left over from the last case of the loop, so reordering the cases
    // can break this part.
    korv::AdsService::_winsAfterInterstitial = 0;
    account.paymentsCount = 0;
    provider->interstitialReady = true;
    Advance(0.25f);
    EXPECT_TRUE(ads->CanShowInterstitial());
    GameParameters::interstitialRequiredChallenge = kept[0];
    GameParameters::interstitialShowForPayed = kept[1];
    GameParameters::interstitialIntervalSec = kept[2];
    GameParameters::interstitialMissionInterval = kept[3];
}

// One show runs from ShowVideo to OnVideoShown. The test starts a rewarded video, tries an
// interstitial on top of it, then ends the first and shows the interstitial properly.
TEST_F(AdsHelperTest, AShownAdRestartsTheIntervalAndARewardedOneMovesTheStoredPosition) {
    korv::AdsService::_winsAfterInterstitial = 5;
    ads->ShowVideo(AdsType::REWARD, nullptr);
    EXPECT_EQ(provider->shows, std::vector<AdsType>{AdsType::REWARD});
    EXPECT_EQ(korv::AdsService::_winsAfterInterstitial, 0);
    const int32_t length = static_cast<int32_t>(ads->ShowSequence().size());
    // The stored position moves one on and wraps at the length of the sequence: with 3 entries it
    // becomes 1, with a single entry 1 % 1 gives 0 again. The length is tested first because a
    // remainder by zero is undefined.
    EXPECT_EQ(preferences.GetInt(AdsHelper::CURRENT_REWARDED_VIDEO_KEY), length > 0 ? 1 % length : 1)
        << "an empty sequence stores 1";
    ads->ShowVideo(AdsType::INTERSTITIAL, nullptr);
    EXPECT_EQ(provider->shows.size(), 1u) << "one show at a time";

    bool called = false;
    // Ends the rewarded show. Without this the next ShowVideo would be refused like the one above
    // and its callback would never run.
    ads->OnVideoShown(AdsShowResult::Finished, AdsType::REWARD);
    ads->ShowVideo(AdsType::INTERSTITIAL, [&] { called = true; });
    ads->OnVideoShown(AdsShowResult::Finished, AdsType::INTERSTITIAL);
    EXPECT_TRUE(called) << "the interstitial's callback runs at its end";
}

// ---- the mediation provider on a scripted SDK ----

class ScriptedSdk : public IAdsMediationSdk {
public:
    // Calls are kept as short texts in one list, so a test can compare both their content and
    // their order. The consent setters below record nothing and so do not disturb exact
    // comparisons.
    void SetSdkKey(const std::string& key) override { calls.push_back("key " + key); }
    void InitializeSdk() override { calls.push_back("init"); }
    void SetHasUserConsent(bool) override {}
    void SetDoNotSell(bool) override {}
    void SetIsAgeRestrictedUser(bool) override {}
    void SetMuted(bool muted) override { calls.push_back(muted ? "muted" : "sound"); }
    void SetSocialNetworkDataProcessingOptions(const std::vector<std::string>&) override {}
    void LoadRewardedAd(const std::string&) override { calls.push_back("load reward"); }
    bool IsRewardedAdReady(const std::string&) override { return true; }
    void ShowRewardedAd(const std::string&, const std::string& placement, const std::string&) override {
        calls.push_back("show reward " + placement);
    }
    void LoadInterstitial(const std::string&) override { calls.push_back("load interstitial"); }
    // Never ready, yet the end of the provider test expects ShowInterstitial to be called: the
    // provider passes a show on without relying on this answer.
    bool IsInterstitialReady(const std::string&) override { return false; }
    void ShowInterstitial(const std::string&, const std::string&, const std::string&) override {
        calls.push_back("show interstitial");
    }
    std::vector<std::string> calls;
};

// Writes each callback as one line, such as "shown Finished REWARD", so a whole exchange is
// compared as a list of texts.
class RecordingListener : public IAdsListener {
public:
    void OnVideoShown(AdsShowResult result, AdsType type) override {
        events.push_back("shown " + korv::EnumToString(result) + " " + korv::EnumToString(type));
    }
    void OnVideoAvailible(AdsType type) override { events.push_back("available " + korv::EnumToString(type)); }
    void OnVideoStart(AdsType type) override { events.push_back("start " + korv::EnumToString(type)); }
    void OnVideoLoadFailed(AdsType type) override { events.push_back("load failed " + korv::EnumToString(type)); }
    std::vector<std::string> events;
};

using Strings = std::vector<std::string>;

TEST(MediationAdsProvider, TurnsTheSdksEventsIntoShowResults) {
    korv::MemoryPreferences preferences;
    korv::ScopedPreferences scoped{preferences};
    ScriptedSdk sdk;
    RecordingListener listener;
    MediationAdsProvider provider(sdk);
    provider.SetListener(&listener);
    provider.Initialize();
    // InitializeSdk just records the call, so the SDK's answer is raised by hand. The loads are
    // counted after it.
    sdk.initialized.Invoke();
    EXPECT_EQ(std::count(sdk.calls.begin(), sdk.calls.end(), "load interstitial"), 1) << "the interstitial loads ahead";
    EXPECT_EQ(std::count(sdk.calls.begin(), sdk.calls.end(), "load reward"), 0) << "the rewarded one waits for the count";

    struct Case {
        const char* name;
        std::vector<std::function<void()>> events;
        Strings heard;
    };
    const auto reward = [&] { sdk.rewardedReceivedReward.Invoke("r"); };
    const auto hidden = [&] { sdk.rewardedHidden.Invoke("r"); };
    // The SDK may report the reward before or after the ad closes. Reward first gives a single
    // Finished at the close. Close first gives Skipped at once and Finished when the reward comes,
    // so a listener can hear two results for one show.
    const Case cases[] = {
        {"the reward, then hidden", {reward, hidden}, {"start REWARD", "shown Finished REWARD"}},
        {"hidden, then the reward", {hidden, reward}, {"start REWARD", "shown Skipped REWARD", "shown Finished REWARD"}},
        {"not displayed", {[&] { sdk.rewardedDisplayFailed.Invoke("r", AdsErrorCode::FullscreenAdNotReady); }},
         {"start REWARD", "shown Failed REWARD"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        listener.events.clear();
        // The start is told from inside this call, so it comes first in each list of heard events,
        // even for an ad that then cannot be displayed.
        provider.ShowAdsVideo(AdsType::REWARD);
        EXPECT_TRUE(provider.IsAdsShowing());
        for (const auto& event : c.events) event();
        EXPECT_EQ(listener.events, c.heard);
        EXPECT_FALSE(provider.IsAdsShowing());
    }
    EXPECT_NE(std::find(sdk.calls.begin(), sdk.calls.end(), "show reward shop_credits"), sdk.calls.end());

    listener.events.clear();
    // Five SDK events give four callbacks: a loaded interstitial is not passed on, while a failed
    // load is told for both types. Closing an interstitial counts as Finished, as it has no reward
    // to wait for.
    sdk.rewardedLoaded.Invoke("r");
    sdk.rewardedLoadFailed.Invoke("r", AdsErrorCode::NoFill, "");
    sdk.interstitialLoaded.Invoke("i");
    sdk.interstitialLoadFailed.Invoke("i", AdsErrorCode::NoFill, "");
    sdk.interstitialHidden.Invoke("i");
    EXPECT_EQ(listener.events, (Strings{"available REWARD", "load failed REWARD", "load failed INTERSTITIAL",
                                        "shown Finished INTERSTITIAL"}));
    EXPECT_EQ(provider.RetryInterstitialAttempt(), 1);

    preferences.SetInt(MediationAdsProvider::MUTE_SOUND_KEY, 1);
    // Cleared so that the list below holds this show alone. The sound must be set before the ad is
    // started, and the exact list checks that order.
    sdk.calls.clear();
    provider.ShowAdsVideo(AdsType::INTERSTITIAL);
    EXPECT_EQ(sdk.calls, (Strings{"muted", "show interstitial"}));
}

TEST(FakeAdsProvider, AlwaysHasAnAdAndEndsEveryShowAsFinished) {
    FakeAdsProvider provider;
    RecordingListener listener;
    provider.SetListener(&listener);
    provider.Initialize();
    EXPECT_TRUE(provider.IsVideoAvailible(AdsType::REWARD));
    EXPECT_TRUE(provider.IsVideoAvailible(AdsType::INTERSTITIAL));
    // Whatever the fake reported while it was set up is dropped. After that each show ends inside
    // its own call, without a start event before it.
    listener.events.clear();
    provider.ShowAdsVideo(AdsType::REWARD);
    provider.ShowAdsVideo(AdsType::INTERSTITIAL);
    EXPECT_EQ(listener.events, (Strings{"shown Finished REWARD", "shown Finished INTERSTITIAL"}));
}

}  // namespace korvane_ads_helper_test
