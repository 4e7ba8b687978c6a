// Decoding frames as the network peer reads them (FrameReader): real messages
// (the sign-in answer with an account and data files) and hostile ones (arrays
// of one-byte nulls, of small arrays, of empty tables, of blocks of nulls) at
// 1 KB, 1 MB and 32 MB.
// Real frames decode at a steady rate; a hostile frame is refused once its
// element budget runs out, in time linear in the bytes read until then. The
// counters give the heap's peak while one frame decodes, per byte of the frame,
// and whether it was refused. Then the same frames read on into their answers.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "bench/AllocationCount.h"
#include "bench/LargeAccount.h"
#include "data/serialization/ObjectBudget.h"
#include "data/serialization/Serializer.h"
#include "protocol/messages/OperationCodes.h"
#include "protocol/messages/ResponseFactory.h"
#include "protocol/messages/responses/AuthorizationResponse.h"
#include "protocol/net/Frame.h"
#include "protocol/net/ValueCodec.h"

namespace {

using korv::Bytes;
using korv::DataTable;
using korv::Value;
using korv::net::Frame;

enum Content : int64_t { kReal, kNulls, kSmallArrays, kEmptyTables, kNullBlocks };

constexpr size_t kKilobyte = 1024;
constexpr size_t kMegabyte = 1024 * 1024;
// The largest frame the peer takes, less room for the frame's own bytes.
constexpr size_t kLargest = korv::net::kDefaultMaxFrameBytes - 64;

// The sign-in answer of about that many bytes: the large account from 1 MB on,
// data files making up the rest.
Bytes RealFrame(size_t bytes) {
    KorvaneServer::Operations::AuthorizationResponse answer;
    if (bytes >= kMegabyte) answer.account = korv::bench::LargeAccount();
    answer.isDailyRewardAvailable = true;
    answer.country = "NL";
    answer.ip = "127.0.0.1";
    const size_t used = korv::net::EncodeFrame(
                            Frame::Response(1, 0, "", *KorvaneServer::Utils::Serializer::ToData(answer)))
                            .size();
    korv::Dictionary<std::string, std::vector<uint8_t>> files;
    const size_t fileBytes = bytes >= kMegabyte ? 256 * kKilobyte : 256;
    // Each file costs its bytes and at most 32 more (its name, tags and counts).
    for (size_t left = bytes - std::min(bytes, used + 64); left > 32;) {
        const size_t size = std::min(left - 32, fileBytes);
        files.Add("Table" + std::to_string(files.Count()) + ".bytes", std::vector<uint8_t>(size, 0x5a));
        left -= size + 32;
    }
    answer.dataBytes = std::move(files);
    return korv::net::EncodeFrame(Frame::Response(1, 0, "", *KorvaneServer::Utils::Serializer::ToData(answer)));
}

// An event whose one entry is an array of elements of `element`'s bytes, as
// many as fit in about that many bytes.
Bytes HostileFrame(size_t bytes, const Bytes& element) {
    const size_t count = (bytes - 16) / element.size();
    Bytes frame = {0, 0, 0, 0, static_cast<uint8_t>(korv::net::FrameKind::Event)};
    korv::net::WriteVarint(frame, 1);
    frame.push_back(0);
    frame.push_back(static_cast<uint8_t>(Value::Kind::Array));
    korv::net::WriteVarint(frame, static_cast<uint32_t>(count));
    frame.reserve(frame.size() + count * element.size());
    for (size_t n = 0; n < count; ++n) frame.insert(frame.end(), element.begin(), element.end());
    const auto length = static_cast<uint32_t>(frame.size() - korv::net::kFrameHeaderBytes);
    std::memcpy(frame.data(), &length, sizeof length);
    return frame;
}

Bytes MakeFrame(int64_t content, size_t bytes) {
    const auto array = static_cast<uint8_t>(Value::Kind::Array);
    const auto table = static_cast<uint8_t>(Value::Kind::Table);
    switch (content) {
        case kReal: return RealFrame(bytes);
        case kNulls: return HostileFrame(bytes, {0});
        case kSmallArrays: return HostileFrame(bytes, {array, 7, 0, 0, 0, 0, 0, 0, 0});
        case kEmptyTables: return HostileFrame(bytes, {table, 0});
        default: {
            // Arrays of 32,768 nulls: the outer count passes, the budget runs out
            // inside, after about half a megabyte read.
            Bytes block = {array};
            korv::net::WriteVarint(block, 32768);
            block.resize(block.size() + 32768, 0);
            return HostileFrame(bytes, block);
        }
    }
}

// Reads the frame as the peer does; true when it was refused.
bool Decode(const Bytes& frame) {
    korv::net::FrameReader reader;
    reader.Append(frame);
    try {
        std::optional<Frame> read = reader.Next();
        benchmark::DoNotOptimize(read);
        return false;
    } catch (const korv::net::WireFormatException&) {
        return true;
    }
}

void BM_DecodeFrame(benchmark::State& state) {
    const Bytes frame = MakeFrame(state.range(0), static_cast<size_t>(state.range(1)));
    bool refused = false;
    uint64_t peak = 0;
    {
        const korv::bench::PeakHeap heap;
        refused = Decode(frame);
        peak = heap.PeakBytes();
    }
    for (auto _ : state) benchmark::DoNotOptimize(Decode(frame));
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * frame.size()));
    state.counters["refused"] = refused ? 1 : 0;
    state.counters["peak/byte"] = static_cast<double>(peak) / static_cast<double>(frame.size());
}
BENCHMARK(BM_DecodeFrame)
    ->ArgNames({"content", "bytes"})
    ->ArgsProduct({{kReal, kNulls, kSmallArrays, kEmptyTables, kNullBlocks},
                   {static_cast<int64_t>(kKilobyte), static_cast<int64_t>(kMegabyte), static_cast<int64_t>(kLargest)}})
    ->Unit(benchmark::kMicrosecond);

