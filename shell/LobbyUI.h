#pragma once
// The lobby's screen controller as the lobby scene's controller sees it: the
// loading cover, the current screen, the status label, the rating dialog and
// subscription offers handed over, the PvP search screen, the game type the
// lobby asked for and whether it rests on its default screen. The lobby screens install their controller; until then a
// silent one answers (no screen, nothing shown) and the recording one keeps
// every call, in order, for tests.

#include <cstdint>
#include <string>
#include <vector>

#include "protocol/messages/GameType.h"
#include "shell/LobbyControllers.h"

class ILobbyUI {
public:
    virtual ~ILobbyUI() = default;
    // Shows the lobby's loading cover.
    virtual void ShowLoadingScreen() = 0;
    // The loading cover's screen becomes the current screen.
    virtual void MakeLoadingScreenCurrent() = 0;
    // Enables the controller; its own start-up runs when it is first enabled.
    virtual void Enable() = 0;
    virtual void SetStatusText(const std::string& text) = 0;
    // Each may be given none.
    virtual void InitPvpRatingDialog(IPvpRatingDialogController* controller) = 0;
    virtual void InitSubscriptionOffers(ISubscriptionOfferClientController* controller) = 0;
    // The name of the current screen's object, or the empty text.
    virtual std::string GetCurrentScreenName() = 0;
    // The name of the PvP search screen's object, or the empty text when there is none.
    virtual std::string PvpSearchScreenName() = 0;
    virtual KorvaneServer::GameType CurrentlyRequestedGameType() = 0;
    virtual void SetCurrentlyRequestedGameType(KorvaneServer::GameType type) = 0;
    // The current screen is the default one and no switch to another is pending.
    virtual bool IsDefaultScreen() = 0;
};

class LobbyUI {
public:
    // Class-wide values: they outlive the lobby scene and are set by the battle
    // scene before it returns; the rate-us check consumes them.
    // The lobby is entered after a PvP battle.
    static inline bool IsAfterPVP = false;
    // The lobby is entered after a PvE battle.
    static inline bool IsReturnFromMission = false;
    static inline int32_t _lastMissionId = -1;
    // The product of the last offer bought for real money.
    static inline int32_t _lastBoughtProductId = -1;
    // The mission whose completion shows the final titles at the next lobby start.
    static constexpr int32_t END_TITLES_MISSION_ID = 3129;

    // A non-PvP mission was completed: the lobby is entered from a mission and
    // remembers which; after the last mission the final titles are asked for
    // ("show_end_titles" = 1).
    static void OnMissionComplete(int32_t missionId);
    // Back to the values of a new process (tests).
    static void ResetForTests();

    // The installed controller; a silent one until one is installed.
    static ILobbyUI& Current();
    // Installs a controller the caller keeps alive (null: the silent one); returns the previous one.
    static ILobbyUI* SetCurrent(ILobbyUI* ui);
};

class RecordingLobbyUI : public ILobbyUI {
public:
    void ShowLoadingScreen() override { calls.push_back("ShowLoadingScreen"); }
    void MakeLoadingScreenCurrent() override {
        calls.push_back("MakeLoadingScreenCurrent");
        currentScreen = loadingScreen;
    }
    void Enable() override { calls.push_back("Enable"); }
    void SetStatusText(const std::string& text) override {
        calls.push_back("SetStatusText");
        statusText = text;
    }
    void InitPvpRatingDialog(IPvpRatingDialogController* controller) override {
        calls.push_back("InitPvpRatingDialog");
        pvpRatingDialogs.push_back(controller);
    }
    void InitSubscriptionOffers(ISubscriptionOfferClientController* controller) override {
        calls.push_back("InitSubscriptionOffers");
        subscriptionOffers.push_back(controller);
    }
    std::string GetCurrentScreenName() override { return currentScreen; }
    std::string PvpSearchScreenName() override { return pvpSearchScreen; }
    KorvaneServer::GameType CurrentlyRequestedGameType() override { return requestedGameType; }
    void SetCurrentlyRequestedGameType(KorvaneServer::GameType type) override { requestedGameType = type; }
    bool IsDefaultScreen() override { return defaultScreen; }

    bool defaultScreen = true;
    std::string loadingScreen = "LoadingScreen";
    std::string pvpSearchScreen = "PvpSearchScreen";
    std::string currentScreen;
    std::string statusText;
    KorvaneServer::GameType requestedGameType = KorvaneServer::GameType::UNDEFINED;
    std::vector<std::string> calls;
    std::vector<IPvpRatingDialogController*> pvpRatingDialogs;
    std::vector<ISubscriptionOfferClientController*> subscriptionOffers;
};

// Installs a controller for the lifetime of a scope.
class ScopedLobbyUI {
public:
    explicit ScopedLobbyUI(ILobbyUI& ui) : previous_(LobbyUI::SetCurrent(&ui)) {}
    ~ScopedLobbyUI() { LobbyUI::SetCurrent(previous_); }
    ScopedLobbyUI(const ScopedLobbyUI&) = delete;
    ScopedLobbyUI& operator=(const ScopedLobbyUI&) = delete;

private:
    ILobbyUI* previous_;
};
