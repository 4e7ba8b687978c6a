#pragma once
// The connection object the transport drives: the network layer's Peer in the
// game, a scripted one in tests. Its callbacks go to the listener it was made
// with, on the thread that calls Service().

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "data/serialization/Value.h"
#include "protocol/net/Peer.h"

namespace KorvaneServer {

class ITransportPeer {
public:
    virtual ~ITransportPeer() = default;
    virtual void Connect(const std::string& address, const std::string& application, bool tcp,
                         int disconnectTimeoutMs, int channelCount) = 0;
    virtual void EstablishEncryption() = 0;
    virtual bool Send(uint8_t code, const korv::DataTable* table, bool reliable, uint8_t channel, bool encrypt) = 0;
    virtual void Service() = 0;
    virtual void Disconnect() = 0;
    virtual int PingInterval() const = 0;
    // Rests the servicing thread until there is work for Service() or longestMs
    // passed (Peer::WaitForWork); nothing, when the object cannot tell: the
    // thread then rests its whole time.
    virtual std::optional<korv::net::WaitOutcome> WaitForWork(int /*longestMs*/) { return std::nullopt; }
    // Ends a WaitForWork() under way.
    virtual void Wake() {}
};

// Makes the connection object of one connection, reporting to the listener.
using TransportPeerFactory = std::function<std::unique_ptr<ITransportPeer>(korv::net::IPeerListener& listener)>;

// The network layer's peer with these settings (the certificate authorities,
// frame limit, ping interval).
TransportPeerFactory NetPeerFactory(korv::net::PeerSettings settings = {});

}  // namespace KorvaneServer
