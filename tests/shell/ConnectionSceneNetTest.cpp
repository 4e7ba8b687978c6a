// A returning player's start through the sample connection scene's own
// objects, against the loopback test server run as a process: the logo plays,
// the device id signs in, Login and Authorize go out, and the lobby is asked
// for through the loading screen.

#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <string>
#include <thread>

#include "protocol/net/Peer.h"
#include "protocol/session/TransportPeer.h"
#include "shell/ConnectionSceneWorld.h"
#include "support/ToolProcess.h"

namespace {

using namespace std::chrono_literals;
using KorvaneServer::ConnectionLogic;
using KorvaneServer::ServerRequest;

class ConnectionSceneNetTest : public shell_test::ConnectionSceneWorld {
protected:
    // Steps frames, with a short real pause for the network thread, until the
    // condition holds; false after the real-time limit.
    bool FramesUntil(const std::function<bool()>& condition, std::chrono::seconds limit) {
        const auto end = std::chrono::steady_clock::now() + limit;
        while (!condition()) {
            if (std::chrono::steady_clock::now() > end) return false;
            Frames(1);
            std::this_thread::sleep_for(1ms);
        }
        return true;
    }
};

TEST_F(ConnectionSceneNetTest, AReturningPlayerReachesTheLobbyLoadThroughTheSceneObjects) {
    const std::string ca = persistent.File("server-ca.pem");
    korv::test::ToolProcess server(KORVANE_TESTSERVER_TOOL, {"--ca", ca, "--data", KORVANE_EXPORT_DIR});
    const std::optional<std::string> port = server.ReadLine(5s);
    ASSERT_TRUE(port);
    korv::net::PeerSettings settings;
    settings.caFile = ca;
    ServerRequest::SetTransportPeerFactory(KorvaneServer::NetPeerFactory(settings));
    // The client's server setting takes the place of the scene's address.
    const std::string address = "127.0.0.1:" + *port;
    ConnectionLogic::serverConnectionAdress = address;

    Load("ConnectionScene");
    ConnectionLogicBehaviour* controller = Controller();
    ASSERT_NE(controller, nullptr);
    // The labels as the scene showed them at the end of each of its frames.
    std::string status, id;
    world.AddPhaseWork(korv::engine::FramePhase::EndOfFrame, [&, controller = korv::engine::Ref(controller)] {
        if (!controller) return;
        if (controller->statusLabel) status = controller->statusLabel->text();
        if (controller->_idLabel) id = controller->_idLabel->text();
    });
    const bool lobby = FramesUntil([] { return !UGUISceneLoaderLogic::_sceneNameToLoad.empty(); }, 20s);
    ASSERT_TRUE(lobby) << "status: " << status;
    EXPECT_EQ(UGUISceneLoaderLogic::_sceneNameToLoad, "Lobby");
    EXPECT_TRUE(ConnectionLogic::IsLogoShown()) << "the account waits for the logo";
    ASSERT_NE(ServerRequest::account(), nullptr);
    EXPECT_EQ(id, "ID: " + std::to_string(ServerRequest::account()->id));
    EXPECT_NE(status.find("\nServer address: " + address), std::string::npos) << status;
    Frames(2);
    EXPECT_EQ(ApplicationWrapper::loadedLevelName(), "LoadingScreen");
    EXPECT_EQ(Controller(), controller) << "the controller stays for the session";
    EXPECT_TRUE(ServerRequest::IsConnected());

    const std::optional<std::string> login = server.ReadLine(5s);
    const std::optional<std::string> authorize = server.ReadLine(5s);
    ASSERT_TRUE(login && authorize);
    EXPECT_EQ(login->rfind("request KorvaneLoginServer connection 1 code 19 Login", 0), 0u) << *login;
    EXPECT_EQ(authorize->rfind("request KorvaneServer connection 2 code 13 Authorize", 0), 0u) << *authorize;
    ResetSession();
    EXPECT_EQ(server.Stop(), 0);
}

}  // namespace
