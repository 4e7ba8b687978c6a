// The facade's reports of screens, links, the session and the connection,
// content bundles, permissions, the user agreement and the tutorial.

#include "core/DeviceInfo.h"
#include "core/Log.h"
#include "core/Numbers.h"
#include "core/Preferences.h"
#include "services/analytics/AnalyticsContext.h"
#include "services/analytics/AnalyticsHelper.h"
#include "services/analytics/AttributionHelper.h"
#include "services/analytics/ProductAnalyticsHelper.h"
#include "services/analytics/ProgressAnalyticsHelper.h"
#include "services/analytics/SocialEventsHelper.h"
#include "shell/DeviceInfo.h"

namespace {

// Not among ACCOUNT_KEYS and used without an account suffix, so the first launch is noted once for
// the device, whichever account signs in.
constexpr const char* kFirstAppLaunchKey = "first_app_launch";

using InternetStatus = DeviceInfo::InternetStatus;

}  // namespace

// ---- screens, scenes and links ----

void AnalyticsHelper::OnOpenLobbyScreen(const std::string& screenName) {
    // The event carries no map, as the screen is in its name. Clearing still keeps an earlier
    // operation's parameters from lingering in the shared map.
    ClearParameters();
    LogEvent("Open_" + screenName);
    ProgressAnalyticsHelper::LogLobbyOpen(screenName);
}

void AnalyticsHelper::OnOpenSocialNetwork(SocialNetworks network) {
    ClearParameters();
    Add("NetworkName", korv::EnumToString(network));
    LogEvent("TapSocial", _eventParameters);
    ProductAnalyticsHelper::OnSocialButtonPress(network);
    ProgressAnalyticsHelper::OnSocialButtonPress(network);
}

void AnalyticsHelper::OnKVAppLink(const std::string& platformName) {
    ClearParameters();
    LogEvent("TapKVAppLink: " + platformName);
}

void AnalyticsHelper::OnRateUs(korv::engine::MNDialogResult result) {
    // One text serves both the server event and the progress event, so the two report the same
    // result.
    const std::string name = korv::engine::MNDialogResultName(result);
    ClearParameters();
    Add("result", name);
    LogEvent("RateUs", _eventParameters);
    ProgressAnalyticsHelper::LogEvent("Rate_Dialog", "result", name);
}

void AnalyticsHelper::OnRateUsNew(int32_t starsCount, const std::string& triggerEvoked, int32_t missionId,
                                  int32_t productId) {
    ClearParameters();
    Add("stars_count", int64_t{starsCount});
    Add("placement", triggerEvoked);
    Add("mission_id", int64_t{missionId});
    Add("product_id", int64_t{productId});
    LogEvent("rate_us", _eventParameters);
    ProgressAnalyticsHelper::OnRateUs(starsCount, triggerEvoked, missionId, productId);
}

void AnalyticsHelper::OnAppLaunch() {
    korv::Preferences& preferences = korv::Preferences::Current();
    ClearParameters();
    // A missing key reads as 0 and means the first launch. The key is set to 1 in that branch, so
    // later launches log "AppLaunch" instead.
    if (preferences.GetInt(kFirstAppLaunchKey, 0) == 0) {
        LogEvent("First_AppLaunch");
        preferences.SetInt(kFirstAppLaunchKey, 1);
    } else {
        LogEvent("AppLaunch");
    }
}

void AnalyticsHelper::OnFirstIntroStart() {
    ClearParameters();
    LogEvent("FirstIntroStart");
}

void AnalyticsHelper::OnUnsupportedDevice() {
    ClearParameters();
    LogEvent("OldDevice");
}

void AnalyticsHelper::OnGameCenterAuth(bool success) {
    ClearParameters();
    LogEvent(success ? "GameCenter_Success" : "GameCenter_Failed");
}

void AnalyticsHelper::OnReceiveServerMaintenanceMessage() {
    ClearParameters();
    LogEvent("ReceiveServerShotdownMessage");
}

void AnalyticsHelper::OnUserAuthInService(const std::string& lastSavedMission) {
    ClearParameters();
    Add("LastMission", lastSavedMission);
    LogEvent("AuthSocial", _eventParameters);
    ProgressAnalyticsHelper::LogEvent("AuthSocial", "LastMission", lastSavedMission);
}

void AnalyticsHelper::OnHandleAuthorizationResponse() {
    // Sign-in is passed on to the attribution, product and progress wrappers in turn; no server
    // event is logged here.
    AttributionHelper::OnHandleAuthorizationResponse();
    ProductAnalyticsHelper::OnHandleAuthorizationResponse();
    ProgressAnalyticsHelper::OnHandleAuthorizationResponse();
}

void AnalyticsHelper::OnUserReturns() {
    // Logged before the send is asked for, so that the return itself can be among the events sent.
    // Swapping the two lines would leave it behind for a later send.
    ProgressAnalyticsHelper::LogEvent("user_returns");
    ProgressAnalyticsHelper::SendEventsImmediately();
}

