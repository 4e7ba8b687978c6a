#pragma once
// A test fixture base for the request facade online over a scripted peer: the
// facade connected, encrypted and authorised, with the test playing the
// network thread and stepping frames of a quarter second.

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "protocol/messages/AbstractOperation.h"
#include "protocol/session/PhotonClient.h"
#include "protocol/session/ServerRequest.h"
#include "protocol/session/SessionTestSupport.h"
#include "support/FakePeer.h"
#include "support/SessionHost.h"

namespace korv::test {

// Connects the request facade through the scripted peer, the test playing the
// network thread, and marks it authorised and online.
inline void ConnectAuthorised(FakePeerFactory& peers, SessionHost& host,
                              KorvaneServer::IPhotonListener* scene = nullptr) {
    using KorvaneServer::ServerRequest;
    ServerRequest::SetTransportPeerFactory(peers.Factory());
    ServerRequest::ConnectToServer("localhost:1", scene, true, 10000, false);
    ServerRequest::StopNetworkThread();
    peers.Current()->Status(korv::net::StatusCode::Connected);
    peers.Current()->Status(korv::net::StatusCode::EncryptionEstablished);
    host.Frames(2);
    ServerRequest::Transport()->SetState(KorvaneServer::PhotonClientState::Authorized);
    ServerRequest::isOfflinePlay = false;
}

class OnlineSessionTest : public ::testing::Test {
protected:
    static constexpr float kFrame = 0.25f;

    // Connects the facade through the scripted peer and marks it authorised
    // and online.
    void GoOnline() { ConnectAuthorised(peers, host, &scene); }

    FakePeer& Peer() { return *peers.Current(); }

    static int64_t SentUid(const FakePeer::Sent& sent) {
        return *sent.table.Find(KorvaneServer::Operations::AbstractOperation::KEY_REQUEST_UID)->As<int64_t>();
    }
    // The UIDs of the requests sent with the code, in sending order.
    std::vector<int64_t> SentUids(uint8_t code) {
        std::vector<int64_t> uids;
        for (const FakePeer::Sent& sent : Peer().Sends())
            if (sent.code == code) uids.push_back(SentUid(sent));
        return uids;
    }

    FakePeerFactory peers;
    RecordingPhotonListener scene;
    SessionHost host{kFrame};
};

}  // namespace korv::test
