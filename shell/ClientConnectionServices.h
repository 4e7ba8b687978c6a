#pragma once
// The client's services for the connection controller on this platform: the
// frame rate, the mute state, local notifications, the intro video (the
// scene's player), the store page and the offer wall (the local one) are the
// real ones. Game-services sign-in and the social network exist only on a
// phone: here they log what was asked (the social network's calls go to the
// local provider of its app events); sign-in answers "not signed in" on the next frame, so the
// flow goes on with the device id. Besides, the client's forms of two session
// services: the browser and the built-in start-up texts.

#include <functional>
#include <string>
#include <vector>

#include "engine/Object.h"
#include "protocol/session/ClientServices.h"
#include "protocol/session/ConnectionServices.h"

class FullScreenVideoPlayer;

class ClientConnectionServices : public KorvaneServer::IConnectionServices {
public:
    // `introPlayer` is the scene's field, read when the video is asked for.
    explicit ClientConnectionServices(const korv::engine::Ref<FullScreenVideoPlayer>& introPlayer)
        : introPlayer_(introPlayer) {}

    void ActivateGameServices() override;
    bool IsGameServicesAuthenticated() override { return false; }
    void AuthenticateGameServices(bool silent, std::function<void(bool success)> callback) override;
    std::string GameServicesUserId() override { return {}; }
    std::string GameServicesUserName() override { return {}; }
    // The social network's library is the local provider of its app events (services/analytics/).
    bool IsSocialNetworkInitialized() override;
    void InitSocialNetwork(std::function<void()> onInitialized) override;
    void ReportAppActivation() override;
    bool IsOfferWallConnected() override;
    void ConnectOfferWall(const std::string& connectKey) override;
    void DropAllLocalNotifications() override;
    // Plays the scene's intro video; without a player (logged) the end runs at once.
    void PlayIntroVideo(bool sendStatistics, std::function<void()> onEnd) override;
    void UpdateTargetFPS() override;
    void LoadMuteState() override;
    void OpenGameStorePage() override;

    // Every frame, before the controller's: answers the sign-in attempts of the last frame.
    void Update();

private:
    const korv::engine::Ref<FullScreenVideoPlayer>& introPlayer_;
    std::vector<std::function<void(bool)>> pendingSignIns_;
};

// Opens addresses through the platform's browser (ApplicationInfo.OpenURL).
class PlatformUrlOpener : public KorvaneServer::IUrlOpener {
public:
    void OpenURL(const std::string& url) override;
};

// The built-in start-up texts (LocalTranslations) in the device's language; a
// key they lack is its own text.
class LocalTranslationsTexts : public KorvaneServer::ILocalTexts {
public:
    std::string GetString(const std::string& key) override;
};
