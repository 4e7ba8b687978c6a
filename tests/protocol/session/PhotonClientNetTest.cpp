#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "account/AnalyticsService.h"
#include "core/LoadedScene.h"
#include "core/LocalizationStore.h"
#include "core/Log.h"
#include "core/SceneLoading.h"
#include "data/economy/AchievementsByStoreDB.h"
#include "data/serialization/ObjectBudget.h"
#include "data/serialization/Serializer.h"
#include "data/tables/MissionsDB.h"
#include "protocol/messages/events/GameReadyEvent.h"
#include "protocol/messages/operations/ReceiveAchievementRequest.h"
#include "protocol/messages/events/AchievementEvent.h"
#include "protocol/messages/events/MessageFromServerEvent.h"
#include "protocol/messages/operations/AuthorizationRequest.h"
#include "protocol/messages/operations/ClientIsAFKRequest.h"
#include "protocol/messages/operations/LoginRequest.h"
#include "protocol/session/ClientServices.h"
#include "protocol/session/ConnectionLogic.h"
#include "protocol/messages/responses/GetPendingRewardsResponse.h"
#include "protocol/messages/responses/LoginResponse.h"
#include "protocol/session/PhotonClient.h"
#include "protocol/session/ProtocolConverter.h"
#include "protocol/session/json/LoginMessages.h"
#include "protocol/session/json/MessageSerializer.h"
#include "protocol/session/json/ProtocolMessages.h"
#include "protocol/session/ServerRequest.h"
#include "protocol/session/SessionTestSupport.h"
#include "support/FakePeer.h"
#include "support/TableFiles.h"
#include "support/TableFixtures.h"

namespace KorvaneServer {
namespace {

using korv::net::StatusCode;
using korv::test::FakePeer;
using korv::test::RecordingPhotonListener;
using Operations::OperationCodes;
using State = PhotonClientState;

constexpr uint8_t kAuthorize = static_cast<uint8_t>(OperationCodes::Authorize);
constexpr uint8_t kAfk = static_cast<uint8_t>(OperationCodes::ClientIsAFK);

class PhotonClientTest : public ::testing::Test {
protected:
    void SetUp() override {
        ServerRequest::ResetForTests();
        ConnectionLogic::shouldClearAccount = false;
        client = std::make_unique<PhotonClient>(peers.Factory());
        client->SetListener(&listener);
    }
    void TearDown() override { ServerRequest::ResetForTests(); }

    FakePeer& Peer() { return *peers.Current(); }

    // Connects and lets the library report the connection and the encryption.
    void ConnectEncrypted() {
        client->Connect("localhost:1", true, 10000, false);
        Peer().Status(StatusCode::Connected);
        Peer().Status(StatusCode::EncryptionEstablished);
        client->Update();
        client->Update();
        ASSERT_EQ(client->GetState(), State::EncryptionEstablished);
    }

    std::shared_ptr<Operations::AbstractOperation> Afk() { return std::make_shared<Operations::ClientIsAFKRequest>(); }
    std::shared_ptr<Operations::AuthorizationRequest> Authorize(bool reconnecting) {
        auto request = std::make_shared<Operations::AuthorizationRequest>();
        request->isRecconecting = reconnecting;
        return request;
    }

