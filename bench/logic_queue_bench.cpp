// The battle client's logic queue: one frame's step of a queue of 200 actions
// (100 parallel ones running, the first of them the step of 20 logics, then
// 100 sequential ones waiting) against the goal of 1 % of a 60 Hz frame.

#include <benchmark/benchmark.h>

#include <memory>

#include "battle/logic/AbstractLogic.h"
#include "battle/logic/ILogicFactory.h"
#include "battle/logic/LogicProcessor.h"
#include "battle/logic/TimerGameAction.h"
#include "data/tables/CardData.h"
#include "data/tables/CardsDB.h"
#include "engine/World.h"
#include "protocol/messages/events/CardUsedEvent.h"

namespace {

using KorvaneServer::GameData::CardData;

// Fills a LogicProcessor with 200 actions and 20 logics that do almost no work, so that the timed
// Update() shows the cost of the queue itself. BenchFactory gives the processor a BenchLogic
// wherever it asks for a logic. The benchmark adds one card's logic, then 19 replays, then 199
// timers, checks the counts and steps the queue once per iteration. The card table is static, so
// it is filled first and emptied at the end.
class BenchLogic : public AbstractLogic {
public:
    void Prepare(UnitHandle unit, const CardData* card, int32_t cardIndex, bool isMainLogic) override {
        AbstractLogic::Prepare(std::move(unit), card, cardIndex, isMainLogic);
        // Must follow the base call, so that this value stands whatever the base class left in the
        // flag.
        _isEnd = false;  // plays as if it had its unit
    }
    // Skips the base class and ignores the event, so a replay needs no unit to be prepared.
    void Prepare(std::shared_ptr<CardUsedEvent>, bool isMainLogic) override { _isMainLogic = isMainLogic; }
    void Update() override { benchmark::DoNotOptimize(++steps); }
    void OnEvent(GameLogicEvents, const std::any&) override {}
    bool CanBeCanceled() override { return true; }
    bool CanBeStopped() override { return true; }
    void OnServerResponse(std::shared_ptr<AbstractResponse>, bool) override {}
    void OnServerEvent(std::shared_ptr<AbstractEvent>) override {}
    int64_t steps = 0;
};

class BenchFactory : public ILogicFactory {
public:
    std::shared_ptr<AbstractLogic> CreateMoveLogic(bool, bool, bool) override { return std::make_shared<BenchLogic>(); }
    std::shared_ptr<AbstractLogic> CreateEquipOrReloadLogic() override { return std::make_shared<BenchLogic>(); }
    std::shared_ptr<AbstractLogic> CreateUseCardLogic() override { return std::make_shared<BenchLogic>(); }
    std::shared_ptr<AbstractLogic> CreateKillUnitsLogic(std::shared_ptr<KillUnitsEvent>, bool, bool, int32_t) override {
        return std::make_shared<BenchLogic>();
    }
    bool IsKillUnitsEventValid(const KillUnitsEvent&) override { return true; }
    bool IsMoveLogic(const AbstractLogic&) override { return false; }
    bool IsWaitingForUnitChangeDirection(const AbstractLogic&) override { return false; }
};

void BM_LogicQueueFrameStep(benchmark::State& state) {
    CardData card;
    card.id = 1;
    card.type = CardData::Type::Use;
    card.actionType = CardData::ActionType::None;
    card.additionalActionType = CardData::ActionType::None;
    // Card 1 must be in the table before Get(1) below and before the replays, which name it only
    // by id.
    KorvaneServer::GameData::CardsDB::SetItems({card});
    korv::engine::World world;
    // Set by hand, because the loop calls processor.Update() directly and no World::Step().
    world.time().deltaTime = 1.0f / 60;
    BenchFactory factory;
    LogicProcessor processor;
    // The processor gets a bare pointer; the factory is declared before it and so is destroyed
    // after it.
    processor.SetLogicFactory(&factory);
    // One command's logic and its step, made parallel, and 19 replays stepped by it.
    processor.Add(nullptr, KorvaneServer::GameData::CardsDB::Get(1), 0, -1, 2);
    processor.GameActions().front()->SetIsParallel(true);
    for (int i = 0; i < 19; ++i) {
        auto replay = std::make_shared<KorvaneServer::Events::CardUsedEvent>();
        replay->cardId = 1;
        replay->action = 2;
        processor.Add(replay, false, false);
    }
    for (int i = 0; i < 199; ++i) {
        // At 1/60 a frame, 1e9 is some 60 billion frames away, so the queue keeps its length while
        // it is measured.
        auto wait = std::make_shared<TimerGameAction>(1e9f);
        // Timers 0 to 98 are parallel, which with the logic step in front makes 100; timers 99 to
        // 198 are the 100 sequential ones.
        wait->SetIsParallel(i < 99);
        processor.AddGameAction(wait, -1);
    }
    if (processor.GameActions().size() != 200 || processor.Logics().size() != 20)
        state.SkipWithError("the queue is not of 200 actions and 20 logics");
    for (auto _ : state) benchmark::DoNotOptimize(processor.Update());
    KorvaneServer::GameData::CardsDB::SetItems({});
}
BENCHMARK(BM_LogicQueueFrameStep);

}  // namespace
