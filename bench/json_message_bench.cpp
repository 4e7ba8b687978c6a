// Decoding the JSON login answer the login server sends.

#include <benchmark/benchmark.h>

#include <string>

#include "protocol/session/json/LoginMessages.h"
#include "protocol/session/json/MessageSerializer.h"

namespace {

using KorvaneCommon::Protocol::MessageSerializer;

// Decodes one fixed message over and over between the serializer's Init and its reset.
// DoNotOptimize keeps the compiler from dropping the unused result, and the message size times the
// iterations gives the throughput in bytes per second.
void BM_DeserializeJsonLoginAnswer(benchmark::State& state) {
    MessageSerializer::Init();
    const MessageSerializer serializer;
    const std::string text =
        "LoginResponse{\"GameServerAdress\":\"game-03.example.net:5056\",\"Error\":0,\"RequestUID\":1234567}";
    const korv::Bytes bytes(text.begin(), text.end());
    for (auto _ : state) {
        auto message = serializer.Deserialize(bytes);
        benchmark::DoNotOptimize(message);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(bytes.size()));
    MessageSerializer::ResetForTests();
}
BENCHMARK(BM_DeserializeJsonLoginAnswer);

}  // namespace