    korv::test::FakePeerFactory peers;
    RecordingPhotonListener listener;
    std::unique_ptr<PhotonClient> client;
    CapturingLogSink log;
    korv::RecordingSceneLoader scenes;
    korv::ScopedSceneLoader scopedScenes{&scenes};
};

TEST_F(PhotonClientTest, ConnectMakesANewConnectionObjectForTheAskedServer) {
    client->Connect("game:5055", false, 4000, false);
    ASSERT_EQ(peers.Count(), 2u);  // the constructor's, then the connection's
    ASSERT_EQ(Peer().Connects().size(), 1u);
    const FakePeer::Connected connected = Peer().Connects()[0];
    EXPECT_EQ(connected.address, "game:5055");
    EXPECT_EQ(connected.application, "KorvaneServer");
    EXPECT_FALSE(connected.tcp);
    EXPECT_EQ(connected.disconnectTimeoutMs, 4000);
    EXPECT_EQ(connected.channelCount, 1);
    EXPECT_EQ(client->GetState(), State::Connecting);
    EXPECT_TRUE(log.Contains("Server adress: game:5055, isTCP:False"));

    client->Connect("login:5055", true, 10000, true);
    EXPECT_EQ(Peer().Connects()[0].application, "KorvaneLoginServer");
}

TEST_F(PhotonClientTest, ConnectDoesNothingWhileConnectedOrAuthorizedAndReconnectsWhenEncrypted) {
    ConnectEncrypted();
    client->Connect("other:1", true, 10000, false);  // EncryptionEstablished: reconnects
    EXPECT_EQ(peers.Count(), 3u);
    EXPECT_EQ(client->GetState(), State::Connecting);
    for (State state : {State::Connected, State::Authorized}) {
        client->SetState(state);
        client->Connect("again:1", true, 10000, false);
        EXPECT_EQ(peers.Count(), 3u);
        EXPECT_EQ(client->GetState(), state);
    }
}

TEST_F(PhotonClientTest, AnEmptyAddressIsAConnectionError) {
    client->Connect("", true, 10000, false);
    EXPECT_EQ(client->GetState(), State::ConnectionError);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Invalid server adress: "));
    EXPECT_EQ(listener.States(), (std::vector<State>{State::ConnectionError}));
}

TEST_F(PhotonClientTest, ADisconnectAskedOfALostConnectionLeavesTheNextConnectionsFailureAnError) {
    ConnectEncrypted();
    Peer().Status(StatusCode::ConnectFailed);  // the connection is lost
    client->Update();
    ASSERT_EQ(client->GetState(), State::ConnectionError);
    client->Disconnect();  // nothing left to close: the library reports nothing
    client->Connect("game:1", true, 10000, false);
    Peer().Status(StatusCode::ConnectFailed);
    client->Update();
    EXPECT_EQ(client->GetState(), State::ConnectionError);
    EXPECT_EQ(listener.States().back(), State::ConnectionError);
    // A disconnect asked of a live connection is still reported as one.
    ConnectEncrypted();
    client->Disconnect();
    Peer().Status(StatusCode::Disconnected);
    client->Update();
    EXPECT_EQ(client->GetState(), State::Disconnected);
}

TEST_F(PhotonClientTest, ConnectedAsksForEncryption) {
    client->Connect("localhost:1", true, 10000, false);
    Peer().Status(StatusCode::Connected);
    EXPECT_EQ(client->QueuedActions(), 1u);  // the network thread only queues
    EXPECT_EQ(client->GetState(), State::Connecting);
    client->Update();
    EXPECT_EQ(client->GetState(), State::Connected);
    EXPECT_EQ(Peer().encryptionRequests.load(), 1);
    EXPECT_TRUE(log.Contains("PhotonClient.OnStatusChanged: Connected"));
    EXPECT_TRUE(log.Contains("PhotonClient status changed: Connected"));
}

TEST_F(PhotonClientTest, LoginAndAuthorizeGoEncryptedAndAreNeverTheLastRequest) {
    ConnectEncrypted();
    client->ExecuteRequest(std::make_shared<Operations::LoginRequest>());
    client->ExecuteRequest(Authorize(false));
    EXPECT_EQ(client->LastRequest(), nullptr);
    auto afk = Afk();
    client->ExecuteRequest(afk);
    EXPECT_EQ(client->LastRequest(), afk);
    const std::vector<FakePeer::Sent> sent = Peer().Sends();
    ASSERT_EQ(sent.size(), 3u);
    EXPECT_EQ(sent[0].code, static_cast<uint8_t>(OperationCodes::Login));
    EXPECT_TRUE(sent[0].encrypt);
    EXPECT_TRUE(sent[1].encrypt);
    EXPECT_FALSE(sent[2].encrypt);
    for (const auto& s : sent) {
        EXPECT_TRUE(s.reliable);
        EXPECT_EQ(s.channel, 0);
    }
    EXPECT_EQ(sent[2].table.Find(Operations::AbstractOperation::KEY_REQUEST_UID)->As<int64_t>()[0],
              afk->requestUID);
}

TEST_F(PhotonClientTest, ASecondUnsentRequestForcesADisconnectAndIsLost) {
    auto first = Afk();
    client->ExecuteRequest(first);  // not connected
    EXPECT_EQ(client->FailedRequest(), first);
    client->ExecuteRequest(Afk());
    EXPECT_EQ(client->FailedRequest(), first);
    EXPECT_EQ(Peer().disconnects.load(), 1);
    EXPECT_TRUE(Peer().Sends().empty());
    Peer().Status(StatusCode::Disconnected);
    client->Update();
    EXPECT_EQ(client->GetState(), State::Disconnected);  // asked for, not an error
}

TEST_F(PhotonClientTest, SendErrorsResendThreeTimesThenTheRequestFailsAndTheConnectionIsLost) {
    RecordingAnalyticsService analytics;
    ScopedAnalyticsService scopedAnalytics(analytics);
    AnalyticsService::isConnectionLostHandled = true;
    ConnectEncrypted();
    auto afk = Afk();
    client->ExecuteRequest(afk);
    for (int attempt = 0; attempt < 3; ++attempt) {
        Peer().Status(StatusCode::SendError);
        client->Update();
        EXPECT_EQ(client->SendRequestAttempts(), attempt + 1);
        EXPECT_TRUE(log.Contains(LogLevel::Error, "SendRequestAttempts = " + std::to_string(attempt)));
    }
    EXPECT_EQ(Peer().Sends().size(), 4u);  // the request and three copies
    EXPECT_EQ(client->GetState(), State::EncryptionEstablished);
    Peer().Status(StatusCode::SendError);
    client->Update();
    EXPECT_EQ(client->FailedRequest(), afk);
    EXPECT_EQ(client->LastRequest(), nullptr);
    EXPECT_EQ(client->GetState(), State::ConnectionError);
    EXPECT_FALSE(AnalyticsService::isConnectionLostHandled);
    ASSERT_EQ(analytics.connectionsLost.size(), 1u);
    EXPECT_EQ(analytics.connectionsLost[0], std::make_pair(std::string("SendError"), std::string("EncryptionEstablished")));
    // A disconnect report after the error changes nothing more.
    Peer().Status(StatusCode::Disconnected);
    client->Update();
    EXPECT_EQ(analytics.connectionsLost.size(), 1u);
}

TEST_F(PhotonClientTest, AResponseRestartsTheSendErrorCount) {
    ConnectEncrypted();
    client->ExecuteRequest(Afk());
    Peer().Status(StatusCode::SendError);
    client->Update();
    Peer().Respond(kAfk);
    EXPECT_EQ(client->SendRequestAttempts(), 0);
    EXPECT_EQ(client->LastRequest(), nullptr);
}

TEST_F(PhotonClientTest, ResponsesQueuedInOneFrameAreHandledOnePerFrameInOrder) {
    ConnectEncrypted();
    for (int64_t uid : {11, 12, 13}) {
        Operations::AbstractResponse answer(OperationCodes::ClientIsAFK, uid);
        Peer().Respond(kAfk, 0, *Utils::Serializer::ToData(answer));
    }
    EXPECT_EQ(listener.ResponseCount(), 0u);
    for (size_t frame = 1; frame <= 3; ++frame) {
        client->Update();
        ASSERT_EQ(listener.ResponseCount(), frame);
        EXPECT_EQ(listener.responses.back()->requestUID, static_cast<int64_t>(10 + frame));
        EXPECT_EQ(listener.responses.back()->code(), OperationCodes::ClientIsAFK);
    }
}

TEST_F(PhotonClientTest, ANonZeroReturnCodeEmptiesThePendingTableAndEndsTheSession) {
    ConnectEncrypted();
    ServerRequest::LocalSetOneTimeResponseListener({}, 5, Afk());
    ServerRequest::LocalSetOneTimeResponseListener({}, 6, Afk());
    Peer().Respond(kAfk, 3);
    client->Update();
    EXPECT_EQ(ServerRequest::PendingRequestsCount(), 0u);
    EXPECT_EQ(listener.ResponseCount(), 0u);
    EXPECT_EQ(Peer().disconnects.load(), 1);
    Peer().Status(StatusCode::Disconnected);
    client->Update();
    EXPECT_EQ(client->GetState(), State::Disconnected);
    EXPECT_EQ(scenes.loadedLevels, (std::vector<std::string>{"ConnectionScene"}));
}

TEST_F(PhotonClientTest, AThrowingListenerEndsTheSessionButKeepsThePendingTable) {
    ConnectEncrypted();
    ServerRequest::LocalSetOneTimeResponseListener({}, 5, Afk());
    listener.onResponse = [](Operations::AbstractResponse&) { throw korv::InvalidOperationException("screen gone"); };
    Peer().Respond(kAfk);
    client->Update();
    EXPECT_EQ(ServerRequest::PendingRequestsCount(), 1u);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "screen gone"));
    EXPECT_EQ(Peer().disconnects.load(), 1);
    Peer().Status(StatusCode::Disconnected);
    client->Update();
    EXPECT_EQ(scenes.loadedLevels, (std::vector<std::string>{"ConnectionScene"}));
}

