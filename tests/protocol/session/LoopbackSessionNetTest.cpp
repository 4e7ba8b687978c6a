// The session end to end on the loopback game server: connect, encryption,
// Authorize, then requests with their answers, re-sends and the pending table.

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <thread>

#include "data/serialization/Serializer.h"
#include "data/tables/GameParameters.h"
#include "protocol/messages/operations/AuthorizationRequest.h"
#include "protocol/messages/operations/ClientIsAFKRequest.h"
#include "protocol/messages/responses/AuthorizationResponse.h"
#include "protocol/session/PhotonClient.h"
#include "protocol/session/ServerRequest.h"
#include "protocol/session/SessionTestSupport.h"
#include "support/SessionHost.h"
#include "tools/testserver/TestServer.h"

namespace KorvaneServer {
namespace {

using korv::testserver::kGameRole;
using korv::testserver::ServerAnswer;
using korv::testserver::TestServer;
using Operations::AbstractResponse;
using Operations::OperationCodes;
using namespace std::chrono_literals;

constexpr uint8_t kAuthorize = static_cast<uint8_t>(OperationCodes::Authorize);
constexpr uint8_t kAfk = static_cast<uint8_t>(OperationCodes::ClientIsAFK);

class LoopbackSessionTest : public ::testing::Test {
protected:
    void SetUp() override {
        ServerRequest::ResetForTests();
        savedRepeatPeriod = GameParameters::serverRequestRepeatPeriod;
        GameParameters::serverRequestRepeatPeriod = 1;  // seconds of frames
        korv::net::PeerSettings settings;
        settings.caFile = server.CaFile().string();
        ServerRequest::SetTransportPeerFactory(NetPeerFactory(settings));
        server.SetHandler(kGameRole, kAuthorize, [](const korv::testserver::RecordedRequest& request) {
            Operations::AuthorizationResponse answer;
            answer.requestUID = request.uid.value_or(0);
            return ServerAnswer{0, "", *Utils::Serializer::ToData(answer)};
        });
    }
    void TearDown() override {
        ServerRequest::ResetForTests();
        GameParameters::serverRequestRepeatPeriod = savedRepeatPeriod;
    }

    // Connects, waits for the encryption and authorises, stepping frames.
    void Authorize() {
        ServerRequest::ConnectToServer(server.LocalhostAddress(), &scene, true, 10000, false);
        ASSERT_TRUE(host.FramesUntil(
            [] { return ServerRequest::GetConnectionState() == PhotonClientState::EncryptionEstablished; }));
        ServerRequest::isOfflinePlay = false;
        int authorized = 0;
        ServerRequest::Execute(std::make_shared<Operations::AuthorizationRequest>(),
                               [&](std::shared_ptr<AbstractResponse> r) {
                                   authorized += r->code() == OperationCodes::Authorize ? 1 : 0;
                               });
        ASSERT_TRUE(host.FramesUntil([&] { return authorized == 1; }));
        ASSERT_TRUE(ServerRequest::IsAuthorized());
    }

    int32_t savedRepeatPeriod = 0;
    TestServer server;
    korv::test::RecordingPhotonListener scene;
    // A frame of a quarter second: four frames make the re-send period.
    korv::test::SessionHost host{0.25f};
};

TEST_F(LoopbackSessionTest, AnAnswerHeldPastTheResendPeriodGivesOneCallbackForTwoCopies) {
    Authorize();
    server.Hold(kGameRole, kAfk);
    auto afk = std::make_shared<Operations::ClientIsAFKRequest>();
    int callbacks = 0;
    ServerRequest::Execute(afk, [&](std::shared_ptr<AbstractResponse>) { ++callbacks; });
    auto copiesArrived = [&] {
        int copies = 0;
        for (const auto& request : server.Requests())
            if (request.code == kAfk && request.uid == afk->requestUID) ++copies;
        return copies;
    };
    host.Frames(4);  // the re-send period
    ASSERT_TRUE(server.WaitUntil([&] { return copiesArrived() == 2; }, 5s));
    const size_t before = scene.ResponseCount();
    // Both answers reach the transport's queue before the next frame (no frame
    // passes meanwhile, so no third copy goes out). The server records a
    // request just before it holds its answer: releasing again sends one held late.
    const auto deadline = std::chrono::steady_clock::now() + 5s;
    while (ServerRequest::Transport()->QueuedActions() < 2 && std::chrono::steady_clock::now() < deadline) {
        server.Release(kGameRole, kAfk);
        std::this_thread::sleep_for(20ms);
    }
    host.Frames(2);  // one answer per frame
    EXPECT_EQ(scene.ResponseCount(), before + 2);
    EXPECT_EQ(callbacks, 1);
    EXPECT_EQ(ServerRequest::PendingRequestsCount(), 0u);
    host.Frames(8);  // answered: no more copies
    EXPECT_EQ(copiesArrived(), 2);
}

TEST_F(LoopbackSessionTest, TheServerClosingIsAConnectionError) {
    Authorize();
    server.CloseAll();
    ASSERT_TRUE(host.FramesUntil(
        [] { return ServerRequest::GetConnectionState() == PhotonClientState::ConnectionError; }));
    EXPECT_FALSE(ServerRequest::IsConnected());
}

}  // namespace
}  // namespace KorvaneServer
