/*
 * Runs the client end of a framed connection over TLS, keeping the application's calls apart from
 * the network work. Connect, Send, EstablishEncryption and Disconnect leave entries in Commands
 * under mutex_ and wake the context; Service() takes them in one go, drives the asio handlers and
 * the timers, then hands the queued notices to the listener. A connection resolves, connects,
 * shakes hands, sends HELLO and opens on an accepting HELLO_ACK. Connect and Disconnect raise
 * generation_, and a notice that carries an older generation is dropped undelivered. Network state
 * belongs to serviceMutex_, which is taken before mutex_, never while mutex_ is held.
 */
#include "protocol/net/Peer.h"

#include <array>
#include <atomic>
#include <deque>

#include <asio.hpp>
#include <asio/ssl.hpp>
#include <openssl/ssl.h>
#include <openssl/x509v3.h>

#include "core/Exceptions.h"
#include "protocol/net/ValueCodec.h"

namespace korv::net {

namespace {

constexpr int kDefaultTimeoutMs = 10000;

struct Address {
    std::string host;
    std::string port;
};

// Splits at the last colon, so "[::1]:4530" gives host "::1" and port "4530", while "::1:4530" is
// refused because its host part still holds colons without brackets. Throws ArgumentException on
// anything malformed.
Address ParseAddress(const std::string& address) {
    auto malformed = [&address]() { return ArgumentException("Malformed server address: '" + address + "'"); };
    const size_t colon = address.rfind(':');
    if (colon == std::string::npos || colon == 0 || colon + 1 == address.size()) throw malformed();
    std::string host = address.substr(0, colon);
    const std::string port = address.substr(colon + 1);
    if (host.front() == '[') {
        // Fewer than three characters would be "[" or "[]", which leave no host between the
        // brackets.
        if (host.size() < 3 || host.back() != ']') throw malformed();
        host = host.substr(1, host.size() - 2);
    } else if (host.find(':') != std::string::npos) {
        throw malformed();
    }
    // The cast keeps bytes from 0x80 up from counting as negative, and so as control characters,
    // where char is signed.
    for (char c : host)
        if (static_cast<unsigned char>(c) <= ' ' || c == '/' || c == '[' || c == ']') throw malformed();
    // Five digits at most, checked before the conversion, keep std::stoi in range: the largest
    // value it can meet is 99999.
    if (port.size() > 5) throw malformed();
    for (char c : port)
        if (c < '0' || c > '9') throw malformed();
    const int number = std::stoi(port);
    if (number < 1 || number > 65535) throw malformed();
    return {host, port};
}

}  // namespace

// Something to tell the listener, tied to the generation it arose in. What::Status is the default,
// so a status notice needs just its generation and status set.
struct Peer::Notice {
    enum class What { Status, Response, Event, Debug };
    What what = What::Status;
    uint64_t generation = 0;
    StatusCode status = StatusCode::Connected;
    uint8_t code = 0;
    int16_t returnCode = 0;
    std::string text;
    DataTable table;
};

// What the application asked for since the last Service(), guarded by mutex_. Service() swaps the
// whole struct for a fresh one, so the defaults must mean "nothing asked".
struct Peer::Commands {
    bool connect = false;
    Address address;
    std::string application;
    int timeoutMs = kDefaultTimeoutMs;
    uint64_t connectGeneration = 0;
    bool disconnect = false;
    uint64_t disconnectGeneration = 0;
    bool encryption = false;
    std::vector<Bytes> outbox;
    // One generation serves the whole outbox, because Connect and Disconnect empty it whenever
    // they raise generation_.
    uint64_t outboxGeneration = 0;
    std::vector<Notice> notices;  // of Send, which runs outside Service()
};

struct Peer::Io {
    asio::io_context context;
    // Keeps a wait in the context until its time ends, also without a connection.
    asio::executor_work_guard<asio::io_context::executor_type> resting = asio::make_work_guard(context);
    asio::ssl::context tls{asio::ssl::context::tls_client};
    // Atomic because PingInterval and SetPingInterval touch it without taking a lock.
    std::atomic<int> pingIntervalMs{1000};
};

// One connection attempt and its life. The asio handlers hold shared_ptr copies, so a connection
// that Peer has let go of lives on until its last operation completes. It is used only under
// serviceMutex_.
struct Peer::Connection {
    Connection(asio::io_context& io, asio::ssl::context& tls) : resolver(io), stream(io, tls) {}

