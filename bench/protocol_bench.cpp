// The sign-in answer through its protocol table: ToData and FromData of an
// AuthorizationResponse that carries a 500-card account.

#include <benchmark/benchmark.h>

#include <memory>

#include "bench/LargeAccount.h"
#include "data/serialization/Serializer.h"
#include "protocol/messages/responses/AuthorizationResponse.h"

namespace {

using KorvaneServer::Operations::AuthorizationResponse;
using KorvaneServer::Utils::Serializer;

void BM_AuthorizationResponseRoundTrip(benchmark::State& state) {
    AuthorizationResponse sent;
    sent.account = korv::bench::LargeAccount();
    sent.isDailyRewardAvailable = true;
    sent.country = "NL";
    for (auto _ : state) {
        const std::optional<korv::DataTable> table = Serializer::ToData(sent);
        AuthorizationResponse received;
        Serializer::FromData(*table, received);
        benchmark::DoNotOptimize(received.account->cardsOwned.Count());
    }
}
BENCHMARK(BM_AuthorizationResponseRoundTrip);

}  // namespace
