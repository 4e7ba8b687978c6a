#pragma once
// The one connection to the login server or the game server. Requests go out
// from the main thread; the connection object's callbacks arrive on the
// network thread, which only logs and queues them (two exceptions: a JSON-layer
// response, and the answer to a reconnecting Authorize, are handled there).
// Update() runs one queued action per frame on the main thread: responses
// become their classes and go to the listener, events are dispatched, status
// changes move the state.
//
// The state, the flags, the last and the failed request and the listener are
// shared by both threads: atomics, and one lock that is never held while a
// listener or the connection object runs.

#include <atomic>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include "data/serialization/Value.h"
#include "protocol/messages/AbstractOperation.h"
#include "protocol/messages/AbstractResponse.h"
#include "protocol/messages/IPhotonListener.h"
#include "protocol/messages/OperationCodes.h"
#include "protocol/messages/PhotonClientState.h"
#include "protocol/net/Peer.h"
#include "protocol/session/TransportPeer.h"

namespace KorvaneServer::Events {
class AchievementEvent;
class GameReadyEvent;
class MessageFromServerEvent;
}  // namespace KorvaneServer::Events

namespace KorvaneServer {

class PhotonClient {
public:
    using AbstractOperation = Operations::AbstractOperation;
    using StatusCode = korv::net::StatusCode;

    static constexpr int DEFAULT_DISCONNECT_TIMEOUT_MS = 10000;
    static constexpr int CHANNEL_COUNT = 1;
    static constexpr int MAX_SEND_REQUEST_ATTEMPTS = 2;  // re-sends after the first send error: 3 in all
    static inline const std::string LOGIN_APPLICATION = "KorvaneLoginServer";
    static inline const std::string GAME_APPLICATION = "KorvaneServer";

    // The connection objects are made by the factory (empty: the network
    // layer's peer with default settings). The constructor makes an unconnected one.
    explicit PhotonClient(TransportPeerFactory factory = {});
    ~PhotonClient();
    PhotonClient(const PhotonClient&) = delete;
    PhotonClient& operator=(const PhotonClient&) = delete;

    void SetListener(IPhotonListener* listener) { _listener = listener; }

    // Does nothing while Connected or Authorized. An empty address logs
    // "Invalid server adress: " and sets ConnectionError; otherwise a new
    // connection object replaces the old one (whose callbacks are dropped) and
    // connects to the login or the game server.
    void Connect(const std::string& serverAdress, bool isTcp, int disconnectTimeoutInMs, bool isLogin);
    // Stores the state and tells the listener on the calling thread; nothing when unchanged.
    void SetState(PhotonClientState state);
    // Sends one request (main thread; the network thread during a reconnection).
    // While re-authorising or not connected the request is kept as the failed
    // request; a second one then forces a disconnect and is lost.
    void ExecuteRequest(std::shared_ptr<AbstractOperation> request);

    bool IsConnected() const;
    bool IsAuthorized() const { return GetState() == PhotonClientState::Authorized; }
    PhotonClientState GetState() const { return _state.load(); }
    int GetPing() const;
    // Asks for the disconnect this side wants.
    void Disconnect();
    // Network thread: lets the connection object send, receive and call back.
    void Service();
    // Network thread, between services: rests until the connection object has
    // work or longestMs passed (nothing: it cannot tell, see ITransportPeer).
    std::optional<korv::net::WaitOutcome> WaitForWork(int longestMs);
    // Ends the network thread's rest at once.
    void Wake();
    // Main thread, every frame: runs at most one queued action, then retries a held server message.
    void Update();

    // ---- main-thread handlers of the queued callbacks ----
    void HandleOperationResponse(uint8_t code, int16_t returnCode, const korv::DataTable& parameters);
    // Takes the event's table over: a received frame's values are never copied.
    void HandleEvent(korv::DataTable parameters);
    void HandleStatusChanged(StatusCode status);
    // The response class of the code, filled from the table when it holds an entry.
    static std::unique_ptr<Operations::AbstractResponse> CreateOperationResponse(uint8_t code,
                                                                                const korv::DataTable* parameters);
    // Applies a game-ready event to the session. A mission the table lacks
    // throws before anything changes.
    static void HandleGameReadyEvent(const Events::GameReadyEvent& e);
    // Shows the message, or keeps it until a message box can show it.
    void ShowServerMessage(std::shared_ptr<Events::MessageFromServerEvent> e);
    // Reports the achievements to the game services while they are signed in.
    void HandleAchievementEvent(const Events::AchievementEvent& e);

    // ---- what tests read ----
    size_t QueuedActions() const;
    std::shared_ptr<AbstractOperation> LastRequest() const;
    std::shared_ptr<AbstractOperation> FailedRequest() const;
    int SendRequestAttempts() const;
    bool IsReconnecting() const { return _isReconnecting.load(); }
    bool HasHeldServerMessage() const { return _messageFromServer != nullptr; }

private:
    class Callbacks;
    struct Connection;

    // Network thread.
    void OnOperationResponse(uint8_t code, int16_t returnCode, const std::string& debugMessage,
                             korv::DataTable parameters);
    void OnEvent(korv::DataTable parameters);
    void OnStatusChanged(StatusCode status);
    void Enqueue(std::function<void()> action);

    std::shared_ptr<Connection> CurrentConnection() const;
    void NewConnection(bool isTcp, int disconnectTimeoutInMs);
    void DisconnectAsRequested();
    void EndSession();
    void OnGooglePlayAchiementCallback(const std::string& strId, int newValue, bool success);

    TransportPeerFactory _factory;
    std::atomic<PhotonClientState> _state{PhotonClientState::None};
    std::atomic<IPhotonListener*> _listener{nullptr};
    std::atomic<bool> _disconnectedByRequest{false};
    std::atomic<bool> _isReconnecting{false};
    std::atomic<bool> _shouldLoadConnectionScene{false};

    mutable std::mutex _actionsLock;
    std::deque<std::function<void()>> _actionsStack;

    // Main thread only.
    std::shared_ptr<Events::MessageFromServerEvent> _messageFromServer;
    // Why the last Connect failed at once, until a connection is made: logged once.
    std::string _lastConnectError;

    mutable std::mutex _requestsLock;  // the three below
    std::shared_ptr<AbstractOperation> _lastRequest;
    int _sendRequestAttempts = 0;
    std::shared_ptr<AbstractOperation> _failedRequest;

    mutable std::mutex _connectionLock;  // the pointer only
    std::shared_ptr<Connection> _connection;
    std::atomic<uint64_t> _generation{0};
};

}  // namespace KorvaneServer
