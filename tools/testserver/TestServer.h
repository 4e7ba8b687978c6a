#pragma once
// A message server on 127.0.0.1 for the network tests: frames over TLS, with a
// throw-away certificate authority and a server certificate made at start.
// Roles go by application name ("KorvaneLoginServer", "KorvaneServer"); other
// names are refused. Answers are scripted per role and code; an unscripted
// request gets return code 0 and {249: server time, 250: its request UID}. A
// request UID seen before gets the answer stored for it, without running its
// handler again. Everything that arrives is recorded, and faults can be asked
// for: held, delayed or dropped answers, closing, silence and pushed events.
//
// The server runs on a thread of its own; every member may be called from any thread.

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "core/Dictionary.h"
#include "data/serialization/Value.h"
#include "protocol/net/Frame.h"

namespace korv::testserver {

inline const std::string kLoginRole = "KorvaneLoginServer";
inline const std::string kGameRole = "KorvaneServer";
// The table key of a request's UID, and of the server time of an answer.
constexpr uint8_t kRequestUidKey = 250;
constexpr uint8_t kServerTimeKey = 249;

// The server's clock: milliseconds since 0001-01-01 UTC, from the system clock.
int64_t ServerTimeMillis();

struct ServerAnswer {
    int16_t returnCode = 0;
    std::string debugMessage;
    DataTable table;
};

struct RecordedHello {
    uint64_t connection = 0;
    std::string application;
    uint8_t version = 0;
};

struct RecordedRequest {
    std::string role;
    uint64_t connection = 0;
    uint8_t code = 0;
    uint8_t flags = 0;
    uint8_t channel = 0;
    std::optional<int64_t> uid;  // key 250, when it holds a long
    DataTable table;
    bool dropped = false;  // recorded, but neither handled nor answered
    bool scripted = false;  // its role and code have a scripted answer or handler
};

using AnswerHandler = std::function<ServerAnswer(const RecordedRequest&)>;

// An answer of return code 0 with the table, stamped with the request's UID (none
// when the request had none) and the server time.
ServerAnswer Stamped(DataTable table, const RecordedRequest& request);

// Work the server's thread does beside its script: requests it answers itself,
// answers it adds to, connections that closed, and a tick every few milliseconds.
// Every call comes on the server's thread.
class ConnectionService {
public:
    using Answer = std::function<void(const ServerAnswer&)>;
    virtual ~ConnectionService() = default;
    // True when the service took the request; it then calls `answer` once.
    // False: the script answers.
    virtual bool OnRequest(const RecordedRequest& request, const Answer& answer) = 0;
    // A scripted (or unscripted) answer, before it is sent and kept for its UID.
    virtual void OnAnswer(const RecordedRequest& request, ServerAnswer& answer) = 0;
    virtual void OnConnectionClosed(uint64_t connection) = 0;
    virtual void OnTick() = 0;
    // The server stops: its thread has ended; nothing may be left running after this.
    virtual void OnServerStopped() = 0;
};

struct TestServerSettings {
    // The names the server's certificate is made for.
    std::vector<std::string> certificateNames = {"localhost", "127.0.0.1"};
    // The loopback port to listen on; 0: one the system picks.
    uint16_t port = 0;
    uint32_t maxFrameBytes = net::kDefaultMaxFrameBytes;
};

class TestServer {
public:
    // Starts listening on the settings' port (an ephemeral one for 0).
    explicit TestServer(TestServerSettings settings = {});
    // Stops: closes every connection and joins the thread.
    ~TestServer();
    TestServer(const TestServer&) = delete;
    TestServer& operator=(const TestServer&) = delete;

    uint16_t Port() const { return port_; }
    // "127.0.0.1:<port>" and "localhost:<port>".
    std::string Address() const;
    std::string LocalhostAddress() const;
    // A PEM file of the server's certificate authority, alive as long as the server.
    const std::filesystem::path& CaFile() const { return caFile_; }

    // ---- scripting ----
    void SetAnswer(const std::string& role, uint8_t code, ServerAnswer answer);
    void SetHandler(const std::string& role, uint8_t code, AnswerHandler handler);
    // Answers of the code wait until Release (which sends the held ones in order).
    void Hold(const std::string& role, uint8_t code);
    void Release(const std::string& role, uint8_t code);
    // Answers of the code go out this long after the request arrived.
    void Delay(const std::string& role, uint8_t code, std::chrono::milliseconds delay);
    // The next `copies` requests of the code (or of the UID) are recorded and ignored.
    void DropNext(const std::string& role, uint8_t code, int copies);
    void DropNextUid(int64_t uid, int copies);
    // A request of the code is answered by closing its connection with CLOSE(reason).
    void CloseOn(const std::string& role, uint8_t code, net::CloseReason reason = net::CloseReason::ShuttingDown);
    // Closes every open connection now with CLOSE(reason).
    void CloseAll(net::CloseReason reason = net::CloseReason::ShuttingDown);
    // While silent the server sends nothing: no answer, no PONG.
    void SetSilent(bool silent);
    // Sends an EVENT to every connection whose hello was accepted.
    void PushEvent(DataTable table);
    // Sends these bytes as they are to every connection whose hello was accepted
    // (a malformed frame, for the client's checks).
    void PushRaw(Bytes bytes);

