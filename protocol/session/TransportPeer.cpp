/*
 * Puts the network library's peer behind the ITransportPeer interface, so session code can work
 * without naming the concrete class. The factory is the way in: it builds a peer around a
 * listener, and each call on that peer is passed straight on with its result unchanged.
 */
#include "protocol/session/TransportPeer.h"

namespace KorvaneServer {

namespace {

class NetPeer : public ITransportPeer {
public:
    NetPeer(korv::net::IPeerListener& listener, korv::net::PeerSettings settings) : peer_(listener, settings) {}
    void Connect(const std::string& address, const std::string& application, bool tcp, int disconnectTimeoutMs,
                 int channelCount) override {
        peer_.Connect(address, application, tcp, disconnectTimeoutMs, channelCount);
    }
    void EstablishEncryption() override { peer_.EstablishEncryption(); }
    bool Send(uint8_t code, const korv::DataTable* table, bool reliable, uint8_t channel, bool encrypt) override {
        return peer_.Send(code, table, reliable, channel, encrypt);
    }
    void Service() override { peer_.Service(); }
    void Disconnect() override { peer_.Disconnect(); }
    int PingInterval() const override { return peer_.PingInterval(); }
    std::optional<korv::net::WaitOutcome> WaitForWork(int longestMs) override { return peer_.WaitForWork(longestMs); }
    void Wake() override { peer_.Wake(); }

private:
    korv::net::Peer peer_;
};

}  // namespace

// The settings are captured by value, so the factory can be kept and called long after the
// argument is gone, and each peer it makes starts from the same settings.
TransportPeerFactory NetPeerFactory(korv::net::PeerSettings settings) {
    return [settings](korv::net::IPeerListener& listener) -> std::unique_ptr<ITransportPeer> {
        return std::make_unique<NetPeer>(listener, settings);
    };
}

}  // namespace KorvaneServer
