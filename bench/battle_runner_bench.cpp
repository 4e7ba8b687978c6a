// Whole local battles of a sample mission, the AI playing both teams, as the
// battle runner plays them without its trace, without and with the check of the
// client's copy of the battle: battles per second.

#include <benchmark/benchmark.h>

#include <sstream>

#include "core/Log.h"
#include "protocol/session/Logger.h"
#include "tools/battle/BattleRunner.h"

#ifdef KORVANE_SAMPLE_EXPORT
namespace {

class DroppingLogSink : public ILogSink {
public:
    void Write(LogLevel, const std::string&) override {}
};

// state.range(0): 1 plays the battle with the client's copy checked (--check-client).
void BM_LocalBattleAiAgainstAi(benchmark::State& state) {
    DroppingLogSink quiet;
    ILogSink* previous = Log::SetSink(&quiet);
    korv::battle::RunnerOptions options;
    options.checkClient = state.range(0) == 1;
    options.missionId = 1;
    options.dataDir = KORVANE_SAMPLE_EXPORT;
    options.traced = false;
    int32_t ended = 0;
    for (auto _ : state) {
        ++options.seed;
        std::ostringstream out, err;
        if (korv::battle::RunBattle(options, out, err) == korv::battle::EXIT_ENDED) ++ended;
        benchmark::DoNotOptimize(out.str().size());
    }
    Log::SetSink(previous);
    KorvaneServer::Logger::ResetForTests();
    state.counters["battles"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["ended"] = ended;
}
BENCHMARK(BM_LocalBattleAiAgainstAi)->ArgName("check")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
#endif
