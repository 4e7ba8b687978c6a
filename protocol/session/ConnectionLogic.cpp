/*
 * Runs the connection controller's frame and the waiting that hangs on it. Work that cannot be
 * done yet is stored as a callback (the logo), a countdown (the timers) or a queue (server
 * events), and a later Update picks it up, so no method here blocks. The dialogs, countdowns and
 * logo callback belong to one controller. The battle listener and the event queue are static,
 * outlive a controller and are guarded by _eventsStackLock.
 */
#include "protocol/session/ConnectionLogic.h"

#include <vector>

#include "core/LocalizationUtils.h"
#include "core/Log.h"
#include "core/Preferences.h"
#include "core/TextFormat.h"
#include "protocol/net/DeviceConnectionProblem.h"
#include "protocol/session/ServerRequest.h"

namespace KorvaneServer {

namespace {

const std::string kTutorialFinishedKey = "tutorial_finished_";

}  // namespace

// A newer controller may already have registered itself, so each pointer is cleared only while it
// still names this one.
ConnectionLogic::~ConnectionLogic() {
    if (_instance == this) _instance = nullptr;
    if (ServerRequest::PhotonListener() == this) ServerRequest::SetPhotonListener(nullptr);
}

// ---- tutorial flags ----

bool ConnectionLogic::IsTutorialPassed() { return korv::Preferences::Current().GetInt(kTutorialFinishedKey, 0) != 0; }

void ConnectionLogic::MarkTutorialPassed(bool value) {
    korv::Preferences& preferences = korv::Preferences::Current();
    preferences.SetInt(kTutorialFinishedKey, value ? 1 : 0);
    preferences.Save();
}

// ---- dialogs and labels ----

void ConnectionLogic::ActivateDialog(ConnectionDialog dialog) {
    // Only dialogs opened through here are tracked and closed again; statusScreen is often
    // switched directly on the scene and stays outside currentDialog_.
    if (currentDialog_) scene_.SetDialogActive(*currentDialog_, false);
    if (dialog == ConnectionDialog::connectionFailedDialog) {
        // Certificates that cannot be read are named; a failure of the network keeps the dialog's own text.
        const std::optional<std::string> cause = korv::net::CertificatesProblem();
        if (cause) Log::Warning("The connection failed on this device: " + *cause);
        scene_.SetDialogMessage(dialog, cause ? korv::Format(LocalizationUtils::LocalizeText("label_connection_failed_cause"), *cause)
                                              : std::string());
    }
    scene_.SetDialogActive(dialog, true);
    currentDialog_ = dialog;
    // The next attempt starts again at the login server.
    if (dialog == ConnectionDialog::connectionFailedDialog || dialog == ConnectionDialog::disconnectedFromServerDialog)
        _gameServerAdress.clear();
}

void ConnectionLogic::AppendStatus(const std::string& line) {
    if (scene_.HasStatusLabel()) scene_.SetStatusText(scene_.StatusText() + line);
}

// ---- the logo ----

void ConnectionLogic::OnLogoShown() {
    // A stored wait does not run here but in UpdateLogoWait, on the next frame.
    scene_.SetLogoActive(false);
    _isLogoShown = true;
}

void ConnectionLogic::CheckLogoShown(std::function<void()> callback) {
    if (_isLogoShown) {
        if (callback) callback();
        if (IsTutorialPassed()) scene_.SetDialogActive(ConnectionDialog::statusScreen, true);
        return;
    }
    waitLogoRoutine_ = std::move(callback);  // an earlier wait is dropped
}

// The callback is moved out and the member emptied before the call, so a callback that registers a
// new wait does not have it wiped afterwards.
void ConnectionLogic::UpdateLogoWait() {
    if (!waitLogoRoutine_ || !_isLogoShown) return;
    std::function<void()> callback = std::move(waitLogoRoutine_);
    waitLogoRoutine_ = nullptr;
    if (IsTutorialPassed()) scene_.SetDialogActive(ConnectionDialog::statusScreen, true);
    callback();
}

// ---- server events ----

void ConnectionLogic::SetPhotonListener(IPhotonListener* listener) {
    std::lock_guard lock(_eventsStackLock);
    _gameLogicListener = listener;
}

void ConnectionLogic::OnServerEvent(std::shared_ptr<Events::AbstractEvent> e) {
    IPhotonListener* listener = nullptr;
    {
        std::lock_guard lock(_eventsStackLock);
        // A non-empty queue also holds back new events, which keeps their order: if A was queued
        // before the listener came and B arrives before the next Update, B goes in behind A.
        if (!_gameLogicListener || !_eventsStack.empty()) {
            _eventsStack.push_back(std::move(e));
            return;
        }
        listener = _gameLogicListener;
    }
    listener->OnServerEvent(std::move(e));
}

void ConnectionLogic::DeliverQueuedEvents() {
    std::lock_guard lock(_eventsStackLock);
    if (_eventsStack.empty() || !_gameLogicListener) return;
    // Emptied even when a delivery throws; the exception goes on to the caller.
    std::deque<std::shared_ptr<Events::AbstractEvent>> events;
    events.swap(_eventsStack);
    for (auto& e : events) _gameLogicListener->OnServerEvent(e);
}

// ---- the frame ----

void ConnectionLogic::Update(float deltaSeconds) {
    if (stopped_) return;
    UpdateSignInRetry(deltaSeconds);
    if (appleAuthManager) appleAuthManager->Update();
    ServerRequest::Update(deltaSeconds);
    // Comes before UpdateWaitForAuthorizationData: an Authorize answer held back for the logo is
    // handled here, and the way out of the scene can then be taken in the same frame.
    UpdateLogoWait();
    UpdateTimers(deltaSeconds);
    UpdateWaitForAuthorizationData();
    UpdateCountryLookup(deltaSeconds);
    DeliverQueuedEvents();
}

void ConnectionLogic::UpdateTimers(float deltaSeconds) {
    if (gameServerWait_ >= 0) {
        gameServerWait_ -= deltaSeconds;
        if (gameServerWait_ <= 0) ConnectToGameServerNow();
    }
    if (connectionErrorWait_ >= 0) {
        connectionErrorWait_ -= deltaSeconds;
        if (connectionErrorWait_ <= 0) {
            connectionErrorWait_ = -1;
            // The connection may have come back during the countdown; then no failure is shown.
            if (!ServerRequest::IsConnected()) ActivateDialog(ConnectionDialog::connectionFailedDialog);
        }
    }
}

// Resets static state only. The build settings and the tutorial flag, which lives in the
// preferences, keep their values, so a test that needs them fresh must set them itself.
void ConnectionLogic::ResetForTests() {
    maxAuthorizationDelay = 60;
    serverConnectionAdress.clear();
    shouldClearAccount = false;
    isUserAuthorized = false;
    isNeedToLogAuth = false;
    IsLoadedGame = false;
    _gameServerAdress.clear();
    _isConnectingToGameServer = false;
    _login.clear();
    _deviceId.clear();
    _userName.clear();
    _oldGameCenterId.clear();
    _authorizationTimer = 0;
    _authorizationTry = 0;
    _isCheckedUserEnter = false;
    _authCodeToSave.clear();
    appleAuthManager = nullptr;
    _instance = nullptr;
    _isLogoShown = false;
    std::lock_guard lock(_eventsStackLock);
    _gameLogicListener = nullptr;
    _eventsStack.clear();
}

}  // namespace KorvaneServer
