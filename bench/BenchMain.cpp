// The benchmarks' entry point: the console report, then the speed goals, each
// as a ratio of two benchmarks of this run (medians when repeated), with the
// peer's figure beside ours, or as one benchmark's time against a budget. A goal
// whose benchmark counts its work (a battle ended, a file read) is missed when
// that count is 0: a benchmark that did nothing meets no goal.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>
#include <vector>

#include "core/Dictionary.h"

namespace {

// What is kept of one benchmark, filed by its run name. ReportRuns fills it while the benchmarks
// run, and Finalize reads it once they have all ended, so a goal may compare benchmarks whatever
// order they ran in.
struct Figure {
    // Always in seconds, whatever unit the benchmark prints in, so that it can be compared
    // directly with a limit such as 0.02 / 60.
    double seconds = 0;  // real time per iteration
    // The -1 tells "never counted" from a true count of 0, which is the best result an allocation
    // goal can have. Finalize takes a negative value as a miss.
    double allocs = -1;  // allocations per iteration, when counted
    // True once the figures come from the median over repetitions. From then on the single
    // repetitions of the same benchmark no longer overwrite them.
    bool median = false;
    // The user counters of the run by name, "allocs" among them. NoWork looks a goal's work
    // counter up here.
    korv::Dictionary<std::string, double> counters;
};

// Chooses the branch of Finalize that judges the goal. Time divides the subject's time by the
// peer's, so a goal of this kind must name a peer. Allocations and Seconds judge the subject
// alone. With Allocations a peer's count is printed for comparison and has no part in the verdict.
enum class Measure { Time, Allocations, Seconds };

// One row of the goal table. The strings are held as plain pointers, so they must outlive the
// table, as string literals do.
struct Goal {
    const char* title;
    // The full run name, with its arguments and options as the library appends them, for example
    // "BM_LobbySwitchFrame/manual_time" or "BM_CardCacheBuild/500". When a registration changes
    // its arguments, fixed iterations or timing mode, the name here must change too, or the goal
    // is printed as not measured.
    const char* subject;
    // Matched by full run name like the subject, or null when the goal stands on the subject
    // alone. Once a peer is named it must have run as well, even for an allocation goal, whose
    // verdict does not use it.
    const char* peer;
    Measure measure;
    // subject / peer at most this (allocations: subject's count below it; seconds:
    // the subject's time at most this, with no peer)
    double limit;
    // The counter of the work the subject (and the peer, when it keeps that counter)
    // did; none when the goal's benchmarks count no work.
    const char* work = nullptr;
};

// The goals of this program's benchmarks, subject first and its peer second.
const std::vector<Goal> kGoals = {
#if KORVANE_HEAP_WATCHED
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
    // The floor: the record's 500 owned cards go into the keyed card dictionary (a third of the
    // instructions), and its decks, cards and challenges are made and freed; a fifth more is the
    // memory stream's growth (each doubling zero-fills and copies), which a stream that grows
    // without zero-filling would save.
    {"account record write+read vs memcpy of its bytes (floor: 500 keyed cards, 12 decks, 200 challenges)",
     "BM_AccountRecordWriteRead", "BM_AccountRecordMemcpy", Measure::Time, 80.0},
    {"effect scripts frame (200 running: shots, flip-books, fields, beams): 2% of 16.7 ms",
     "BM_EffectScripts200Running/4", nullptr, Measure::Seconds, 0.02 * 0.0167},
    {"effect scripts frame allocations once running (no peer)", "BM_EffectScripts200Running/4", nullptr,
     Measure::Allocations, 1.0},
#else
    {"a lobby frame handling a deferred reply vs the loaded lobby's headless frame", "BM_LobbyDeferredReplyFrame",
     "BM_ClientLobbyFrame", Measure::Time, 1.1},
    {"a frame of a lobby screen switch vs the loaded lobby's headless frame", "BM_LobbySwitchFrame/manual_time",
     "BM_ClientLobbyFrame", Measure::Time, 1.1},
    {"a main lobby screen's idle frame vs a plain lobby screen's", "BM_MainLobbyScreenFrame", "BM_LobbyIdleFrame",
     Measure::Time, 1.05},
    {"a mission set-up activation with cached models vs 10% of a 60 Hz frame", "BM_MissionConfigActivation/manual_time",
     nullptr, Measure::Seconds, 0.1 / 60},
    {"a cached lobby character model vs its first request (20x faster)", "BM_CharacterModelCachedRequest/manual_time",
     "BM_CharacterModelFirstRequest/iterations:300/manual_time", Measure::Time, 0.05},
    {"initiative bar: 20 units x 3 rounds re-sorted plus a frame of slides vs 2% of a 60 Hz frame",
     "BM_InitiativeBarResortAfterEveryonesChange", nullptr, Measure::Seconds, 0.02 / 60},
    {"team portraits: 12 panels rebuilt on a change of stats plus a frame vs 2% of a 60 Hz frame",
     "BM_TeamPortraitsRebuiltOnSetStats", nullptr, Measure::Seconds, 0.02 / 60},
    {"mixing 16 one-shots, 4 loops and 2 music sources vs 2% of a 60 Hz frame", "BM_MixFrame22Voices", nullptr,
     Measure::Seconds, 0.02 / 60},
    {"mission 1 played over the wire against the loopback server vs in process (0.8x the battles per second)",
     "BM_HostedBattleOverTheWire", "BM_HostedBattleInProcess", Measure::Time, 1.25},
    {"client's mission 1 by --autoplay, --pace off, against the hosting server vs offline (0.8x the battles per second)",
     "BM_ClientBattleOnline/iterations:1/real_time", "BM_ClientBattleOffline/iterations:1/real_time", Measure::Time, 1.25},
    {"200,000-row table decoding vs read() of its file", "BM_DecodeLargeTable", "BM_ReadLargeTableFile", Measure::Time,
     4.0, "rows"},
    // The floor: the load reads the same files the same way (the peer's whole time), then decodes the
    // tables' rows and the translation's 549 lines into owned texts (1.38x to 1.55x on a busy machine).
    {"sample folder load vs reading its files (floor: reads, then rows and texts decoded)", "BM_LoadSampleFolder",
     "BM_ReadSampleFolderFiles", Measure::Time, 1.6, "files"},
    {"10,000 deck rewrites through the game service, each saved, vs as many account writes",
     "BM_GameServiceModifyDeckSaved/iterations:10000", "BM_AccountRecordWrites/iterations:10000", Measure::Time, 1.5},
    // The floor: the load above, and OpenSSL's MD5 of the folder's 104 KB, which adds some half the
    // reads' time.
    {"sample folder load and its digests vs reading its files (floor: the load and MD5)",
     "BM_LoadSampleFolderAndDigests", "BM_ReadSampleFolderFiles", Measure::Time, 2.25, "files"},
    {"card catalogue build, chains of 500 vs chains of 5 (5,000 cards)", "BM_CardCacheBuild/500", "BM_CardCacheBuild/5",
     Measure::Time, 1.5},
    {"card chain check, chains of 500 vs chains of 5 (5,000 cards)", "BM_CardChainCheck/500", "BM_CardChainCheck/5",
     Measure::Time, 1.5},
    {"path search flooding 256 x 256 vs Boost.Graph A* on the same grid",
     "BM_FindPathFloodsTheBoard/side:256/ignoreOccupied:0", "BM_BoostAStarFloodsTheBoard/side:256", Measure::Time, 2.0},
    {"path search flooding 256 x 256 vs 64 x 64 (linear: 16x, quadratic: 256x)",
     "BM_FindPathFloodsTheBoard/side:256/ignoreOccupied:0", "BM_FindPathFloodsTheBoard/side:64/ignoreOccupied:0",
     Measure::Time, 32.0},
    {"sample battle with the client check vs 1 ms (1,000 a second on one core)", "BM_LocalBattleAiAgainstAi/check:1",
     nullptr, Measure::Seconds, 0.001, "ended"},
    {"logic queue frame step (200 actions, 20 logics) vs 1% of a 60 Hz frame", "BM_LogicQueueFrameStep", nullptr,
     Measure::Seconds, 0.01 / 60},
    {"scene check, 1,280 objects in chains of 64 vs chains of 5 (quadratic: 13x)", "BM_SceneCheck1280Objects/64",
     "BM_SceneCheck1280Objects/5", Measure::Time, 2.0},
    {"scene check refused, nested 1,000 deep vs 100 deep", "BM_SceneCheckNested/1000", "BM_SceneCheckNested/100",
     Measure::Time, 1.5},
    {"preferences file load and save, 100,000 keys vs 10,000 (linear: 10x, quadratic: 100x)",
     "BM_PreferencesLoadAndSave/100000", "BM_PreferencesLoadAndSave/10000", Measure::Time, 12.0},
    {"text layout, 100 KB vs 10 KB (linear: 10x, quadratic: 100x)", "BM_TextLayoutLong/102400",
     "BM_TextLayoutLong/10240", Measure::Time, 20.0},
    {"text layout in lines of 15 bytes, 64 KB vs 16 KB (linear: 4x, quadratic: 16x)", "BM_TextLayoutShortLines/65536",
     "BM_TextLayoutShortLines/16384", Measure::Time, 8.0},
    {"occlusion sweep among 30 units and 300 obstacles: 1% of 16.7 ms", "BM_CameraHideSweep30Units300Obstacles",
     nullptr, Measure::Seconds, 0.01 / 60},
    {"camera rig frame under a drag: 0.5% of 16.7 ms", "BM_CameraRigFrame", nullptr, Measure::Seconds, 0.005 / 60},
    {"a hit among 100 floor blood splatters: 0.1 ms", "BM_BloodHitAmong100Splatters/iterations:2000", nullptr,
     Measure::Seconds, 0.0001},
    {"UI kit frame (200 timers, 5 toasts, 1,000-row list): 2% of 16.7 ms", "BM_UIKitFrame", nullptr, Measure::Seconds,
     0.02 * 0.0167},
    {"a received card fanned out to its 20 event counters and requests: 5% of 16.7 ms", "BM_CardEventFanOut", nullptr,
     Measure::Seconds, 0.05 * 0.0167, "requests"},
    {"the rewards overlay showing 30 cards: 10% of 16.7 ms", "BM_RewardsOverlayShow30", nullptr, Measure::Seconds,
     0.1 * 0.0167, "cells"},
    {"board alignment of 40 units vs 2% of a 60 Hz frame", "BM_UnitBoardAlignment40", nullptr, Measure::Seconds,
     0.02 / 60},
    {"pooled spawn and put-away vs making and destroying (a tenth at most)", "BM_PoolSpawnAndPutAway",
     "BM_InstantiateAndDestroy", Measure::Time, 0.1},
    {"effects frame (40 pooled bursts, 20 text queues): 3% of 16.7 ms", "BM_EffectsFrame40BurstsAnd20TextQueues",
     nullptr, Measure::Seconds, 0.03 * 0.0167},
    {"card widgets: six new hand cards and a big card with hints, 3% of 16.7 ms", "BM_CardWidgetsNewCards", nullptr,
     Measure::Seconds, 0.03 * 0.0167},
    {"card widgets: the same six cards again vs six new (a fifth at most)", "BM_CardWidgetsSameCardsAgain",
     "BM_CardWidgetsSixNewCards", Measure::Time, 0.2},
    {"HUD: a frame with both used-card strips playing, 3% of 16.7 ms", "BM_UsedCardsStripsFrame", nullptr,
     Measure::Seconds, 0.03 * 0.0167},
    {"HUD: the unit panel's refresh (six cards, two slots), 3% of 16.7 ms", "BM_HudResetUnitUI", nullptr,
     Measure::Seconds, 0.03 * 0.0167},
    {"HUD: a frame of the rage bar easing, 2% of 16.7 ms", "BM_RageBarEasingFrame", nullptr, Measure::Seconds,
     0.02 * 0.0167},
    {"HUD: 30 unit overlays placed and counting, with the tracker, 2% of 16.7 ms", "BM_UnitOverlaysFrame", nullptr,
     Measure::Seconds, 0.02 * 0.0167},
    {"frame of 60 projectiles in flight vs 1.5% of a 60 Hz frame", "BM_Projectiles60Frame", nullptr, Measure::Seconds,
     0.015 / 60},
    {"headless frame of a loaded sample battle: an eighth of a 60 Hz frame", "BM_ClientMissionFrame", nullptr,
     Measure::Seconds, 1.0 / 8 / 60},
    {"unit animation frame (40 animator-driven units, runners of 10 entries): 3% of 16.7 ms",
     "BM_UnitAnimationFrame40Units", nullptr, Measure::Seconds, 0.03 * 0.0167},
    {"10-step walk range on a 64 x 64 board shown and hidden: 2% of 16.7 ms", "BM_WalkRange64ShowAndHide", nullptr,
     Measure::Seconds, 0.02 * 0.0167},
    {"touch input frame (two fingers turning and spreading): 0.5% of 16.7 ms", "BM_TouchInputFrame", nullptr,
     Measure::Seconds, 0.005 * 0.0167},
    {"move logic walk (8 waypoints, 10 non-main replays beside): 1% of 16.7 ms", "BM_MoveLogicWalkFrame",
     nullptr, Measure::Seconds, 0.01 * 0.0167},
    {"deck collection rebuilt from 500 owned cards and filtered: a quarter of 16.7 ms", "BM_DeckCollectionRebuild",
     nullptr, Measure::Seconds, 0.25 * 0.0167},
    {"deck autofill from 500 owned cards: a quarter of 16.7 ms", "BM_DeckAutoFill", nullptr, Measure::Seconds,
     0.25 * 0.0167},
    {"armor deck editor's collection rebuilt from 500 owned cards with a 24-row deck open: a quarter of 16.7 ms",
     "BM_ArmorDeckEditorUpdateCards", nullptr, Measure::Seconds, 0.25 * 0.0167},
    {"a battle-end report through both analytics wrappers into the event log: 1% of 16.7 ms",
     "BM_AnalyticsBattleEndReport", nullptr, Measure::Seconds, 0.01 * 0.0167},
    {"older toolkit: a tiled sprite's geometry at its tile floor (10,000 quads), 5% of 16.7 ms",
     "BM_OldTiledSpriteFill10000Quads", nullptr, Measure::Seconds, 0.05 * 0.0167},
    {"older toolkit: a docking pass of 50 objects, 5% of 16.7 ms", "BM_OldDockPass50Objects", nullptr,
     Measure::Seconds, 0.05 * 0.0167},
    {"older card carousel: a frame of 30 slots while springing, 2% of 16.7 ms", "BM_OlderCarouselFrame30Springing", nullptr,
     Measure::Seconds, 0.02 * 0.0167},
    {"older card views: the same 200 cards again vs 200 new cards with held pictures (a fifth at most)",
     "BM_OlderCardViews200SameCardsAgain", "BM_OlderCardViews200NewCards", Measure::Time, 0.2, "cards"},
    {"a battle's end through the analytics facade and every wrapper: 1% of 16.7 ms",
     "BM_AnalyticsFacadeMissionComplete", nullptr, Measure::Seconds, 0.01 * 0.0167},
    {"the cross-promotion banner's work in a main-screen frame, animating: 2% of 16.7 ms", "BM_PromobeamBannerFrame",
     nullptr, Measure::Seconds, 0.02 * 0.0167, "shown"},
    {"play log upload of 1 MB (gzip, Base64, parts) vs zlib's deflate of the same bytes", "BM_PlayLogSend1MB",
     "BM_ZlibDeflate1MB", Measure::Time, 1.5},
    {"hero path: a 20-row, 5-column map rebuilt with its slot pool warm vs its first build (a fifth at most)",
     "BM_HeroPathSetupWarmPool", "BM_HeroPathSetupFirst", Measure::Time, 0.2, "maps"},
    {"the opened lootbox's rewards row: a frame of 30 cells while scrolling, 2% of 16.7 ms",
     "BM_LootboxRewardsRowFrame30", nullptr, Measure::Seconds, 0.02 * 0.0167, "cells"},
#endif
};

// Prints the usual console report and gathers figures on the side. The library calls ReportRuns as
// results come in and Finalize after the last benchmark, and figures_ carries the results from the
// one to the other.
class GoalReporter : public benchmark::ConsoleReporter {
public:
    // Takes one batch of results, which can hold single repetitions, aggregates over them, or
    // both. The base class is called first so that the normal table still appears.
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            // A run that failed has no figure worth keeping, and 0 iterations would make the
            // division below meaningless. Skipping comes before the lookup in figures_, so such a
            // benchmark gets no entry and its goals read "not measured" instead of being judged on
            // zeros.
            if (run.error_occurred || run.iterations == 0) continue;
            const bool median = run.run_type == Run::RT_Aggregate;
            // With repetitions the library also reports aggregates such as the mean and the
            // standard deviation under the same run name. Letting one of those through would
            // replace the time with a figure of another kind, for instance a spread.
            if (median && run.aggregate_name != "median") continue;
            // The run name leaves out the aggregate's suffix, so the median of a benchmark lands
            // in the same entry as its single repetitions, under the name the goals use.
            Figure& figure = figures_[run.run_name.str()];
            // A median wins over single repetitions whichever is reported first. Without a median
            // the last run reported stays, so three repetitions of 5, 9 and 6 us give 6 us until
            // their median of 6 us or any later figure replaces it.
            if (figure.median && !median) continue;
            figure.median = median;
            // The accumulated time covers all iterations: 0.5 s over 1,000 iterations gives 0.0005
            // s, or 500 us. For benchmarks that time themselves (the names ending in /manual_time)
            // the library puts their own measured time here.
            figure.seconds = run.real_accumulated_time / static_cast<double>(run.iterations);
            auto allocs = run.counters.find("allocs");
            if (allocs != run.counters.end()) figure.allocs = allocs->second.value;
            // Copied by value, because the runs belong to the library and are not kept for
            // Finalize. For a median run these are the medians of the counters.
            for (const auto& [name, counter] : run.counters) figure.counters.Set(name, counter.value);
        }
    }

    // Judges the goals in the order of the table, with one line for each. The checks go from "was
    // it run" to "did it work" to the measure itself, and each branch that prints a verdict ends
    // with continue, so what is left at the bottom is a time ratio.
    void Finalize() override {
        ConsoleReporter::Finalize();
        std::printf("\nSpeed goals (ratios of this run, or times):\n");
        for (const Goal& goal : kGoals) {
            const Figure* subject = figures_.Find(goal.subject);
            const Figure* peer = goal.peer ? figures_.Find(goal.peer) : nullptr;
            // Running a part of the benchmarks with a filter is normal, so a goal with a missing
            // side is reported as not measured and not as missed. After this check the subject is
            // never null, and the peer is null only when the goal names none.
            if (!subject || (goal.peer && !peer)) {
                std::printf("  %-66s not measured in this run\n", goal.title);
                continue;
            }
            // Comes before any comparison, since a benchmark that did nothing is fast and would
            // otherwise meet its time goal.
            if (const std::string idle = NoWork(goal, *subject, peer); !idle.empty()) {
                std::printf("  %-66s MISSED (no work done: %s)\n", goal.title, idle.c_str());
                continue;
            }
            // The limit goes through the same formatting as the time: 0.02 * 0.0167 is 0.000334 s
            // and prints as "334.00 us". A time equal to the limit meets the goal.
            if (goal.measure == Measure::Seconds) {
                std::printf("  %-66s %10s             (goal <= %s)  %s\n", goal.title, Time(subject->seconds).c_str(),
                            Time(goal.limit).c_str(), subject->seconds <= goal.limit ? "met" : "MISSED");
                continue;
            }
            // Here the limit itself is a miss: with a limit of 40, 39.9 allocations per iteration
            // meet the goal and 40.0 do not. A subject that never reported "allocs" prints -1.0
            // and is missed by the test for a negative count. A goal without a peer shows 0.0 in
            // the peer's place.
            if (goal.measure == Measure::Allocations) {
                std::printf("  %-66s %8.1f allocs, peer %6.1f        (goal < %.0f)  %s\n", goal.title, subject->allocs,
                            peer ? peer->allocs : 0.0, goal.limit,
                            subject->allocs >= 0 && subject->allocs < goal.limit ? "met" : "MISSED");
                continue;
            }
            // Reads the peer without a null check, which holds only while every Measure::Time row
            // of the table names one. For example, 3 us against a peer's 2 us gives 1.50x, which
            // meets a limit of 1.5 and misses one of 1.1.
            const double ratio = subject->seconds / peer->seconds;
            std::printf("  %-66s %8.2fx  (%s / peer %s)  (goal <= %.2fx)  %s\n", goal.title, ratio,
                        Time(subject->seconds).c_str(), Time(peer->seconds).c_str(), goal.limit,
                        ratio <= goal.limit ? "met" : "MISSED");
        }
        std::fflush(stdout);
    }