void AnalyticsHelper::UpdateUserData() { ProgressAnalyticsHelper::UpdateUserData(); }

// Only tells the progress service; the per-account counters and flags are not touched by this
// call.
void AnalyticsHelper::OnResetProgress() { ProgressAnalyticsHelper::OnResetProgress(); }

void AnalyticsHelper::OnLobbyCharacterClick(const std::string& charName) {
    ProductAnalyticsHelper::OnLobbyCharacterClick(charName);
    ProgressAnalyticsHelper::OnLobbyCharacterClick(charName);
}

void AnalyticsHelper::OnGoToShop(const std::string& source) { ProgressAnalyticsHelper::OnGoToShop(source); }

void AnalyticsHelper::OnVictoryScreenClick(const std::string& eventName) {
    ProductAnalyticsHelper::OnVictoryScreenClick(eventName);
    ProgressAnalyticsHelper::OnVictoryScreenClick(eventName);
}

void AnalyticsHelper::OnGiftBoxAction(const std::string& action) {
    ProductAnalyticsHelper::OnGiftBoxAction(action);
    ProgressAnalyticsHelper::OnGiftBoxAction(action);
}

void AnalyticsHelper::OnIntroAction(bool play, float stopPercent, const std::string& error) {
    ProductAnalyticsHelper::OnIntroAction(play, stopPercent, error);
    ProgressAnalyticsHelper::OnIntroAction(play, stopPercent, error);
}

void AnalyticsHelper::OnEULAAction(EULAAction action) {
    ProductAnalyticsHelper::OnEULAAction(action);
    ProgressAnalyticsHelper::OnEULAAction(action);
}

void AnalyticsHelper::OnPermissionAction(PermissionAction action, const std::string& permissionType) {
    ProductAnalyticsHelper::OnPermissionAction(action, permissionType);
    ProgressAnalyticsHelper::OnPermissionAction(action, permissionType);
}

void AnalyticsHelper::AskForPhoneStatePermission(bool value) {
    // Only false is reported, as a skipped permission. With true nothing is logged here.
    if (!value) OnPermissionAction(PermissionAction::Skipped, "READ_PHONE_STATE");
}

void AnalyticsHelper::OnOfferwallOpen() { ProgressAnalyticsHelper::OnOfferwallOpen(); }

void AnalyticsHelper::OnRewardedVideoShown(int32_t credits) { ProgressAnalyticsHelper::OnRewardedVideoShown(credits); }

// ---- the connection ----

void AnalyticsHelper::AddConnectionParameters(const std::string& statusCode, const std::string& internetStatus,
                                              bool isOnline, bool wokeUp, const std::string& currentState) {
    // One text is used for both "IsOnline" and "StatusCodeEx", so they agree within an event.
    const std::string online = korv::BoolToString(isOnline);
    Add("IsOnline", online);
    Add("StatusCode", statusCode);
    Add("StatusCodeEx", statusCode + ", " + online);
    Add("StatusCodeInternetCodeEx", statusCode + ", " + internetStatus);
    Add("StatusCodeWithState", statusCode + ", " + currentState);
    // With code "500", status InternetByWiFi, no wake-up and state "Lobby" this gives "500,
    // InternetByWiFi, False, Lobby". The False is the wake-up, not the online answer, which this
    // text leaves out.
    Add("StatusCodeSuperEx", statusCode + ", " + internetStatus + ", " + korv::BoolToString(wokeUp) + ", " + currentState);
}

void AnalyticsHelper::OnConnectionLost(const std::string& statusCode, const std::string& currentState) {
    // Taken once at the moment of the loss and used for both events, so a change of the device's
    // flag while the check runs does not alter the second one.
    const bool wokeUp = korv::DeviceInfo::deviceWakeupFromSleep;
    ClearParameters();
    // The first event uses the status known right now, without waiting for a check, so it is
    // logged even when the check below is skipped.
    AddConnectionParameters(statusCode, korv::EnumToString(DeviceInfo::GetCurrentInternetStatus()),
                            DeviceInfo::IsConnectedToInternet(), wokeUp, currentState);
    LogEvent("ConnectionLost", _eventParameters);
    if (!AnalyticsService::isConnectionLostHandled) {
        // The check answers through a callback that may run after this method has returned. The
        // two texts are therefore captured by value; references to the arguments could dangle by
        // then.
        StartCoroutine(DeviceInfo::CheckInternetConnection(
            [statusCode, currentState, wokeUp](InternetStatus status, const std::string&) {
                // Online is worked out from the check's own answer: WiFi or cellular counts as
                // online, every other status as offline. It can differ from what "ConnectionLost"
                // said.
                const bool isOnline = status == InternetStatus::InternetByWiFi || status == InternetStatus::InternetByCellular;
                // Other operations may have refilled the shared map since the loss, so it is built
                // again from the captured values instead of being reused.
                ClearParameters();
                AddConnectionParameters(statusCode, korv::EnumToString(status), isOnline, wokeUp, currentState);
                LogEvent("ConnectionLostEx", _eventParameters);
                // The progress service hears of a loss only here, once the answer is in; a loss
                // handled elsewhere never reaches it through this method.
                ProgressAnalyticsHelper::OnConnectionLost(statusCode, currentState, isOnline);
            }));
    }
    // Lowered on both paths and without waiting for the check, so a raised flag holds back the
    // check for one loss only and the next one is checked again.
    AnalyticsService::isConnectionLostHandled = false;
}

