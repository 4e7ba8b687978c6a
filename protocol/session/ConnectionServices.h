#pragma once
// What the connection controller uses of the client above the session: its
// scene (dialogs, status and id labels, launch background, logo) and the
// client's services (game-services sign-in, social network, offer wall,
// notifications, intro video, frame rate, mute state, store page). The client
// provides the real ones; tests and the headless host use the recording ones.

#include <functional>
#include <string>
#include <vector>

#include "core/Dictionary.h"

namespace KorvaneServer {

enum class ConnectionDialog {
    deauthorizedDialog,
    connectionFailedDialog,
    noSocialDataDialog,
    statusScreen,
    statusDialog,
    wrongBuildDialog,
    serversUnavailableDialog,
    disconnectedFromServerDialog,
};
const char* ConnectionDialogName(ConnectionDialog dialog);
// Every dialog but the two status screens: the flow cannot go on until the player acts.
bool IsFailureDialog(ConnectionDialog dialog);
inline constexpr ConnectionDialog kConnectionDialogs[] = {
    ConnectionDialog::deauthorizedDialog,     ConnectionDialog::connectionFailedDialog,
    ConnectionDialog::noSocialDataDialog,     ConnectionDialog::statusScreen,
    ConnectionDialog::statusDialog,           ConnectionDialog::wrongBuildDialog,
    ConnectionDialog::serversUnavailableDialog, ConnectionDialog::disconnectedFromServerDialog,
};

class IConnectionSceneView {
public:
    virtual ~IConnectionSceneView() = default;
    // The designer-set login-server address of this build.
    virtual std::string ServerAdress() const = 0;
    virtual bool HasDialog(ConnectionDialog dialog) const = 0;
    // Shows or hides a dialog (the UI's animated show and hide).
    virtual void SetDialogActive(ConnectionDialog dialog, bool active) = 0;
    // The dialog's message shows the text in place of its own (empty: its own again).
    virtual void SetDialogMessage(ConnectionDialog dialog, const std::string& text) = 0;
    virtual bool HasStatusLabel() const = 0;
    virtual std::string StatusText() const = 0;
    virtual void SetStatusText(const std::string& text) = 0;
    virtual void SetIdLabel(const std::string& text) = 0;
    virtual void SetLaunchBackgroundActive(bool active) = 0;
    virtual void SetLogoActive(bool active) = 0;
    // Starts the maker's logo; when it has played, the scene calls the
    // controller's OnLogoShown (on a small device it shows an apology instead,
    // and calls it all the same).
    virtual void ShowLogo() = 0;
};

class IConnectionServices {
public:
    virtual ~IConnectionServices() = default;
    // ---- game-services sign-in ----
    virtual void ActivateGameServices() = 0;
    virtual bool IsGameServicesAuthenticated() = 0;
    // Asks the platform to sign the player in; the callback hears whether it did.
    virtual void AuthenticateGameServices(bool silent, std::function<void(bool success)> callback) = 0;
    virtual std::string GameServicesUserId() = 0;
    virtual std::string GameServicesUserName() = 0;
    // ---- social network, offer wall ----
    virtual bool IsSocialNetworkInitialized() = 0;
    virtual void InitSocialNetwork(std::function<void()> onInitialized) = 0;
    virtual void ReportAppActivation() = 0;
    virtual bool IsOfferWallConnected() = 0;
    virtual void ConnectOfferWall(const std::string& connectKey) = 0;
    // ---- the rest of the client ----
    virtual void DropAllLocalNotifications() = 0;
    // Plays the intro video; `onEnd` runs when it has ended.
    virtual void PlayIntroVideo(bool sendStatistics, std::function<void()> onEnd) = 0;
    virtual void UpdateTargetFPS() = 0;
    virtual void LoadMuteState() = 0;
    virtual void OpenGameStorePage() = 0;
};

// What an Apple ID sign-in gives back.
struct AppleIdCredential {
    std::string user;
    bool hasFullName = false;
    std::string nickname;
    std::vector<uint8_t> authorizationCode;  // empty: none
};
struct AppleIdError {
    std::string codeName;
    std::string text;
};

// An Apple ID sign-in manager, updated every frame while one exists (this
// client creates none; a platform that has one installs it).
class IAppleIdSignIn {
public:
    virtual ~IAppleIdSignIn() = default;
    virtual void Update() = 0;
};

// The scene's state and every call, for tests and the headless host.
class RecordingConnectionSceneView : public IConnectionSceneView {
public:
    std::string ServerAdress() const override { return serverAdress; }
    bool HasDialog(ConnectionDialog dialog) const override { return !missingDialogs.Contains(static_cast<int>(dialog)); }
    void SetDialogActive(ConnectionDialog dialog, bool active) override;
    void SetDialogMessage(ConnectionDialog dialog, const std::string& text) override {
        dialogMessages.Set(static_cast<int>(dialog), text);
    }
    bool IsDialogActive(ConnectionDialog dialog) const { return activeDialogs.Contains(static_cast<int>(dialog)); }
    bool HasStatusLabel() const override { return hasStatusLabel; }
    std::string StatusText() const override { return statusText; }
    void SetStatusText(const std::string& text) override { statusText = text; }
    void SetIdLabel(const std::string& text) override { idLabel = text; }
    void SetLaunchBackgroundActive(bool active) override { launchBackgroundActive = active; }
    void SetLogoActive(bool active) override { logoActive = active; }
    void ShowLogo() override { ++logoStarts; }

