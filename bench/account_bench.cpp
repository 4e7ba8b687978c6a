// Writing and reading the account record of a large collection, beside a memcpy of its bytes.

#include <benchmark/benchmark.h>

#include <cstring>
#include <memory>
#include <string>

#include "account/AccountData.h"
#include "bench/AllocationCount.h"
#include "bench/LargeAccount.h"
#include "core/Stream.h"
#include "data/serialization/Serializer.h"
#include "protocol/net/Frame.h"

namespace {

using KorvaneServer::GameData::AccountData;
using korv::bench::LargeAccount;

// The account is built once outside the loop, but each pass uses a fresh stream, so the growth of
// its buffer is timed with the write and the read.
void BM_AccountRecordWriteRead(benchmark::State& state) {
    const auto account = LargeAccount();
    size_t bytes = 0;
    for (auto _ : state) {
        korv::MemoryStream stream;
        account->Write(stream);
        bytes = stream.Length();
        // Writing leaves the position at the end of the record. The reading constructor takes the
        // same stream, so it must be put back to 0 first.
        stream.SetPosition(0);
        AccountData read(stream);
        benchmark::DoNotOptimize(read.cardsOwned.Count());
    }
    // The record's length counts once per pass although it is both written and read, so the rate
    // is one of round trips.
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(bytes));
}
BENCHMARK(BM_AccountRecordWriteRead);

// The account as it travels in an answer: its protocol table through wire bytes and back.
void BM_AccountWireRoundTrip(benchmark::State& state) {
    using KorvaneServer::Utils::Serializer;
    const auto account = LargeAccount();
    const korv::bench::AllocationCounter allocations;
    size_t bytes = 0;
    for (auto _ : state) {
        const std::optional<korv::DataTable> sent = Serializer::ToData(*account);
        // The encoder gets the table by address, so the optional must hold a value here and stay
        // alive during the call.
        const korv::Bytes wire = korv::net::EncodeRequest(13, korv::net::RequestFlags::Reliable, 0, &*sent);
        bytes = wire.size();
        // Decoding starts after the frame header, while the byte count above includes it. The span
        // only views the wire bytes, so they are kept in a named local.
        const korv::net::Frame frame = korv::net::DecodeFrame(std::span(wire).subspan(korv::net::kFrameHeaderBytes));
        AccountData back;
        Serializer::FromData(&frame.table, back);
        benchmark::DoNotOptimize(back.cardsOwned.Count());
    }
    korv::bench::ReportAllocations(state, allocations);
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(bytes));
}
BENCHMARK(BM_AccountWireRoundTrip);

// The peer: a memcpy of the record's bytes.
void BM_AccountRecordMemcpy(benchmark::State& state) {
    korv::MemoryStream stream;
    LargeAccount()->Write(stream);
    const korv::Bytes bytes = stream.ToArray();
    // Sized before the loop, so no allocation is timed.
    korv::Bytes copy(bytes.size());
    for (auto _ : state) {
        std::memcpy(copy.data(), bytes.data(), bytes.size());
        benchmark::DoNotOptimize(copy.data());
        // Makes the compiler treat the copied bytes as read, so it can't drop the memcpy as a dead
        // store.
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(bytes.size()));
}
BENCHMARK(BM_AccountRecordMemcpy);

}  // namespace
