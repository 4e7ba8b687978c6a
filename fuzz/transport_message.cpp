// A message the transport receives from the server. The first byte picks an
// event (even) or an operation response (odd, its code the second byte, return
// code 0); the rest is the wire value of the message's table, which may also
// carry a JSON-layer message under key 127. Whatever the table holds, the
// transport logs and drops what it cannot use: nothing may escape its handlers
// or the frames that follow.

#include <memory>

#include "core/SceneLoading.h"
#include "fuzz/FuzzSupport.h"
#include "protocol/net/ValueCodec.h"
#include "protocol/session/PhotonClient.h"
#include "protocol/session/ServerRequest.h"

namespace {

using namespace KorvaneServer;

// Keeps the listener the transport gives its connection, sends nothing.
class CapturingPeer : public ITransportPeer {
public:
    explicit CapturingPeer(korv::net::IPeerListener& listener) { last = &listener; }
    void Connect(const std::string&, const std::string&, bool, int, int) override {}
    void EstablishEncryption() override {}
    bool Send(uint8_t, const korv::DataTable*, bool, uint8_t, bool) override { return true; }
    void Service() override {}
    void Disconnect() override {}
    int PingInterval() const override { return 0; }
    static inline korv::net::IPeerListener* last = nullptr;
};

class SilentListener : public IPhotonListener {
public:
    void OnServerEvent(std::shared_ptr<Events::AbstractEvent>) override {}
    void OnServerResponse(std::shared_ptr<Operations::AbstractResponse>) override {}
    void OnPhotonStateChanged(PhotonClientState) override {}
};

class NoScenes : public korv::ISceneLoader {
public:
    void LoadScene(const std::string&) override {}
    void LoadLevel(const std::string&) override {}
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 2) return 0;
    static korv::fuzz::QuietLog quiet;
    static NoScenes scenes;
    static const bool installed = (korv::SceneLoading::SetLoader(&scenes), true);
    (void)installed;
    korv::DataTable table;
    try {
        const korv::Value value = korv::net::DecodeValue({data + 2, size - 2});
        const korv::DataTable* read = value.As<korv::DataTable>();
        if (!read) return 0;
        table = *read;
    } catch (const korv::net::WireFormatException&) {
        return 0;
    }
    SilentListener listener;
    PhotonClient client([](korv::net::IPeerListener& peerListener) -> std::unique_ptr<ITransportPeer> {
        return std::make_unique<CapturingPeer>(peerListener);
    });
    client.SetListener(&listener);
    client.SetState(PhotonClientState::Authorized);
    if (data[0] % 2 == 0) CapturingPeer::last->OnEvent(table);
    else CapturingPeer::last->OnOperationResponse(data[1], 0, "", table);
    for (int frame = 0; frame < 3; ++frame) client.Update();
    ServerRequest::ClearOneTimeResponseListener();
    return 0;
}
