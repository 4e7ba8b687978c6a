// The connection controller's start and sign-in: the scene's start, the
// game-services sign-in with its retries, and the connections to the login
// and game servers.

#include "core/Log.h"
#include "core/Preferences.h"
#include "core/UtilitesCore.h"
#include "data/tables/GameDataManager.h"
#include "protocol/session/ConnectionLogic.h"
#include "protocol/session/ServerRequest.h"

namespace KorvaneServer {

namespace {

int PreferenceInt(const std::string& key, int defaultValue) {
    return korv::Preferences::Current().GetInt(key, defaultValue);
}

void SetPreferenceInt(const std::string& key, int value) {
    korv::Preferences& preferences = korv::Preferences::Current();
    preferences.SetInt(key, value);
    preferences.Save();
}

}  // namespace

// Construct it on the main thread, because the constructing thread's id is kept as mainThread_.
ConnectionLogic::ConnectionLogic(IConnectionSceneView& scene, IConnectionServices& services)
    : scene_(scene), services_(services), mainThread_(std::this_thread::get_id()) {
    services_.ActivateGameServices();
    if (!services_.IsOfferWallConnected()) services_.ConnectOfferWall(offerWallConnectKey);
}

void ConnectionLogic::Start() {
    scene_.SetLaunchBackgroundActive(!_isLogoShown);
    // A social network that throws while starting is only logged, so the sign-in below still goes
    // ahead.
    try {
        if (!services_.IsSocialNetworkInitialized())
            services_.InitSocialNetwork([this] { services_.ReportAppActivation(); });
    } catch (const std::exception& e) {
        Log::Error(e);
    }
    // The flag is cleared as it is used, so one request to clear the account acts on one start
    // only.
    if (shouldClearAccount) {
        shouldClearAccount = false;
        ServerRequest::SetAccount(nullptr);
    }
    // A controller left from an earlier start is silenced before this one takes over. Its waits
    // end, stopped_ makes its pending sign-in callback do nothing, and the listener is cleared
    // only if it still points to that controller.
    if (_instance && _instance != this) {
        _instance->StopRoutines();
        _instance->stopped_ = true;
        if (ServerRequest::PhotonListener() == _instance) ServerRequest::SetPhotonListener(nullptr);
    }
    _instance = this;
    services_.LoadMuteState();
    GameDataManager::CheckDataIsLoaded();
    services_.UpdateTargetFPS();
    // The scene's address is only a fallback: one that is already set wins.
    if (serverConnectionAdress.empty()) serverConnectionAdress = scene_.ServerAdress();
    AppendStatus("\nServer address: " + serverConnectionAdress);
    // An open connection without authorization skips the logo and sign-in and shows the dialog
    // instead. For the same state OnReconnectClick sends its request over the open connection
    // rather than dialling again.
    if (ServerRequest::IsConnected() && !ServerRequest::IsAuthorized()) {
        ServerRequest::SetPhotonListener(this);
        ActivateDialog(ConnectionDialog::deauthorizedDialog);
        return;
    }
    if (!_isLogoShown) scene_.SetLogoActive(true);
    scene_.SetDialogActive(ConnectionDialog::statusScreen, true);
    if (!_isLogoShown) scene_.ShowLogo();
    AuthorizeSocial(false);
}

void ConnectionLogic::StopRoutines() {
    // Minus one marks a wait that is not running. Replacing country_ also lets go of a lookup
    // request still in flight.
    waitLogoRoutine_ = nullptr;
    connectionErrorWait_ = -1;
    gameServerWait_ = -1;
    waitingForAuthorizationData_ = false;
    country_ = CountryLookup();
}

// ---- sign-in ----

void ConnectionLogic::AuthorizeSocial(bool skipSocialAuthorization) {
    // Each run starts without an identity, so a name or id from an earlier attempt cannot go out
    // with the device id login.
    isUserAuthorized = false;
    _userName.clear();
    _oldGameCenterId.clear();
    // Only a stored 1, or no stored value, allows a platform attempt. After 0, 2 or 3 the retry
    // timer stays idle too.
    canAuth_ = PreferenceInt("should_login_to_gps", 1) == 1;
    _deviceId = UtilitesCore::GenerateAndStoreDeviceId();
    // From the failure branch an authenticated platform without a player id
    // would fail again, round and round: that branch logs in with the device id.
    if (services_.IsGameServicesAuthenticated() && !inFailAuth_) {
        // The result step connects; the login connection is started once.
        SocialUserAuthorized(true);
        isUserAuthorized = true;
        return;
    }
    if (!skipSocialAuthorization && canAuth_) {
        // The attempt reads login_to_gps_silent before the next line sets it to 1. A 0 stored by
        // the agreement's sign-in buttons therefore makes just this attempt non-silent, and the
        // retries are silent.
        StartSignInAttempt();
        SetPreferenceInt("login_to_gps_silent", 1);
        _authorizationTimer = maxAuthorizationDelay;
        _authorizationTry = 3;
        return;
    }
    // Zero keeps UpdateSignInRetry from starting another attempt while the device id login is
    // under way.
    _authorizationTry = 0;
    _login = _deviceId;
    Connect();
}

void ConnectionLogic::StartSignInAttempt() {
    const bool silent = PreferenceInt("login_to_gps_silent", 1) == 1;
    // The callback may come after another controller has taken over, hence the stopped_ test. It
    // captures this, so the controller has to exist until the callback has run or been dropped.
    services_.AuthenticateGameServices(silent, [this](bool success) {
        if (!stopped_) SocialUserAuthorized(success);
    });
}

void ConnectionLogic::UpdateSignInRetry(float deltaSeconds) {
    if (_authorizationTry <= 0 || !canAuth_) return;
    _authorizationTimer -= deltaSeconds;
    if (_authorizationTimer > 0) return;
    _authorizationTimer = maxAuthorizationDelay;
    // Counting from 3, the first two expiries start new attempts and the third, with was at 1,
    // reports failure. With the attempt made by AuthorizeSocial that gives three attempts, each
    // allowed maxAuthorizationDelay.
    const int was = _authorizationTry--;
    if (was == 1) SocialUserAuthorized(false);
    else StartSignInAttempt();
}

// Takes the outcome from the platform's callback, from the last timeout and from an already
// authenticated platform. The retry count is stopped before the early return, so even an ignored
// result ends the retries.
void ConnectionLogic::SocialUserAuthorized(bool isSuccess) {
    _authorizationTry = -1;
    if (!scene_.HasDialog(ConnectionDialog::noSocialDataDialog) || ServerRequest::IsAuthorized()) return;
    bool success = false;
    if (isSuccess) {
        const int choice = PreferenceInt("should_login_to_gps", 0);
        // Tests the id that OnSuccessAuth will log in with: the stored Apple id for choices 2 and
        // 3, otherwise the platform's player id.
        success = (choice == 2 || choice == 3) ? korv::Preferences::Current().HasKey("stored_apple_id")
                                               : !services_.GameServicesUserId().empty();
    }
    if (success && services_.IsGameServicesAuthenticated()) OnSuccessAuth();
    else OnFailAuth();
}

void ConnectionLogic::OnSuccessAuth() {
    // should_log_auth turns to 0 at the first success, so isNeedToLogAuth is raised once per
    // stored preferences. SuccessLoginWithAppleID shares the flag.
    if (PreferenceInt("should_log_auth", 1) == 1) {
        isNeedToLogAuth = true;
        SetPreferenceInt("should_log_auth", 0);
    }
    isUserAuthorized = true;
    const int choice = PreferenceInt("should_login_to_gps", 0);
    if (choice == 2 || choice == 3) {
        _login = korv::Preferences::Current().GetString("stored_apple_id");
    } else {
        _login = services_.GameServicesUserId();
        _userName = services_.GameServicesUserName();
    }
    Connect();
}

void ConnectionLogic::OnFailAuth() {
    // With the flag set and the sign-in skipped, AuthorizeSocial can only reach its device id
    // branch, which connects.
    inFailAuth_ = true;
    AuthorizeSocial(true);
    inFailAuth_ = false;
    // Stored last, the 0 counts from the next AuthorizeSocial on, which then goes without a
    // platform attempt until a sign-in button stores 1 again.
    SetPreferenceInt("should_login_to_gps", 0);
}

void ConnectionLogic::SuccessLoginWithAppleID(const AppleIdCredential& credential) {
    _authorizationTry = -1;
    if (!scene_.HasDialog(ConnectionDialog::noSocialDataDialog) || ServerRequest::IsAuthorized()) return;
    korv::Preferences& preferences = korv::Preferences::Current();
    if (PreferenceInt("should_log_auth", 1) == 1) {
        isNeedToLogAuth = true;
        SetPreferenceInt("should_log_auth", 0);
    }
    if (preferences.GetString("stored_apple_id").empty()) preferences.SetString("stored_apple_id", credential.user);
    isUserAuthorized = true;
    _login = credential.user;
    // Choice 3 with a saved name means an earlier Apple sign-in was completed here, so that name
    // is reused.
    if (PreferenceInt("should_login_to_gps", 0) == 3 && !preferences.GetString("apple_id_username").empty()) {
        _userName = preferences.GetString("apple_id_username");
    } else {
        // Apple hands over the full name only at the first authorization, so it is saved now for
        // later sign-ins that come without it.
        if (credential.hasFullName) _userName = credential.nickname;
        if (!_userName.empty()) preferences.SetString("apple_id_username", _userName);
        preferences.SetInt("should_login_to_gps", 3);
        preferences.Save();
    }
    // A credential without a code leaves an earlier code in place.
    if (!credential.authorizationCode.empty()) _authCodeToSave = credential.authorizationCode;
    Connect();
}

void ConnectionLogic::FailLoginWithAppleID(const AppleIdError& error) {
    _authorizationTry = -1;
    if (!scene_.HasDialog(ConnectionDialog::noSocialDataDialog) || ServerRequest::IsAuthorized()) return;
    Log::Warning("Quick Login Failed " + error.codeName + " " + error.text);
    // inFailAuth_ is not set here, so a platform that is already authenticated is still used.
    // Otherwise the device id logs in.
    AuthorizeSocial(true);
    SetPreferenceInt("should_login_to_gps", 0);
}

// ---- connections ----

void ConnectionLogic::Connect() {
    ActivateDialog(ConnectionDialog::statusDialog);
    // LoginOrAuthorize reads this flag to choose the request, so it is set before connecting:
    // false leads to Login, true to Authorize.
    _isConnectingToGameServer = false;
    ++connectionAttempt_;
    ServerRequest::ConnectToServer(serverConnectionAdress, this, false, 10000, true);
}

void ConnectionLogic::StartConnectToGameServer(bool waitDelay) {
    if (_gameServerAdress.empty()) Log::Error("ConnectionLogic.ConnectToGameServer(): No game server adress!");
    // A delayed start only arms the wait and returns. StopRoutines can still cancel it by setting
    // the wait back to -1.
    if (waitDelay) {
        gameServerWait_ = 4;
        return;
    }
    ConnectToGameServerNow();
}

void ConnectionLogic::ConnectToGameServerNow() {
    // Disarms a pending delayed start, so that it cannot open the connection a second time.
    gameServerWait_ = -1;
    _isConnectingToGameServer = true;
    ServerRequest::ConnectToServer(_gameServerAdress, this, true, 10000, false);
}

void ConnectionLogic::OnReconnectClick() {
    if (ServerRequest::IsConnected() && !ServerRequest::IsAuthorized()) {
        LoginOrAuthorize();
        return;
    }
    // The player's own click starts a new count, which Connect raises to 1.
    connectionAttempt_ = 0;
    Connect();
}

void ConnectionLogic::LoginOrAuthorize() {
    ServerRequest::isOfflinePlay = false;
    // Neither is ever sent again: a server that keeps the connection but never
    // answers ends in the watchdog's disconnect, and so in a dialog.
    if (_isConnectingToGameServer) {
        Log::Debug("Authorizing");
        ServerRequest::Authorize(_login, _deviceId, _userName, _oldGameCenterId, isReconnecting_);
        ServerRequest::WaitForResponse(Operations::OperationCodes::Authorize, "ConnectionLogic");
        // The watchdog's dialog stands for the reconnection's indicator from now on.
        reconnectingShown_ = false;
    } else {
        Log::Debug("Logging in");
        // The last argument is true for a player who has not passed the tutorial.
        ServerRequest::Login(_login, _deviceId, !IsTutorialPassed());
        ServerRequest::WaitForResponse(Operations::OperationCodes::Login, "ConnectionLogic");
    }
}

}  // namespace KorvaneServer
