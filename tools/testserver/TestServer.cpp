#include "tools/testserver/TestServer.h"

#include <array>
#include <atomic>
#include <deque>
#include <fstream>
#include <future>

#include <asio.hpp>
#include <asio/ssl.hpp>
#include <openssl/ssl.h>
#include <unistd.h>

#include "protocol/net/ValueCodec.h"
#include "tools/testserver/Certificates.h"

namespace korv::testserver {

using net::CloseReason;
using net::Frame;
using net::FrameKind;
using net::HelloResult;

int64_t ServerTimeMillis() {
    using namespace std::chrono;
    // The result is Unix time moved by a fixed offset: Unix time 1000 gives 62135596801000. It
    // must not be compared with a plain Unix clock.
    const int64_t unixMillis = duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
    return unixMillis + 62135596800000LL;
}

// Lets a table built beforehand serve many requests: time and UID are overwritten for each one.
// Without a UID the key is removed, so a UID left in the table does not go out with the wrong
// request.
ServerAnswer Stamped(DataTable table, const RecordedRequest& request) {
    ServerAnswer answer;
    answer.table = std::move(table);
    answer.table.Set(kServerTimeKey, Value(ServerTimeMillis()));
    if (request.uid) answer.table.Set(kRequestUidKey, Value(*request.uid));
    else answer.table.Remove(kRequestUidKey);
    return answer;
}

namespace {

std::string ScriptKey(const std::string& role, uint8_t code) { return role + "/" + std::to_string(code); }
// A re-sent request repeats its code with its UID; another client (a second process starts its
// UIDs again) may use the same UID for another request, which must not get this one's answer.
std::string UidKey(const std::string& role, uint8_t code, int64_t uid) {
    // The separators keep code 1 with UID 23 ("#1#23") apart from code 12 with UID 3 ("#12#3").
    return role + "#" + std::to_string(code) + "#" + std::to_string(uid);
}

std::filesystem::path NewFolder() {
    static std::atomic<int> counter{0};
    // The process id and the counter give each server its own folder, also with several in one
    // process. What an earlier process with the same id left there is removed first.
    std::filesystem::path folder = std::filesystem::temp_directory_path() /
                                   ("korvane-testserver-" + std::to_string(::getpid()) + "-" +
                                    std::to_string(counter++));
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    return folder;
}

}  // namespace

// The context stands first because the acceptor and the timer are built on it and must be
// destroyed before it.
struct TestServer::Io {
    asio::io_context context;
    asio::ssl::context tls{asio::ssl::context::tls_server};
    asio::ip::tcp::acceptor acceptor{context};
    asio::steady_timer tick{context};
};

// One client connection. The pending handlers hold it by shared pointer and sessions_ only weakly,
// so it goes once no operation is left. Apart from `closed`, its state is changed on the server's
// thread.
struct TestServer::Session {
    Session(asio::ip::tcp::socket socket, asio::ssl::context& tls, uint32_t maxFrameBytes)
        : stream(std::move(socket), tls), reader(maxFrameBytes) {}
    asio::ssl::stream<asio::ip::tcp::socket> stream;
    net::FrameReader reader;
    uint64_t id = 0;
    std::string role;
    // Set by the first Hello whatever its outcome; `accepted` follows only when version and role
    // fit.
    bool helloDone = false;
    bool accepted = false;
    // Set on the server's thread, read by the test's thread too (OpenConnections).
    std::atomic<bool> closed = false;
    std::array<uint8_t, 16384> buffer{};
    // The front entry is the one being written. Appending to a deque does not move it, so frames
    // can be queued during a write.
    std::deque<Bytes> writes;
    bool writing = false;
    // Once set, nothing more is queued and no further frame is handled; the socket closes when
    // `writes` is empty.
    bool closeAfterWrites = false;

