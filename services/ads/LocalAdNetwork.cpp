/*
 * Imitates an ad-mediation SDK in memory: the answers to loads and shows are queued as closures
 * and raised later as the SDK's events. NextFrame fills the queue and makes sure a driver object
 * exists in the world; that object calls Update, which empties the queue and then ends a show
 * whose time has run out. A load sets a ready flag, a show spends it, and _showing allows one ad
 * on screen at a time. The fill is read when a load is answered, when a show is asked for and when
 * it ends.
 */
#include "services/ads/LocalAdNetwork.h"

#include <utility>

#include "core/Log.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/ui/Text.h"

namespace KorvaneCommon::Ads {

namespace engine = korv::engine;

namespace {

// The network's object: it moves the network on every frame.
class LocalAdNetworkDriver : public engine::Behaviour {
public:
    // Cleared by the network's destructor, since the driver object is kept across scene loads and
    // may live longer than the network; Update then does nothing.
    LocalAdNetwork* network = nullptr;
    void Update() override {
        if (network) network->Update();
    }
};

IAdsMediationSdk* g_currentSdk = nullptr;

const char* OnOff(bool on) { return on ? "on" : "off"; }

}  // namespace

IAdsMediationSdk& AdsMediationSdk::Current() { return g_currentSdk ? *g_currentSdk : LocalAdNetwork::Process(); }

// The pointer handed back may be null, meaning the local network was in use; passing it in again
// restores that.
IAdsMediationSdk* AdsMediationSdk::SetCurrent(IAdsMediationSdk* sdk) { return std::exchange(g_currentSdk, sdk); }

std::optional<LocalAdNetwork::Fill> LocalAdNetwork::FillOfName(const std::string& name) {
    if (name == "fill") return Fill::Fill;
    if (name == "skip") return Fill::Skip;
    if (name == "fail") return Fill::Fail;
    if (name == "fail-show") return Fill::FailShow;
    return std::nullopt;
}

LocalAdNetwork& LocalAdNetwork::Process() {
    static LocalAdNetwork network;
    return network;
}

LocalAdNetwork::~LocalAdNetwork() {
    if (engine::GameObject* driver = _driver.get())
        if (auto* d = driver->GetComponent<LocalAdNetworkDriver>()) d->network = nullptr;
}

void LocalAdNetwork::SetSdkKey(const std::string& key) {
    // The key is a secret of the build: only whether there is one is written.
    Log::Debug(std::string("ads: SDK key ") + (key.empty() ? "none" : "set"));
}

void LocalAdNetwork::InitializeSdk() {
    Log::Debug("ads: the local ad network starts");
    NextFrame([this] { initialized.Invoke(); });
}

void LocalAdNetwork::SetHasUserConsent(bool consent) { Log::Debug(std::string("ads: user consent ") + OnOff(consent)); }
void LocalAdNetwork::SetDoNotSell(bool doNotSell) { Log::Debug(std::string("ads: do not sell ") + OnOff(doNotSell)); }
void LocalAdNetwork::SetIsAgeRestrictedUser(bool restricted) {
    Log::Debug(std::string("ads: age-restricted user ") + OnOff(restricted));
}
void LocalAdNetwork::SetMuted(bool muted) { _muted = muted; }

void LocalAdNetwork::SetSocialNetworkDataProcessingOptions(const std::vector<std::string>& options) {
    std::string list;
    for (const std::string& option : options) list += (list.empty() ? "" : ",") + option;
    Log::Debug("ads: the social network's data-processing options [" + list + "]");
}

void LocalAdNetwork::LoadRewardedAd(const std::string& unitId) {
    // The fill is looked at when the answer is delivered, so a SetFill after the request still
    // counts. A failed load also clears the flag, and an ad loaded earlier is lost.
    NextFrame([this, unitId] {
        if (_fill == Fill::Fail) {
            _rewardedReady = false;
            rewardedLoadFailed.Invoke(unitId, AdsErrorCode::NoFill, "the local network has no ad to give");
            return;
        }
        _rewardedReady = true;
        rewardedLoaded.Invoke(unitId);
    });
}

void LocalAdNetwork::LoadInterstitial(const std::string& unitId) {
    NextFrame([this, unitId] {
        if (_fill == Fill::Fail) {
            _interstitialReady = false;
            interstitialLoadFailed.Invoke(unitId, AdsErrorCode::NoFill, "the local network has no ad to give");
            return;
        }
        _interstitialReady = true;
        interstitialLoaded.Invoke(unitId);
    });
}

void LocalAdNetwork::ShowRewardedAd(const std::string& unitId, const std::string& placement, const std::string&) {
    Log::Debug("ads: a rewarded ad asked for, placement \"" + placement + "\"");
    // The flag is taken and cleared before any check, so each call uses up the loaded ad, even one
    // that then fails to display; another load has to succeed before the next show.
    const bool ready = _rewardedReady;
    _rewardedReady = false;
    if (!ready || IsShowing() || _fill == Fill::FailShow) {
        // An ad on screen outranks the other causes. With nothing showing and the fill at
        // fail-show, a loaded ad gives Unspecified and an unloaded one FullscreenAdNotReady.
        const AdsErrorCode error = IsShowing() ? AdsErrorCode::FullscreenAdAlreadyShowing
                                               : ready ? AdsErrorCode::Unspecified : AdsErrorCode::FullscreenAdNotReady;
        NextFrame([this, unitId, error] { rewardedDisplayFailed.Invoke(unitId, error); });
        return;
    }
    Show(Showing::Rewarded, unitId);
}

void LocalAdNetwork::ShowInterstitial(const std::string& unitId, const std::string&, const std::string&) {
    Log::Debug("ads: an interstitial asked for");
    const bool ready = _interstitialReady;
    _interstitialReady = false;
    if (!ready || IsShowing() || _fill == Fill::FailShow) {
        const AdsErrorCode error = IsShowing() ? AdsErrorCode::FullscreenAdAlreadyShowing
                                               : ready ? AdsErrorCode::Unspecified : AdsErrorCode::FullscreenAdNotReady;
        NextFrame([this, unitId, error] { interstitialDisplayFailed.Invoke(unitId, error); });
        return;
    }
    Show(Showing::Interstitial, unitId);
}

// The callers have checked that nothing is showing. The two seconds count from here, not from the
// displayed event; as Update delivers before it checks the time, displayed still comes before
// hidden after one very long frame.
void LocalAdNetwork::Show(Showing kind, const std::string& unitId) {
    _showing = kind;
    _showUnit = unitId;
    _showEndsAt = engine::Time::realtimeSinceStartup() + SHOW_SECONDS;
    const bool rewarded = kind == Showing::Rewarded;
    Log::Debug(std::string("ads: ") + (rewarded ? "a rewarded ad" : "an interstitial") + " shown" +
               (_muted ? ", muted" : ""));
    if (const auto* original = engine::Resources::Load<engine::GameObject>(AD_TEMPLATE)) {
        engine::World& world = engine::World::Current();
        engine::GameObject* ad = world.Instantiate(original);
        world.DontDestroyOnLoad(ad);
        ad->SetActive(true);
        if (engine::Transform* label = ad->transform()->Find(KIND_LABEL))
            if (auto* text = label->gameObject()->GetComponent<engine::Text>())
                text->SetText(rewarded ? "Rewarded video" : "Interstitial");
        _adObject = engine::Ref<engine::GameObject>(ad);
    } else {
        Log::Error(std::string("ads: the ad's picture \"") + AD_TEMPLATE + "\" is missing; its time runs all the same");
    }
    NextFrame([this, rewarded, unitId] {
        if (rewarded)
            rewardedDisplayed.Invoke(unitId);
        else
            interstitialDisplayed.Invoke(unitId);
    });
}

void LocalAdNetwork::EndShow() {
    // Both are copied and the show is cleared before any event goes out: a handler may show
    // another ad at once, which needs IsShowing to be false and overwrites _showUnit.
    const Showing kind = _showing;
    const std::string unitId = _showUnit;
    _showing = Showing::None;
    // Also ahead of the events, or the picture destroyed would be that of an ad a handler has just
    // shown.
    HideAdObject();
    Log::Debug("ads: the ad has ended");
    if (kind == Showing::Rewarded) {
        // The reward goes before hidden: MediationAdsProvider reports an ad as skipped when hidden
        // arrives without it.
        if (_fill == Fill::Fill) rewardedReceivedReward.Invoke(unitId);
        rewardedHidden.Invoke(unitId);
    } else {
        interstitialHidden.Invoke(unitId);
    }
}

void LocalAdNetwork::HideAdObject() {
    if (engine::GameObject* ad = _adObject.get()) engine::World::Current().Destroy(ad);
    _adObject = {};
}

// Without a world the delivery stays queued, and the driver is made by the first later call that
// finds one. While _driver still gives an object, no second one is added.
void LocalAdNetwork::NextFrame(std::function<void()> deliver) {
    _due.push_back(std::move(deliver));
    engine::World* world = engine::World::CurrentOrNull();
    if (!world || _driver.get()) return;
    engine::GameObject* driver = world->CreateGameObject("~LocalAdNetwork");
    world->DontDestroyOnLoad(driver);
    driver->AddComponent<LocalAdNetworkDriver>()->network = this;
    _driver = engine::Ref<engine::GameObject>(driver);
}

void LocalAdNetwork::Update() {
    // What came due before this frame; a delivery's own follow-ups wait for the next.
    std::vector<std::function<void()>> due;
    // Swapping leaves _due empty for the deliveries to add to; pushing into the vector being
    // walked could move its elements under the loop.
    due.swap(_due);
    for (const std::function<void()>& deliver : due) deliver();
    if (IsShowing() && engine::Time::realtimeSinceStartup() >= _showEndsAt) EndShow();
}

// Raises no event for what it drops, and keeps the fill and the mute setting.
void LocalAdNetwork::Reset() {
    _due.clear();
    _showing = Showing::None;
    _rewardedReady = _interstitialReady = false;
    _adObject = {};
    _driver = {};
}

}  // namespace KorvaneCommon::Ads
