/*
 * Runs the client's connection scene without a display, against a loopback server. The base
 * fixture prepares the static state, device and preferences of a returning player, UseServer
 * points the scene at a server, and RunToLobby or Start sets it going. The derived fixture owns a
 * server that plays both the login and the game role and lets a test replace its Login and
 * Authorize answers. Time passes in host frames of 0.05 seconds, so 20 frames are one second for
 * the flow. The server and its answers have to be in place before the scene starts.
 */
#pragma once
// The connection flow on the loopback server: a returning player's state, the
// headless connection host, and a server with the client's script whose answers
// a test can replace.

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "core/DeviceInfo.h"
#include "core/Files.h"
#include "core/Preferences.h"
#include "data/serialization/Serializer.h"
#include "data/tables/GameDataManager.h"
#include "data/tables/GameParameters.h"
#include "account/AccountData.h"
#include "account/AnalyticsService.h"
#include "account/CraftUtils.h"
#include "core/Log.h"
#include "protocol/messages/responses/AuthorizationResponse.h"
#include "protocol/messages/responses/LoginResponse.h"
#include "protocol/messages/responses/ReconnectGameResponse.h"
#include "rules/board/GameLogic.h"
#include "protocol/messages/operations/AuthorizationRequest.h"
#include "protocol/messages/operations/LoginRequest.h"
#include "protocol/session/ConnectionLogic.h"
#include "protocol/session/ServerRequest.h"
#include "protocol/session/TransportPeer.h"
#include "protocol/session/SessionTestSupport.h"
#include "support/ConnectionHost.h"
#include "support/ZipBuilder.h"
#include "support/TempDir.h"
#include "support/ToolProcess.h"
#include "tools/testserver/ClientScript.h"
#include "tools/testserver/TestServer.h"

namespace KorvaneServer::flow_test {

using korv::testserver::RecordedRequest;
using korv::testserver::TestServer;
using Operations::OperationCodes;
using namespace std::chrono_literals;

// Reads the record in binary mode, so that no byte is converted. If the file cannot be opened, the
// result is an empty record and not an error.
inline korv::Bytes FakeAccountRecord() {
    std::ifstream in(std::string(KORVANE_BINARY_DIR) + "/Export/fake_account_data", std::ios::binary);
    return korv::Bytes(std::istreambuf_iterator<char>(in), {});
}

class ConnectionFlowTest : public ::testing::Test {
protected:
    // Clears the static session and flow state first, then separates the two roots: shipped data
    // is read from the build folder, while files saved by the client go to a temporary folder of
    // this test.
    void SetUp() override {
        ServerRequest::ResetForTests();
        ConnectionLogic::ResetForTests();
        korv::Files::SetResourcesRoot(KORVANE_BINARY_DIR);
        korv::Files::SetPersistentDataPath(state.Path().string());
        auto device = std::make_shared<korv::FixedDeviceInfoProvider>();
        device->facts.model = "Test rig";
        // With no sign-in service this identifier becomes the login name, and the tests look for
        // it in the Login request.
        device->facts.deviceIdentifier = "0123456789abcdef0123456789abcdef";
        korv::DeviceInfo::SetProvider(device);
        // A returning player: agreement accepted, tutorial passed, no sign-in service.
        preferences.SetInt("user_accepted_eula", 1);
        preferences.SetInt("tutorial_finished_", 1);
        preferences.SetInt("should_login_to_gps", 0);
    }
    // Session, flow, tables and account rules keep static state, so it is all dropped here, before
    // the members with the preferences and the temporary folder are destroyed.
    void TearDown() override {
        ServerRequest::ResetForTests();
        ConnectionLogic::ResetForTests();
        GameDataManager::Unload();
        GameParameters::ResetForTests();
        GameData::AccountData::ResetForTests();
        korv::DeviceInfo::SetProvider(nullptr);
        korv::Files::ResetForTests();
    }
    // Call it before the scene starts. It installs a factory instead of a single peer, so a
    // connection made later in the flow gets the same settings. caFile may be empty when no server
    // will be reached.
    void UseServer(const std::string& address, const std::string& caFile) {
        korv::net::PeerSettings settings;
        settings.caFile = caFile;
        ServerRequest::SetTransportPeerFactory(NetPeerFactory(settings));
        host.scene.serverAdress = address;
    }
    // From the start of the scene, with the logo shown, to the lobby's load.
    void RunToLobby() {
        host.StartConnectionScene();
        host.ShowLogo();
        // A failed ASSERT leaves this method but not the calling test, so callers wrap it in
        // ASSERT_NO_FATAL_FAILURE.
        ASSERT_TRUE(host.FramesUntil([&] { return !host.loadedScenes.empty(); }, 15s))
            << "status: " << host.scene.statusText;
        EXPECT_EQ(host.loadedScenes, std::vector<std::string>{"Lobby"});
        ASSERT_NE(ServerRequest::account(), nullptr);
        // The personal tournaments asked for on the way are answered without ending the session.
        host.Frames(20);
        EXPECT_TRUE(host.loadedLevels.empty()) << "the session ended: " << host.loadedLevels.size();
        EXPECT_TRUE(ServerRequest::IsConnected());
        EXPECT_EQ(host.scene.idLabel, "ID: " + std::to_string(ServerRequest::account()->id));
        EXPECT_FALSE(ServerRequest::isOfflinePlay);
    }
    // Checks the Login and Authorize requests as the server received them. If a code occurs more
    // than once, the last one is checked. The pointers refer into requests, so nothing is copied.
    void CheckSignInKeys(const std::vector<std::pair<uint8_t, korv::DataTable>>& requests) {
        const korv::DataTable* login = nullptr;
        const korv::DataTable* authorize = nullptr;
        for (const auto& [code, table] : requests) {
            if (code == static_cast<uint8_t>(OperationCodes::Login)) login = &table;
            if (code == static_cast<uint8_t>(OperationCodes::Authorize)) authorize = &table;
        }
        ASSERT_NE(login, nullptr);
        ASSERT_NE(authorize, nullptr);
        Operations::LoginRequest loginRequest;
        Utils::Serializer::FromData(*login, loginRequest);
        EXPECT_EQ(loginRequest.clientVersion, "1.4.44");
        EXPECT_FALSE(loginRequest.isTutorialStarting);
        EXPECT_EQ(loginRequest.login, "0123456789abcdef0123456789abcdef");
        Operations::AuthorizationRequest authorizeRequest;
        Utils::Serializer::FromData(*authorize, authorizeRequest);
        ASSERT_TRUE(authorizeRequest.dataHashes);
        EXPECT_FALSE(authorizeRequest.dataHashes->empty());
        // Equal counts together with the loop below, which finds each local name among those sent,
        // mean that the two sets of digests are the same.
        EXPECT_EQ(authorizeRequest.dataHashes->Count(), GameDataManager::GetDataHashes().Count());
        for (const auto& [name, digest] : GameDataManager::GetDataHashes()) {
            const auto* sent = authorizeRequest.dataHashes->Find(name);
            ASSERT_NE(sent, nullptr) << name;
            EXPECT_EQ(*sent, digest) << name;
        }
        ASSERT_TRUE(authorizeRequest.deviceModel);
        // rfind with position 0 tests for a prefix. The rest of the text is left out of the
        // comparison.
        EXPECT_EQ(authorizeRequest.deviceModel->rfind("Test rig[graphicsDeviceName: ", 0), 0u) << *authorizeRequest.deviceModel;
        EXPECT_FALSE(authorizeRequest.isRecconecting);
    }