// An answer of a few bytes an element whose objects would grow far past them (a list of empty tables, each
// a whole reward) is refused once its objects pass their budget: the session ends, as on other faults; the
// same list within its budget is answered.
TEST_F(PhotonClientTest, AnAnswerWhoseObjectsPassTheBudgetOfItsElementsEndsTheSession) {
    const auto pendingRewards = [](size_t count) {
        korv::ObjectArray rewards(count, korv::Value(korv::DataTable()));
        korv::DataTable table;
        table.Add(0, korv::Value(true));                 // GetPendingRewardsResponse::hasPendingRewards
        table.Add(1, korv::Value(std::move(rewards)));  // GetPendingRewardsResponse::rewards
        return table;
    };
    const uint8_t code = static_cast<uint8_t>(OperationCodes::GetPendingRewards);
    // Each reward takes its size for one element's budget.
    const size_t each = sizeof(GameUtils::CashAndCardsReward) - korv::serialization::ObjectBudget::kBytesPerElement;
    const size_t fits = korv::serialization::ObjectBudget::kBaseBytes / each;
    ConnectEncrypted();
    Peer().Respond(code, 0, pendingRewards(fits));
    client->Update();
    ASSERT_EQ(listener.ResponseCount(), 1u);
    EXPECT_EQ(Peer().disconnects.load(), 0);
    Peer().Respond(code, 0, pendingRewards(fits + 2));
    client->Update();
    EXPECT_EQ(listener.ResponseCount(), 1u);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "The message's objects would take more than"));
    EXPECT_EQ(Peer().disconnects.load(), 1);
}

