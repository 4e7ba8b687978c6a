// Writing and reading the account record of a large collection, beside a memcpy of its bytes.

#include <benchmark/benchmark.h>

#include <cstring>
#include <memory>
#include <string>

#include "account/AccountData.h"
#include "bench/AllocationCount.h"
#include "core/Stream.h"
#include "data/serialization/Serializer.h"
#include "protocol/net/Frame.h"

namespace {

using KorvaneServer::GameData::AccountData;

std::unique_ptr<AccountData> LargeAccount() {
    auto account = std::make_unique<AccountData>();
    account->id = 1;
    account->name = "Bench";
    account->cash = {1000, 200, 30, 4, 50};
    for (int i = 0; i < AccountData::MATES_COUNT; ++i) account->matesData.emplace_back(i + 1, 0);
    for (int32_t card = 1; card <= 500; ++card) account->cardsOwned.Add(card * 7, AccountData::AccountCard(card * 7, 3));
    for (int32_t deck = 0; deck < 12; ++deck) {
        AccountData::AccountDeck d(100 + deck, "Deck " + std::to_string(deck));
        for (int32_t slot = 0; slot < 30; ++slot) d.cards.emplace_back((deck * 30 + slot) % 500 * 7 + 7, 1 + slot % 3);
        account->customDecks[static_cast<AccountData::ArmorType>(deck % AccountData::ARMORS_COUNT)].push_back(d);
    }
    for (int32_t c = 0; c < 200; ++c) account->completedChallengesData.emplace_back(
            1000 + c, KorvaneServer::GameData::ChallengeStatus::Manually, 637000000000LL + c);
    return account;
}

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

// The account as it travels in an answer: its protocol table through wire bytes and back.
void BM_AccountWireRoundTrip(benchmark::State& state) {
    using KorvaneServer::Utils::Serializer;
    const auto account = LargeAccount();
    const uint64_t allocations = korv::bench::AllocationCount();
    size_t bytes = 0;
    for (auto _ : state) {
        const std::optional<korv::DataTable> sent = Serializer::ToData(*account);
        const korv::Bytes wire = korv::net::EncodeRequest(13, korv::net::RequestFlags::Reliable, 0, &*sent);
        bytes = wire.size();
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
