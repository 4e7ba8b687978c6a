#pragma once
// The client's analytics reports made by the device services: the intro
// video's start, end and errors, and the answer to the rate prompt; and the
// battle's: a unit view's death, the level's and mission's start and end, the
// hand checks, the rage uses. The
// analytics subsystem provides the real service; until one is installed the
// reports go nowhere. Besides, the survival map number that the analytics
// wrappers (services/analytics/) report.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/EnumNames.h"
#include "engine/platform/NativeDialogs.h"
#include "protocol/messages/events/MissionCompletedEvent.h"

// The social pages a button can open.
KORV_ENUM(SocialNetworks, int32_t, Facebook = 0, Twitter = 1, RatingPage = 2, VK = 3, Discord = 4, None = 5)
class Unit;
namespace KorvaneServer::GameData {
class AccountData;
class MissionData;
}
namespace KorvaneServer::QuestEvents {
class QuestEventManager;
}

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
    // The app started: "First_AppLaunch" the first time on the device, "AppLaunch" afterwards.
    virtual void OnAppLaunch(const std::string&) {}
    // The lobby has loaded: the analytics take the player's current data.
    virtual void UpdateUserData() {}
    // A button opened a social page ("TapSocial" with "NetworkName").
    virtual void OnOpenSocialNetwork(SocialNetworks) {}
    // A button opened the maker's link ("TapKVAppLink: " and the platform's name).
    virtual void OnKVAppLink(const std::string&) {}
    // A rating sent from the rate-us dialog: stars, what opened it, and the mission and product (-1 for none).
    virtual void OnRateUsNew(int, const std::string&, int, int) {}
    // A battle unit's view saw its unit die.
    virtual void OnUnitDied(Unit*) {}

    using MissionReward = KorvaneServer::Events::MissionCompletedEvent::Reward;
    using QuestEventManager = KorvaneServer::QuestEvents::QuestEventManager;
    // A level started (the mission is a main mission or not) for the account.
    virtual void OnLevelStart(bool, const KorvaneServer::GameData::AccountData*) {}
    // A mission started: the rating counter of its kind, its scene, its script.
    virtual void OnMissionStart(int32_t, const std::string&, const QuestEventManager*) {}
    // A mission finished: its script, the reward (none on a defeat), the PvP rating, the scene, the result.
    virtual void OnMissionComplete(const QuestEventManager*, const MissionReward*, int32_t, const std::string&, bool) {}
    // A level ended: a main mission or not, the result, the main hero (none without one).
    virtual void OnLevelEnd(bool, bool, Unit*) {}
    // A won campaign mission, for the marketing report.
    virtual void OnMarketingLevelEnd(const KorvaneServer::GameData::MissionData*) {}
    // The battle controller found a hand inconsistency on a card draw or drop.
    virtual void OnDropCardsError(const std::string&, int32_t, int32_t) {}
    // A unit's hand held 7 or more cards after a change (the play log already has its error line).
    virtual void OnUnitHandOverflow(Unit*, const std::string&, int32_t, int32_t) {}
    // A card was used at the end of a rage quick-time event, with the event's percent.
    virtual void OnUseRage(int32_t) {}
    // The lobby switches to the screen of that object name.
    virtual void OnOpenLobbyScreen(const std::string&) {}
    // The shop was opened from that source.
    virtual void OnGoToShop(const std::string&) {}
    // The lobby told the player the deck of that armor is incomplete.
    virtual void OnNotEnoughCardsDialog(int32_t) {}
    // An offer was bought for real money (its name).
    virtual void OnSpecialOfferBought(const std::string&) {}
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
    static void UpdateUserData() {
        if (current_) current_->UpdateUserData();
    }
    static void OnOpenSocialNetwork(SocialNetworks network) {
        if (current_) current_->OnOpenSocialNetwork(network);
    }
    static void OnKVAppLink(const std::string& platformName) {
        if (current_) current_->OnKVAppLink(platformName);
    }
    static void OnRateUsNew(int stars, const std::string& trigger, int missionId, int productId) {
        if (current_) current_->OnRateUsNew(stars, trigger, missionId, productId);
    }
    static void OnUnitDied(Unit* unit) {
        if (current_) current_->OnUnitDied(unit);
    }
    using MissionReward = IClientAnalytics::MissionReward;
    using QuestEventManager = IClientAnalytics::QuestEventManager;
    static void OnLevelStart(bool isMainMission, const KorvaneServer::GameData::AccountData* account) {
        if (current_) current_->OnLevelStart(isMainMission, account);
    }
    static void OnMissionStart(int32_t ratingId, const std::string& sceneName, const QuestEventManager* questManager) {
        if (current_) current_->OnMissionStart(ratingId, sceneName, questManager);
    }
    static void OnMissionComplete(const QuestEventManager* questManager, const MissionReward* reward,
                                  int32_t pvpRating, const std::string& sceneName, bool victory) {
        if (current_) current_->OnMissionComplete(questManager, reward, pvpRating, sceneName, victory);
    }
    static void OnLevelEnd(bool isMainMission, bool victory, Unit* mainHero) {
        if (current_) current_->OnLevelEnd(isMainMission, victory, mainHero);
    }
    static void OnMarketingLevelEnd(const KorvaneServer::GameData::MissionData* mission) {
        if (current_) current_->OnMarketingLevelEnd(mission);
    }
    static void OnDropCardsError(const std::string& error, int32_t currentUnitId, int32_t unitId) {
        if (current_) current_->OnDropCardsError(error, currentUnitId, unitId);
    }
    static void OnUseRage(int32_t percent) {
        if (current_) current_->OnUseRage(percent);
    }
    static void OnOpenLobbyScreen(const std::string& screenName) {
        if (current_) current_->OnOpenLobbyScreen(screenName);
    }
    static void OnGoToShop(const std::string& source) {
        if (current_) current_->OnGoToShop(source);
    }
    static void OnNotEnoughCardsDialog(int32_t armorType) {
        if (current_) current_->OnNotEnoughCardsDialog(armorType);
    }
    static void OnSpecialOfferBought(const std::string& offerName) {
        if (current_) current_->OnSpecialOfferBought(offerName);
    }
    // Called after every change of a unit's hand. Nothing when the unit's object
    // is gone, it has no rules unit or no hand, functionName is empty or the hand
    // holds fewer than 7 cards; else the play log gets the error line
    // "ERR:HandOverflow,uid=..." (no line end) and is sent, cleared and switched
    // off, and the overflow is reported. Defined with the unit view
    // (battle/units/UnitHandCheck.cpp).
    static void OnUnitHandChangedCheckErrors(Unit* unit, const std::string& functionName, int32_t cardsDrawedCount,
                                             int32_t droppedCardsCount);
    // Reports "First_AppLaunch" while "first_app_launch" is unset (then sets it to 1), else "AppLaunch".
    static void OnAppLaunch();
    // The first time ("READ_PHONE_STATE_Logged" unset, then set to 1), an unneeded
    // phone-state permission is reported as skipped.
    static void AskForPhoneStatePermission(bool needed);
    // The bounds of the survival map numbers, in order.
    static inline const std::array<int32_t, 5> _survivalTopologies{200, 400, 600, 800, 1000};
    // The number of the survival map a script drew: the first i from 1 to 5
    // whose bound is at least the script's "Random" parameter (0 when the script
    // has none, or without a script), else -1.
    static int32_t GetSurvivalTopologyIndex(const QuestEventManager* script);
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
        // Filled field by field: g++ 12 takes the aggregate copy of the optional text for a read of
        // uninitialised memory.
        IntroAction& action = introActions.emplace_back();
        action.play = play;
        action.percent = percent;
        action.error = error;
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
    void OnAppLaunch(const std::string& event) override { appLaunches.push_back(event); }
    std::vector<std::string> appLaunches;
    void UpdateUserData() override { ++userDataUpdates; }
    int userDataUpdates = 0;
    void OnOpenSocialNetwork(SocialNetworks network) override { socialNetworks.push_back(network); }
    std::vector<SocialNetworks> socialNetworks;
    void OnKVAppLink(const std::string& platformName) override { appLinks.push_back(platformName); }
    std::vector<std::string> appLinks;
    struct RateUs {
        int stars = 0;
        std::string trigger;
        int missionId = -1;
        int productId = -1;
        bool operator==(const RateUs&) const = default;
    };
    void OnRateUsNew(int stars, const std::string& trigger, int missionId, int productId) override {
        ratings.push_back({stars, trigger, missionId, productId});
    }
    std::vector<RateUs> ratings;
    void OnUnitDied(Unit* unit) override { diedUnits.push_back(unit); }
    std::vector<Unit*> diedUnits;

    struct LevelStart {
        bool isMainMission = false;
        const KorvaneServer::GameData::AccountData* account = nullptr;
        bool operator==(const LevelStart&) const = default;
    };
    struct MissionStart {
        int32_t ratingId = 0;
        std::string sceneName;
        const QuestEventManager* questManager = nullptr;
        bool operator==(const MissionStart&) const = default;
    };
    struct MissionComplete {
        const QuestEventManager* questManager = nullptr;
        std::optional<MissionReward> reward;
        int32_t pvpRating = 0;
        std::string sceneName;
        bool victory = false;
    };
    struct LevelEnd {
        bool isMainMission = false;
        bool victory = false;
        Unit* mainHero = nullptr;
        bool operator==(const LevelEnd&) const = default;
    };
    struct DropCardsError {
        std::string error;
        int32_t currentUnitId = 0;
        int32_t unitId = 0;
        bool operator==(const DropCardsError&) const = default;
    };
    struct HandOverflow {
        Unit* unit = nullptr;
        std::string functionName;
        int32_t cardsDrawedCount = 0;
        int32_t droppedCardsCount = 0;
        bool operator==(const HandOverflow&) const = default;
    };
    void OnLevelStart(bool isMainMission, const KorvaneServer::GameData::AccountData* account) override {
        levelStarts.push_back({isMainMission, account});
    }
    void OnMissionStart(int32_t ratingId, const std::string& sceneName, const QuestEventManager* questManager) override {
        missionStarts.push_back({ratingId, sceneName, questManager});
    }
    void OnMissionComplete(const QuestEventManager* questManager, const MissionReward* reward, int32_t pvpRating,
                           const std::string& sceneName, bool victory) override {
        missionCompletes.push_back({questManager, reward ? std::optional<MissionReward>(*reward) : std::nullopt,
                                    pvpRating, sceneName, victory});
    }
    void OnLevelEnd(bool isMainMission, bool victory, Unit* mainHero) override {
        levelEnds.push_back({isMainMission, victory, mainHero});
    }
    void OnMarketingLevelEnd(const KorvaneServer::GameData::MissionData* mission) override {
        marketingLevelEnds.push_back(mission);
    }
    void OnDropCardsError(const std::string& error, int32_t currentUnitId, int32_t unitId) override {
        dropCardsErrors.push_back({error, currentUnitId, unitId});
    }
    void OnUnitHandOverflow(Unit* unit, const std::string& functionName, int32_t drawn, int32_t dropped) override {
        handOverflows.push_back({unit, functionName, drawn, dropped});
    }
    std::vector<LevelStart> levelStarts;
    std::vector<MissionStart> missionStarts;
    std::vector<MissionComplete> missionCompletes;
    std::vector<LevelEnd> levelEnds;
    std::vector<const KorvaneServer::GameData::MissionData*> marketingLevelEnds;
    std::vector<DropCardsError> dropCardsErrors;
    std::vector<HandOverflow> handOverflows;
    void OnUseRage(int32_t percent) override { rageUses.push_back(percent); }
    std::vector<int32_t> rageUses;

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