TEST_F(PhotonClientTest, TheConnectionSceneIsNotLoadedAgainFromItself) {
    FixedLoadedScene loaded("ConnectionScene");
    ScopedLoadedScene scopedLoaded(loaded);
    ConnectEncrypted();
    Peer().Respond(kAfk, 1);
    client->Update();
    Peer().Status(StatusCode::Disconnected);
    client->Update();
    EXPECT_TRUE(scenes.loadedLevels.empty());
}

// Any answer to a reconnecting Authorize authorises on the network thread;
// return code 2 drops the failed request, any other sends it again.
TEST_F(PhotonClientTest, AnswersToAReconnectingAuthorize) {
    for (int16_t returnCode : {0, 1, 2}) {
        SCOPED_TRACE(returnCode);
        SetUp();
        ConnectEncrypted();
        auto afk = Afk();
        client->ExecuteRequest(afk);
        Peer().Status(StatusCode::ConnectionLost);
        client->Update();
        ASSERT_EQ(client->FailedRequest(), afk);
        client->SetState(State::EncryptionEstablished);  // as after the reconnection
        client->ExecuteRequest(Authorize(true));
        EXPECT_TRUE(client->IsReconnecting());
        const size_t sentBefore = Peer().Sends().size();
        listener.stateThreads.clear();
        std::thread network([&] { Peer().Respond(kAuthorize, returnCode); });
        const std::thread::id networkId = network.get_id();
        network.join();
        EXPECT_FALSE(client->IsReconnecting());
        EXPECT_EQ(client->GetState(), State::Authorized);
        EXPECT_EQ(client->QueuedActions(), 0u);  // handled in full there
        ASSERT_FALSE(listener.stateThreads.empty());
        EXPECT_EQ(listener.stateThreads.back(), networkId);
        EXPECT_EQ(client->FailedRequest(), nullptr);
        const std::vector<FakePeer::Sent> sent = Peer().Sends();
        if (returnCode == 2) {
            EXPECT_EQ(sent.size(), sentBefore);
        } else {
            ASSERT_EQ(sent.size(), sentBefore + 1);
            EXPECT_EQ(sent.back().code, kAfk);
        }
        EXPECT_EQ(listener.ResponseCount(), 0u);
    }
}

