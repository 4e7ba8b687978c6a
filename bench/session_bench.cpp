// The session's frame update with many requests waiting for their answers.

#include <benchmark/benchmark.h>

#include <memory>

#include "data/tables/GameParameters.h"
#include "protocol/messages/operations/ClientIsAFKRequest.h"
#include "protocol/session/ServerRequest.h"

namespace {

using KorvaneServer::ServerRequest;

// One frame's walk of the pending table: every entry's timer counts down, none is due.
void BM_ServerRequestUpdate1000Pending(benchmark::State& state) {
    ServerRequest::ResetForTests();
    const int32_t savedPeriod = GameParameters::serverRequestRepeatPeriod;
    GameParameters::serverRequestRepeatPeriod = 1'000'000;
    ServerRequest::isOfflinePlay = false;
    for (int i = 0; i < 1000; ++i) {
        auto request = std::make_shared<KorvaneServer::Operations::ClientIsAFKRequest>();
        ServerRequest::LocalSetOneTimeResponseListener({}, request->requestUID, request);
    }
    for (auto _ : state) ServerRequest::Update(0.016f);
    state.counters["pending"] = static_cast<double>(ServerRequest::PendingRequestsCount());
    GameParameters::serverRequestRepeatPeriod = savedPeriod;
    ServerRequest::ResetForTests();
}
BENCHMARK(BM_ServerRequestUpdate1000Pending);

}  // namespace
