// The mission script: game events through a script of 200 quest events, and
// reading a block of 200 events.

#include <benchmark/benchmark.h>

#include <memory>

#include "core/Stream.h"
#include "rules/board/LevelData.h"
#include "rules/mission/QuestEventManager.h"

namespace {

using KorvaneServer::GameData::LevelData;
using KorvaneServer::QuestEvents::QuestCondition;
using KorvaneServer::QuestEvents::QuestEffect;
using KorvaneServer::QuestEvents::QuestEvent;
using KorvaneServer::QuestEvents::QuestEventManager;

// Times a mission script of 200 events, built by FillScript, in two ways. The first benchmark
// sends 1000 turn events per iteration through one script kept for the whole run; the second saves
// a filled script once and loads its bytes into a new manager per iteration.
constexpr int kEvents = 200;

// Every event waits for a new turn far away and adds to a parameter: every
// condition is evaluated on every game event and none completes.
void FillScript(QuestEventManager& script, LevelData* board) {
    script.AddGlobalParameter("counter", 0);
    for (int n = 0; n < kEvents; ++n) {
        auto event = std::make_unique<QuestEvent>("event " + std::to_string(n), n, board);
        for (auto type : {QuestCondition::Type::NewTurn, QuestCondition::Type::GlobalParameterCheck}) {
            auto condition = std::make_unique<QuestCondition>();
            condition->SetType(type);
            // The turns sent below go no higher than 999, far short of this delay, so the work
            // stays the same from one iteration to the next.
            condition->parameters.Set(QuestCondition::KEY_TURN_DELAY, 1000000);
            event->AddCondition(std::move(condition));
        }
        auto effect = std::make_unique<QuestEffect>();
        effect->SetType(QuestEffect::Type::AddToGlobalParameter);
        event->AddEffect(std::move(effect));
        // Ownership moves up at each level: conditions and effect into the event, the event into
        // the script.
        script.AddEvent(std::move(event));
    }
}

void BM_MissionScript_1000GameEventsThrough200QuestEvents(benchmark::State& state) {
    LevelData board(nullptr, nullptr, nullptr, -1);
    QuestEventManager script(nullptr, &board);
    FillScript(script, &board);
    for (auto _ : state) {
        // The turn number starts again at 0 in each iteration, so it does not grow with the length
        // of the run.
        for (int n = 0; n < 1000; ++n) {
            KorvaneServer::GameEvents::GameTurnEvent turn(KorvaneServer::GameEvents::GameEventType::NewTurn, n);
            script.OnGameEvent(turn);
        }
    }
    // Counts game events, not iterations, so the rate is in game events per second.
    state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(BM_MissionScript_1000GameEventsThrough200QuestEvents);

void BM_MissionScript_Read200Events(benchmark::State& state) {
    QuestEventManager source(nullptr, nullptr);
    FillScript(source, nullptr);
    korv::MemoryStream out;
    source.Save(out);
    const korv::Bytes bytes = out.ToArray();
    for (auto _ : state) {
        // A new manager and stream for each read, so that no load meets the events of the last
        // one; making and destroying them is timed too.
        QuestEventManager script(nullptr, nullptr);
        korv::MemoryStream in(bytes);
        script.Load(in);
        benchmark::DoNotOptimize(script.GetEvents().size());
    }
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(bytes.size()));
}
BENCHMARK(BM_MissionScript_Read200Events);

}  // namespace
