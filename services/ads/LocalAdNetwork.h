#pragma once
// The ads-mediation SDK of this platform: a local ad network. Its ads are a
// full-screen picture of our own ("Prefabs/UI/LocalAd", kept across scene
// loads above every canvas) shown for two seconds of real time. How its ads
// end is its fill, the client's `--ads` option:
//   fill       every load succeeds; a rewarded ad grants its reward, then hides
//   skip       every load succeeds; every ad hides without a reward
//   fail       every load fails (no fill); the default
//   fail-show  every load succeeds; every show fails to display
// Loads and display failures answer on the next frame, like a network's. The
// network writes what it is asked to the log ("ads: ..."), never the SDK key
// or a unit id.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"
#include "services/ads/IAdsMediationSdk.h"

namespace korv::engine {
class GameObject;
}

namespace KorvaneCommon::Ads {

class LocalAdNetwork : public IAdsMediationSdk {
public:
    enum class Fill { Fill, Skip, Fail, FailShow };
    static constexpr const char* AD_TEMPLATE = "Prefabs/UI/LocalAd";
    // The ad's label (a Text) under the template, naming the kind of ad.
    static constexpr const char* KIND_LABEL = "Panel/Kind";
    static constexpr float SHOW_SECONDS = 2.0f;

    // "fill", "skip", "fail" or "fail-show"; nullopt for any other name.
    static std::optional<Fill> FillOfName(const std::string& name);
    // The process's network, which AdsMediationSdk gives until another SDK is installed.
    static LocalAdNetwork& Process();

    explicit LocalAdNetwork(Fill fill = Fill::Fail) : _fill(fill) {}
    ~LocalAdNetwork() override;
    void SetFill(Fill fill) { _fill = fill; }
    Fill GetFill() const { return _fill; }

    void SetSdkKey(const std::string& key) override;
    void InitializeSdk() override;
    void SetHasUserConsent(bool consent) override;
    void SetDoNotSell(bool doNotSell) override;
    void SetIsAgeRestrictedUser(bool restricted) override;
    void SetMuted(bool muted) override;
    void SetSocialNetworkDataProcessingOptions(const std::vector<std::string>& options) override;
    void LoadRewardedAd(const std::string& unitId) override;
    bool IsRewardedAdReady(const std::string&) override { return _rewardedReady; }
    void ShowRewardedAd(const std::string& unitId, const std::string& placement, const std::string& customData) override;
    void LoadInterstitial(const std::string& unitId) override;
    bool IsInterstitialReady(const std::string&) override { return _interstitialReady; }
    void ShowInterstitial(const std::string& unitId, const std::string& placement, const std::string& customData) override;

    // An ad is on screen.
    bool IsShowing() const { return _showing != Showing::None; }
    bool IsMuted() const { return _muted; }
    // The ad's picture on screen, or null (none shown, or no template).
    korv::engine::GameObject* AdObject() const { return _adObject.get(); }

    // Delivers what is due and ends a show whose time is up: every frame, from
    // the network's own object in the current world.
    void Update();
    // Drops what is pending and the ad shown (tests).
    void Reset();

private:
    enum class Showing { None, Rewarded, Interstitial };
    // Runs the delivery on the next frame.
    void NextFrame(std::function<void()> deliver);
    void Show(Showing kind, const std::string& unitId);
    void EndShow();
    void HideAdObject();

    Fill _fill;
    bool _muted = false;
    bool _rewardedReady = false;
    bool _interstitialReady = false;
    Showing _showing = Showing::None;
    std::string _showUnit;
    double _showEndsAt = 0;
    std::vector<std::function<void()>> _due;
    korv::engine::Ref<korv::engine::GameObject> _driver;
    korv::engine::Ref<korv::engine::GameObject> _adObject;
};

}  // namespace KorvaneCommon::Ads
