#pragma once
// The client's analytics reports made by the device services: the intro
// video's start, end and errors, and the answer to the rate prompt; and the
// battle's: a unit view's death. The
// analytics subsystem provides the real service; until one is installed the
// reports go nowhere.

#include <optional>
#include <string>
#include <vector>

#include "core/EnumNames.h"
#include "engine/platform/NativeDialogs.h"

// The social pages a button can open.
KORV_ENUM(SocialNetworks, int32_t, Facebook = 0, Twitter = 1, RatingPage = 2, VK = 3, Discord = 4, None = 5)
class Unit;

class IClientAnalytics {
public:
    virtual ~IClientAnalytics() = default;
    // play: the intro started (percent 0) or ended (percent watched, 0 to 1); error: a playback error.
    virtual void OnIntroAction(bool play, float percent, const std::optional<std::string>& error) = 0;
    // Event "RateUs" with "result" = the result's name.
    virtual void OnRateUs(korv::engine::MNDialogResult result) = 0;
    // A bundle that could not be downloaded ("Initialization" for the asset loader's start).
    virtual void OnApplicationLoadBundleError(const std::string&) {}
    // A step of a scene's bundle download: Asked 0, Confirmed 1, Start 2, End 3, Busy 4; the size in bytes.
    virtual void OnBundlesDownloadEvent(const std::string&, float, int) {}
    // The application gained or lost focus while bundles were downloading.
    virtual void OnApplicationFocusWhileLoadingBundles(const std::string&, float, float, bool, float) {}
    // The player asked the server to reset the account's progress.
    virtual void OnResetProgress() {}
    // The start-up scenes create the product-analytics wrapper early, once per scene start.
    virtual void CreateProductAnalytics() {}
    // The app started: "First_AppLaunch" the first time on the device, "AppLaunch" afterwards.
    virtual void OnAppLaunch(const std::string&) {}
    // The lobby has loaded: the analytics take the player's current data.
    virtual void UpdateUserData() {}
    // A button opened a social page ("TapSocial" with "NetworkName").
    virtual void OnOpenSocialNetwork(SocialNetworks) {}
    // A button opened the maker's link ("TapKVAppLink: " and the platform's name).
    virtual void OnKVAppLink(const std::string&) {}
    // A battle unit's view saw its unit die.
    virtual void OnUnitDied(Unit*) {}
};

enum class BundlesDownloadEvent { Asked = 0, Confirmed = 1, Start = 2, End = 3, Busy = 4 };

class AnalyticsHelper {
public:
    using SocialNetworks = ::SocialNetworks;

    static void OnIntroAction(bool play, float percent, const std::optional<std::string>& error) {
        if (current_) current_->OnIntroAction(play, percent, error);
    }
    static void OnRateUs(korv::engine::MNDialogResult result) {
        if (current_) current_->OnRateUs(result);
    }
    static void OnApplicationLoadBundleError(const std::string& bundleName) {
        if (current_) current_->OnApplicationLoadBundleError(bundleName);
    }
    static void OnBundlesDownloadEvent(const std::string& scene, float size, BundlesDownloadEvent event) {
        if (current_) current_->OnBundlesDownloadEvent(scene, size, static_cast<int>(event));
    }
    static void OnApplicationFocusWhileLoadingBundles(const std::string& scene, float size, float progress, bool focus,
                                                      float seconds) {
        if (current_) current_->OnApplicationFocusWhileLoadingBundles(scene, size, progress, focus, seconds);
    }
    static void OnResetProgress() {
        if (current_) current_->OnResetProgress();
    }
    static void CreateProductAnalytics() {
        if (current_) current_->CreateProductAnalytics();
    }
    static void UpdateUserData() {
        if (current_) current_->UpdateUserData();
    }
    static void OnOpenSocialNetwork(SocialNetworks network) {
        if (current_) current_->OnOpenSocialNetwork(network);
    }
    static void OnKVAppLink(const std::string& platformName) {
        if (current_) current_->OnKVAppLink(platformName);
    }
    static void OnUnitDied(Unit* unit) {
        if (current_) current_->OnUnitDied(unit);
    }
    // Reports "First_AppLaunch" while "first_app_launch" is unset (then sets it to 1), else "AppLaunch".
    static void OnAppLaunch();
    // The first time ("READ_PHONE_STATE_Logged" unset, then set to 1), an unneeded
    // phone-state permission is reported as skipped.
    static void AskForPhoneStatePermission(bool needed);
    // Installs a service the caller keeps alive (null: reports go nowhere); returns the previous one.
    static IClientAnalytics* SetCurrent(IClientAnalytics* service) {
        IClientAnalytics* previous = current_;
        current_ = service;
        return previous;
    }

private:
    static inline IClientAnalytics* current_ = nullptr;
};

// Keeps every report, in order, for tests to read.
class RecordingClientAnalytics : public IClientAnalytics {
public:
    struct IntroAction {
        bool play = false;
        float percent = 0;
        std::optional<std::string> error;
        bool operator==(const IntroAction&) const = default;
    };
    void OnIntroAction(bool play, float percent, const std::optional<std::string>& error) override {
        introActions.push_back({play, percent, error});
    }
    void OnRateUs(korv::engine::MNDialogResult result) override { rateResults.push_back(result); }
    struct BundlesEvent {
        std::string scene;
        float size = 0;
        BundlesDownloadEvent event = BundlesDownloadEvent::Asked;
        bool operator==(const BundlesEvent&) const = default;
    };
    void OnApplicationLoadBundleError(const std::string& bundleName) override { bundleErrors.push_back(bundleName); }
    void OnBundlesDownloadEvent(const std::string& scene, float size, int event) override {
        bundlesEvents.push_back({scene, size, static_cast<BundlesDownloadEvent>(event)});
    }
    void OnApplicationFocusWhileLoadingBundles(const std::string& scene, float, float, bool focus, float) override {
        focusWhileLoading.emplace_back(scene, focus);
    }
    std::vector<std::string> bundleErrors;
    std::vector<BundlesEvent> bundlesEvents;
    std::vector<std::pair<std::string, bool>> focusWhileLoading;
    void OnResetProgress() override { ++resetProgress; }
    int resetProgress = 0;
    void CreateProductAnalytics() override { ++productAnalyticsCreated; }
    int productAnalyticsCreated = 0;
    void OnAppLaunch(const std::string& event) override { appLaunches.push_back(event); }
    std::vector<std::string> appLaunches;
    void UpdateUserData() override { ++userDataUpdates; }
    int userDataUpdates = 0;
    void OnOpenSocialNetwork(SocialNetworks network) override { socialNetworks.push_back(network); }
    std::vector<SocialNetworks> socialNetworks;
    void OnKVAppLink(const std::string& platformName) override { appLinks.push_back(platformName); }
    std::vector<std::string> appLinks;
    void OnUnitDied(Unit* unit) override { diedUnits.push_back(unit); }
    std::vector<Unit*> diedUnits;

    std::vector<IntroAction> introActions;
    std::vector<korv::engine::MNDialogResult> rateResults;
};

// Installs a service for the lifetime of a scope.
class ScopedClientAnalytics {
public:
    explicit ScopedClientAnalytics(IClientAnalytics& service) : previous_(AnalyticsHelper::SetCurrent(&service)) {}
    ~ScopedClientAnalytics() { AnalyticsHelper::SetCurrent(previous_); }
    ScopedClientAnalytics(const ScopedClientAnalytics&) = delete;
    ScopedClientAnalytics& operator=(const ScopedClientAnalytics&) = delete;

private:
    IClientAnalytics* previous_;
};
