/*
 * Answers the connection flow's requests to the platform, mostly by forwarding them to the module
 * that does the work. Sign-in is the one request with state: its callbacks wait in a queue until
 * Update answers them with false. The other calls that take a callback run it at once or hand it
 * to the video player. Two small adapters at the end open addresses and look up start-up texts.
 */
#include "shell/ClientConnectionServices.h"

#include "core/Log.h"
#include "engine/platform/SystemInfo.h"
#include "services/ads/IOfferwallSdk.h"
#include "services/analytics/AnalyticsContext.h"
#include "services/analytics/AnalyticsProviders.h"
#include "shell/FullScreenVideoPlayer.h"
#include "shell/LocalTranslations.h"
#include "shell/Notifications.h"
#include "shell/UtilitesPlatform.h"
#include "ui/SettingsUI.h"

void ClientConnectionServices::ActivateGameServices() {
    Log::Debug("Game services: this platform has none; sign-in goes by the device id");
}

// The callback is only queued here, so the caller is never answered from inside its own call.
void ClientConnectionServices::AuthenticateGameServices(bool silent, std::function<void(bool)> callback) {
    Log::Debug(std::string("Game services: sign-in asked for") + (silent ? " (silent)" : "") + ", not signed in");
    pendingSignIns_.push_back(std::move(callback));
}

void ClientConnectionServices::Update() {
    std::vector<std::function<void(bool)>> due;
    // Swapping empties the queue before a callback runs. A callback that asks for sign-in again
    // lands in the fresh queue and is answered on the next Update; iterating the member itself
    // would break when it grew. With two waiting and one asking again, this call answers two and
    // leaves one.
    due.swap(pendingSignIns_);
    for (auto& callback : due)
        if (callback) callback(false);
}

bool ClientConnectionServices::IsSocialNetworkInitialized() {
    return korv::analytics::AnalyticsProviders::Social().IsInitialized();
}

void ClientConnectionServices::InitSocialNetwork(std::function<void()> onInitialized) {
    korv::analytics::AnalyticsProviders::Social().Init();
    if (onInitialized) onInitialized();
}

void ClientConnectionServices::ReportAppActivation() { korv::analytics::AnalyticsProviders::Social().ActivateApp(); }

bool ClientConnectionServices::IsOfferWallConnected() { return KorvaneCommon::Ads::OfferwallSdk::Current().IsConnected(); }

// The key is the build's (KORVANE_OFFERWALL_KEY) unless the connection flow has one; it is never logged.
void ClientConnectionServices::ConnectOfferWall(const std::string& connectKey) {
    const std::string key = connectKey.empty() ? korv::analytics::Setting("KORVANE_OFFERWALL_KEY") : connectKey;
    KorvaneCommon::Ads::OfferwallSdk::Current().Connect(key);
}

void ClientConnectionServices::DropAllLocalNotifications() { Notifications::DropAllLocalNotifications(); }

void ClientConnectionServices::PlayIntroVideo(bool sendStatistics, std::function<void()> onEnd) {
    if (FullScreenVideoPlayer* player = introPlayer_.get()) {
        // The player takes over onEnd here, so the return must follow: the fallback below would
        // otherwise use a moved-from function.
        player->Play(std::move(onEnd), sendStatistics);
        return;
    }
    Log::Error("ConnectionLogic: the scene has no intro video player");
    if (onEnd) onEnd();
}

void ClientConnectionServices::UpdateTargetFPS() { UtilitesPlatform::UpdateTargetFPS(); }

void ClientConnectionServices::LoadMuteState() { SettingsUI::LoadMuteState(); }

void ClientConnectionServices::OpenGameStorePage() { SettingsUI::OpenGameStorePage(); }

void PlatformUrlOpener::OpenURL(const std::string& url) { korv::engine::ApplicationInfo::OpenURL(url); }

std::string LocalTranslationsTexts::GetString(const std::string& key) {
    const std::string text = LocalTranslations::Instance().GetString(key);
    // An empty text counts as missing too, so a caller gets an empty string only for an empty key.
    return text.empty() ? key : text;
}