TEST_F(PhotonClientTest, AReconnectingAuthorizeAsksToContinueMatchMakingOnThePvpSearchScreen) {
    RecordingLobbyController lobby;
    ScopedLobbyController scopedLobby(lobby);
    ConnectEncrypted();
    auto reconnect = Authorize(true);
    lobby.currentScreen = lobby.pvpSearchScreen;
    client->ExecuteRequest(reconnect);
    EXPECT_TRUE(reconnect->continueMatchMaking);
    client->SetState(State::EncryptionEstablished);
    Peer().Respond(kAuthorize);
    auto again = Authorize(true);
    lobby.currentScreen = "MainScreen";
    client->ExecuteRequest(again);
    EXPECT_FALSE(again->continueMatchMaking);
}

TEST_F(PhotonClientTest, WhileReauthorisingRequestsAreHeldBack) {
    ConnectEncrypted();
    client->ExecuteRequest(Authorize(true));
    auto afk = Afk();
    client->ExecuteRequest(afk);
    EXPECT_EQ(client->FailedRequest(), afk);
    EXPECT_EQ(Peer().Sends().size(), 1u);
}

TEST_F(PhotonClientTest, AnAuthorizeAnswerAuthorisesOnTheMainThread) {
    ConnectEncrypted();
    client->ExecuteRequest(Authorize(false));
    Peer().Respond(kAuthorize);
    EXPECT_EQ(client->GetState(), State::EncryptionEstablished);
    client->Update();
    EXPECT_EQ(client->GetState(), State::Authorized);
    ASSERT_EQ(listener.ResponseCount(), 1u);
    EXPECT_EQ(listener.responses[0]->code(), OperationCodes::Authorize);
}

TEST_F(PhotonClientTest, DeauthorizedIsNotForwarded) {
    ConnectEncrypted();
    listener.states.clear();
    Peer().Event(korv::test::TableOf(Events::AbstractEvent(Events::EventId::Deauthorized)));
    client->Update();
    EXPECT_EQ(client->GetState(), State::EncryptionEstablished);
    client->SetState(State::Authorized);
    listener.states.clear();
    Peer().Event(korv::test::TableOf(Events::AbstractEvent(Events::EventId::Deauthorized)));
    client->Update();
    EXPECT_EQ(client->GetState(), State::EncryptionEstablished);
    EXPECT_TRUE(listener.states.empty());
    EXPECT_TRUE(listener.events.empty());
    EXPECT_TRUE(ConnectionLogic::shouldClearAccount);
    EXPECT_EQ(scenes.loadedLevels.size(), 2u);
}

TEST_F(PhotonClientTest, OtherEventsGoToTheListenerOrAreLoggedWithoutOne) {
    Peer().Event(korv::test::TableOf(Events::AbstractEvent(Events::EventId::GameEnded)));
    client->Update();
    ASSERT_EQ(listener.events.size(), 1u);
    EXPECT_EQ(listener.events[0]->id, Events::EventId::GameEnded);
    client->SetListener(nullptr);
    Peer().Event(korv::test::TableOf(Events::AbstractEvent(Events::EventId::GameEnded)));
    client->Update();
    EXPECT_TRUE(log.Contains(LogLevel::Error, "PhotonClient: no listener to handle server event: GameEnded"));
}

TEST_F(PhotonClientTest, AnUndecodableEventIsLoggedAndDropped) {
    korv::DataTable table;
    table.Add(255, korv::Value(int32_t{9999}));  // no such class
    Peer().Event(table);
    client->Update();
    EXPECT_TRUE(listener.events.empty());
    EXPECT_TRUE(log.Contains(LogLevel::Error, "PhotonClient: dropped a server event"));
}

