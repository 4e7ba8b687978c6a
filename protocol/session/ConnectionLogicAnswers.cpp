// The connection controller's answers: connection states, the Login,
// Authorize and ReconnectGame answers, the agreement's acceptance, the wait
// for the account, the tutorial and the way out of the scene.

#include "account/AnalyticsService.h"
#include "account/CraftUtils.h"
#include "account/UtilitesAccount.h"
#include "core/DateTimeUtils.h"
#include "core/GameUtilsCore.h"
#include "core/LoadedScene.h"
#include "core/LocalizationUtils.h"
#include "core/Log.h"
#include "core/Numbers.h"
#include "core/Preferences.h"
#include "core/SceneLoading.h"
#include "data/tables/GameDataManager.h"
#include "data/economy/PersonalTournamentState.h"
#include "data/tables/GameParameters.h"
#include "data/tables/MissionsDB.h"
#include "protocol/messages/responses/AuthorizationResponse.h"
#include "protocol/messages/responses/LoginResponse.h"
#include "protocol/messages/responses/ReconnectGameResponse.h"
#include "protocol/session/ClientServices.h"
#include "protocol/session/ConnectionLogic.h"
#include "protocol/session/EULAManager.h"
#include "protocol/session/GameUI.h"
#include "protocol/session/PhotonClient.h"
#include "protocol/session/ServerRequest.h"
#include "rules/board/GameLogic.h"

