// Round trips of a request and its answer over TLS to the loopback server.

#include <benchmark/benchmark.h>

#include <chrono>
#include <string>
#include <thread>

#include "protocol/net/Peer.h"
#include "tools/testserver/TestServer.h"

namespace {

using korv::net::Peer;
using korv::net::StatusCode;

// Times one request and its answer at a time over TLS. The benchmark starts a TestServer, connects
// a Peer and waits by calling Service() until the listener, Counting, shows a connection or one
// more answer.
class Counting : public korv::net::IPeerListener {
public:
    void DebugReturn(const std::string&) override {}
    void OnOperationResponse(uint8_t, int16_t, const std::string&, korv::DataTable) override { ++answers; }
    // Once true it stays true, whatever status follows.
    void OnStatusChanged(StatusCode status) override { connected = connected || status == StatusCode::Connected; }
    void OnEvent(korv::DataTable) override {}
    size_t answers = 0;
    bool connected = false;
};

void BM_TlsRoundTrip(benchmark::State& state) {
    korv::testserver::TestServer server;
    Counting listener;
    korv::net::PeerSettings settings;
    // The file comes from the server just started, and the settings must be filled before the Peer
    // is made from them.
    settings.caFile = server.CaFile().string();
    Peer peer(listener, settings);
    peer.Connect(server.Address(), korv::testserver::kGameRole, true, 10000, 1);
    // Bounds the wait, so that a failed connection skips the benchmark instead of hanging it.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!listener.connected && std::chrono::steady_clock::now() < deadline) peer.Service();
    if (!listener.connected) {
        state.SkipWithError("no connection to the loopback server");
        return;
    }
    korv::DataTable request;
    request.Add(0, korv::Value(std::string("a request of a few fields")));
    request.Add(1, korv::Value(int32_t{7}));
    int64_t uid = 0;
    for (auto _ : state) {
        request.Set(korv::testserver::kRequestUidKey, korv::Value(++uid));
        // Read before sending, so that the answer to this request is sure to raise the count above
        // it.
        const size_t before = listener.answers;
        peer.Send(15, &request, true, 0, false);
        while (listener.answers == before) peer.Service();
    }
    state.SetItemsProcessed(state.iterations());
}
// Real time, because this thread's CPU time leaves out what the server does elsewhere.
BENCHMARK(BM_TlsRoundTrip)->UseRealTime();

}  // namespace
