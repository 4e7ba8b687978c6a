// Writing and reading the account record of a large collection, beside a memcpy of its bytes.

#include <benchmark/benchmark.h>

#include <cstring>
#include <memory>
#include <string>

#include "account/AccountData.h"
#include "bench/LargeAccount.h"
#include "core/Stream.h"

namespace {

using KorvaneServer::GameData::AccountData;
using korv::bench::LargeAccount;

void BM_AccountRecordWriteRead(benchmark::State& state) {
    const auto account = LargeAccount();
    size_t bytes = 0;
    for (auto _ : state) {
        korv::MemoryStream stream;
        account->Write(stream);
        bytes = stream.Length();
        stream.SetPosition(0);
        AccountData read(stream);
        benchmark::DoNotOptimize(read.cardsOwned.Count());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(bytes));
}
BENCHMARK(BM_AccountRecordWriteRead);

// The peer: a memcpy of the record's bytes.
void BM_AccountRecordMemcpy(benchmark::State& state) {
    korv::MemoryStream stream;
    LargeAccount()->Write(stream);
    const korv::Bytes bytes = stream.ToArray();
    korv::Bytes copy(bytes.size());
    for (auto _ : state) {
        std::memcpy(copy.data(), bytes.data(), bytes.size());
        benchmark::DoNotOptimize(copy.data());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(bytes.size()));
}
BENCHMARK(BM_AccountRecordMemcpy);

}  // namespace
