// The connection flow end to end on the loopback servers: a returning player
// from the start to the lobby, against the server in-process and against
// korvane-testserver started as a process.

#include <gtest/gtest.h>

#include <climits>

#include "core/LocalizationUtils.h"
#include "protocol/session/ClientServices.h"
#include "protocol/session/ConnectionFlowFixture.h"

namespace KorvaneServer {
namespace {

using namespace flow_test;

// Checks the order of the requests as well as the arrival in the lobby: Login, code 19, in the
// login role, then Authorize, code 13, in the game role.
TEST_F(ConnectionFlowTest, AReturningPlayerReachesTheLobbyOnTheLoopbackServer) {
    TestServer server;
    korv::testserver::InstallClientScript(server, {server.Address(), FakeAccountRecord(), "2021-03-04 05:06:07"});
    UseServer(server.Address(), server.CaFile().string());
    ASSERT_NO_FATAL_FAILURE(RunToLobby());
    std::vector<std::pair<uint8_t, korv::DataTable>> requests;
    std::vector<std::string> roles;
    for (const RecordedRequest& request : server.Requests()) {
        requests.push_back({request.code, request.table});
        roles.push_back(request.role + " " + std::to_string(request.code));
    }
    // Guards the two index accesses below. The count is a minimum because the client goes on
    // sending requests after Authorize.
    ASSERT_GE(roles.size(), 2u);
    EXPECT_EQ(roles[0], "KorvaneLoginServer 19");
    EXPECT_EQ(roles[1], "KorvaneServer 13");
    CheckSignInKeys(requests);
    // The date was given to the server's script, so finding it in the account shows that the
    // account came from the answer.
    EXPECT_EQ(ServerRequest::account()->registrationDate, "2021-03-04 05:06:07");
}

// The count of sign-ins on the device stays at the int's limit once there.
TEST_F(ConnectionFlowTest, TheSignInCounterAtItsLimitStaysThere) {
    // The run below passes one sign-in, which would normally add 1. At 2147483647 that would
    // overflow a signed int, so the stored value has to stay as it is.
    preferences.SetInt("UserEnterCounter", INT32_MAX);
    TestServer server;
    korv::testserver::InstallClientScript(server, {server.Address(), FakeAccountRecord(), "2021-03-04 05:06:07"});
    UseServer(server.Address(), server.CaFile().string());
    ASSERT_NO_FATAL_FAILURE(RunToLobby());
    EXPECT_EQ(preferences.GetInt("UserEnterCounter"), INT32_MAX);
}

TEST_F(ConnectionFlowTest, AReturningPlayerReachesTheLobbyOnTheTestServerProcess) {
    // The tool receives this path for its certificate, and the client then reads the same file to
    // verify the server.
    const std::string ca = state.File("server-ca.pem");
    korv::test::ToolProcess tool(KORVANE_TESTSERVER_TOOL,
                                 {"--ca", ca, "--data", std::string(KORVANE_BINARY_DIR) + "/Export"});
    // The tool's first line is its port. It has to be read before the request lines, which come
    // through the same output.
    const std::optional<std::string> port = tool.ReadLine(5s);
    ASSERT_TRUE(port);
    UseServer("127.0.0.1:" + *port, ca);
    ASSERT_NO_FATAL_FAILURE(RunToLobby());
    const std::optional<std::string> first = tool.ReadLine(5s);
    const std::optional<std::string> second = tool.ReadLine(5s);
    ASSERT_TRUE(first && second);
    // Login arrives on connection 1 and Authorize on connection 2: the client opens a new
    // connection for the game server even though the address is the same.
    EXPECT_EQ(first->rfind("request KorvaneLoginServer connection 1 code 19 Login", 0), 0u) << *first;
    EXPECT_EQ(second->rfind("request KorvaneServer connection 2 code 13 Authorize", 0), 0u) << *second;
    // Ends the client's session before the tool is stopped and its exit code checked.
    ServerRequest::ResetForTests();
    EXPECT_EQ(tool.Stop(), 0);
}


TEST_F(ScriptedFlowTest, ANewUserAcceptsTheAgreementBeforeTheGameServer) {
    // SetUp stored the agreement as accepted; without the key the dialog is shown again.
    preferences.DeleteKey("user_accepted_eula");
    Operations::LoginResponse answer;
    answer.gameServerAdress = server.Address();
    answer.isNewUser = true;
    AnswerLogin(answer);
    Start();
    ASSERT_TRUE(host.FramesUntil([&] { return host.EulaView().IsDialogActive(); }));
    // One second of frames, in which a flow that did not wait for the agreement would have gone on
    // to Authorize.
    host.Frames(20);
    EXPECT_EQ(Count(OperationCodes::Authorize), 0u) << "no game server before the agreement";
    EXPECT_TRUE(host.loadedScenes.empty());
    // The view created last is the one on screen. Accepting stores the preference and lets the
    // flow continue to the game server.
    host.eulas.back()->OnAcceptButtonPressed();
    ASSERT_TRUE(host.FramesUntil([&] { return !host.loadedScenes.empty(); }));
    EXPECT_EQ(host.loadedScenes, std::vector<std::string>{"Lobby"});
    EXPECT_EQ(preferences.GetInt("user_accepted_eula"), 1);
}

TEST_F(ScriptedFlowTest, ASignInButtonOnTheAgreementRestartsTheSceneWithAClearedAccount) {
    preferences.DeleteKey("user_accepted_eula");
    Operations::LoginResponse answer;
    answer.gameServerAdress = server.Address();
    answer.isNewUser = true;
    AnswerLogin(answer);
    Start();
    ASSERT_TRUE(host.FramesUntil([&] { return host.EulaView().IsDialogActive(); }));
    // Set before the button is pressed, since the restarted scene signs in with these values.
    host.services.gameServicesAuthenticated = true;  // the new sign-in succeeds
    host.services.gameServicesUserId = "gp-3";
    host.eulas.back()->OnAuthButtonPressed();
    EXPECT_EQ(host.loadedLevels, std::vector<std::string>{"ConnectionScene"});
    EXPECT_FALSE(ConnectionLogic::shouldClearAccount) << "the new start has dropped the account";
    // The first controller belongs to the scene that was left. It has to be stopped, or two
    // controllers would drive the flow.
    EXPECT_TRUE(host.controllers.front()->IsStopped());
    EXPECT_EQ(preferences.GetInt("should_login_to_gps"), 1);
    // The first Login came before the agreement, the second from the restarted scene.
    ASSERT_TRUE(host.FramesUntil([&] { return Count(OperationCodes::Login) == 2; }));
}

TEST_F(ScriptedFlowTest, AnEmptyAddressIsANewUserWhoLogsInAgainWithTheTutorialPassed) {
    preferences.DeleteKey("user_accepted_eula");
    preferences.DeleteKey("tutorial_finished_");
    // A default response has no game server address, and the flow takes that as a new user: it
    // shows the agreement instead of connecting.
    AnswerLogin(Operations::LoginResponse());
    Start();
    ASSERT_TRUE(host.FramesUntil([&] { return host.EulaView().IsDialogActive(); }));
    Operations::LoginResponse withAddress;
    withAddress.gameServerAdress = server.Address();
    // The new answer has to be in place before the button is pressed, because accepting sends the
    // second Login.
    AnswerLogin(withAddress);
    host.eulas.back()->OnAcceptButtonPressed();
    // The key for the tutorial was deleted above, so this value comes from the flow itself.
    EXPECT_TRUE(ConnectionLogic::IsTutorialPassed());
    ASSERT_TRUE(host.FramesUntil([&] { return !host.loadedScenes.empty(); }));
    EXPECT_EQ(Count(OperationCodes::Login), 2u);
    EXPECT_EQ(host.loadedScenes, std::vector<std::string>{"Lobby"});
}

TEST_F(ScriptedFlowTest, LoginErrorsShowTheirDialogs) {
    using Error = Operations::LoginResponse::LoginError;
    // The value 9 is no named error. It gets the same dialog as Maintenance and is told apart by
    // the log entry checked below.
    const std::vector<std::pair<Error, ConnectionDialog>> cases = {
        {Error::Maintenance, ConnectionDialog::serversUnavailableDialog},
        {Error::ClientOutdated, ConnectionDialog::wrongBuildDialog},
        {static_cast<Error>(9), ConnectionDialog::serversUnavailableDialog},
    };
    for (const auto& [error, dialog] : cases) {
        Operations::LoginResponse answer;
        answer.error = error;
        AnswerLogin(answer);
        CapturingLogSink log;
        host.StartConnectionScene();
        host.ShowLogo();
        // The init capture is needed because a lambda in C++17 cannot capture a structured binding
        // by reference.
        ASSERT_TRUE(host.FramesUntil([&, d = dialog] { return host.scene.IsDialogActive(d); }));
        // The dialog appears before the connection has closed. Waiting for the close and then ten
        // more frames shows that the disconnect does not replace the dialog with the one for a
        // lost connection.
        ASSERT_TRUE(host.FramesUntil([] { return !ServerRequest::IsConnected(); }));
        host.Frames(10);
        EXPECT_TRUE(host.scene.IsDialogActive(dialog)) << "the next Disconnected only clears the failure";
        EXPECT_FALSE(host.scene.IsDialogActive(ConnectionDialog::disconnectedFromServerDialog));
        EXPECT_EQ(log.Contains(LogLevel::Error, "Unknown authorization error: 9"), error == static_cast<Error>(9));
        // Keeps the next pass from finding this pass's dialog still active.
        host.scene.activeDialogs.Clear();
    }
    EXPECT_EQ(Count(OperationCodes::Authorize), 0u);
}

TEST_F(ScriptedFlowTest, RegistrationFromTheFifteenthOfSeptember2020IsReported) {
    // The last second before the limit and the first second from it on. The two passes differ in
    // the date alone.
    for (const std::string date : {"2020-09-14 23:59:59", "2020-09-15 00:00:00"}) {
        korv::testserver::InstallClientScript(server, {server.Address(), FakeAccountRecord(), date});
        // A pass ends with this key at 0, so it is deleted to let the second pass start like the
        // first.
        preferences.DeleteKey("should_log_auth");
        preferences.SetInt("should_login_to_gps", 1);
        host.services.gameServicesAuthenticated = true;
        host.services.gameServicesUserId = "gp-17";
        host.services.gameServicesUserName = "Player";
        // Both lists grow over the passes. Without clearing them, the wait below would end at once
        // on the first pass's scene, and reports from the first pass would count for the second.
        host.loadedScenes.clear();
        analytics.reports.clear();
        Start();
        ASSERT_TRUE(host.FramesUntil([&] { return !host.loadedScenes.empty(); }));
        EXPECT_TRUE(ConnectionLogic::isUserAuthorized);
        EXPECT_EQ(preferences.GetInt("should_log_auth", 1), 0);
        bool reported = false;
        for (const std::string& report : analytics.reports) reported |= report.rfind("OnUserAuthInService ", 0) == 0;
        // Character 9 is the last digit of the day, 4 in the first date and 5 in the second, so a
        // report is expected in the second pass.
        EXPECT_EQ(reported, date[9] == '5') << date;
        // The next pass starts a new connection scene and needs the old connection to be gone.
        ServerRequest::Disconnect();
        ASSERT_TRUE(host.FramesUntil([] { return !ServerRequest::IsConnected(); }));
    }
    // Each Login found overwrites the previous one, so the check sees the name sent in the second
    // pass.
    Operations::LoginRequest login;
    for (const RecordedRequest& request : server.Requests())
        if (request.code == static_cast<uint8_t>(OperationCodes::Login)) Utils::Serializer::FromData(request.table, login);
    EXPECT_EQ(login.login, "gp-17");
}

// Without the stored choice the flow tries a silent sign-in, which does not succeed here, as the
// services are not set to authenticated. It must neither give up early nor wait forever.
TEST_F(ScriptedFlowTest, SilentSignInGivesUpAfterThreeMinutesForTheDeviceId) {
    preferences.DeleteKey("should_login_to_gps");
    host.StartConnectionScene();
    host.ShowLogo();
    EXPECT_EQ(host.services.calls.back(), "AuthenticateGameServices silent");
    // 179 times 20 frames of 0.05 seconds are 179 seconds, one short of the three minutes.
    for (int second = 0; second < 179; ++second) host.Frames(20);
    size_t attempts = 0;
    for (const std::string& call : host.services.calls) attempts += call.rfind("AuthenticateGameServices", 0) == 0;
    // The sign-in has been tried three times by now, and the next check shows that no Login was
    // sent meanwhile.
    EXPECT_EQ(attempts, 3u);
    EXPECT_EQ(server.Requests().size(), 0u);
    ASSERT_TRUE(host.FramesUntil([&] { return !host.loadedScenes.empty(); }));
    // The default -1 tells a stored 0 from a missing key. The stored 0 means that the next start
    // does not try the service again.
    EXPECT_EQ(preferences.GetInt("should_login_to_gps", -1), 0);
    Operations::LoginRequest login;
    Utils::Serializer::FromData(server.Requests().at(0).table, login);
    EXPECT_EQ(login.login, "0123456789abcdef0123456789abcdef");
}

TEST_F(ScriptedFlowTest, ASavedBattleIsResumedThroughReconnectGame) {
    // The saved mission in the account makes the flow ask for the battle after Authorize, instead
    // of loading the lobby.
    AnswerAuthorize([](GameData::AccountData& account) { account.savedMissionId = 1; });
    server.SetHandler(korv::testserver::kGameRole, static_cast<uint8_t>(OperationCodes::ReconnectGame),
                      [](const RecordedRequest& request) {
                          Operations::ReconnectGameResponse answer;
                          answer.savedGame = {7, 7};
                          // The turn index and the bytes of savedGame are checked below in the
                          // static state, where the loaded scene can find them.
                          answer.turnIndex = 3;
                          answer.requestUID = request.uid.value_or(0);
                          return korv::testserver::ServerAnswer{0, "", *Utils::Serializer::ToData(answer)};
                      });
    Start();
    ASSERT_TRUE(host.FramesUntil([&] { return !host.loadedScenes.empty(); }));
    // The scene belongs to mission 1, and it is the first one loaded: the lobby is not visited on
    // the way.
    EXPECT_EQ(host.loadedScenes, std::vector<std::string>{"SampleChapter1_Mission1"});
    EXPECT_EQ(GameLogic::savedGame, (std::vector<uint8_t>{7, 7}));
    EXPECT_EQ(ServerRequest::unitTurnIndex, 3);
    EXPECT_TRUE(ConnectionLogic::IsLoadedGame);
    EXPECT_EQ(Count(OperationCodes::ReconnectGame), 1u);
    EXPECT_NE(host.scene.statusText.find("\nLoading saved game"), std::string::npos);
}

TEST_F(ScriptedFlowTest, ASavedTutorialMissionIsRestartedNotResumed) {
    // This differs from the test before in the mission id alone, and that is enough to choose
    // RestartGame over ReconnectGame.
    AnswerAuthorize([](GameData::AccountData& account) { account.savedMissionId = GameParameters::newTutorialMissionId; });
    Start();
    ASSERT_TRUE(host.FramesUntil([&] { return Count(OperationCodes::RestartGame) == 1; }));
    // Gives a ReconnectGame or a scene load that should not happen ten frames to show up.
    host.Frames(10);
    EXPECT_EQ(Count(OperationCodes::ReconnectGame), 0u);
    EXPECT_FALSE(ConnectionLogic::IsLoadedGame);
    EXPECT_TRUE(host.loadedScenes.empty());
}

TEST_F(ScriptedFlowTest, AConnectionLostInTheLobbyReconnectsAtOnceAndReauthorises) {
    Start();
    ASSERT_TRUE(host.FramesUntil([&] { return !host.loadedScenes.empty(); }));
    host.Frames(10);
    struct Sent {
        bool isRecconecting;
        int64_t lastAuthorizationTime;
    };
    // Reads the server's record anew on each call, so it can serve as the condition of a wait and
    // then deliver the final list.
    const auto authorizations = [&] {
        std::vector<Sent> out;
        for (const RecordedRequest& request : server.Requests())
            if (request.code == static_cast<uint8_t>(OperationCodes::Authorize)) {
                Operations::AuthorizationRequest read;
                Utils::Serializer::FromData(request.table, read);
                out.push_back({read.isRecconecting, read.lastAuthorizationTime});
            }
        return out;
    };
    // Closes the connections, but the server goes on listening, so the client can come back to the
    // same address.
    server.CloseAll();
    ASSERT_TRUE(host.FramesUntil([&] { return authorizations().size() == 2; }));
    ASSERT_TRUE(host.FramesUntil([] { return ServerRequest::IsAuthorized(); }));
    const auto sent = authorizations();
    EXPECT_FALSE(sent[0].isRecconecting);
    EXPECT_TRUE(sent[1].isRecconecting);
    // The second request repeats the time of the first. The reconnect does not set a time of its
    // own.
    EXPECT_EQ(sent[1].lastAuthorizationTime, sent[0].lastAuthorizationTime);
    host.Frames(10);
    EXPECT_EQ(host.loadedScenes, std::vector<std::string>{"Lobby"}) << "the scene carries on";
    EXPECT_TRUE(host.loadedLevels.empty());
}

TEST_F(ScriptedFlowTest, AConnectionLostInAPvpGameGoesBackToTheConnectionScene) {
    Start();
    ASSERT_TRUE(host.FramesUntil([&] { return !host.loadedScenes.empty(); }));
    host.Frames(10);
    // The one difference from the lobby case. With this flag set, a lost connection is not
    // restored in place but leads back to the connection scene.
    ServerRequest::SetPVP(true, GameType::UNDEFINED);
    server.CloseAll();
    ASSERT_TRUE(host.FramesUntil([&] { return !host.loadedLevels.empty(); }));
    EXPECT_EQ(host.loadedLevels, std::vector<std::string>{"ConnectionScene"});
    EXPECT_EQ(host.controllers.size(), 2u);
    // The list keeps the old controller in front of the new one, so both can be checked.
    EXPECT_TRUE(host.controllers.front()->IsStopped()) << "the new controller replaces the old one";
    // The flag is static, so it is cleared before the next test.
    ServerRequest::SetPVP(false, GameType::UNDEFINED);
}

TEST_F(ScriptedFlowTest, ARestartOverALiveDeauthorisedConnectionShowsTheDeauthorisedDialog) {
    korv::test::RecordingPhotonListener earlier;
    // Connects directly, without a scene, and stops short of Authorize. This leaves a live
    // connection whose session is not authorised.
    ServerRequest::ConnectToServer(server.Address(), &earlier, true, 10000, false);
    ASSERT_TRUE(host.FramesUntil([] {
        // No connection scene has been started yet, so the condition itself drives the connection
        // with Update.
        ServerRequest::Update(0.05f);
        return ServerRequest::GetConnectionState() == PhotonClientState::EncryptionEstablished;
    }));
    host.StartConnectionScene();
    EXPECT_TRUE(host.scene.IsDialogActive(ConnectionDialog::deauthorizedDialog));
    // The start takes the live connection over: events now go to the new controller and no longer
    // to the earlier listener.
    EXPECT_EQ(ServerRequest::PhotonListener(), &host.Controller());
    EXPECT_EQ(host.scene.logoStarts, 0) << "the start stops at the dialog";
}

TEST_F(ScriptedFlowTest, ReplacedDataFilesRebuildTheCraftCaches) {
    // The pass without files runs first, because the other one leaves a saved file behind that the
    // last check of this pass must not find.
    for (const bool replace : {false, true}) {
        GameDataManager::CheckDataIsLoaded();
        // The cache is compared by pointer and not by content. The replacement below has the same
        // bytes as the shipped file, so equal content would not show whether the cache was
        // rebuilt.
        const auto before = GameData::CraftUtils::GetWeightedCardsByCraftLevel(1);
        ASSERT_NE(before, nullptr);
        std::ifstream in(std::string(KORVANE_BINARY_DIR) + "/Export/CraftChancesDB", std::ios::binary);
        const korv::Bytes file{std::istreambuf_iterator<char>(in), {}};
        const korv::Bytes zip = korv::testing::ZipArchive({{"CraftChancesDB", file}});
        std::optional<korv::Dictionary<std::string, std::vector<uint8_t>>> files;
        // In the first pass files stays empty and the answer carries no data at all. In the second
        // it holds one zipped table under the table's name.
        if (replace) files.emplace().Set("CraftChancesDB", zip);
        AnswerAuthorize([](GameData::AccountData&) {}, files);
        host.loadedScenes.clear();
        Start();
        ASSERT_TRUE(host.FramesUntil([&] { return !host.loadedScenes.empty(); }));
        const auto after = GameData::CraftUtils::GetWeightedCardsByCraftLevel(1);
        ASSERT_NE(after, nullptr);
        EXPECT_EQ(after != before, replace) << (replace ? "rebuilt after the tables were replaced" : "kept");
        // The client unpacks a received table into its persistent folder, so the file exists after
        // the second pass and not after the first.
        EXPECT_EQ(std::filesystem::exists(state.File("CraftChancesDB.bytes")), replace);
        ServerRequest::Disconnect();
        ASSERT_TRUE(host.FramesUntil([] { return !ServerRequest::IsConnected(); }));
    }
}

TEST_F(ScriptedFlowTest, AnAppleIdSignInLogsInWithItsUserAndSendsItsCodeAfterAuthorize) {
    // The service is chosen, so the start begins a silent sign-in that gets no success. The Apple
    // ID result then arrives while the flow is still waiting for it.
    preferences.SetInt("should_login_to_gps", 1);
    Start();
    EXPECT_EQ(host.services.calls.back(), "AuthenticateGameServices silent");
    AppleIdCredential credential;
    credential.user = "apple-1";
    credential.hasFullName = true;
    credential.nickname = "Ann";
    credential.authorizationCode = {1, 2, 3};
    // Passes the credential in where the platform's callback would. The user becomes the login
    // name, and the code has to wait for the authorised connection.
    host.Controller().SuccessLoginWithAppleID(credential);
    ASSERT_TRUE(host.FramesUntil([&] { return !host.loadedScenes.empty(); }));
    ASSERT_TRUE(host.FramesUntil([&] { return Count(OperationCodes::SaveRefreshToken) == 1; }));
    EXPECT_EQ(preferences.GetString("stored_apple_id"), "apple-1");
    EXPECT_EQ(preferences.GetString("apple_id_username"), "Ann");
    // The stored choice changes from 1 to 3, which goes together with the Apple ID kept above.
    EXPECT_EQ(preferences.GetInt("should_login_to_gps"), 3);
    Operations::LoginRequest login;
    Utils::Serializer::FromData(server.Requests().at(0).table, login);
    EXPECT_EQ(login.login, "apple-1");
    // The delay in seconds times 20 frames, and five more frames to be past it. A retry still
    // pending would have run by then and raised the count below.
    host.Frames(int(ConnectionLogic::maxAuthorizationDelay * 20) + 5);
    size_t attempts = 0;
    for (const std::string& call : host.services.calls) attempts += call.rfind("AuthenticateGameServices", 0) == 0;
    EXPECT_EQ(attempts, 1u) << "the Apple ID result stopped the retries";
}

TEST_F(ScriptedFlowTest, AnAuthenticatedPlatformWithoutAPlayerIdFallsBackToTheDeviceId) {
    preferences.SetInt("should_login_to_gps", 1);
    host.services.gameServicesAuthenticated = true;  // but no local user id
    Start();
    ASSERT_TRUE(host.FramesUntil([&] { return !host.loadedScenes.empty(); }));
    Operations::LoginRequest login;
    Utils::Serializer::FromData(server.Requests().at(0).table, login);
    EXPECT_EQ(login.login, "0123456789abcdef0123456789abcdef");
    // The choice is stored as 0, so the next start goes straight to the device id.
    EXPECT_EQ(preferences.GetInt("should_login_to_gps", -1), 0);
    // The fallback happens before anything is sent: there is no first Login with an empty name.
    EXPECT_EQ(Count(OperationCodes::Login), 1u);
}


TEST_F(ConnectionFlowTest, ALoginServerThatCannotBeReachedIsRetriedOnceThenReported) {
    // Nothing listens at this address, so the attempt fails before a certificate is needed and the
    // file name can stay empty.
    UseServer(ClosedAddress(), "");
    host.StartConnectionScene();
    host.ShowLogo();
    ASSERT_TRUE(host.FramesUntil([&] { return host.scene.IsDialogActive(ConnectionDialog::connectionFailedDialog); }));
    EXPECT_EQ(host.scene.statusText.rfind("Couldn't connect to server"), 0u) << host.scene.statusText;
    // The status dialog is shown once for each attempt to connect, so counting these calls counts
    // the attempts.
    size_t connects = 0;
    for (const std::string& call : host.scene.dialogCalls) connects += call == "show statusDialog";
    EXPECT_EQ(connects, 2u) << "the first attempt and one retry";
}

TEST_F(ConnectionFlowTest, AnAccountResetUnderWayIsAnEmptyLoginAnswer) {
    preferences.DeleteKey("user_accepted_eula");
    preferences.SetInt("account_reset_in_progress", 1);
    // No server could answer here. If the agreement still appears, the flow has taken the reset as
    // an answer without an address, as for a new user.
    UseServer(ClosedAddress(), "");
    host.StartConnectionScene();
    host.ShowLogo();
    ASSERT_TRUE(host.FramesUntil([&] { return host.EulaView().IsDialogActive(); }));
    // The mark is used up by this start, so the next one sends a normal Login.
    EXPECT_FALSE(preferences.HasKey("account_reset_in_progress"));
}

}  // namespace
}  // namespace KorvaneServer