    // The order matters: Drop compares with >= AwaitingAck to learn whether the TLS stream can
    // already carry a frame.
    enum class Phase { Resolving, Connecting, Handshaking, AwaitingAck, Open, Closed };
    Phase phase = Phase::Resolving;
    asio::ip::tcp::resolver resolver;
    asio::ssl::stream<asio::ip::tcp::socket> stream;
    std::string host;
    std::string application;
    int timeoutMs = kDefaultTimeoutMs;
    uint64_t generation = 0;
    FrameReader reader;
    std::array<uint8_t, 16384> readBuffer{};
    // Encoded frames in sending order; the front one stays here while it is being written.
    std::deque<Bytes> writes;
    bool writing = false;
    // Set once a CLOSE frame is queued last: the socket closes when the queue has drained, not
    // before.
    bool closeAfterWrites = false;
    bool warned = false;
    int64_t startedAt = 0;
    int64_t lastReceived = 0;
    int64_t lastPing = 0;
    uint32_t nextToken = 1;
    bool encryptionAsked = false;
    bool encryptionReported = false;

    void CloseSocket() {
        asio::error_code ignored;
        stream.lowest_layer().close(ignored);
    }
};

// Prepares TLS for the connections to come, with 1.2 as the lowest version and the server's
// certificate verified against caFile, or the system's authorities if none is given. Throws
// ArgumentException if those cannot be read, so the failure shows here and not at the first
// handshake.
Peer::Peer(IPeerListener& listener, PeerSettings settings)
    : listener_(listener), settings_(std::move(settings)), commands_(std::make_unique<Commands>()),
      io_(std::make_unique<Io>()) {
    io_->pingIntervalMs = settings_.pingIntervalMs;
    SSL_CTX* ctx = io_->tls.native_handle();
    SSL_CTX_set_min_proto_version(ctx, TLS1_2_VERSION);
    io_->tls.set_verify_mode(asio::ssl::verify_peer);
    asio::error_code ec;
    if (settings_.caFile.empty()) io_->tls.set_default_verify_paths(ec);
    else io_->tls.load_verify_file(settings_.caFile, ec);
    if (ec)
        throw ArgumentException("The certificate authorities " +
                                (settings_.caFile.empty() ? std::string("of the system") : "'" + settings_.caFile + "'") +
                                " cannot be read: " + ec.message());
}

Peer::~Peer() {
    std::lock_guard service(serviceMutex_);
    if (connection_) connection_->CloseSocket();
    // Resetting connection_ before the poll makes the cancelled handlers find that their
    // connection is no longer the current one, so they report nothing through this object.
    connection_.reset();
    // Let the cancelled operations finish; what they report is dropped.
    io_->context.restart();
    io_->context.poll();
    notices_.clear();
}

int Peer::PingInterval() const { return io_->pingIntervalMs; }
void Peer::SetPingInterval(int millis) { io_->pingIntervalMs = millis; }

int64_t Peer::Now() const { return (settings_.clock ? *settings_.clock : SystemSteadyClock::Instance()).NowMillis(); }

// Queues a connection attempt; Service() starts it and ends the previous connection. Requests
// still in the outbox are discarded without a SendError. A timeout of 0 or less becomes
// kDefaultTimeoutMs, and a channel count below 1 becomes 1.
void Peer::Connect(const std::string& address, const std::string& application, bool /*tcp*/, int disconnectTimeoutMs,
                   int channelCount) {
    // Parsed before any state changes, so a malformed address throws and leaves the current
    // connection as it was.
    Address parsed = ParseAddress(address);
    std::lock_guard lock(mutex_);
    ++generation_;
    open_ = false;
    channelCount_ = channelCount < 1 ? 1 : channelCount;
    Commands& c = *commands_;
    c.connect = true;
    c.address = std::move(parsed);
    c.application = application;
    c.timeoutMs = disconnectTimeoutMs > 0 ? disconnectTimeoutMs : kDefaultTimeoutMs;
    c.connectGeneration = generation_;
    // A wish for encryption belongs to one connection; one left from before must not pass to the
    // new one.
    c.encryption = false;
    c.outbox.clear();
    Wake();
}

void Peer::EstablishEncryption() {
    {
        std::lock_guard lock(mutex_);
        commands_->encryption = true;
    }
    Wake();
}

// Encodes a request and queues it for the next Service(). True means queued, not sent. A refusal
// returns false and queues a debug text followed by SendError, both delivered by Service() and not
// from inside this call.
bool Peer::Send(uint8_t code, const DataTable* table, bool reliable, uint8_t channel, bool encrypt) {
    std::string refused;
    Bytes bytes;
    {
        std::lock_guard lock(mutex_);
        // Channels count from 0: with a channelCount_ of 2, channels 0 and 1 pass and 2 is
        // refused.
        if (!open_) refused = "not connected";
        else if (channel >= channelCount_)
            refused = "channel " + std::to_string(channel) + " beyond the " + std::to_string(channelCount_) + " channels";
    }
    if (refused.empty()) {
        const uint8_t flags = (encrypt ? RequestFlags::Encrypt : 0) | (reliable ? RequestFlags::Reliable : 0);
        try {
            // Encoding runs without mutex_, so a large table does not hold up other callers or
            // Service().
            bytes = EncodeRequest(code, flags, channel, table, settings_.maxFrameBytes);
        } catch (const WireFormatException& e) {
            refused = e.what();
        }
    }
    bool queued = false;
    {
        std::lock_guard lock(mutex_);
        Commands& c = *commands_;
        // open_ is tested again because the connection may have ended while the lock was released
        // for the encoding.
        if (refused.empty() && open_) {
            if (c.outbox.empty()) c.outboxGeneration = generation_;
            c.outbox.push_back(std::move(bytes));
            queued = true;
        } else {
            if (refused.empty()) refused = "not connected";
            Notice debug;
            debug.what = Notice::What::Debug;
            debug.generation = generation_;
            debug.text = "Request " + std::to_string(code) + " not sent: " + refused;
            c.notices.push_back(std::move(debug));
            Notice status;
            status.generation = generation_;
            status.status = StatusCode::SendError;
            c.notices.push_back(std::move(status));
        }
    }
    // The request, or its failure, is for the next Service().
    Wake();
    return queued;
}

// Cancels a Connect that Service() has not yet taken and ends the current connection at the next
// Service(). Raising generation_ here already silences responses and events of the old connection
// that are still queued.
void Peer::Disconnect() {
    std::lock_guard lock(mutex_);
    ++generation_;
    open_ = false;
    Commands& c = *commands_;
    c.disconnect = true;
    c.disconnectGeneration = generation_;
    c.connect = false;
    c.encryption = false;
    c.outbox.clear();
    Wake();
}

// The caller must hold mutex_.
bool Peer::HasCommands() const {
    const Commands& c = *commands_;
    return c.connect || c.disconnect || c.encryption || !c.outbox.empty() || !c.notices.empty();
}

// The empty handler counts as one handler run, which is what ends a wait in WaitForWork. Posting
// only queues it, so this may be called with mutex_ held.
void Peer::Wake() { asio::post(io_->context, [] {}); }

// Waits until there is something for Service() to do, running at most one handler. Timers are not
// checked and the listener is not called here; what a handler reports stays in notices_, so the
// next call returns Work at once.
WaitOutcome Peer::WaitForWork(int longestMs) {
    {
        std::lock_guard lock(mutex_);
        if (HasCommands()) return WaitOutcome::Work;
    }
    // A command queued from now on posts its wake-up into the context, which the
    // wait below runs; so does a completed read or write.
    std::lock_guard service(serviceMutex_);
    if (!notices_.empty()) return WaitOutcome::Work;
    io_->context.restart();
    // (A wait of no time still runs what is ready.)
    const size_t ran = longestMs > 0 ? io_->context.run_one_for(std::chrono::milliseconds(longestMs))
                                     : io_->context.poll_one();
    return ran > 0 ? WaitOutcome::Work : WaitOutcome::TimedOut;
}

// Queues instead of calling the listener, so that no listener code runs while a frame or a drop is
// half handled. Needs serviceMutex_.
void Peer::Notify(Notice notice) { notices_.push_back(std::move(notice)); }

// One round of work: takes the commands, ends the old connection before starting a new one, queues
// requests, runs what is ready, checks the timers, and calls the listener last.
void Peer::Service() {
    std::lock_guard service(serviceMutex_);
    Commands commands;
    {
        std::lock_guard lock(mutex_);
        std::swap(commands, *commands_);
    }
    for (Notice& notice : commands.notices) Notify(std::move(notice));

    if (commands.disconnect || commands.connect) {
        const bool had = connection_ != nullptr;
        if (connection_) {
            // Moving connection_ away first makes the old connection's handlers silent and exempts
            // its last writes from the queue limit in StartWrite.
            auto old = std::move(connection_);
            if (old->phase == Connection::Phase::Open) {
                // The CLOSE goes behind frames already queued, so requests accepted earlier still
                // go out first.
                old->writes.push_back(EncodeFrame(Frame::Close(CloseReason::Normal)));
                old->closeAfterWrites = true;
                StartWrite(old);
            } else {
                old->CloseSocket();
            }
            old->phase = Connection::Phase::Closed;
        }
        if (commands.disconnect && had) {
            Notice n;
            // Disconnect raised generation_, so the notice needs that newer number to be
            // delivered. If a Connect followed before this Service(), the number is outdated again
            // and the listener hears nothing of the disconnect.
            n.generation = commands.disconnectGeneration;
            n.status = StatusCode::Disconnected;
            Notify(std::move(n));
        }
    }
    if (commands.connect) StartConnection(commands);

    if (connection_ && connection_->phase == Connection::Phase::Open) {
        if (commands.encryption) connection_->encryptionAsked = true;
        // Requests go only to the connection they were accepted for, never to a successor.
        if (commands.outboxGeneration == connection_->generation) {
            for (Bytes& bytes : commands.outbox) connection_->writes.push_back(std::move(bytes));
            commands.outbox.clear();
            StartWrite(connection_);
        }
    }
    // Whatever the connection did not take fails with one SendError per request.
    for (size_t i = 0; i < commands.outbox.size(); ++i) {
        Notice n;
        n.generation = commands.outboxGeneration;
        n.status = StatusCode::SendError;
        Notify(std::move(n));
    }

    io_->context.restart();
    // Polling before the timer check lets bytes that already arrived update lastReceived;
    // otherwise an application that paused longer than the timeout would lose a live connection.
    // The second poll moves along what the timers queued.
    io_->context.poll();
    CheckTimers();
    io_->context.poll();

    // Sends nothing, since the stream is under TLS from the handshake on. It runs after the polls,
    // so Connected is queued ahead of EncryptionEstablished, and the flag keeps it to one report
    // per connection.
    if (connection_ && connection_->phase == Connection::Phase::Open && connection_->encryptionAsked &&
        !connection_->encryptionReported) {
        connection_->encryptionReported = true;
        Notice n;
        n.generation = connection_->generation;
        n.status = StatusCode::EncryptionEstablished;
        Notify(std::move(n));
    }
    RunNotices();
}

void Peer::RunNotices() {
    std::vector<Notice> notices;
    notices.swap(notices_);
    for (Notice& notice : notices) {
        {
            // Checked anew for each notice, because a callback may call Disconnect or Connect: if
            // the first of three events does so, the other two are dropped. mutex_ is released
            // before the callback, so those calls can take it.
            std::lock_guard lock(mutex_);
            if (notice.generation != generation_) continue;
        }
        switch (notice.what) {
            case Notice::What::Status: listener_.OnStatusChanged(notice.status); break;
            case Notice::What::Response:
                listener_.OnOperationResponse(notice.code, notice.returnCode, notice.text, std::move(notice.table));
                break;
            case Notice::What::Event: listener_.OnEvent(std::move(notice.table)); break;
            case Notice::What::Debug: listener_.DebugReturn(notice.text); break;
        }
    }
}

// Makes a new current connection and chains resolve, connect and handshake. Each handler first
// compares its conn with connection_ and returns if it was replaced or dropped in the meantime.
void Peer::StartConnection(Commands& commands) {
    auto conn = std::make_shared<Connection>(io_->context, io_->tls);
    conn->host = commands.address.host;
    conn->application = commands.application;
    conn->timeoutMs = commands.timeoutMs;
    conn->generation = commands.connectGeneration;
    conn->reader = FrameReader(settings_.maxFrameBytes, settings_.maxFrameElements);
    // A single time limit runs from here through all steps up to HELLO_ACK; it does not start
    // again with each step.
    conn->startedAt = Now();
    conn->encryptionAsked = commands.encryption;
    connection_ = conn;

    conn->resolver.async_resolve(
        commands.address.host, commands.address.port,
        [this, conn](const asio::error_code& ec, const asio::ip::tcp::resolver::results_type& results) {
            if (conn != connection_) return;
            if (ec) return Drop(StatusCode::ConnectFailed, "Cannot resolve " + conn->host + ": " + ec.message());
            conn->phase = Connection::Phase::Connecting;
            asio::async_connect(conn->stream.lowest_layer(), results,
                                [this, conn](const asio::error_code& ec, const asio::ip::tcp::endpoint&) {
                if (conn != connection_) return;
                if (ec) return Drop(StatusCode::ConnectFailed, "Cannot connect to " + conn->host + ": " + ec.message());
                asio::error_code ignored;
                // Sends small frames without waiting to gather more data. The connection works
                // without the option, so a failure is ignored.
                conn->stream.lowest_layer().set_option(asio::ip::tcp::no_delay(true), ignored);
                SSL* ssl = conn->stream.native_handle();
                asio::error_code notAddress;
                asio::ip::make_address(conn->host, notAddress);
                // Verifying the chain does not tell whose certificate it is, so the host is set
                // for checking before the handshake starts. An IP address is matched against the
                // certificate's addresses; a name is matched as a name and also sent as SNI, which
                // does not allow address literals.
                if (!notAddress) {
                    X509_VERIFY_PARAM_set1_ip_asc(SSL_get0_param(ssl), conn->host.c_str());
                } else {
                    SSL_set_tlsext_host_name(ssl, conn->host.c_str());
                    SSL_set1_host(ssl, conn->host.c_str());
                }
                conn->phase = Connection::Phase::Handshaking;
                conn->stream.async_handshake(asio::ssl::stream_base::client, [this, conn](const asio::error_code& ec) {
                    if (conn != connection_) return;
                    if (ec) return Drop(StatusCode::ConnectFailed, "TLS with " + conn->host + " failed: " + ec.message());
                    conn->phase = Connection::Phase::AwaitingAck;
                    conn->writes.push_back(EncodeFrame(Frame::Hello(conn->application), settings_.maxFrameBytes));
                    StartWrite(conn);
                    StartRead(conn);
                });
            });
        });
}

// Ends the current connection and queues the reason, then the status. Does nothing without a
// connection, so a second Drop reports nothing more. Callers must not count on connection_
// afterwards.
void Peer::Drop(StatusCode status, const std::string& why, bool protocolError) {
    auto conn = std::move(connection_);
    if (!conn) return;
    {
        std::lock_guard lock(mutex_);
        // If a Connect or Disconnect came in meanwhile, open_ is no longer this connection's to
        // change.
        if (conn->generation == generation_) open_ = false;
    }
    if (protocolError && conn->phase >= Connection::Phase::AwaitingAck) {
        // Tell the server why, then close.
        conn->writes.push_back(EncodeFrame(Frame::Close(CloseReason::ProtocolError)));
        conn->closeAfterWrites = true;
        StartWrite(conn);
    } else {
        conn->CloseSocket();
    }
    conn->phase = Connection::Phase::Closed;
    // The reason goes to the listener as a debug text, which it logs: one line, not two.
    if (!why.empty()) {
        Notice debug;
        debug.what = Notice::What::Debug;
        debug.generation = conn->generation;
        debug.text = why;
        Notify(std::move(debug));
    }
    Notice n;
    n.generation = conn->generation;
    n.status = status;
    Notify(std::move(n));
}

// Keeps one read under way: the next starts only after the frames of this one are handled. A read
// may bring part of a frame or several; the reader keeps the rest.
void Peer::StartRead(const std::shared_ptr<Connection>& conn) {
    conn->stream.async_read_some(asio::buffer(conn->readBuffer), [this, conn](const asio::error_code& ec, size_t n) {
        if (conn != connection_) return;
        if (ec) {
            const bool open = conn->phase == Connection::Phase::Open;
            return Drop(open ? StatusCode::ConnectionLost : StatusCode::ConnectFailed,
                        "Connection to " + conn->host + " ended: " + ec.message());
        }
        conn->lastReceived = Now();
        conn->reader.Append({conn->readBuffer.data(), n});
        try {
            // OnFrame can drop the connection, and frames behind a CLOSE in the same read must
            // then not be handled.
            while (conn == connection_) {
                std::optional<Frame> frame = conn->reader.Next();
                if (!frame) break;
                OnFrame(*frame);
            }
        } catch (const WireFormatException& e) {
            // Read here, after the frames before the bad one: a HELLO_ACK followed by a malformed
            // frame in one read counts as ConnectionLost, not ConnectFailed.
            const bool open = conn->phase == Connection::Phase::Open;
            return Drop(open ? StatusCode::ConnectionLost : StatusCode::ConnectFailed,
                        std::string("Protocol error from ") + conn->host + ": " + e.what(), true);
        }
        if (conn == connection_) StartRead(conn);
    });
}

// Starts writing the front frame unless a write is under way, whose handler then goes on with the
// queue. May drop the connection, so callers must not use connection_ afterwards without checking
// it.
void Peer::StartWrite(const std::shared_ptr<Connection>& conn) {
    // Tested before the writing flag, because a server that stops reading leaves one write pending
    // and the queue growing behind it. conn may be a reference to connection_ itself, which Drop
    // empties, so nothing may use it after the Drop.
    if (conn == connection_ && conn->writes.size() > settings_.maxOutgoingFrames) {
        return Drop(StatusCode::ConnectionLost, "Dropped the connection to " + conn->host + ": " +
                                                    std::to_string(conn->writes.size()) +
                                                    " frames wait to be written (at most " +
                                                    std::to_string(settings_.maxOutgoingFrames) +
                                                    "), the server does not take what it is sent");
    }
    if (conn->writing || conn->writes.empty()) return;
    // Warns once, and again only after the queue has fallen below half the threshold. With a
    // threshold of 100, 101 frames warn and 49 re-arm the warning, so a queue hovering around 100
    // does not repeat it.
    if (conn->writes.size() > settings_.outgoingWarningFrames && !conn->warned) {
        conn->warned = true;
        Notice n;
        n.generation = conn->generation;
        n.status = StatusCode::QueueOutgoingReliableWarning;
        Notify(std::move(n));
    } else if (conn->writes.size() * 2 < settings_.outgoingWarningFrames) {
        conn->warned = false;
    }
    conn->writing = true;
    // The buffer points into the front element. Appending to a deque does not move its elements,
    // so frames may be queued meanwhile, but the front must not be popped before the handler runs.
    asio::async_write(conn->stream, asio::buffer(conn->writes.front()), [this, conn](const asio::error_code& ec, size_t) {
        conn->writing = false;
        if (ec) {
            conn->CloseSocket();
            if (conn != connection_) return;
            Notice n;
            n.generation = conn->generation;
            n.status = StatusCode::SendError;
            Notify(std::move(n));
            return Drop(StatusCode::ConnectionLost, "Writing to " + conn->host + " failed: " + ec.message());
        }
        conn->writes.pop_front();
        if (!conn->writes.empty()) return StartWrite(conn);
        if (conn->closeAfterWrites) conn->CloseSocket();
    });
}

// Handles one frame of the current connection. Before it is open only HELLO_ACK and CLOSE are
// accepted. An unexpected kind throws, and StartRead turns that into a drop with a CLOSE for the
// protocol error.
void Peer::OnFrame(Frame& frame) {
    Connection& conn = *connection_;
    auto unexpected = [&]() {
        throw WireFormatException("unexpected frame of kind " + std::to_string(static_cast<int>(frame.kind)));
    };
    if (conn.phase == Connection::Phase::AwaitingAck) {
        if (frame.kind == FrameKind::Close) return Drop(StatusCode::ConnectFailed, conn.host + " closed the connection");
        if (frame.kind != FrameKind::HelloAck) unexpected();
        if (frame.result != static_cast<uint8_t>(HelloResult::Ok)) {
            const std::string why = frame.result == static_cast<uint8_t>(HelloResult::UnknownApplication)
                                        ? "unknown application"
                                        : frame.result == static_cast<uint8_t>(HelloResult::BadVersion)
                                              ? "bad protocol version"
                                              : "result " + std::to_string(frame.result);
            return Drop(StatusCode::ConnectFailed, conn.host + " refused " + conn.application + ": " + why);
        }
        conn.phase = Connection::Phase::Open;
        // Counts as a ping just sent, so the first real one comes a full interval after the
        // acknowledgement.
        conn.lastPing = conn.lastReceived;
        {
            std::lock_guard lock(mutex_);
            // A Connect or Disconnect made during the handshake has raised generation_; this
            // outdated connection must not let Send accept requests.
            if (conn.generation == generation_) open_ = true;
        }
        Notice n;
        n.generation = conn.generation;
        n.status = StatusCode::Connected;
        return Notify(std::move(n));
    }
    Notice n;
    n.generation = conn.generation;
    switch (frame.kind) {
        case FrameKind::Response:
            n.what = Notice::What::Response;
            n.code = frame.code;
            n.returnCode = frame.returnCode;
            n.text = std::move(frame.debugMessage);
            n.table = std::move(frame.table);
            return Notify(std::move(n));
        case FrameKind::Event:
            n.what = Notice::What::Event;
            n.table = std::move(frame.table);
            return Notify(std::move(n));
        case FrameKind::Ping:
            connection_->writes.push_back(EncodeFrame(Frame::Pong(frame.token)));
            return StartWrite(connection_);
        // Nothing to do: StartRead has already set lastReceived, which is all a PONG is needed
        // for.
        case FrameKind::Pong: return;
        case FrameKind::Close: return Drop(StatusCode::ClosedByServer, "");
        default: unexpected();
    }
}

// Ends a connection that took too long to open or has gone silent, and pings an idle one. Runs
// only from Service(), so timeouts and pings are no more punctual than the calls to it.
void Peer::CheckTimers() {
    if (!connection_) return;
    Connection& conn = *connection_;
    const int64_t now = Now();
    if (conn.phase != Connection::Phase::Open) {
        if (now - conn.startedAt > conn.timeoutMs)
            Drop(StatusCode::ConnectFailed, "No connection to " + conn.host + " within " +
                                                std::to_string(conn.timeoutMs) + " ms");
        return;
    }
    if (now - conn.lastReceived > conn.timeoutMs)
        return Drop(StatusCode::Timeout,
                    "Nothing from " + conn.host + " for " + std::to_string(now - conn.lastReceived) + " ms");
    // Received bytes and sent pings both restart the interval. At 1000 ms, with the last bytes at
    // 5000, a ping goes out at 6000 and another at 7000 if nothing comes; bytes at 6500 move the
    // next to 7500.
    if (now - std::max(conn.lastReceived, conn.lastPing) >= io_->pingIntervalMs) {
        conn.lastPing = now;
        conn.writes.push_back(EncodeFrame(Frame::Ping(conn.nextToken++)));
        // Must stay the last step: it can drop the connection that conn refers to.
        StartWrite(connection_);
    }
}

}  // namespace korv::net