class ServerMessageTest : public PhotonClientTest {
protected:
    void SetUp() override {
        PhotonClientTest::SetUp();
        korv::LocalizationStore::SetCurrent(
            "English", {{"server_message_maintenance_soon", "Maintenance in {0} minutes"}, {"button_ok", "OK"}});
    }
    void TearDown() override {
        korv::LocalizationStore::ResetForTests();
        PhotonClientTest::TearDown();
    }
    korv::DataTable Message(Events::MessageFromServerEvent::MessageType type, int32_t data) {
        Events::MessageFromServerEvent e;
        e.messageType = type;
        e.data = data;
        e.systemMessage = "restart at noon";
        return korv::test::TableOf(e);
    }
    RecordingMessageBox box;
    ScopedMessageBox scopedBox{box};
    RecordingAnalyticsService analytics;
    ScopedAnalyticsService scopedAnalytics{analytics};
};

TEST_F(ServerMessageTest, AMaintenanceMessageIsShownLocalisedAndForwarded) {
    Peer().Event(Message(Events::MessageFromServerEvent::MessageType::ServerMaintenance, 15));
    client->Update();
    ASSERT_EQ(box.shown.size(), 1u);
    EXPECT_EQ(box.shown[0].text, "Maintenance in 15 minutes");
    EXPECT_EQ(box.shown[0].middleButton, "OK");
    EXPECT_EQ(analytics.maintenanceMessages, 1);
    EXPECT_EQ(listener.events.size(), 1u);
    EXPECT_TRUE(log.Contains("MessageFromServer received: type=ServerMaintenance, data=15"));
    EXPECT_TRUE(log.Contains("ServerMessage: type=ServerMaintenance, data=15"));
}

TEST_F(ServerMessageTest, ASystemMessageShowsItsTextAsItIs) {
    Peer().Event(Message(Events::MessageFromServerEvent::MessageType::SystemMessage, 0));
    client->Update();
    ASSERT_EQ(box.shown.size(), 1u);
    EXPECT_EQ(box.shown[0].text, "restart at noon");
    EXPECT_EQ(analytics.maintenanceMessages, 0);
}

TEST_F(ServerMessageTest, AMessageWaitsWhileABoxIsShowingAndTheNewestReplacesIt) {
    box.showing = true;
    Peer().Event(Message(Events::MessageFromServerEvent::MessageType::ServerMaintenance, 10));
    Peer().Event(Message(Events::MessageFromServerEvent::MessageType::ServerMaintenance, 5));
    client->Update();
    client->Update();
    EXPECT_TRUE(box.shown.empty());
    EXPECT_TRUE(client->HasHeldServerMessage());
    EXPECT_EQ(listener.events.size(), 2u);  // forwarded all the same
    box.showing = false;
    client->Update();
    ASSERT_EQ(box.shown.size(), 1u);
    EXPECT_EQ(box.shown[0].text, "Maintenance in 5 minutes");
    EXPECT_FALSE(client->HasHeldServerMessage());
}

class AchievementTest : public PhotonClientTest {
protected:
    korv::DataTable Event(const std::string& strId, int32_t maxProgress, int32_t oldProgress, int32_t newProgress) {
        GameData::AchievementState state;
        state.strId = strId;
        state.maxProgress = maxProgress;
        state.oldProgress = oldProgress;
        state.newProgress = newProgress;
        return korv::test::TableOf(Events::AchievementEvent(korv::List<GameData::AchievementState>{state}));
    }
    RecordingGameServices services;
    ScopedGameServices scopedServices{services};
};

TEST_F(AchievementTest, DroppedWhileTheGameServicesAreNotSignedIn) {
    services.signedIn = false;
    Peer().Event(Event("first_win", 1, 0, 1));
    client->Update();
    EXPECT_TRUE(services.calls.empty());
    EXPECT_TRUE(listener.events.empty());
}

TEST_F(AchievementTest, AnUnknownAchievementIsLogged) {
    Peer().Event(Event("no_such_achievement", 1, 0, 1));
    client->Update();
    EXPECT_TRUE(services.calls.empty());
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Can't find achievement [no_such_achievement] in GooglePlay"));
    EXPECT_TRUE(listener.events.empty());
}