namespace KorvaneServer {

using Operations::OperationCodes;

namespace {

// With no agreement manager both answers are false, so the agreement does not hold the player in
// the scene.
bool EulaOpen() { return EULAManager::IsExists() && EULAManager::Instance()->IsEulaDialogActive(); }
bool EulaAsksForSignIn() { return EULAManager::IsExists() && EULAManager::Instance()->NeedToReauth(); }

// The scene name of the account's last campaign mission, or "BeforeTutorial".
std::string LastMissionScene(const GameData::AccountData& account) {
    const int32_t missionId = UtilitesAccount::FindLastMission(account);
    // A null from the mission table is treated like id 0, so the report still gets a scene name.
    const auto* mission = missionId != 0 ? GameData::MissionsDB::Get(missionId) : nullptr;
    return mission ? mission->sceneName : "BeforeTutorial";
}

// Registration on or after 2020-09-15 is reported.
bool RegisteredSinceReports(const GameData::AccountData& account) {
    const int64_t first = DateTimeUtils::GetDayFrom0001YearUTC(DateTimeUtils::MakeUTC(2020, 9, 15, 0, 0, 0));
    try {
        // Whole days are compared and the time of day is cut off: a registration on 2020-09-15
        // gives the same day number as the limit and counts, one on 2020-09-14 is one lower and
        // does not. A date that cannot be read counts as not reported, so the exception does not
        // leave the frame's Update.
        return DateTimeUtils::GetDayFrom0001YearUTC(DateTimeUtils::FromYYYYMMDD_UTC(account.registrationDate.substr(0, 10))) >= first;
    } catch (const std::exception& e) {
        Log::Warning("The account's registration date cannot be read: " + std::string(e.what()));
        return false;
    }
}

}  // namespace

// ---- answers ----

void ConnectionLogic::OnServerResponse(std::shared_ptr<Operations::AbstractResponse> response) {
    if (stopped_ || !response) return;
    // Login answers pass at once because they only lead to a dialog or a disconnect. Others can
    // leave the scene, so they wait for the logo. The lambda's copy of the shared pointer keeps
    // the answer alive until then, and the wait is a member, so it goes away with the controller.
    if (!_isLogoShown && response->code() != OperationCodes::Login) {
        CheckLogoShown([this, response] { HandleResponse(response); });
        return;
    }
    HandleResponse(response);
}

void ConnectionLogic::HandleResponse(const std::shared_ptr<Operations::AbstractResponse>& response) {
    switch (response->code()) {
        case OperationCodes::ReconnectGame:
            // An answer whose type does not match its code is ignored.
            if (auto* answer = dynamic_cast<Operations::ReconnectGameResponse*>(response.get()))
                HandleReconnectGameResponse(*answer);
            return;
        case OperationCodes::Authorize:
            if (auto* answer = dynamic_cast<Operations::AuthorizationResponse*>(response.get()))
                HandleAuthorizationResponse(*answer);
            return;
        case OperationCodes::Login:
            if (auto* answer = dynamic_cast<Operations::LoginResponse*>(response.get())) HandleLoginResponse(*answer);
            return;
        // Other answers belong to the battle. The listener is read under the lock but called
        // outside it, and without a listener the answer is dropped, whereas OnServerEvent would
        // queue an event.
        default: {
            IPhotonListener* listener = nullptr;
            {
                std::lock_guard lock(_eventsStackLock);
                listener = _gameLogicListener;
            }
            if (listener) listener->OnServerResponse(response);
        }
    }
}

// Success does not connect to the game server directly. It notes the address and closes the login
// connection, and OnDisconnectedState goes on from there; the waiting flag must be set before
// Disconnect, or that state would be taken for a lost connection.
void ConnectionLogic::HandleLoginResponse(const Operations::LoginResponse& response) {
    using Error = Operations::LoginResponse::LoginError;
    if (response.error == Error::None) {
        waitingForDisconnectToAuthorize_ = true;
        _gameServerAdress = response.gameServerAdress.value_or("");
        // Once set, the mark survives further login answers until OnEulaAccepted clears it. An
        // empty address counts as a new user whatever the answer's own flag says.
        isNewUser_ = _gameServerAdress.empty() || isNewUser_ || response.isNewUser;
        ServerRequest::Disconnect();
        return;
    }
    if (response.error == Error::Maintenance) {
        ActivateDialog(ConnectionDialog::serversUnavailableDialog);
    } else if (response.error == Error::ClientOutdated) {
        ActivateDialog(ConnectionDialog::wrongBuildDialog);
    } else {
        Log::Error("Unknown authorization error: " + korv::EnumToString(response.error));
        ActivateDialog(ConnectionDialog::serversUnavailableDialog);
    }
    // Tells OnDisconnectedState that this disconnect is expected, so the dialog chosen above stays
    // and is not replaced by disconnectedFromServerDialog.
    isLoginFailed_ = true;
    ServerRequest::Disconnect();
}

// The order matters: the received tables are saved first, then the account is put in place, and
// only then follow the steps that work with them, such as saving the account, handling a ready
// game and rebuilding the caches.
void ConnectionLogic::HandleAuthorizationResponse(Operations::AuthorizationResponse& response) {
    services_.DropAllLocalNotifications();
    bool replaced = false;
    if (response.dataBytes) {
        GameDataManager::ReceivedFiles files;
        for (const auto& [name, bytes] : *response.dataBytes) files.Set(name, bytes);
        replaced = GameDataManager::SaveData(files);
    }
    ServerRequest::isPlayingFromLobby = true;
    // The account is moved out of the answer, so nothing below may read response.account.
    ServerRequest::SetAccount(std::move(response.account));
    ServerRequest::isAnalyticsEnabled = response.enableAnalytics;
    Log::Warning(std::string("ENABLE ANALYTICS = ") + (response.enableAnalytics ? "True" : "False"));
    UtilitesAccount::SaveAccount(false);
    // Sent once: the code is cleared so that a later authorisation does not send it again.
    if (!_authCodeToSave.empty()) {
        ServerRequest::SendAuthToken(_authCodeToSave);
        _authCodeToSave.clear();
    }
    if (response.gameReadyEvent) PhotonClient::HandleGameReadyEvent(*response.gameReadyEvent);
    GameDataManager::CheckDataIsLoaded();
    // The craft caches are built from the tables: rebuilt when the tables were replaced.
    if (replaced) GameData::CraftUtils::ReloadWeightedCardsCaches();
    AnalyticsService::Current().OnHandleAuthorizationResponse();
    // The flag is static, so a re-authorisation after a lost connection does not count as another
    // entry of the user.
    if (!_isCheckedUserEnter) {
        _isCheckedUserEnter = true;
        korv::Preferences& preferences = korv::Preferences::Current();
        preferences.SetFloat("LastLobbyTime", 0);
        preferences.SetInt("UserEnterCounter", korv::IncrementSaturated(preferences.GetInt("UserEnterCounter", 0)));
        preferences.Save();
    }
    // Set before the country is looked at, because the return below would skip it and the player
    // would stay in the scene. UpdateWaitForAuthorizationData does the rest.
    waitingForAuthorizationData_ = true;
    // Three cases: "__" leaves the account's country as it is, an empty one starts a lookup by the
    // IP, and anything else, such as "FR", is written to the account.
    const std::string country = response.country.value_or("");
    if (country == UNDEFINED_COUNTRY_GEOIPMANAGER_TEXT) return;
    if (country.empty()) StartCountryLookup(response.ip.value_or(""));
    else if (GameData::AccountData* account = ServerRequest::account()) account->country = country;
}

// The saved game, mode, turn and wave are all stored before the scene is loaded at the end.
void ConnectionLogic::HandleReconnectGameResponse(const Operations::ReconnectGameResponse& response) {
    AppendStatus("\nLoading saved game");
    GameLogic::savedGame = response.savedGame;
    ServerRequest::SetPVP(response.isPvp, GameType::UNDEFINED);
    ServerRequest::unitTurnIndex = response.turnIndex;
    // The start is set back by the part of the turn already used. With a turn time of 60 and 20
    // remaining at time 1000, it becomes 960, so 40 have passed. A remaining time of 0 leaves the
    // timer alone.
    if (response.timeRemaining != 0)
        GameUI::timerStartTime = GameUtilsCore::CurrentTime() + response.timeRemaining - GameParameters::pvpTurnTime;
    // Zero or less keeps the wave already selected.
    if (response.selectedWave > 0) ServerRequest::SelectedWave() = response.selectedWave;
    if (ServerRequest::missionData) korv::SceneLoading::LoadScene(ServerRequest::missionData->sceneName);
}

// ---- connection states ----

void ConnectionLogic::OnPhotonStateChanged(PhotonClientState state) {
    // A re-authorisation's Authorized comes from the network thread: nothing here touches the scene.
    if (std::this_thread::get_id() != mainThread_ || stopped_) return;
    AppendStatus("\n" + korv::EnumToString(state));
    switch (state) {
        // The limit in OnConnectionErrorState therefore counts failures in a row, not over the
        // whole session.
        case PhotonClientState::Connected: reconnectionAtempt_ = 0; return;
        case PhotonClientState::EncryptionEstablished: LoginOrAuthorize(); return;
        case PhotonClientState::ConnectionError: OnConnectionErrorState(); return;
        case PhotonClientState::Disconnected: OnDisconnectedState(); return;
        default: return;
    }
}

// Outside the connection scene the loss is repaired in place. The first error starts the
// reconnection, the second and third try again, and the fourth without a Connected in between
// gives up and loads the connection scene. A PvP game gives up at the first error.
void ConnectionLogic::OnConnectionErrorState() {
    if (LoadedScene::Name() != SCENE_NAME) {
        ++reconnectionAtempt_;
        if ((reconnectionAtempt_ > 3 && isReconnecting_) || ServerRequest::IsPvp()) {
            reconnectionAtempt_ = 0;
            isReconnecting_ = false;
            HideReconnecting();
            korv::SceneLoading::LoadConnectionScene();
            return;
        }
        ShowReconnecting();
        AnalyticsService::isConnectionLostHandled = true;
        // Must be set before the disconnect, or OnDisconnectedState would show the disconnected
        // dialog instead of reconnecting.
        waitingForDisconnectToAuthorize_ = true;
        isReconnecting_ = true;
        DisconnectAfterError();
        return;
    }
    korv::Preferences& preferences = korv::Preferences::Current();
    if (preferences.GetInt("account_reset_in_progress", 0) != 0) {
        // Removed before the empty answer is handled, so the next error takes the ordinary path
        // below.
        preferences.DeleteKey("account_reset_in_progress");
        Operations::LoginResponse empty;
        HandleLoginResponse(empty);  // disconnects
        // The flag is still set only if no Disconnected state has been handled yet. Without this
        // test a second pass could find it cleared and show the disconnected dialog.
        if (!ServerRequest::IsConnected() && waitingForDisconnectToAuthorize_) OnDisconnectedState();
        return;
    }
    if (scene_.HasStatusLabel()) scene_.SetStatusText("Couldn't connect to server");
    if (connectionAttempt_ <= 1) {
        Connect();
        return;
    }
    scene_.SetDialogActive(ConnectionDialog::statusScreen, true);
    // UpdateTimers counts this down and shows the dialog only if there is still no connection.
    connectionErrorWait_ = FAILED_CONNECTION_DIALOG_DELAY;
}

// ---- the reconnection's indicator ----

void ConnectionLogic::ShowReconnecting() {
    // Repeated errors show the dialog once, and HideReconnecting closes only what was opened here,
    // so another owner's progress dialog is left alone.
    if (reconnectingShown_) return;
    reconnectingShown_ = true;
    ClientServices::ProgressDialog().Show(LocalizationUtils::LocalizeText("label_status_connecting"));
}

void ConnectionLogic::HideReconnecting() {
    if (!reconnectingShown_) return;
    reconnectingShown_ = false;
    ClientServices::ProgressDialog().Hide();
}

void ConnectionLogic::DisconnectAfterError() {
    ServerRequest::Disconnect();
    // A failed or lost connection has nothing left to close, so the transport
    // reports no Disconnected state: go on as that state would.
    if (!ServerRequest::IsConnected()) OnDisconnectedState();
}

// The tests run in order of precedence: a refused login, an unexpected loss, a new user who must
// accept the agreement, a PvP game, and last the ordinary step to the game server.
void ConnectionLogic::OnDisconnectedState() {
    if (isLoginFailed_) {
        isLoginFailed_ = false;
        return;
    }
    if (!waitingForDisconnectToAuthorize_) {
        scene_.SetLaunchBackgroundActive(false);
        ActivateDialog(ConnectionDialog::disconnectedFromServerDialog);
        return;
    }
    // Used up here, so the next disconnect counts as unexpected unless someone asks for it again.
    waitingForDisconnectToAuthorize_ = false;
    if (isNewUser_) {
        scene_.SetDialogActive(ConnectionDialog::statusScreen, false);
        if (EULAManager* eula = EULAManager::Instance()) eula->ShowEULA([this] { OnEulaAccepted(); });
        return;
    }
    // A PvP game is not resumed: its mode is cleared before the connection scene loads, so the
    // next disconnect does not end up here again.
    if (ServerRequest::IsPvp()) {
        CheckLogoShown([this] {
            ServerRequest::SetPVP(false, GameType::UNDEFINED);
            isReconnecting_ = false;
            HideReconnecting();
            korv::SceneLoading::LoadConnectionScene();
        });
        return;
    }
    scene_.SetLaunchBackgroundActive(false);
    // The first reconnection goes at once; from the second failure in a row on, the delay is asked
    // for.
    StartConnectToGameServer(isReconnecting_ && reconnectionAtempt_ > 1);
}

void ConnectionLogic::OnEulaAccepted() {
    isNewUser_ = false;
    // When the agreement asks for a new sign-in, the scene starts over and drops the account on
    // its next start, even if a game server address is already known.
    if (EulaAsksForSignIn()) {
        shouldClearAccount = true;
        StopRoutines();
        korv::SceneLoading::LoadConnectionScene();
        return;
    }
    if (!_gameServerAdress.empty()) {
        StartConnectToGameServer(isReconnecting_ && reconnectionAtempt_ > 1);
        return;
    }
    MarkTutorialPassed(true);
    Connect();
}

// ---- out of the scene ----

void ConnectionLogic::UpdateWaitForAuthorizationData() {
    // Checked every frame, since the account, the agreement and the logo can become ready in any
    // order.
    if (!waitingForAuthorizationData_) return;
    GameData::AccountData* account = ServerRequest::account();
    if (!account || account->registrationDate.empty() || EulaOpen() || EulaAsksForSignIn() || !_isLogoShown) return;
    // Cleared before leaving, so the way out is taken once for each authorisation.
    waitingForAuthorizationData_ = false;
    scene_.SetIdLabel("ID: " + std::to_string(account->id));
    if (IsTutorialPassed()) {
        LoadLobbyOrGame();
    } else if (account->completedChallenges.empty()) {
        RunTutorialSequence();
    } else {
        // The flag is kept on the device but the completed challenges on the account, so a player
        // with progress and no local flag gets it restored and skips the tutorial.
        MarkTutorialPassed(true);
        AnalyticsService::Current().OnUserReturns();
        LoadLobbyOrGame();
    }
    // Read again because the calls above may have changed the session's account.
    account = ServerRequest::account();
    if (isNeedToLogAuth && account) {
        // Used up even when the registration is too old to be reported. LoadTutorial clears the
        // same flag, so whichever comes first makes the only report.
        isNeedToLogAuth = false;
        if (RegisteredSinceReports(*account)) ReportSignIn(LastMissionScene(*account));
    }
}

void ConnectionLogic::ReportSignIn(const std::string& lastMission) {
    AnalyticsService::Current().OnUserAuthInService(lastMission);
}

void ConnectionLogic::RunTutorialSequence() {
    AnalyticsService::Current().OnFirstIntroStart();
    // LoadTutorial is static, so the callback does not depend on this controller still being alive
    // when the video ends.
    services_.PlayIntroVideo(true, [] { LoadTutorial(); });
}

void ConnectionLogic::LoadTutorial() {
    // Stays unset during the tutorial, so a player who quits midway with no completed challenges
    // is led back to it at the next start.
    MarkTutorialPassed(false);
    ServerRequest::isTutorial = true;
    if (isNeedToLogAuth) {
        isNeedToLogAuth = false;
        ReportSignIn("BeforeTutorial");
    }
    const GameData::AccountData* account = ServerRequest::account();
    const int32_t saved = account ? account->savedMissionId : 0;
    // A saved mission other than the two tutorial ones is restarted instead of starting the
    // tutorial.
    if (saved != 0 && saved != GameParameters::tutorialMissionId && saved != GameParameters::newTutorialMissionId) {
        ServerRequest::RestartGame();
        return;
    }
    IPhotonListener* listener = nullptr;
    {
        std::lock_guard lock(_eventsStackLock);
        // Only whether a battle controller is listening matters here; the pointer is not called.
        listener = _gameLogicListener;
    }
    ServerRequest::StartTutorialMission(listener != nullptr);
}

void ConnectionLogic::LoadLobbyOrGame() {
    GameData::AccountData* account = ServerRequest::account();
    if (!account) return;
    // New tournaments are requested when there are none or the first one's end time has passed.
    // The code goes on without waiting for the answer.
    const auto& tournaments = account->PersonalTournaments();
    if (!tournaments || tournaments->empty() ||
        (*tournaments)[0].EndTime < DateTimeUtils::CurrentTimeInMillisUTC())
        ServerRequest::GetPersonalTournaments({});
    AnalyticsService::Current().UpdateUserData();
    if (account->savedMissionId != 0) {
        // A saved tutorial is started afresh, while any other saved mission is resumed: its answer
        // reaches HandleReconnectGameResponse, which loads the mission's scene.
        if (account->savedMissionId == GameParameters::tutorialMissionId ||
            account->savedMissionId == GameParameters::newTutorialMissionId) {
            ServerRequest::RestartGame();
        } else {
            IsLoadedGame = true;
            ServerRequest::ReconnectGame();
        }
        return;
    }
    // A player whose last mission is the second tutorial one goes straight into it and does not
    // see the lobby first.
    if (UtilitesAccount::FindLastMission(*account) == GameParameters::newSecondTutorialMissionId) {
        ServerRequest::StartGame(GameParameters::newSecondTutorialMissionId, {}, GameData::AccountDataEnums::ArmorType::PowerArmor,
                                 false, {}, false, -1);
        return;
    }
    korv::SceneLoading::LoadScene("Lobby");
}

}  // namespace KorvaneServer