private:
    // "BENCHMARK: COUNTER 0" when the subject, or the peer keeping that counter, counted no
    // work (or the subject no counter of it); empty otherwise.
    static std::string NoWork(const Goal& goal, const Figure& subject, const Figure* peer) {
        // Goals without a work counter are judged on their measure alone.
        if (!goal.work) return "";
        const double* done = subject.counters.Find(goal.work);
        // A subject that does not keep the counter at all is treated like one that counted 0, so a
        // renamed counter shows up as a miss and does not silently turn the check off.
        if (!done || *done <= 0) return std::string(goal.subject) + ": " + goal.work + " 0";
        const double* peerDone = peer ? peer->counters.Find(goal.work) : nullptr;
        // A peer without the counter passes, as it may do a different kind of work. The peer's
        // name can be used here because a peer's figure exists only when the goal names one.
        if (peerDone && *peerDone <= 0) return std::string(goal.peer) + ": " + goal.work + " 0";
        return "";
    }

    // Picks the unit by size: 0.00167 gives "1.67 ms", 0.0001 gives "100.00 us" and 2.5e-7 gives
    // "250.0 ns". The unit is chosen before rounding, so a value just under 1 ms can print as
    // "1000.00 us".
    static std::string Time(double seconds) {
        char text[32];
        if (seconds >= 1e-3) std::snprintf(text, sizeof text, "%.2f ms", seconds * 1e3);
        else if (seconds >= 1e-6) std::snprintf(text, sizeof text, "%.2f us", seconds * 1e6);
        else std::snprintf(text, sizeof text, "%.1f ns", seconds * 1e9);
        return text;
    }

    // Keyed by full run name. It is filled only by ReportRuns, and Finalize only looks things up
    // in it, so the pointers it takes stay good while a goal is printed.
    korv::Dictionary<std::string, Figure> figures_;
};

}  // namespace

// Exits with 1 only for arguments nobody recognizes. Missed goals are printed and leave the exit
// code at 0, so a script that wants to act on them has to read the output.
int main(int argc, char** argv) {
    // Must come first: it takes the library's own flags out of argv, and whatever remains beyond
    // the program's name is then reported as unrecognized.
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    GoalReporter reporter;
    // Passing the reporter puts it in place of the library's default console output. The goals are
    // printed from inside this call, when the library finalizes the reporter.
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
