// The benchmarks' entry point: the console report, then the speed goals, each
// as a ratio of two benchmarks of this run (medians when repeated), with the
// peer's figure beside ours.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>
#include <vector>

#include "core/Dictionary.h"

namespace {

struct Figure {
    double seconds = 0;  // real time per iteration
    double allocs = -1;  // allocations per iteration, when counted
    bool median = false;
};

enum class Measure { Time, Allocations };

struct Goal {
    const char* title;
    const char* subject;
    const char* peer;
    Measure measure;
    double limit;  // subject / peer at most this (allocations: subject's count below it)
};

// The goals, subject first and its peer second.
const std::vector<Goal> kGoals = {
    {"protocol round trip vs msgpack-c map form", "BM_ProtocolRoundTrip", "BM_MsgpackMapRoundTrip", Measure::Time, 1.0},
    {"protocol round trip vs msgpack-c array form", "BM_ProtocolRoundTrip", "BM_MsgpackArrayRoundTrip", Measure::Time,
     2.0},
    {"protocol round trip allocations (peer: msgpack-c map form)", "BM_ProtocolRoundTrip", "BM_MsgpackMapRoundTrip",
     Measure::Allocations, 40.0},
    {"wire round trip (object, bytes, object) vs msgpack-c map form", "BM_WireRoundTrip", "BM_MsgpackMapRoundTrip",
     Measure::Time, 1.0},
    {"wire round trip vs msgpack-c array form", "BM_WireRoundTrip", "BM_MsgpackArrayRoundTrip", Measure::Time, 2.0},
    {"wire round trip allocations (peer: msgpack-c map form)", "BM_WireRoundTrip", "BM_MsgpackMapRoundTrip",
     Measure::Allocations, 40.0},
    {"200,000-row table decoding vs read() of its file", "BM_DecodeLargeTable", "BM_ReadLargeTableFile", Measure::Time,
     4.0},
    {"sample folder load vs reading its files", "BM_LoadSampleFolder", "BM_ReadSampleFolderFiles", Measure::Time, 1.5},
    {"sample folder load and its digests vs reading its files", "BM_LoadSampleFolderAndDigests",
     "BM_ReadSampleFolderFiles", Measure::Time, 1.5},
    {"account record write+read vs memcpy of its bytes", "BM_AccountRecordWriteRead", "BM_AccountRecordMemcpy",
     Measure::Time, 20.0},
    {"card catalogue build, chains of 500 vs chains of 5 (5,000 cards)", "BM_CardCacheBuild/500", "BM_CardCacheBuild/5",
     Measure::Time, 1.5},
    {"card chain check, chains of 500 vs chains of 5 (5,000 cards)", "BM_CardChainCheck/500", "BM_CardChainCheck/5",
     Measure::Time, 1.5},
    {"path search flooding 256 x 256 vs Boost.Graph A* on the same grid",
     "BM_FindPathFloodsTheBoard/side:256/ignoreOccupied:0", "BM_BoostAStarFloodsTheBoard/side:256", Measure::Time, 2.0},
    {"sample battle with the client check vs without it", "BM_LocalBattleAiAgainstAi/check:1",
     "BM_LocalBattleAiAgainstAi/check:0", Measure::Time, 1.5},
};

class GoalReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            if (run.error_occurred || run.iterations == 0) continue;
            const bool median = run.run_type == Run::RT_Aggregate;
            if (median && run.aggregate_name != "median") continue;
            Figure& figure = figures_[run.run_name.str()];
            if (figure.median && !median) continue;
            figure.median = median;
            figure.seconds = run.real_accumulated_time / static_cast<double>(run.iterations);
            auto allocs = run.counters.find("allocs");
            if (allocs != run.counters.end()) figure.allocs = allocs->second.value;
        }
    }

    void Finalize() override {
        ConsoleReporter::Finalize();
        std::printf("\nSpeed goals (ratios of this run):\n");
        for (const Goal& goal : kGoals) {
            const Figure* subject = figures_.Find(goal.subject);
            const Figure* peer = figures_.Find(goal.peer);
            if (!subject || !peer) {
                std::printf("  %-66s not measured in this run\n", goal.title);
                continue;
            }
            if (goal.measure == Measure::Allocations) {
                std::printf("  %-66s %8.1f allocs, peer %6.1f        (goal < %.0f)  %s\n", goal.title, subject->allocs,
                            peer->allocs, goal.limit, subject->allocs >= 0 && subject->allocs < goal.limit ? "met" : "MISSED");
                continue;
            }
            const double ratio = subject->seconds / peer->seconds;
            std::printf("  %-66s %8.2fx  (%s / peer %s)  (goal <= %.2fx)  %s\n", goal.title, ratio,
                        Time(subject->seconds).c_str(), Time(peer->seconds).c_str(), goal.limit,
                        ratio <= goal.limit ? "met" : "MISSED");
        }
        std::fflush(stdout);
    }

private:
    static std::string Time(double seconds) {
        char text[32];
        if (seconds >= 1e-3) std::snprintf(text, sizeof text, "%.2f ms", seconds * 1e3);
        else if (seconds >= 1e-6) std::snprintf(text, sizeof text, "%.2f us", seconds * 1e6);
        else std::snprintf(text, sizeof text, "%.1f ns", seconds * 1e9);
        return text;
    }

    korv::Dictionary<std::string, Figure> figures_;
};

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    GoalReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