// The frame read as the client reads an answer (the frame reader, then the
// answer's objects within their budget): the sign-in answer, or the pending
// rewards answer whose list is empty tables, each a whole reward of a few
// hundred bytes for its two. The counters as above; a hostile answer is
// refused once its objects pass their budget.
KorvaneServer::Operations::OperationCodes AnswerCode(int64_t content) {
    using KorvaneServer::Operations::OperationCodes;
    return content == kReal ? OperationCodes::Authorize : OperationCodes::GetPendingRewards;
}

Bytes AnswerFrame(int64_t content, size_t bytes) {
    if (content == kReal) return RealFrame(bytes);
    const auto code = static_cast<uint8_t>(AnswerCode(content));
    korv::DataTable table;
    table.Add(0, korv::Value(true));
    table.Add(1, korv::Value(korv::ObjectArray((bytes - 16) / 2, korv::Value(korv::DataTable()))));
    return korv::net::EncodeFrame(Frame::Response(code, 0, "", std::move(table)));
}

bool ReadAnswer(const Bytes& bytes, KorvaneServer::Operations::OperationCodes code) {
    korv::net::FrameReader reader;
    reader.Append(bytes);
    try {
        std::optional<Frame> frame = reader.Next();
        const korv::serialization::ObjectBudget budget(korv::serialization::ObjectBudget::ForMessage(frame->table));
        auto answer = KorvaneServer::Operations::ResponseFactory::CreateOperationResponse(code, &frame->table);
        benchmark::DoNotOptimize(answer);
        return false;
    } catch (const korv::InvalidDataException&) {
        return true;
    }
}

void BM_ReadAnswer(benchmark::State& state) {
    const Bytes frame = AnswerFrame(state.range(0), static_cast<size_t>(state.range(1)));
    const auto code = AnswerCode(state.range(0));
    bool refused = false;
    uint64_t peak = 0;
    {
        const korv::bench::PeakHeap heap;
        refused = ReadAnswer(frame, code);
        peak = heap.PeakBytes();
    }
    for (auto _ : state) benchmark::DoNotOptimize(ReadAnswer(frame, code));
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * frame.size()));
    state.counters["refused"] = refused ? 1 : 0;
    state.counters["peak/byte"] = static_cast<double>(peak) / static_cast<double>(frame.size());
}
BENCHMARK(BM_ReadAnswer)
    ->ArgNames({"content", "bytes"})
    ->ArgsProduct({{kReal, kEmptyTables}, {static_cast<int64_t>(kKilobyte), static_cast<int64_t>(kMegabyte)}})
    ->Unit(benchmark::kMicrosecond);

}  // namespace