TEST_F(AchievementTest, AcceptedAchievementsAreReportedToTheServerWithoutAPendingEntry) {
    korv::testing::ClearedTables cleared({&GameData::AchievementsByStoreDB::Instance()});
    korv::testing::FillTable<GameData::AchievementsByStoreDB>(
        {korv::testing::RowOf<GameData::AchievementByStore>({{"id", 1}, {"str_id", std::string("first_win")},
                                                             {"store_id", 1}, {"sku", std::string("SKU_FIRST")}}),
         korv::testing::RowOf<GameData::AchievementByStore>({{"id", 2}, {"str_id", std::string("ten_wins")},
                                                             {"store_id", 1}, {"sku", std::string("SKU_TEN")}})});
    ConnectEncrypted();
    Peer().Event(Event("first_win", 1, 0, 1));
    Peer().Event(Event("ten_wins", 10, 3, 5));
    client->Update();
    client->Update();
    ASSERT_EQ(services.calls.size(), 2u);
    EXPECT_EQ(services.calls[0].storeId, "SKU_FIRST");
    EXPECT_EQ(services.calls[0].steps, 0);  // completed
    EXPECT_EQ(services.calls[1].storeId, "SKU_TEN");
    EXPECT_EQ(services.calls[1].steps, 2);
    const std::vector<FakePeer::Sent> sent = Peer().Sends();
    ASSERT_EQ(sent.size(), 2u);
    for (size_t i = 0; i < 2; ++i) {
        Operations::ReceiveAchievementRequest read;
        Utils::Serializer::FromData(sent[i].table, read);
        EXPECT_EQ(read.strId, i == 0 ? "first_win" : "ten_wins");
        EXPECT_EQ(read.newValue, i == 0 ? 1 : 5);
    }
    EXPECT_EQ(ServerRequest::PendingRequestsCount(), 0u);
    EXPECT_TRUE(log.Contains("Player set value [5] to achievement [ten_wins]"));
    services.succeed = false;
    Peer().Event(Event("first_win", 1, 0, 1));
    client->Update();
    EXPECT_EQ(Peer().Sends().size(), 2u);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "GooglePlay return failure on achievement [first_win] increment"));
}

class GameReadyTest : public PhotonClientTest {
protected:
    void SetUp() override {
        PhotonClientTest::SetUp();
        korv::testing::FillTable<GameData::MissionsDB>({korv::testing::RowOf<GameData::MissionData>(
            {{"id", 7}, {"scene_name", std::string("ArenaScene")}})});
    }
    korv::testing::ClearedTables cleared{&GameData::MissionsDB::Instance()};
};

TEST_F(GameReadyTest, AGameReadyEventSetsTheSessionAndLoadsTheMissionWithoutTheListener) {
    ServerRequest::SelectedWave() = 3;
    ServerRequest::randomNumbers() = std::vector<int32_t>(16, 9);
    Events::GameReadyEvent e;
    e.missionId = 7;
    e.team = 2;
    e.teamsHumanity.Add(2, true);
    e.SelectedWave = 0;
    Events::GameReadyEvent::OpponentData opponent;
    opponent.name = "Rival";
    e.opponentData = opponent;
    Peer().Event(korv::test::TableOf(e));
    client->Update();
    EXPECT_TRUE(listener.events.empty());
    EXPECT_EQ(scenes.loadedScenes, std::vector<std::string>{"ArenaScene"});
    ASSERT_NE(ServerRequest::missionData, nullptr);
    EXPECT_EQ(ServerRequest::missionData->sceneName, "ArenaScene");
    EXPECT_EQ(ServerRequest::recievedTeam, 2);
    EXPECT_EQ(ServerRequest::SelectedWave(), 3);  // a wave of 0 keeps the previous one
    EXPECT_EQ(ServerRequest::randomNumbers(), std::vector<int32_t>(16, 0));
    ASSERT_TRUE(ServerRequest::opponentData.has_value());
    EXPECT_EQ(ServerRequest::opponentData->name, "Rival");
    EXPECT_TRUE(ServerRequest::IsPvp());
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "HandleGameReadyEvent. ServerRequest.opponentData="));

    RecordingLobbyController lobby;
    ScopedLobbyController scopedLobby(lobby);
    e.SelectedWave = 4;
    e.randomNumbers = std::vector<int32_t>{1, 2, 3};
    Peer().Event(korv::test::TableOf(e));
    client->Update();
    EXPECT_EQ(lobby.gamesReady, 1);
    EXPECT_EQ(scenes.loadedScenes.size(), 1u);
    EXPECT_EQ(ServerRequest::SelectedWave(), 4);
    EXPECT_EQ(ServerRequest::randomNumbers(), (std::vector<int32_t>{1, 2, 3}));
}