    // May be called again on a closed session. Closing the socket makes its pending operations
    // finish with an error, which releases the session.
    void CloseSocket() {
        closed = true;
        asio::error_code ignored;
        stream.lowest_layer().close(ignored);
    }
};

TestServer::TestServer(TestServerSettings settings) : settings_(std::move(settings)), io_(std::make_unique<Io>()) {
    const Credentials credentials = MakeCredentials(settings_.certificateNames);
    folder_ = NewFolder();
    caFile_ = folder_ / "ca.pem";
    // The temporary stream closes at the end of this statement, so the file is written before the
    // port opens.
    std::ofstream(caFile_, std::ios::binary) << credentials.caCertificate;

    SSL_CTX_set_min_proto_version(io_->tls.native_handle(), TLS1_2_VERSION);
    io_->tls.use_certificate_chain(asio::buffer(credentials.serverCertificate));
    io_->tls.use_private_key(asio::buffer(credentials.serverKey), asio::ssl::context::pem);

    const asio::ip::tcp::endpoint endpoint(asio::ip::make_address("127.0.0.1"), settings_.port);
    io_->acceptor.open(endpoint.protocol());
    // Also for a port the system picks: a later run may be started on it after this one was killed.
    io_->acceptor.set_option(asio::ip::tcp::acceptor::reuse_address(true));
    io_->acceptor.bind(endpoint);
    io_->acceptor.listen();
    // Read back after binding, because with port 0 the number is known only now.
    port_ = io_->acceptor.local_endpoint().port();
    // Both queue work before the thread starts; run() would return at once on a context with
    // nothing to do.
    Accept();
    StartTick();
    thread_ = std::thread([this] { io_->context.run(); });
}

TestServer::~TestServer() {
    // Posted, so that the sockets and the timer are closed on the thread that uses them.
    asio::post(io_->context, [this] {
        asio::error_code ignored;
        io_->acceptor.close(ignored);
        io_->tick.cancel();
        std::lock_guard lock(mutex_);
        for (auto& weak : sessions_)
            if (auto session = weak.lock()) session->CloseSocket();
        io_->context.stop();
    });
    thread_.join();
    // The thread has ended, so this last call runs on the destroying thread and no other callback
    // can overlap it.
    if (service_) {
        service_->OnServerStopped();
        service_.reset();
    }
    // Drops the handlers still queued, and with them the sessions they hold.
    io_.reset();
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
}

std::string TestServer::Address() const { return "127.0.0.1:" + std::to_string(port_); }
std::string TestServer::LocalhostAddress() const { return "localhost:" + std::to_string(port_); }

void TestServer::Changed() { changed_.notify_all(); }

// ---- scripting ----

TestServer::Script& TestServer::ScriptFor(const std::string& role, uint8_t code) {
    // The caller must hold mutex_, and use the reference only while holding it: it points into the
    // shared map. An unknown key gets an empty script.
    const std::string key = ScriptKey(role, code);
    if (Script* script = scripts_.Find(key)) return *script;
    scripts_.Add(key, Script());
    return *scripts_.Find(key);
}

// Answer and handler exclude each other, and the last one set counts. OnRequest looks for the
// handler first, so one left in place would hide the answer. Hold, delay, drop and close settings
// stay.
void TestServer::SetAnswer(const std::string& role, uint8_t code, ServerAnswer answer) {
    std::lock_guard lock(mutex_);
    Script& script = ScriptFor(role, code);
    script.answer = std::move(answer);
    script.handler = nullptr;
}

void TestServer::SetHandler(const std::string& role, uint8_t code, AnswerHandler handler) {
    std::lock_guard lock(mutex_);
    Script& script = ScriptFor(role, code);
    script.handler = std::move(handler);
    script.answer.reset();
}

// Only the sending waits: the request is still recorded, and its answer is made and stored at
// once.
void TestServer::Hold(const std::string& role, uint8_t code) {
    std::lock_guard lock(mutex_);
    ScriptFor(role, code).held = true;
}

void TestServer::Release(const std::string& role, uint8_t code) {
    std::vector<HeldAnswer> held;
    {
        std::lock_guard lock(mutex_);
        ScriptFor(role, code).held = false;
        // The list is taken out under the lock and sent later on the server's thread, in the order
        // the requests came, because Send locks mutex_ itself. Answers for connections that are
        // gone are skipped.
        if (auto* waiting = held_.Find(ScriptKey(role, code))) held.swap(*waiting);
    }
    asio::post(io_->context, [this, held = std::move(held)] {
        for (const HeldAnswer& answer : held)
            if (auto session = answer.session.lock()) SendAnswer(session, answer.code, answer.answer);
    });
}

void TestServer::Delay(const std::string& role, uint8_t code, std::chrono::milliseconds delay) {
    std::lock_guard lock(mutex_);
    ScriptFor(role, code).delay = delay;
}

// Sets the number of copies still to drop, replacing what was left of an earlier call.
void TestServer::DropNext(const std::string& role, uint8_t code, int copies) {
    std::lock_guard lock(mutex_);
    ScriptFor(role, code).drop = copies;
}

// Applies to the UID under any role and code. When a script's drop count fits the same request,
// only this one is used up.
void TestServer::DropNextUid(int64_t uid, int copies) {
    std::lock_guard lock(mutex_);
    droppedUids_.Set(uid, copies);
}

// Not used up by a request: each later one with this role and code closes its connection too.
void TestServer::CloseOn(const std::string& role, uint8_t code, CloseReason reason) {
    std::lock_guard lock(mutex_);
    ScriptFor(role, code).close = reason;
}

void TestServer::CloseAll(CloseReason reason) {
    asio::post(io_->context, [this, reason] {
        // Collected under the lock and closed after it, because Close leads to Send, which locks
        // mutex_.
        std::vector<std::shared_ptr<Session>> open;
        {
            std::lock_guard lock(mutex_);
            for (auto& weak : sessions_)
                if (auto session = weak.lock()) open.push_back(session);
        }
        for (auto& session : open) Close(session, reason);
    });
}

void TestServer::SetSilent(bool silent) {
    std::lock_guard lock(mutex_);
    silent_ = silent;
}

// Connections without an accepted hello are left out. The lock is released on return, so callers
// can send to the result.
std::vector<std::shared_ptr<TestServer::Session>> TestServer::AcceptedSessions() {
    std::vector<std::shared_ptr<Session>> open;
    std::lock_guard lock(mutex_);
    for (auto& weak : sessions_)
        if (auto session = weak.lock(); session && session->accepted && !session->closed) open.push_back(session);
    return open;
}

void TestServer::PushEvent(DataTable table) {
    asio::post(io_->context, [this, table = std::move(table)] {
        for (auto& session : AcceptedSessions()) Send(session, Frame::Event(table));
    });
}

// The bytes skip the frame encoding, so a test can send malformed data; MessagesSentTo does not
// count them.
void TestServer::PushRaw(Bytes bytes) {
    asio::post(io_->context, [this, bytes = std::move(bytes)] {
        for (auto& session : AcceptedSessions()) SendBytes(session, bytes, false);
    });
}

void TestServer::SetService(std::shared_ptr<ConnectionService> service) {
    // Services are called on the server's thread, so swapping there cannot happen in the middle of
    // a callback.
    RunOnServerThread([&] { service_ = std::move(service); });
}

// Writes to the session's queue without posting, so it belongs on the server's thread, where the
// service callbacks run. True means the frame was queued, not that it arrived.
bool TestServer::SendTo(uint64_t connection, const Frame& frame) {
    std::shared_ptr<Session> target;
    {
        std::lock_guard lock(mutex_);
        for (auto& weak : sessions_)
            if (auto session = weak.lock(); session && session->id == connection && session->accepted) target = session;
    }
    if (!target || target->closed || target->closeAfterWrites) return false;
    Send(target, frame);
    return true;
}

void TestServer::RunOnServerThread(const std::function<void()>& action) {
    // Runs the action directly when already on the server's thread; waiting there for its own
    // posted work would block forever.
    if (std::this_thread::get_id() == thread_.get_id()) return action();
    std::promise<void> done;
    asio::post(io_->context, [&] {
        try {
            action();
            done.set_value();
        } catch (...) {
            done.set_exception(std::current_exception());
        }
    });
    // Waits until the action has run, which is why it may be captured by reference, and rethrows
    // its exception to the caller.
    done.get_future().get();
}

void TestServer::StartTick() {
    io_->tick.expires_after(kTickInterval);
    io_->tick.async_wait([this](const asio::error_code& ec) {
        if (ec) return;  // stopping
        ReportClosed();
        if (service_) service_->OnTick();
        // Armed again only after the work, so ticks do not overlap and the interval counts from
        // the end of the last one.
        StartTick();
    });
}

void TestServer::TickNow() {
    RunOnServerThread([this] {
        ReportClosed();
        if (service_) service_->OnTick();
    });
}

// Services learn of a closed connection at the next tick, not at the moment it closes. Erasing the
// entry makes the report happen once; with no service set the entry is erased all the same, so a
// service set later does not hear of it.
void TestServer::ReportClosed() {
    std::vector<uint64_t> closed;
    for (auto it = watched_.begin(); it != watched_.end();) {
        const std::shared_ptr<Session> session = it->second.lock();
        if (session && !session->closed) {
            ++it;
            continue;
        }
        closed.push_back(it->first);
        it = watched_.erase(it);
    }
    if (service_)
        for (uint64_t connection : closed) service_->OnConnectionClosed(connection);
}

// ---- records ----

std::vector<RecordedHello> TestServer::Hellos() const {
    std::lock_guard lock(mutex_);
    return hellos_;
}

std::vector<uint64_t> TestServer::Connections() const {
    std::lock_guard lock(mutex_);
    return connections_;
}

std::vector<RecordedRequest> TestServer::Requests() const {
    std::lock_guard lock(mutex_);
    return requests_;
}

std::vector<CloseReason> TestServer::ClosesReceived() const {
    std::lock_guard lock(mutex_);
    return closesReceived_;
}

// Counts connections from the moment they are accepted by the socket, before their TLS handshake
// and hello.
size_t TestServer::OpenConnections() const {
    std::lock_guard lock(mutex_);
    size_t open = 0;
    for (auto& weak : sessions_)
        if (auto session = weak.lock(); session && !session->closed) ++open;
    return open;
}

bool TestServer::WaitUntil(const std::function<bool()>& condition, std::chrono::milliseconds timeout) {
    // The condition reads the records under the lock itself; the wait wakes on
    // every change and at least every 20 ms.
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    // Tested before the deadline, so a timeout of zero still checks once.
    while (!condition()) {
        const auto now = std::chrono::steady_clock::now();
        if (now >= deadline) return false;
        std::unique_lock lock(mutex_);
        // A change between the test and this wait sends its wake-up too early to be noticed; the
        // 20 ms limit bounds that delay.
        changed_.wait_until(lock, std::min(deadline, now + std::chrono::milliseconds(20)));
    }
    return true;
}

bool TestServer::WaitForRequests(size_t count, std::chrono::milliseconds timeout) {
    // Counts all requests since the start, so waiting for 3 returns at once when three were
    // recorded earlier.
    return WaitUntil([&] { return Requests().size() >= count; }, timeout);
}

bool TestServer::WaitForHellos(size_t count, std::chrono::milliseconds timeout) {
    return WaitUntil([&] { return Hellos().size() >= count; }, timeout);
}

// ---- the I/O thread ----

void TestServer::Accept() {
    io_->acceptor.async_accept([this](const asio::error_code& ec, asio::ip::tcp::socket socket) {
        if (ec) return;  // closed
        // Answers and events go out at once, not held back for the acknowledgement of the last.
        asio::error_code ignored;
        socket.set_option(asio::ip::tcp::no_delay(true), ignored);
        auto session = std::make_shared<Session>(std::move(socket), io_->tls, settings_.maxFrameBytes);
        {
            std::lock_guard lock(mutex_);
            sessions_.push_back(session);
        }
        session->stream.async_handshake(asio::ssl::stream_base::server, [this, session](const asio::error_code& ec) {
            if (ec) return session->CloseSocket();
            {
                std::lock_guard lock(mutex_);
                // Numbered after the handshake, so a client that fails it uses up no number and
                // does not show in Connections.
                session->id = nextConnection_++;
                connections_.push_back(session->id);
            }
            Changed();
            StartRead(session);
        });
        // Waits for the next client while this one's handshake is still running, so a slow client
        // holds up no other.
        Accept();
    });
}

void TestServer::StartRead(const std::shared_ptr<Session>& session) {
    session->stream.async_read_some(asio::buffer(session->buffer), [this, session](const asio::error_code& ec,
                                                                                   size_t n) {
        if (session->closed) return;
        if (ec) {
            session->CloseSocket();
            return Changed();
        }
        // One read may bring part of a frame or several; the reader keeps the rest until Next can
        // give a whole frame.
        session->reader.Append({session->buffer.data(), n});
        try {
            while (!session->closed && !session->closeAfterWrites) {
                std::optional<Frame> frame = session->reader.Next();
                if (!frame) break;
                OnFrame(session, *frame);
            }
        } catch (const net::WireFormatException&) {
            Close(session, CloseReason::ProtocolError);
        }
        // Reading goes on while a close frame waits to be written, so the client's end is noticed,
        // but the loop above handles no more frames.
        if (!session->closed) StartRead(session);
    });
}

void TestServer::StartWrite(const std::shared_ptr<Session>& session) {
    // A stream takes one write at a time; frames queued meanwhile are picked up when the current
    // write ends.
    if (session->writing || session->writes.empty() || session->closed) return;
    session->writing = true;
    asio::async_write(session->stream, asio::buffer(session->writes.front()),
                      [this, session](const asio::error_code& ec, size_t) {
        session->writing = false;
        if (ec) return session->CloseSocket();
        // Removed only now, because the write read from this buffer.
        session->writes.pop_front();
        if (!session->writes.empty()) return StartWrite(session);
        // Reached with an empty queue, so the close frame and everything queued before it were
        // written first.
        if (session->closeAfterWrites) {
            session->CloseSocket();
            Changed();
        }
    });
}

void TestServer::Send(const std::shared_ptr<Session>& session, const Frame& frame, bool closeAfter) {
    if (session->closed || session->closeAfterWrites) return;
    // Counted when queued. Hello answers, pongs and close frames are not counted.
    if (frame.kind == net::FrameKind::Response || frame.kind == net::FrameKind::Event) {
        std::lock_guard lock(mutex_);
        ++messagesSent_[session->id];
    }
    SendBytes(session, net::EncodeFrame(frame, settings_.maxFrameBytes), closeAfter);
}

size_t TestServer::MessagesSentTo(uint64_t connection) const {
    std::lock_guard lock(mutex_);
    const size_t* sent = messagesSent_.Find(connection);
    return sent ? *sent : 0;
}

void TestServer::SendBytes(const std::shared_ptr<Session>& session, Bytes bytes, bool closeAfter) {
    if (session->closed || session->closeAfterWrites) return;
    session->writes.push_back(std::move(bytes));
    // These bytes are the last ones: what was queued before is still written, later calls return
    // at the check above.
    if (closeAfter) session->closeAfterWrites = true;
    StartWrite(session);
}

// When a close is already pending, Send drops this one and the first reason stands.
void TestServer::Close(const std::shared_ptr<Session>& session, CloseReason reason) {
    Send(session, Frame::Close(reason), true);
}

void TestServer::OnFrame(const std::shared_ptr<Session>& session, Frame& frame) {
    if (!session->helloDone) {
        if (frame.kind != FrameKind::Hello) return Close(session, CloseReason::ProtocolError);
        // Set before the checks, so a second Hello falls to the default case below and closes the
        // connection as a protocol error.
        session->helloDone = true;
        bool silent = false;
        {
            std::lock_guard lock(mutex_);
            // Recorded before version and role are checked, so refused hellos show in Hellos too.
            hellos_.push_back({session->id, frame.application, frame.version});
            silent = silent_;
        }
        Changed();
        HelloResult result = HelloResult::Ok;
        // The version is tested first: a hello with both wrong gets BadVersion.
        if (frame.version != net::kProtocolVersion) result = HelloResult::BadVersion;
        else if (frame.application != kLoginRole && frame.application != kGameRole)
            result = HelloResult::UnknownApplication;
        if (result != HelloResult::Ok) return Send(session, Frame::HelloAck(result), true);
        session->accepted = true;
        session->role = frame.application;
        // Only accepted connections are watched, so services are told of the closing of these
        // alone.
        watched_.emplace_back(session->id, session);
        // A silent server accepts the connection but leaves the client waiting for the
        // acknowledgement.
        if (!silent) Send(session, Frame::HelloAck(result));
        return;
    }
    switch (frame.kind) {
        case FrameKind::Request: return OnRequest(session, frame);
        case FrameKind::Ping: {
            bool silent;
            {
                std::lock_guard lock(mutex_);
                silent = silent_;
            }
            if (!silent) Send(session, Frame::Pong(frame.token));
            return;
        }
        case FrameKind::Pong: return;
        case FrameKind::Close:
            {
                std::lock_guard lock(mutex_);
                // Recorded before the socket closes and the waiters wake, so they find the reason.
                // The client gets no close frame back.
                closesReceived_.push_back(static_cast<CloseReason>(frame.result));
            }
            session->CloseSocket();
            return Changed();
        default: return Close(session, CloseReason::ProtocolError);
    }
}

void TestServer::OnRequest(const std::shared_ptr<Session>& session, Frame& frame) {
    RecordedRequest request;
    request.role = session->role;
    request.connection = session->id;
    request.code = frame.code;
    request.flags = frame.flags;
    request.channel = frame.channel;
    // A UID of another type than int64_t counts as none, and then the answer is not stored for
    // repeats.
    if (const Value* uid = frame.table.Find(kRequestUidKey))
        if (const int64_t* value = uid->As<int64_t>()) request.uid = *value;
    request.table = std::move(frame.table);

    Script script;
    std::optional<ServerAnswer> stored;
    bool silent = false;
    {
        std::lock_guard lock(mutex_);
        // A copy, so the handler runs without the lock and may itself change scripts.
        if (Script* found = scripts_.Find(ScriptKey(request.role, request.code))) script = *found;
        request.scripted = script.answer || script.handler;
        int* uidDrops = request.uid ? droppedUids_.Find(*request.uid) : nullptr;
        if (uidDrops && *uidDrops > 0) {
            --*uidDrops;
            request.dropped = true;
        } else if (script.drop > 0) {
            --ScriptFor(request.role, request.code).drop;
            request.dropped = true;
        }
        // A repeat gets the stored answer: when code 5 with UID 17 is sent again, the same table
        // goes out and neither handler nor service runs twice.
        if (request.uid)
            if (const ServerAnswer* answer = answered_.Find(UidKey(request.role, request.code, *request.uid)))
                stored = *answer;
        silent = silent_;
        requests_.push_back(request);
    }
    Changed();
    // A dropped request is recorded but goes no further: no close, no service, no stored answer.
    // The repeat after it is answered as a first one.
    if (request.dropped) return;
    if (script.close) return Close(session, *script.close);

    if (!stored && service_) {
        bool answered = false;
        // Only the first call counts. It refers to locals of this method, so the service must call
        // it before its OnRequest returns. Hold and Delay do not apply to these answers.
        const auto answerIt = [&](const ServerAnswer& serviceAnswer) {
            if (answered) return;
            answered = true;
            if (request.uid) {
                std::lock_guard lock(mutex_);
                answered_.Set(UidKey(request.role, request.code, *request.uid), serviceAnswer);
            }
            if (!silent) SendAnswer(session, request.code, serviceAnswer);
        };
        if (service_->OnRequest(request, answerIt)) return;
    }

    ServerAnswer answer;
    if (stored) {
        answer = std::move(*stored);
    } else {
        if (script.handler) answer = script.handler(request);
        else if (script.answer) answer = *script.answer;
        else {
            answer.table.Add(kServerTimeKey, Value(ServerTimeMillis()));
            if (request.uid) answer.table.Add(kRequestUidKey, Value(*request.uid));
        }
        // Before the storing, so a repeat carries the service's changes as well.
        if (service_) service_->OnAnswer(request, answer);
        if (request.uid) {
            std::lock_guard lock(mutex_);
            answered_.Set(UidKey(request.role, request.code, *request.uid), answer);
        }
    }
    // After the storing, so a repeat sent once the silence ends gets this same answer.
    if (silent) return;
    // A hold goes before a delay: when both are set, the answer waits for Release and is then sent
    // without the delay.
    if (script.held) {
        std::lock_guard lock(mutex_);
        const std::string key = ScriptKey(request.role, request.code);
        if (!held_.ContainsKey(key)) held_.Add(key, {});
        held_.Find(key)->push_back({session, request.code, std::move(answer)});
        return;
    }
    if (script.delay.count() > 0) {
        auto timer = std::make_shared<asio::steady_timer>(io_->context, script.delay);
        // The handler owns the timer, because destroying it would cancel the wait. Other requests
        // go on meanwhile, so later answers can overtake this one.
        timer->async_wait([this, timer, session, code = request.code, answer = std::move(answer)](
                              const asio::error_code& ec) {
            if (!ec) SendAnswer(session, code, answer);
        });
        return;
    }
    SendAnswer(session, request.code, answer);
}

void TestServer::SendAnswer(const std::shared_ptr<Session>& session, uint8_t code, const ServerAnswer& answer) {
    // When the connection closed while the answer was held or delayed, Send drops it.
    Send(session, Frame::Response(code, answer.returnCode, answer.debugMessage, answer.table));
}

}  // namespace korv::testserver