// ---- content bundles ----

void AnalyticsHelper::OnBundlesDownloadEvent(const std::string& sceneName, float size, BundlesDownloadEvent event) {
    // The step's name ends the server event's name, as in "DownloadBundlesStart", and is also what
    // both wrappers receive.
    const std::string eventName = korv::EnumToString(event);
    ClearParameters();
    Add("Scene", sceneName);
    // Whole kilobytes, as the server log takes integers only as text. The size goes no further
    // than this event: the wrappers get just the scene and the step.
    Add("Size_kb", int64_t{korv::ToInt32(size)});
    LogEvent("DownloadBundles" + eventName, _eventParameters);
    ProductAnalyticsHelper::OnBundlesDownloadEvent(sceneName, eventName);
    ProgressAnalyticsHelper::OnBundlesDownloadEvent(sceneName, eventName);
}

void AnalyticsHelper::OnApplicationFocusWhileLoadingBundles(const std::string& sceneName, float totalSize,
                                                            float progress, bool focus, float timeDeltaInSecs) {
    // No server event is logged for this; the figures go unchanged to both wrappers, so any
    // rounding or naming is theirs.
    ProductAnalyticsHelper::OnApplicationFocusWhileLoadingBundles(sceneName, totalSize, progress, focus, timeDeltaInSecs);
    ProgressAnalyticsHelper::OnApplicationFocusWhileLoadingBundles(sceneName, totalSize, progress, focus, timeDeltaInSecs);
}

void AnalyticsHelper::OnApplicationLoadBundleError(const std::string& bundleName) {
    ProductAnalyticsHelper::OnApplicationLoadBundleError(bundleName);
    ProgressAnalyticsHelper::OnApplicationLoadBundleError(bundleName);
}

// ---- the tutorial ----

namespace {

// A named tutorial is identified by its name alone and the sequence index is ignored. Only None
// uses the index: None with 3 gives "Mission0_3", which keeps the steps without a name of their
// own apart.
std::string TutorialId(KorvaneCommon::Tutorial::TutorialIndex index, int32_t sequenceIndex) {
    return index == KorvaneCommon::Tutorial::TutorialIndex::None ? "Mission0_" + korv::IntToString(sequenceIndex)
                                                                 : korv::EnumToString(index);
}

}  // namespace

void AnalyticsHelper::OnTutorialStart(TutorialIndex index, int32_t sequenceIndex) {
    ClearParameters();
    // The id is part of the event's name, so there is no map. Unlike the completion, a start is
    // told to no wrapper.
    LogEvent("TutorialStart_" + TutorialId(index, sequenceIndex));
}

void AnalyticsHelper::OnTutorialComplete(TutorialIndex index, int32_t sequenceIndex) {
    // Built once and shared by all four reports, so a completion carries the same id in each
    // service, and the same one its start event had.
    const std::string id = TutorialId(index, sequenceIndex);
    ClearParameters();
    LogEvent("TutorialComplete_" + id);
    SocialEventsHelper::OnTutorialComplete(id);
    ProductAnalyticsHelper::OnTutorialComplete(id);
    ProgressAnalyticsHelper::OnTutorialComplete(id);
}

void AnalyticsHelper::OnTutorialStart(const std::string&) {}

// The key is passed on as it is and to the social events alone; the server log and the other
// wrappers are served by the overload that takes an index.
void AnalyticsHelper::OnTutorialComplete(const std::string& tutorialKey) { SocialEventsHelper::OnTutorialComplete(tutorialKey); }

void AnalyticsHelper::OnTutorialMessage(bool isEnd, const std::string& tutorialName, int32_t messageIndex) {
    ProductAnalyticsHelper::OnTutorialMessage(isEnd, tutorialName, messageIndex);
    ProgressAnalyticsHelper::OnTutorialMessage(isEnd, tutorialName, messageIndex);
}

void AnalyticsHelper::OnTutorialCompletePointReached() {
    // The flag is set and saved before the attribution call, so reaching this point again with the
    // same account sends nothing.
    if (TakeOneShot("flag_tutor_completed")) AttributionHelper::OnTutorialCompletePointReached();
}

// No flag is kept here, in contrast to the completion point above: each call is forwarded, and so
// is each call of OnTutorialTrait.
void AnalyticsHelper::OnTutorialDeck() { AttributionHelper::OnTutorialDeck(); }

void AnalyticsHelper::OnTutorialTrait() { AttributionHelper::OnTutorialTrait(); }