TEST_F(GameReadyTest, AGameReadyEventOfAnUnknownMissionIsLoggedAndChangesNothing) {
    Events::GameReadyEvent e;
    e.missionId = 99;
    e.team = 5;
    Peer().Event(korv::test::TableOf(e));
    client->Update();
    EXPECT_EQ(ServerRequest::recievedTeam, 0);
    EXPECT_EQ(ServerRequest::missionData, nullptr);
    EXPECT_TRUE(scenes.loadedScenes.empty());
    EXPECT_TRUE(log.Contains(LogLevel::Error, "PhotonClient: dropped a server event"));
}

// ---- JSON-layer messages under key 127 ----

korv::DataTable JsonTable(const KorvaneCommon::Protocol::IMessage& message) {
    KorvaneCommon::Protocol::MessageSerializer::Init();
    korv::DataTable table;
    table.Add(ProtocolConverter::FAKE_CODE, korv::Value(KorvaneCommon::Protocol::MessageSerializer().Serialize(message)));
    return table;
}

TEST_F(PhotonClientTest, AJsonSuccessAnswerBecomesAnAnswerOfItsRequestsCode) {
    ProtocolConverter::ResetForTests();
    ConnectEncrypted();
    ProtocolConverter::PutOperationCode(77, OperationCodes::ClientIsAFK);
    Peer().Event(JsonTable(KorvaneCommon::Protocol::Responses::SuccessResponse(77)));
    Peer().Event(JsonTable(KorvaneCommon::Protocol::Responses::ErrorResponse(78, "no such request")));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "no request awaits an answer with UID 78"));
    ASSERT_EQ(client->QueuedActions(), 1u);
    client->Update();
    ASSERT_EQ(listener.ResponseCount(), 1u);
    EXPECT_EQ(listener.responses[0]->code(), OperationCodes::ClientIsAFK);
    EXPECT_EQ(listener.responses[0]->requestUID, 0);
    EXPECT_EQ(ProtocolConverter::PopOperationCode(77), std::nullopt);
}

TEST_F(PhotonClientTest, AJsonLoginAnswerBecomesTheLoginAnswer) {
    ConnectEncrypted();
    KorvaneCommon::Login::LoginResponse login(5);
    login.Error = KorvaneCommon::Login::LoginError::Maintenance;
    login.GameServerAdress = "game.example:4530";
    Peer().Event(JsonTable(login));
    client->Update();
    ASSERT_EQ(listener.ResponseCount(), 1u);
    auto* answer = dynamic_cast<Operations::LoginResponse*>(listener.responses[0].get());
    ASSERT_NE(answer, nullptr);
    EXPECT_EQ(answer->error, Operations::LoginResponse::LoginError::Maintenance);
    EXPECT_EQ(answer->gameServerAdress, "game.example:4530");
}

TEST_F(PhotonClientTest, UndecodableJsonIsLoggedAndDropped) {
    for (const korv::Value& value : {korv::Value(std::vector<uint8_t>{'x', 'y'}), korv::Value(int32_t{4})}) {
        korv::DataTable table;
        table.Add(ProtocolConverter::FAKE_CODE, value);
        Peer().Event(table);
    }
    EXPECT_EQ(client->QueuedActions(), 0u);
    EXPECT_EQ(log.Messages(LogLevel::Error).size(), 2u);
}

TEST_F(ServerMessageTest, AJsonMaintenanceNoticeIsShownAsAServerMessage) {
    KorvaneCommon::Game::Maintenace::MaintenanceEvent notice;
    notice.MinutesBeforeServerStop = 20;
    const korv::DataTable converted = ProtocolConverter::ConvertEvent(notice);
    EXPECT_EQ(*converted.Find(254)->As<int32_t>(), 3);
    EXPECT_EQ(*converted.Find(255)->As<int32_t>(), 36);
    Peer().Event(JsonTable(notice));
    client->Update();
    ASSERT_EQ(box.shown.size(), 1u);
    EXPECT_EQ(box.shown[0].text, "Maintenance in 20 minutes");
    EXPECT_EQ(listener.events.size(), 1u);
}

}  // namespace
}  // namespace KorvaneServer