    // The order of the members matters: host is destroyed first, then the preferences scope, then
    // the preferences it refers to, and the folder last.
    korv::test::TempDir state;
    korv::MemoryPreferences preferences;
    korv::ScopedPreferences scopedPreferences{preferences};
    korv::test::ConnectionHost host{0.05f};
};

// A server with the client's script whose Login answer is the given one.
class ScriptedFlowTest : public ConnectionFlowTest {
protected:
    // The script is given the server's own address as that of the game server, so Login sends the
    // client back to the same server in its second role.
    void SetUp() override {
        ConnectionFlowTest::SetUp();
        korv::testserver::InstallClientScript(server, {server.Address(), FakeAccountRecord(), registrationDate});
        UseServer(server.Address(), server.CaFile().string());
    }
    void AnswerLogin(const Operations::LoginResponse& answer) {
        // The handler runs after this call has returned, so it captures copies of three fields and
        // builds a new response for each request with that request's UID. Other fields of answer
        // are not passed on.
        server.SetHandler(korv::testserver::kLoginRole, static_cast<uint8_t>(OperationCodes::Login),
                          [error = answer.error, address = answer.gameServerAdress,
                           isNew = answer.isNewUser](const RecordedRequest& request) {
                              Operations::LoginResponse copy;
                              copy.error = error;
                              copy.gameServerAdress = address;
                              copy.isNewUser = isNew;
                              copy.requestUID = request.uid.value_or(0);
                              return korv::testserver::ServerAnswer{0, "", *Utils::Serializer::ToData(copy)};
                          });
    }
    // Authorize answers with the fake account as the edit leaves it.
    void AnswerAuthorize(const std::function<void(GameData::AccountData&)>& edit,
                         const std::optional<korv::Dictionary<std::string, std::vector<uint8_t>>>& dataBytes = {}) {
        korv::MemoryStream stream(FakeAccountRecord());
        Operations::AuthorizationResponse answer;
        answer.account = std::make_unique<GameData::AccountData>(stream);
        // Set before edit runs, so a test can still replace the date.
        answer.account->registrationDate = registrationDate;
        edit(*answer.account);
        answer.country = "__";
        answer.dataBytes = dataBytes;
        // The answer is serialised once. The handler then puts the UID of the current request into
        // the table it sends, since the UID is not known yet here.
        const korv::DataTable table = *Utils::Serializer::ToData(answer);
        server.SetHandler(korv::testserver::kGameRole, static_cast<uint8_t>(OperationCodes::Authorize),
                          [table](const RecordedRequest& request) {
                              korv::testserver::ServerAnswer out{0, "", table};
                              out.table.Set(korv::testserver::kRequestUidKey, korv::Value(request.uid.value_or(0)));
                              return out;
                          });
    }
    // Counts over both roles, as the role is not compared; adding the comparison adds 1 for a
    // match and 0 otherwise.
    size_t Count(OperationCodes code) {
        size_t n = 0;
        for (const RecordedRequest& request : server.Requests()) n += request.code == static_cast<uint8_t>(code);
        return n;
    }
    // Unlike RunToLobby it does not wait for a result, so a test can stop the flow at a dialog or
    // expect another scene.
    void Start() {
        host.StartConnectionScene();
        host.ShowLogo();
    }

    std::string registrationDate = "2021-03-04 05:06:07";
    TestServer server;
    RecordingAnalyticsService analytics;
    ScopedAnalyticsService scopedAnalytics{analytics};
};

// A loopback port that nothing listens on.
inline std::string ClosedAddress() {
    // The server takes a port, its address is copied into the result, and its destructor then
    // gives the port up.
    TestServer gone;
    return gone.Address();
}

}  // namespace KorvaneServer::flow_test
