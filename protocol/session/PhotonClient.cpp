/*
 * Runs the client's side of the server connection: requests go out through a replaceable transport
 * peer, and what comes back reaches one listener. Peer callbacks mostly just queue an action, and
 * each Update runs at most one, so responses, events and status changes are handled in the order
 * they were queued. The answer to a re-authorization is the exception and is handled at once on
 * the calling thread. A request that cannot be sent, or was unanswered when the connection failed,
 * is parked and goes out again after re-authorization. Separate locks guard the connection, the
 * request slots and the queue.
 */
#include "protocol/session/PhotonClient.h"

#include <exception>
#include <utility>

#include "account/AnalyticsService.h"
#include "core/EnumNames.h"
#include "core/Exceptions.h"
#include "core/LoadedScene.h"
#include "core/LocalizationUtils.h"
#include "core/Log.h"
#include "core/Numbers.h"
#include "core/SceneLoading.h"
#include "data/economy/AchievementsByStoreDB.h"
#include "data/serialization/ObjectBudget.h"
#include "data/serialization/Serializer.h"
#include "data/tables/MissionsDB.h"
#include "protocol/messages/ResponseFactory.h"
#include "protocol/messages/events/AchievementEvent.h"
#include "protocol/messages/events/GameReadyEvent.h"
#include "protocol/messages/events/MessageFromServerEvent.h"
#include "protocol/messages/operations/AuthorizationRequest.h"
#include "protocol/messages/operations/ReceiveAchievementRequest.h"
#include "protocol/session/ClientServices.h"
#include "protocol/session/ConnectionLogic.h"
#include "protocol/session/ProtocolConverter.h"
#include "protocol/session/ServerRequest.h"

namespace KorvaneServer {

using Operations::OperationCodes;
using Events::EventId;
using MessageType = Events::MessageFromServerEvent::MessageType;

namespace {

constexpr const char* CONNECTION_SCENE = "ConnectionScene";

bool IsCode(uint8_t code, OperationCodes expected) { return code == static_cast<uint8_t>(expected); }

// HandleStatusChanged treats a status it does not recognise as trouble with the connection. A
// queue warning missing from this list would therefore park the last request and report a
// connection error.
bool IsQueueWarning(korv::net::StatusCode status) {
    using S = korv::net::StatusCode;
    switch (status) {
        case S::QueueOutgoingReliableWarning:
        case S::QueueOutgoingUnreliableWarning:
        case S::QueueOutgoingAcksWarning:
        case S::QueueIncomingReliableWarning:
        case S::QueueIncomingUnreliableWarning:
        case S::QueueSentWarning:
            return true;
        default:
            return false;
    }
}

}  // namespace

// The connection object's listener for one connection: callbacks of a replaced
// connection are dropped, and a callback that throws is logged and dropped.
class PhotonClient::Callbacks : public korv::net::IPeerListener {
public:
    Callbacks(PhotonClient& client, uint64_t generation) : client_(client), generation_(generation) {}

    void DebugReturn(const std::string& text) override { Log::Warning(text); }
    void OnOperationResponse(uint8_t code, int16_t returnCode, const std::string& debugMessage,
                             korv::DataTable table) override {
        Guard("operation response",
              [&] { client_.OnOperationResponse(code, returnCode, debugMessage, std::move(table)); });
    }
    void OnStatusChanged(korv::net::StatusCode status) override {
        Guard("status change", [&] { client_.OnStatusChanged(status); });
    }
    void OnEvent(korv::DataTable table) override {
        Guard("event", [&] { client_.OnEvent(std::move(table)); });
    }

private:
    template <typename F>
    void Guard(const char* what, F&& f) {
        // NewConnection raises the client's counter before it makes the next peer. A listener made
        // with generation 3 passes this test until the counter becomes 4, and from then on its
        // callbacks do nothing, even if the old peer is still finishing a service pass.
        if (client_._generation.load() != generation_) return;
        try {
            f();
        } catch (const std::exception& e) {
            Log::Error(std::string("PhotonClient: dropped a received ") + what + ": " + Log::ToString(e));
        }
    }

