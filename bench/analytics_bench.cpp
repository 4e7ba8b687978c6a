// A battle's end reported through both product-analytics wrappers, with the
// sample account and tables: the first wrapper's "PVE_Complete" line, and the
// second's refreshed user card, progression, event and send, appended to the
// event log (to be well under 1 % of a 60 Hz frame); the same end through the
// analytics facade and every wrapper; and the play log's upload of 1 MB (its
// gzip stream, Base64 and parts) against zlib's deflate of the same bytes.

#include <benchmark/benchmark.h>
#include <zlib.h>

#include <filesystem>
#include <memory>
#include <string>

#include "account/AccountData.h"
#include "core/Files.h"
#include "core/Log.h"
#include "core/Preferences.h"
#include "core/Stream.h"
#include "engine/World.h"
#include "protocol/messages/BattleSession.h"
#include "protocol/session/Logger.h"
#include "protocol/session/ServerRequest.h"
#include "services/analytics/AnalyticsHelper.h"
#include "services/analytics/AnalyticsProviders.h"
#include "services/analytics/ProductAnalyticsHelper.h"
#include "services/analytics/ProgressAnalyticsHelper.h"
#include "tests/support/SampleTables.h"

namespace {

using KorvaneServer::GameData::AccountData;

#ifdef KORVANE_SAMPLE_EXPORT
// The sample tables and account (two mates selected) signed in, an event log in a
// folder of its own, and a battle's reward; all of it gone with the object.
struct SampleBattleEnd {
    explicit SampleBattleEnd(const std::string& name)
        : persistent(std::filesystem::temp_directory_path() / name),
          removed((std::filesystem::remove_all(persistent), true)),
          folders{KORVANE_BINARY_DIR, persistent.string()},
          scopedPreferences{preferences},
          tables(folder) {
        korv::MemoryStream accountFile(korv::ReadAllBytes(folder + "fake_account_data"));
        KorvaneServer::BattleSession::SetAccount(std::make_unique<AccountData>(accountFile));
        KorvaneServer::BattleSession::account()->selectedMates = {AccountData::PlayerUnits::Mate1,
                                                                  AccountData::PlayerUnits::Mate2};
        reward.cash = std::vector<int32_t>{40, 5, 0, 0, 0};
        reward.completedChallenges = std::vector<int32_t>{101};
    }
    ~SampleBattleEnd() {
        korv::analytics::AnalyticsProviders::ResetForTests();
        AnalyticsHelper::ResetForTests();
        KorvaneServer::ServerRequest::ResetForTests();
        KorvaneServer::BattleSession::SetAccount(nullptr);
        std::filesystem::remove_all(persistent);
    }
    SampleBattleEnd(const SampleBattleEnd&) = delete;
    SampleBattleEnd& operator=(const SampleBattleEnd&) = delete;

    const std::string folder = std::string(KORVANE_SAMPLE_EXPORT) + "/";
    const std::filesystem::path persistent;
    const bool removed;
    korv::Files::ScopedFolders folders;
    korv::MemoryPreferences preferences;
    korv::ScopedPreferences scopedPreferences;
    CapturingLogSink log;
    korv::testing::SampleTables tables;
    KorvaneServer::Events::MissionCompletedEvent::Reward reward;
};

void BM_AnalyticsBattleEndReport(benchmark::State& state) {
    SampleBattleEnd end("korvane-analytics-bench");
    for (auto _ : state) {
        ProductAnalyticsHelper::OnMissionComplete(AccountData::PlayerRating::PvEMatches, "SampleChapter1_Mission1",
                                                  true, &end.reward, nullptr);
        ProgressAnalyticsHelper::OnMissionComplete(AccountData::PlayerRating::PvEMatches, "SampleChapter1_Mission1",
                                                   true, &end.reward, nullptr, false);
    }
}
BENCHMARK(BM_AnalyticsBattleEndReport);

// The same end through the facade: its classification, both product-analytics wrappers and the counters.
void BM_AnalyticsFacadeMissionComplete(benchmark::State& state) {
    korv::engine::World world;
    SampleBattleEnd end("korvane-analytics-facade-bench");
    AnalyticsHelper& facade = *AnalyticsHelper::Instance();
    for (auto _ : state) facade.OnMissionComplete(nullptr, &end.reward, 0, "SampleChapter1_Mission1", true);
}
BENCHMARK(BM_AnalyticsFacadeMissionComplete);
#endif

// About 1 MB of play-log records, as a long battle writes them.
std::string PlayLogText() {
    std::string text;
    for (int i = 0; text.size() < (1u << 20); ++i)
        text += "[UseCard],uid=" + std::to_string(100 + i % 37) + ",cardIdx=" + std::to_string(i % 6) + ",trgIJ=" +
                std::to_string(i % 11) + ":" + std::to_string((i * 7) % 13) + ",code=" + std::to_string(i % 3) + "/";
    return text;
}

void BM_PlayLogSend1MB(benchmark::State& state) {
    CapturingLogSink log;
    const std::string text = PlayLogText();
    for (auto _ : state) {
        state.PauseTiming();
        KorvaneServer::ServerRequest::ResetForTests();
        KorvaneServer::Logger::ResetForTests();
        KorvaneServer::Logger::Add(text);
        state.ResumeTiming();
        KorvaneServer::Logger::Send();
    }
    state.counters["parts"] = static_cast<double>(KorvaneServer::ServerRequest::DelayedRequests().size());
    KorvaneServer::ServerRequest::ResetForTests();
    KorvaneServer::Logger::ResetForTests();
}
BENCHMARK(BM_PlayLogSend1MB);

// zlib's own gzip stream of the same text, its output kept.
void BM_ZlibDeflate1MB(benchmark::State& state) {
    const std::string text = std::string(KorvaneServer::Logger::HEADER) + KorvaneServer::Logger::NEW_LINE + PlayLogText();
    std::vector<uint8_t> out(compressBound(static_cast<uLong>(text.size())) + 32);
    for (auto _ : state) {
        z_stream stream{};
        deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, 15 + 16, 8, Z_DEFAULT_STRATEGY);
        stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(text.data()));
        stream.avail_in = static_cast<uInt>(text.size());
        stream.next_out = out.data();
        stream.avail_out = static_cast<uInt>(out.size());
        deflate(&stream, Z_FINISH);
        deflateEnd(&stream);
        benchmark::DoNotOptimize(out.data());
    }
}
BENCHMARK(BM_ZlibDeflate1MB);

}  // namespace