    std::string serverAdress = "127.0.0.1:5055";
    korv::HashSet<int> missingDialogs;
    korv::HashSet<int> activeDialogs;
    // The message set last per dialog (empty: its own).
    korv::Dictionary<int, std::string> dialogMessages;
    // "show statusDialog", "hide statusScreen", ... in order.
    std::vector<std::string> dialogCalls;
    bool hasStatusLabel = true;
    std::string statusText;
    std::string idLabel;
    bool launchBackgroundActive = false;
    bool logoActive = false;
    int logoStarts = 0;
};

// Scripted answers and every call ("AuthenticateGameServices silent", ...), for tests.
class RecordingConnectionServices : public IConnectionServices {
public:
    void ActivateGameServices() override { calls.push_back("ActivateGameServices"); }
    bool IsGameServicesAuthenticated() override { return gameServicesAuthenticated; }
    void AuthenticateGameServices(bool silent, std::function<void(bool)> callback) override {
        calls.push_back(silent ? "AuthenticateGameServices silent" : "AuthenticateGameServices");
        authenticateCallbacks.push_back(std::move(callback));
    }
    std::string GameServicesUserId() override { return gameServicesUserId; }
    std::string GameServicesUserName() override { return gameServicesUserName; }
    bool IsSocialNetworkInitialized() override { return socialNetworkInitialized; }
    void InitSocialNetwork(std::function<void()> onInitialized) override;
    void ReportAppActivation() override { calls.push_back("ReportAppActivation"); }
    bool IsOfferWallConnected() override { return offerWallConnected; }
    void ConnectOfferWall(const std::string& connectKey) override { calls.push_back("ConnectOfferWall " + connectKey); }
    void DropAllLocalNotifications() override { calls.push_back("DropAllLocalNotifications"); }
    void PlayIntroVideo(bool sendStatistics, std::function<void()> onEnd) override;
    void UpdateTargetFPS() override { calls.push_back("UpdateTargetFPS"); }
    void LoadMuteState() override { calls.push_back("LoadMuteState"); }
    void OpenGameStorePage() override { calls.push_back("OpenGameStorePage"); }

    bool gameServicesAuthenticated = false;
    std::string gameServicesUserId;
    std::string gameServicesUserName;
    bool socialNetworkInitialized = true;
    bool socialNetworkThrows = false;
    bool offerWallConnected = true;
    // The intro ends at once unless set; else its end waits in introEnds.
    bool introEndsAtOnce = true;
    std::vector<std::function<void(bool)>> authenticateCallbacks;
    std::vector<std::function<void()>> introEnds;
    std::vector<std::string> calls;
};

}  // namespace KorvaneServer