namespace KorvaneServer {
namespace {

using namespace flow_test;

// A login server that keeps the connection (answering pings) but never answers
// Login: the watchdog's time later the connection is closed, and the flow's
// dialog for a closed connection says so.
TEST_F(ScriptedFlowTest, ALoginNeverAnsweredEndsInTheClosedConnectionDialogAfterTheBlockTime) {
    RecordingProgressDialog progress;
    ScopedProgressDialog scopedProgress(progress);
    // The request is recorded but gets no answer, while the connection itself stays up. Without
    // that the test would see an ordinary disconnect.
    server.Hold(korv::testserver::kLoginRole, static_cast<uint8_t>(OperationCodes::Login));
    Start();
    ASSERT_TRUE(host.FramesUntil([] { return ServerRequest::IsWaitingForResponse(); }));
    // Login is at the server (the watchdog counts frames, and none pass meanwhile).
    ASSERT_TRUE(server.WaitUntil([&] { return Count(OperationCodes::Login) == 1; }, 5s));
    EXPECT_EQ(progress.shown.size(), 1u);
    // The frame that armed it counted one frame of 50 ms already.
    const int blockFrames = GameParameters::applicationBlockTime / 50;
    // One frame was counted when the watchdog was armed and one is held back, so the count stays
    // just below the limit and the connection must still be open.
    host.Frames(blockFrames - 2);
    EXPECT_FALSE(host.scene.IsDialogActive(ConnectionDialog::disconnectedFromServerDialog));
    EXPECT_TRUE(ServerRequest::IsConnected());
    ASSERT_TRUE(host.FramesUntil([&] { return host.scene.IsDialogActive(ConnectionDialog::disconnectedFromServerDialog); }));
    EXPECT_EQ(host.Controller().CurrentDialog(), ConnectionDialog::disconnectedFromServerDialog);
    EXPECT_TRUE(host.loadedLevels.empty()) << "the connection scene is not loaded over itself";
    // The dialog shown for the wait is taken down once, so it does not stay over the one for the
    // closed connection.
    EXPECT_EQ(progress.hidden, 1);
    EXPECT_EQ(Count(OperationCodes::Login), 1u) << "Login is never sent again";
}

// A connection lost in the lobby: the progress dialog stands while it is
// re-established, and goes once the game server has authorised again.
TEST_F(ScriptedFlowTest, AConnectionLostInTheLobbyShowsTheProgressDialogUntilReauthorised) {
    RecordingProgressDialog progress;
    ScopedProgressDialog scopedProgress(progress);
    Start();
    ASSERT_TRUE(host.FramesUntil([&] { return !host.loadedScenes.empty(); }));
    host.Frames(10);
    // The first sign-in has already shown and hidden the dialog, so the checks compare with these
    // counts and not with zero.
    const size_t shownBefore = progress.shown.size();
    const int hiddenBefore = progress.hidden;
    EXPECT_FALSE(ServerRequest::IsWaitingForResponse());
    server.CloseAll();
    ASSERT_TRUE(host.FramesUntil([&] { return progress.shown.size() > shownBefore; }));
    EXPECT_EQ(progress.shown.back(), LocalizationUtils::LocalizeText("label_status_connecting"));
    ASSERT_TRUE(host.FramesUntil([] { return ServerRequest::IsAuthorized(); }));
    // The dialog may go a few frames after the authorisation, so this is a wait of its own.
    ASSERT_TRUE(host.FramesUntil([&] { return progress.hidden > hiddenBefore; }));
    // A second hide would come within these frames; the difference of exactly 1 rules it out.
    host.Frames(5);
    EXPECT_EQ(progress.hidden - hiddenBefore, 1);
    EXPECT_EQ(host.loadedScenes, std::vector<std::string>{"Lobby"}) << "the scene carries on";
}

}  // namespace
}  // namespace KorvaneServer
