#pragma once
// The client end of a connection to a message server: frames (Frame.h) over
// TCP and TLS. The peer has no thread of its own: Service() does its I/O without
// blocking and runs every callback on the calling thread, in arrival order.
// Send() may be called from any thread, and from a callback. The thread that
// services the peer may rest in WaitForWork() between services: it returns as
// soon as there is something to do.

#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "core/EnumNames.h"
#include "core/Stream.h"
#include "data/serialization/Value.h"
#include "protocol/net/Frame.h"
#include "protocol/net/SteadyClock.h"

namespace korv::net {

// What the peer reports through OnStatusChanged. Of the queue warnings only the
// outgoing reliable one is reported (too many frames waiting to be written).
KORV_ENUM(StatusCode, int32_t, Connected, Disconnected, ConnectFailed, ConnectionLost, ClosedByServer, Timeout,
          SendError, EncryptionEstablished, QueueOutgoingReliableWarning, QueueOutgoingUnreliableWarning,
          QueueOutgoingAcksWarning, QueueIncomingReliableWarning, QueueIncomingUnreliableWarning, QueueSentWarning)

// Why WaitForWork() returned.
enum class WaitOutcome { Work, TimedOut };

// The tables of responses and events are handed over, so that a listener keeps
// them without a copy.
class IPeerListener {
public:
    virtual ~IPeerListener() = default;
    virtual void DebugReturn(const std::string& text) = 0;
    virtual void OnOperationResponse(uint8_t code, int16_t returnCode, const std::string& debugMessage,
                                     DataTable table) = 0;
    virtual void OnStatusChanged(StatusCode status) = 0;
    virtual void OnEvent(DataTable table) = 0;
};

struct PeerSettings {
    // PEM file of the certificate authorities the server's certificate must chain
    // to; empty: the system's store.
    std::string caFile;
    uint32_t maxFrameBytes = kDefaultMaxFrameBytes;
    // The values a received frame's table may hold in all; a frame beyond it is
    // a protocol error.
    size_t maxFrameElements = kDefaultMaxFrameElements;
    // A PING goes out after this long without a frame from the server.
    int pingIntervalMs = 1000;
    // Frames waiting to be written beyond which the outgoing reliable warning is reported.
    size_t outgoingWarningFrames = 1000;
    // Frames waiting to be written beyond which the connection is dropped: a
    // server that does not read what it is sent (or floods pings) is at fault.
    size_t maxOutgoingFrames = 10000;
    // The clock of ping and time-out; null: the system's steady clock.
    const ISteadyClock* clock = nullptr;
};

class Peer {
public:
    explicit Peer(IPeerListener& listener, PeerSettings settings = {});
    ~Peer();
    Peer(const Peer&) = delete;
    Peer& operator=(const Peer&) = delete;

    // Connects to "host:port" (an IPv6 host in brackets) as the application,
    // replacing any connection this peer had, whose callbacks then never come.
    // Never blocks: resolving, connecting, TLS (at least 1.2, the host name
    // verified) and the HELLO happen in Service(), which reports Connected once
    // the server accepts, else ConnectFailed. A malformed address throws
    // ArgumentException. UDP is carried over the same TCP and TLS connection.
    void Connect(const std::string& address, const std::string& application, bool tcp, int disconnectTimeoutMs,
                 int channelCount);
    // Reports EncryptionEstablished at the next Service() once connected (the
    // connection is always TLS).
    void EstablishEncryption();
    // Queues a REQUEST; false (and SendError at the next Service) when not
    // connected, the channel is beyond the channel count or the frame cannot travel.
    bool Send(uint8_t code, const DataTable* table, bool reliable, uint8_t channel, bool encrypt);
    // Sends and receives what it can without waiting, pings and checks the
    // time-out, then runs the callbacks.
    void Service();
    // Closes the connection (the server gets CLOSE); the next Service() reports
    // Disconnected, and nothing after that.
    void Disconnect();
    // Blocks the calling thread (the one that services the peer) until there is
    // work for Service(): bytes received, a request or command queued from any
    // thread, or Wake(); Work then. TimedOut once longestMs passed without any.
    WaitOutcome WaitForWork(int longestMs);
    // Ends a WaitForWork() under way (or the next one) at once.
    void Wake();

    int PingInterval() const;
    void SetPingInterval(int millis);

private:
    struct Connection;
    struct Notice;
    struct Commands;

    void StartConnection(Commands& commands);
    // Ends the current connection and reports the status (after the reason as
    // debug text); a protocol error first tells the server with CLOSE.
    void Drop(StatusCode status, const std::string& why, bool protocolError = false);
    void StartRead(const std::shared_ptr<Connection>& conn);
    void StartWrite(const std::shared_ptr<Connection>& conn);
    void OnFrame(Frame& frame);
    void CheckTimers();
    void Notify(Notice notice);
    void RunNotices();
    bool HasCommands() const;  // under mutex_
    int64_t Now() const;

    IPeerListener& listener_;
    PeerSettings settings_;

    // What other threads hand to Service(), and the generation that tells the
    // notices of a replaced or closed connection apart.
    mutable std::mutex mutex_;
    std::unique_ptr<Commands> commands_;
    uint64_t generation_ = 0;
    bool open_ = false;  // HELLO_ACK accepted and not closed since
    int channelCount_ = 1;

    // Service() state: one Service() at a time.
    std::mutex serviceMutex_;
    struct Io;
    std::unique_ptr<Io> io_;
    std::shared_ptr<Connection> connection_;
    std::vector<Notice> notices_;
};

}  // namespace korv::net