    // Installs the service (before clients connect); the server keeps it until it stops.
    void SetService(std::shared_ptr<ConnectionService> service);
    // On the server's thread only (from the service): sends the frame to the
    // connection; false when it is not open.
    bool SendTo(uint64_t connection, const net::Frame& frame);
    // Runs the action on the server's thread and waits until it has run.
    void RunOnServerThread(const std::function<void()>& action);
    // A tick now, on the server's thread, as the timer gives it (for a test's clock).
    void TickNow();
    // How often the service's tick comes.
    static constexpr std::chrono::milliseconds kTickInterval{5};

    // ---- records ----
    std::vector<RecordedHello> Hellos() const;
    // The connections whose TLS handshake succeeded, in order.
    std::vector<uint64_t> Connections() const;
    std::vector<RecordedRequest> Requests() const;
    // The reasons of the CLOSE frames clients sent, in order.
    std::vector<net::CloseReason> ClosesReceived() const;
    size_t OpenConnections() const;
    // The answers and events sent to the connection so far (a client that has read as
    // many has everything the server said).
    size_t MessagesSentTo(uint64_t connection) const;
    // Waits until the condition on the records holds; false after the time-out.
    bool WaitUntil(const std::function<bool()>& condition, std::chrono::milliseconds timeout);
    bool WaitForRequests(size_t count, std::chrono::milliseconds timeout = std::chrono::seconds(5));
    bool WaitForHellos(size_t count, std::chrono::milliseconds timeout = std::chrono::seconds(5));

private:
    struct Session;
    struct Io;
    struct Script {
        std::optional<ServerAnswer> answer;
        AnswerHandler handler;
        bool held = false;
        std::chrono::milliseconds delay{0};
        int drop = 0;
        std::optional<net::CloseReason> close;
    };

    void Accept();
    void OnFrame(const std::shared_ptr<Session>& session, net::Frame& frame);
    void OnRequest(const std::shared_ptr<Session>& session, net::Frame& frame);
    void SendAnswer(const std::shared_ptr<Session>& session, uint8_t code, const ServerAnswer& answer);
    void Send(const std::shared_ptr<Session>& session, const net::Frame& frame, bool closeAfter = false);
    void SendBytes(const std::shared_ptr<Session>& session, Bytes bytes, bool closeAfter);
    std::vector<std::shared_ptr<Session>> AcceptedSessions();
    void StartRead(const std::shared_ptr<Session>& session);
    void StartWrite(const std::shared_ptr<Session>& session);
    void Close(const std::shared_ptr<Session>& session, net::CloseReason reason);
    Script& ScriptFor(const std::string& role, uint8_t code);
    void Changed();
    void StartTick();
    // Tells the service of the connections closed since the last tick.
    void ReportClosed();

    TestServerSettings settings_;
    std::filesystem::path folder_;
    std::filesystem::path caFile_;
    uint16_t port_ = 0;
    std::unique_ptr<Io> io_;
    std::thread thread_;

    mutable std::mutex mutex_;
    std::condition_variable changed_;
    Dictionary<std::string, Script> scripts_;  // role + "/" + code
    Dictionary<int64_t, int> droppedUids_;
    Dictionary<std::string, ServerAnswer> answered_;  // role, code and UID
    struct HeldAnswer {
        std::weak_ptr<Session> session;
        uint8_t code;
        ServerAnswer answer;
    };
    Dictionary<std::string, std::vector<HeldAnswer>> held_;
    bool silent_ = false;
    std::vector<RecordedHello> hellos_;
    std::vector<uint64_t> connections_;
    std::vector<RecordedRequest> requests_;
    std::vector<net::CloseReason> closesReceived_;
    Dictionary<uint64_t, size_t> messagesSent_;  // answers and events, by connection
    std::vector<std::weak_ptr<Session>> sessions_;
    uint64_t nextConnection_ = 1;
    std::shared_ptr<ConnectionService> service_;  // used on the server's thread only
    // The accepted connections not yet reported closed (the server's thread only).
    std::vector<std::pair<uint64_t, std::weak_ptr<Session>>> watched_;
};

}  // namespace korv::testserver