    PhotonClient& client_;
    uint64_t generation_;
};

struct PhotonClient::Connection {
    // Declared before the peer because members are destroyed in reverse order: the peer goes
    // first, while the listener it refers to still exists.
    std::unique_ptr<Callbacks> callbacks;
    std::unique_ptr<ITransportPeer> peer;
};

namespace {

// The connection object that could not be made (certificate authorities that
// cannot be read, say): connecting fails with the reason, the rest does nothing.
class UnmadePeer : public ITransportPeer {
public:
    explicit UnmadePeer(std::string reason) : reason_(std::move(reason)) {}
    void Connect(const std::string&, const std::string&, bool, int, int) override {
        throw korv::ArgumentException(reason_);
    }
    void EstablishEncryption() override {}
    bool Send(uint8_t, const korv::DataTable*, bool, uint8_t, bool) override { return false; }
    void Service() override {}
    void Disconnect() override {}
    int PingInterval() const override { return 0; }

private:
    std::string reason_;
};

}  // namespace

// A connection object is made at once, before any Connect, so CurrentConnection has something to
// return and its callers need no null test. An empty factory selects NetPeerFactory.
PhotonClient::PhotonClient(TransportPeerFactory factory)
    : _factory(factory ? std::move(factory) : NetPeerFactory()) {
    NewConnection(true, DEFAULT_DISCONNECT_TIMEOUT_MS);
}

PhotonClient::~PhotonClient() = default;

void PhotonClient::NewConnection(bool isTcp, int disconnectTimeoutInMs) {
    (void)isTcp;  // the connection object is told at Connect
    (void)disconnectTimeoutInMs;
    auto connection = std::make_shared<Connection>();
    // Raised before the factory runs, so the old connection's callbacks are already ignored while
    // the new peer is being made, and callbacks from the new peer are accepted from the start.
    const uint64_t generation = ++_generation;
    connection->callbacks = std::make_unique<Callbacks>(*this, generation);
    try {
        connection->peer = _factory(*connection->callbacks);
    } catch (const std::exception& e) {
        // The connection still gets a usable peer object. The reason is kept in it and comes out
        // as an exception from its Connect, which PhotonClient::Connect turns into
        // ConnectionError.
        connection->peer = std::make_unique<UnmadePeer>(e.what());
    }
    std::shared_ptr<Connection> replaced;
    {
        std::lock_guard lock(_connectionLock);
        replaced = std::exchange(_connection, std::move(connection));
    }
    // The replaced peer goes outside the lock: closing it waits for a service
    // pass that may be asking for the current connection. The servicing thread,
    // if it rests on the replaced peer, turns to the new one at once.
    if (replaced) replaced->peer->Wake();
    replaced.reset();
}

// Returns a shared owner copied under the lock. The caller can go on using the peer after the lock
// is released, even when NewConnection swaps the connection in between.
std::shared_ptr<PhotonClient::Connection> PhotonClient::CurrentConnection() const {
    std::lock_guard lock(_connectionLock);
    return _connection;
}

void PhotonClient::Connect(const std::string& serverAdress, bool isTcp, int disconnectTimeoutInMs, bool isLogin) {
    const PhotonClientState state = GetState();
    if (state == PhotonClientState::Connected || state == PhotonClientState::Authorized) return;
    if (serverAdress.empty()) {
        Log::Error("Invalid server adress: " + serverAdress);
        SetState(PhotonClientState::ConnectionError);
        return;
    }
    SetState(PhotonClientState::Connecting);
    Log::Debug("Server adress: " + serverAdress + ", isTCP:" + korv::BoolToString(isTcp));
    // A disconnect asked of the connection before (one already lost reports
    // nothing) does not make this connection's failure a requested disconnect.
    _disconnectedByRequest = false;
    try {
        NewConnection(isTcp, disconnectTimeoutInMs);
        CurrentConnection()->peer->Connect(serverAdress, isLogin ? LOGIN_APPLICATION : GAME_APPLICATION, isTcp,
                                           disconnectTimeoutInMs, CHANNEL_COUNT);
    } catch (const std::exception& e) {
        // The flow tries again at once: the same reason is logged once.
        std::string reason = Log::ToString(e);
        if (reason != _lastConnectError) Log::Error(e);
        _lastConnectError = std::move(reason);
        SetState(PhotonClientState::ConnectionError);
    }
}

void PhotonClient::SetState(PhotonClientState state) {
    // The exchange stores the new state and compares it with the old one in a single step, so the
    // listener hears changes only, and two threads setting the same state notify it once. The
    // listener is called on whichever thread made the change.
    if (_state.exchange(state) == state) return;
    if (IPhotonListener* listener = _listener.load()) {
        listener->OnPhotonStateChanged(state);
    } else {
        Log::Error("PhotonClient: no listener to handle status change: " + korv::EnumToString(state));
    }
}

// ExecuteRequest sends in any of these three states and parks the request in the others. Connected
// counts although encryption is not ready yet.
bool PhotonClient::IsConnected() const {
    const PhotonClientState state = GetState();
    return state == PhotonClientState::Connected || state == PhotonClientState::EncryptionEstablished ||
           state == PhotonClientState::Authorized;
}

int PhotonClient::GetPing() const { return CurrentConnection()->peer->PingInterval(); }

void PhotonClient::Disconnect() {
    // Set before the peer is asked to disconnect, so the status that follows finds the flag and
    // ends in Disconnected instead of being reported as a lost connection.
    _disconnectedByRequest = true;
    CurrentConnection()->peer->Disconnect();
}

void PhotonClient::DisconnectAsRequested() { Disconnect(); }

void PhotonClient::Service() {
    // The connection object lives until its Service() returns, even if Connect replaced it meanwhile.
    std::shared_ptr<Connection> connection = CurrentConnection();
    connection->peer->Service();
}

std::optional<korv::net::WaitOutcome> PhotonClient::WaitForWork(int longestMs) {
    // The local owner keeps the peer alive for the whole wait. If the connection is replaced
    // meanwhile, NewConnection wakes this peer and the wait need not run its full time.
    std::shared_ptr<Connection> connection = CurrentConnection();
    return connection->peer->WaitForWork(longestMs);
}

void PhotonClient::Wake() { CurrentConnection()->peer->Wake(); }

void PhotonClient::ExecuteRequest(std::shared_ptr<AbstractOperation> request) {
    if (!request) return;
    if (_isReconnecting.load() || !IsConnected()) {
        // A log event is never re-sent: without a connection it is dropped, and takes
        // neither the place of the request to re-send nor the reconnection with it.
        if (request->operationCode() == OperationCodes::LogEvent) return;
        bool dropped = false;
        {
            std::lock_guard lock(_requestsLock);
            // There is one slot for a request to re-send, and the first one keeps it. A second
            // request arriving before the slot is emptied is discarded, and the reconnection is
            // given up with a requested disconnect. That happens after the block, so the peer is
            // not called while the lock is held.
            if (_failedRequest) dropped = true;
            else _failedRequest = std::move(request);
        }
        if (dropped) {
            _isReconnecting = false;
            DisconnectAsRequested();
        }
        return;
    }
    const OperationCodes code = request->operationCode();
    if (code == OperationCodes::Authorize) {
        if (auto* authorize = dynamic_cast<Operations::AuthorizationRequest*>(request.get());
            authorize && authorize->isRecconecting) {
            ILobbyController& lobby = ClientServices::Lobby();
            // Only a player who is still on the lobby's PvP search screen asks the server to go on
            // with matchmaking; without a lobby the answer is false.
            authorize->continueMatchMaking = lobby.Exists() && lobby.CurrentScreenName() == lobby.PvpSearchScreenName();
            _isReconnecting = true;
        } else {
            // An ordinary authorization starts afresh: requests remembered from before are
            // forgotten, so they are not re-sent into the new session.
            std::lock_guard lock(_requestsLock);
            _lastRequest.reset();
            _failedRequest.reset();
        }
    }
    const Operations::OperationRequest sent = ProtocolConverter::BeforeSendRequest(*request);
    // Authorize and Login are the two operations sent encrypted. They are also not remembered as
    // the last request, so a send error or a lost connection neither repeats nor parks them.
    const bool encrypt = code == OperationCodes::Authorize || code == OperationCodes::Login;
    CurrentConnection()->peer->Send(sent.operationCode, &sent.parameters, true, 0, encrypt);
    if (!encrypt) {
        std::lock_guard lock(_requestsLock);
        _lastRequest = std::move(request);
    }
}

// ---- network thread ----

void PhotonClient::OnOperationResponse(uint8_t code, int16_t returnCode, const std::string& debugMessage,
                                       korv::DataTable parameters) {
    (void)debugMessage;
    // Decided before the flag is cleared below. Only an Authorize answer received during a
    // reconnection takes the direct path; other answers received in that time are queued as usual.
    const bool reauthorized = _isReconnecting.load() && IsCode(code, OperationCodes::Authorize);
    std::shared_ptr<AbstractOperation> failed;
    {
        std::lock_guard lock(_requestsLock);
        // A response of whatever code empties the last-request slot and restarts the count of send
        // attempts; it is not matched against the request.
        _lastRequest.reset();
        _sendRequestAttempts = 0;
        if (reauthorized) failed = std::move(_failedRequest);
    }
    if (reauthorized) {
        // Handled here in full: the failed request goes out again (unless the
        // answer says 2) and the listener hears Authorized on this thread.
        _isReconnecting = false;
        // The reconnecting flag has to be down by now, or ExecuteRequest would park the request
        // again. The request goes out before Authorized is announced, so it precedes anything the
        // listener sends on hearing of that state, and it relies on IsConnected accepting the
        // earlier states.
        if (returnCode != 2 && failed) ExecuteRequest(std::move(failed));
        SetState(PhotonClientState::Authorized);
        return;
    }
    Enqueue([this, code, returnCode, parameters = std::move(parameters)] {
        HandleOperationResponse(code, returnCode, parameters);
    });
}

void PhotonClient::OnEvent(korv::DataTable parameters) {
    // A plain event table is queued unread and deserialized later in HandleEvent, so the cost and
    // errors of reading it fall on the thread that calls Update.
    if (!ProtocolConverter::HasMessage(parameters)) {
        Enqueue([this, parameters = std::move(parameters)]() mutable { HandleEvent(std::move(parameters)); });
        return;
    }
    // A JSON-layer message: converted here; a response goes on as an operation response.
    std::unique_ptr<KorvaneCommon::Protocol::IMessage> message = ProtocolConverter::GetMessage(parameters);
    // A converted response takes the same path as a native one, including the direct handling of a
    // re-authorization. If the conversion yields nothing, the message ends here without a log
    // entry.
    if (auto* response = dynamic_cast<KorvaneCommon::Protocol::Responses::IResponse*>(message.get())) {
        if (std::optional<ProtocolConverter::OperationResponse> converted = ProtocolConverter::ConvertResponse(*response))
            OnOperationResponse(converted->operationCode, converted->returnCode, converted->debugMessage,
                                std::move(converted->parameters));
    } else if (auto* e = dynamic_cast<KorvaneCommon::Protocol::IEvent*>(message.get())) {
        korv::DataTable converted = ProtocolConverter::ConvertEvent(*e);
        Enqueue([this, converted = std::move(converted)]() mutable { HandleEvent(std::move(converted)); });
    } else if (message) {
        Log::Error("PhotonClient: dropped a JSON-layer message that is neither a response nor an event: " +
                   std::string(message->ClassName()));
    }
}

void PhotonClient::OnStatusChanged(StatusCode status) {
    Log::Debug("PhotonClient.OnStatusChanged: " + korv::EnumToString(status));
    Enqueue([this, status] { HandleStatusChanged(status); });
}

void PhotonClient::Enqueue(std::function<void()> action) {
    std::lock_guard lock(_actionsLock);
    _actionsStack.push_back(std::move(action));
}

// ---- main thread ----

void PhotonClient::Update() {
    std::function<void()> action;
    {
        // The action is taken from the front under the lock but run after it is released, so it
        // may queue further actions itself and the network thread is not held up while it runs.
        std::lock_guard lock(_actionsLock);
        if (!_actionsStack.empty()) {
            action = std::move(_actionsStack.front());
            _actionsStack.pop_front();
        }
    }
    if (action) action();
    // A message that found no free message box is tried again on each Update. The pointer is
    // passed by value, so ShowServerMessage can clear the member and still use the message.
    if (_messageFromServer) ShowServerMessage(_messageFromServer);
}

void PhotonClient::EndSession() {
    // Raised before the disconnect, because HandleStatusChanged checks it when the resulting
    // status is handled and then loads the connection scene.
    _shouldLoadConnectionScene = true;
    DisconnectAsRequested();
}

void PhotonClient::HandleOperationResponse(uint8_t code, int16_t returnCode, const korv::DataTable& parameters) {
    // A non-zero code ends the session. The response is not built or delivered, and the one-time
    // listener waiting for it is removed so that it cannot catch a later answer.
    if (returnCode != 0) {
        Log::Error(korv::Format("PhotonClient: operation {0} answered with return code {1}",
                                korv::EnumToString(static_cast<OperationCodes>(code)), returnCode));
        ServerRequest::ClearOneTimeResponseListener();
        EndSession();
        return;
    }
    try {
        // The state changes before the response is built and delivered, so a listener that
        // receives the authorization answer already sees Authorized and may send requests.
        if (IsCode(code, OperationCodes::Authorize)) SetState(PhotonClientState::Authorized);
        std::shared_ptr<Operations::AbstractResponse> response;
        {
            // The budget is sized from this message and covers only the building of the response;
            // the block ends it before the listener runs.
            const korv::serialization::ObjectBudget budget(korv::serialization::ObjectBudget::ForMessage(parameters));
            response = CreateOperationResponse(code, &parameters);
        }
        if (IPhotonListener* listener = _listener.load()) listener->OnServerResponse(std::move(response));
    } catch (const std::exception& e) {
        Log::Error(e);
        EndSession();
    }
}

std::unique_ptr<Operations::AbstractResponse> PhotonClient::CreateOperationResponse(
    uint8_t code, const korv::DataTable* parameters) {
    return Operations::ResponseFactory::CreateOperationResponse(static_cast<OperationCodes>(code), parameters);
}

void PhotonClient::HandleEvent(korv::DataTable parameters) {
    try {
        std::unique_ptr<korv::Serializable> read;
        {
            const korv::serialization::ObjectBudget budget(korv::serialization::ObjectBudget::ForMessage(parameters));
            read = Utils::Serializer::DeserializeValue(Events::AbstractEvent::StaticClassInfo(),
                                                       korv::Value(std::move(parameters)));
        }
        // Tested while the unique pointer still owns the object, so the throw frees it. Ownership
        // passes to the shared pointer only once the type is known.
        if (!dynamic_cast<Events::AbstractEvent*>(read.get()))
            throw korv::InvalidOperationException("The event table holds no event");
        std::shared_ptr<Events::AbstractEvent> e(static_cast<Events::AbstractEvent*>(read.release()));
        // Deauthorized, GameReady and AchievementEvent are dealt with here and return.
        // MessageFromServer is shown and then, like the remaining ids, also goes to the listener.
        switch (e->id) {
            case EventId::Deauthorized:
                // Written directly instead of through SetState, so the listener is not notified;
                // the flag below and the scene change carry the news instead.
                _state = PhotonClientState::EncryptionEstablished;
                ConnectionLogic::shouldClearAccount = true;
                korv::SceneLoading::LoadConnectionScene();
                return;
            case EventId::GameReady: {
                const auto& ready = dynamic_cast<const Events::GameReadyEvent&>(*e);
                // Has to come before the lobby or the scene load: it fills ServerRequest, and the
                // load below takes its scene name from the mission data stored there.
                HandleGameReadyEvent(ready);
                ILobbyController& lobby = ClientServices::Lobby();
                if (lobby.Exists()) lobby.OnGameReady(ready);
                else korv::SceneLoading::LoadScene(ServerRequest::missionData->sceneName);
                return;
            }
            case EventId::AchievementEvent:
                HandleAchievementEvent(dynamic_cast<const Events::AchievementEvent&>(*e));
                return;
            case EventId::MessageFromServer: {
                auto message = std::dynamic_pointer_cast<Events::MessageFromServerEvent>(e);
                if (!message) throw korv::InvalidOperationException("MessageFromServer without its class");
                Log::Debug("MessageFromServer received: type=" + korv::EnumToString(message->messageType) +
                           ", data=" + std::to_string(message->data));
                ShowServerMessage(message);
                break;
            }
            default:
                break;
        }
        if (IPhotonListener* listener = _listener.load()) listener->OnServerEvent(std::move(e));
        else Log::Error("PhotonClient: no listener to handle server event: " + korv::EnumToString(e->id));
    } catch (const std::exception& ex) {
        Log::Error("PhotonClient: dropped a server event: " + Log::ToString(ex));
    }
}

void PhotonClient::HandleStatusChanged(StatusCode status) {
    const std::string statusName = korv::EnumToString(status);
    Log::Debug("PhotonClient status changed: " + statusName);
    if (IsQueueWarning(status)) {
        Log::Warning("PhotonClient: " + statusName);
        return;
    }
    if (status == StatusCode::EncryptionEstablished) {
        SetState(PhotonClientState::EncryptionEstablished);
        return;
    }
    if (status == StatusCode::Connected) {
        _lastConnectError.clear();
        SetState(PhotonClientState::Connected);
        // Encryption is asked for only after the connection stands. Its completion arrives later
        // as a separate status and moves the state on to EncryptionEstablished.
        CurrentConnection()->peer->EstablishEncryption();
        return;
    }
    std::shared_ptr<AbstractOperation> resend;
    {
        std::lock_guard lock(_requestsLock);
        // A send error repeats the last request while attempts remain. The count restarts with a
        // response, so errors in a row use it up; the request is then parked for re-authorization
        // and the connection is treated as lost.
        if (status == StatusCode::SendError && _lastRequest && _sendRequestAttempts <= MAX_SEND_REQUEST_ATTEMPTS) {
            Log::Error("SendRequestAttempts = " + std::to_string(_sendRequestAttempts));
            ++_sendRequestAttempts;
            resend = _lastRequest;
        } else if (_lastRequest) {
            _failedRequest = std::move(_lastRequest);
            _lastRequest.reset();
        }
    }
    if (resend) {
        // ExecuteRequest takes the requests lock itself, so the re-send waits until the block
        // above has released it.
        ExecuteRequest(std::move(resend));
        return;
    }
    // Reading the flag also clears it, so one requested disconnect excuses one status. In the
    // other branch, a Disconnected status that follows a ConnectionError is skipped, which keeps
    // one loss from being reported twice.
    if (_disconnectedByRequest.exchange(false)) {
        SetState(PhotonClientState::Disconnected);
    } else if (!(status == StatusCode::Disconnected && GetState() == PhotonClientState::ConnectionError)) {
        AnalyticsService::isConnectionLostHandled = false;
        // Read before the change, so the analytics report names the state that was interrupted,
        // such as Authorized, and not ConnectionError.
        const PhotonClientState previous = GetState();
        SetState(PhotonClientState::ConnectionError);
        AnalyticsService::Current().OnConnectionLost(statusName, korv::EnumToString(previous));
    }
    // Completes what EndSession asked for. The name test keeps a connection scene that is already
    // open from being loaded again.
    if (_shouldLoadConnectionScene.load() && LoadedScene::Name() != CONNECTION_SCENE) {
        _shouldLoadConnectionScene = false;
        korv::SceneLoading::LoadConnectionScene();
    }
}

void PhotonClient::HandleGameReadyEvent(const Events::GameReadyEvent& e) {
    const GameData::MissionData* mission = GameData::MissionsDB::Get(e.missionId);
    ServerRequest::recievedTeam = e.team;
    ServerRequest::recievedTeamsHumanity = e.teamsHumanity;
    // The battle gets its own copy of the mission row, so changes made to it do not reach the
    // missions table.
    ServerRequest::missionData = std::make_shared<GameData::MissionData>(*mission);
    ServerRequest::opponentData = e.opponentData;
    // Without numbers from the server the list is filled with RANDOM_NUMBERS_COUNT zeros, so it
    // still has its full length. The reward tables below become empty when absent, which removes
    // those of an earlier battle.
    ServerRequest::randomNumbers() =
        e.randomNumbers ? *e.randomNumbers : std::vector<int32_t>(BattleSession::RANDOM_NUMBERS_COUNT, 0);
    // Zero or a negative wave leaves the earlier selection in place.
    if (e.SelectedWave > 0) ServerRequest::SelectedWave() = e.SelectedWave;
    ServerRequest::precalculatedChallengeRewards() =
        e.precalculatedChallengeRewards ? *e.precalculatedChallengeRewards : ServerRequest::RewardsByKey{};
    ServerRequest::calculatedCardActionRewards =
        e.calculatedCardActionRewards ? *e.calculatedCardActionRewards : ServerRequest::RewardsByKey{};
    // Opponent data is what marks the battle as PvP; without it this method leaves the PvP setting
    // untouched.
    if (e.opponentData) ServerRequest::SetPVP(true, GameType::UNDEFINED);
    Log::Warning("HandleGameReadyEvent. ServerRequest.opponentData=" +
                 (e.opponentData ? Utils::Serializer::SerializableObjectToString(&*e.opponentData, 0) : std::string()));
}

void PhotonClient::ShowServerMessage(std::shared_ptr<Events::MessageFromServerEvent> e) {
    IMessageBoxService& box = ClientServices::MessageBox();
    // The message waits when no box exists or another is showing. There is one waiting place, so a
    // newer message that also has to wait replaces the older one.
    if (!box.Exists() || box.IsShowing()) {
        _messageFromServer = std::move(e);
        return;
    }
    _messageFromServer.reset();
    const std::string typeName = korv::EnumToString(e->messageType);
    std::string text;
    if (e->messageType == MessageType::SystemMessage) {
        text = e->systemMessage.value_or("");
    } else if (e->messageType == MessageType::ServerMaintenance) {
        text = LocalizationUtils::LocalizeText("server_message_maintenance_soon", {e->data});
        AnalyticsService::Current().OnReceiveServerMaintenanceMessage();
    } else {
        text = "Unhandled server message: " + typeName + ", data=" + std::to_string(e->data) +
               ", systemMessage=" + e->systemMessage.value_or("");
        Log::Error(text);
    }
    box.Show(text, LocalizationUtils::LocalizeText("button_ok"));
    Log::Debug("ServerMessage: type=" + typeName + ", data=" + std::to_string(e->data));
}

void PhotonClient::HandleAchievementEvent(const Events::AchievementEvent& e) {
    IGameServices& services = ClientServices::GameServices();
    if (!services.IsSignedIn()) return;
    for (const GameData::AchievementState& state : e.achievements) {
        const std::optional<std::string> sku = GameData::AchievementsByStoreDB::TryGetSku(state.strId, Store::GooglePlay);
        if (!sku) {
            Log::Error(korv::Format("Can't find achievement [{0}] in GooglePlay", state.strId));
            continue;
        }
        // Copied for the callbacks, which may run after the event and its achievement states are
        // gone.
        const std::string strId = state.strId;
        // An achievement with a single step is completed outright. Others are raised by the
        // difference, while the server is later told the total: going from 3 to 5 increments the
        // store by 2 and reports 5.
        if (state.maxProgress == 1) {
            services.Complete(*sku, [this, strId](bool success) { OnGooglePlayAchiementCallback(strId, 1, success); });
        } else {
            const int newValue = state.newProgress;
            services.Increment(*sku, state.newProgress - state.oldProgress, [this, strId, newValue](bool success) {
                OnGooglePlayAchiementCallback(strId, newValue, success);
            });
        }
    }
}

// The server hears of the progress only after the store has accepted it; on failure no request is
// sent. The request goes through ExecuteRequest, so without a connection it can be parked like
// others.
void PhotonClient::OnGooglePlayAchiementCallback(const std::string& strId, int newValue, bool success) {
    if (!success) {
        Log::Warning(korv::Format("GooglePlay return failure on achievement [{0}] increment", strId));
        return;
    }
    auto request = std::make_shared<Operations::ReceiveAchievementRequest>();
    request->strId = strId;
    request->newValue = newValue;
    ExecuteRequest(std::move(request));
    Log::Debug(korv::Format("Player set value [{0}] to achievement [{1}]", newValue, strId));
}

// ---- what tests read ----

size_t PhotonClient::QueuedActions() const {
    // The network thread may be adding actions at this moment, so even the count needs the lock.
    std::lock_guard lock(_actionsLock);
    return _actionsStack.size();
}

// Returns a snapshot: the shared pointer keeps the request alive even if a response empties the
// slot right afterwards.
std::shared_ptr<Operations::AbstractOperation> PhotonClient::LastRequest() const {
    std::lock_guard lock(_requestsLock);
    return _lastRequest;
}

std::shared_ptr<Operations::AbstractOperation> PhotonClient::FailedRequest() const {
    std::lock_guard lock(_requestsLock);
    return _failedRequest;
}

int PhotonClient::SendRequestAttempts() const {
    std::lock_guard lock(_requestsLock);
    return _sendRequestAttempts;
}

}  // namespace KorvaneServer
