// The logic queue: the shapes of the action queue and its walk, the logics it
// creates for commands, the logic step, cancel and stop, the delayed card
// request and the camera input lock.

#include <gtest/gtest.h>

#include "battle/logic/CallFuncGameAction.h"
#include "battle/logic/LogicProcessor.h"
#include "core/Exceptions.h"
#include "core/Log.h"
#include "protocol/messages/responses/UseCardResponse.h"
#include "rules/engine/UseCardRequest.h"
#include "tests/battle/logic/LogicTestSupport.h"

namespace {

using namespace logic_test;

// ---- the queue's shapes ----

struct QueuedAction {
    const char* name;
    // With 0 the action finishes at its first step and leaves the queue; with 1 it is still queued
    // after a single Update.
    int runs;  // steps it keeps running after its first
    // One letter for each trait, as the table uses them: p parallel, s passable, z pauses when
    // stepped, q pauser, l always last.
    const char* flags;
};

// The two inserts add a new action named x at the given position; PassBack works on the head of
// the queue.
enum class Operation { Step, InsertAtMinusOne, InsertAtOne, PassBack };

struct QueueShape {
    const char* title;
    std::vector<QueuedAction> queue;
    Operation operation;
    const char* stepped;  // the actions stepped, in order (for Step)
    const char* after;    // the queue afterwards, "*" marking always-last actions
    // True only when the step emptied the queue. A step on a queue that was empty to begin with
    // returns false, and the rows that don't step keep false as well.
    bool result;          // what the step returned (for Step)
};

void PrintTo(const QueueShape& shape, std::ostream* os) { *os << shape.title; }

class LogicQueueShapes : public LogicQueueFixture, public ::testing::WithParamInterface<QueueShape> {};

TEST_P(LogicQueueShapes, WalkInsertAndPassBack) {
    const QueueShape& shape = GetParam();
    // Queued in the given order; the always-last flags are set afterwards.
    std::vector<std::shared_ptr<ScriptedAction>> queued;
    for (const QueuedAction& queuedAction : shape.queue) {
        std::string flags = queuedAction.flags;
        // An always-last action at the end of the queue makes an insert at -1 land in front of it.
        // Were L1 flagged while the queue is being filled, A would be put ahead of it and the row
        // "L1* A" could not be set up.
        std::erase(flags, 'l');
        queued.push_back(Queue(queuedAction.name, queuedAction.runs, flags));
    }
    // The indexes of queued and shape.queue match because one action was pushed for each row
    // entry, in order.
    for (size_t i = 0; i < queued.size(); ++i)
        if (std::string(shape.queue[i].flags).find('l') != std::string::npos) queued[i]->SetAlwaysLast(true);
    // Stays false for the operations that don't step, which is what their rows expect.
    bool result = false;
    switch (shape.operation) {
        case Operation::Step: result = processor->Update(); break;
        case Operation::InsertAtMinusOne: processor->AddGameAction(ScriptedAction::Make("x", &log, 0, ""), -1); break;
        case Operation::InsertAtOne: processor->AddGameAction(ScriptedAction::Make("x", &log, 0, ""), 1); break;
        case Operation::PassBack: processor->PassBackCurrentGameAction(); break;
    }
    // For inserts and PassBack the expected log is empty: they must rearrange the queue without
    // stepping an action.
    EXPECT_EQ(Joined(log), shape.stepped);
    EXPECT_EQ(Describe(*processor), shape.after);
    EXPECT_EQ(result, shape.result);
}

// A walk starts at the head. A finished action is removed and the next gets its turn in the same
// frame: A finishes, B runs and stays, so the result is false. A running sequential head ends the
// walk; a running parallel head lets later parallel ones run, so P1 and P2 are stepped and S
// between them is skipped. A paused head moves the pausers in front in their own order, giving Q1
// Q2 S A B, but they are not stepped yet. PassBack marks the moved head always last, even where it
// can't move, but leaves a lone action unmarked.
INSTANTIATE_TEST_SUITE_P(
    Table, LogicQueueShapes,
    ::testing::Values(
        QueueShape{"EmptyQueueStepsNothing", {}, Operation::Step, "", "", false},
        QueueShape{"FinishedHeadLetsTheNextRunInTheSameFrame", {{"A", 0, ""}, {"B", 1, ""}}, Operation::Step, "A B",
                   "B", false},
        QueueShape{"BothFinishingEmptiesTheQueue", {{"A", 0, ""}, {"B", 0, ""}}, Operation::Step, "A B", "", true},
        QueueShape{"RunningParallelHeadStepsLaterParallelOnes",
                   {{"P1", 1, "p"}, {"S", 1, ""}, {"P2", 1, "p"}}, Operation::Step, "P1 P2", "P1 S P2", false},
        QueueShape{"RunningSequentialHeadBlocks", {{"S", 1, ""}, {"P", 1, "p"}}, Operation::Step, "S", "S P", false},
        QueueShape{"AlwaysLastStopsTheWalkPastAParallelAction",
                   {{"P", 1, "p"}, {"L", 1, "l"}, {"P2", 1, "p"}}, Operation::Step, "P", "P L* P2", false},
        QueueShape{"PausedHeadLetsThePausersAhead",
                   {{"S", 1, "z"}, {"A", 1, ""}, {"Q1", 1, "q"}, {"B", 1, ""}, {"Q2", 1, "q"}}, Operation::Step, "S",
                   "Q1 Q2 S A B", false},
        QueueShape{"PausedHeadWithoutPausersKeepsTheOrder", {{"S", 1, "z"}, {"A", 1, ""}}, Operation::Step, "S",
                   "S A", false},
        QueueShape{"InsertAtMinusOneGoesBeforeTheTrailingAlwaysLast",
                   {{"A", 0, ""}, {"L1", 0, "l"}, {"L2", 0, "l"}}, Operation::InsertAtMinusOne, "", "A x L1* L2*",
                   false},
        QueueShape{"InsertAtMinusOneBeforeASingleAlwaysLast", {{"L1", 0, "l"}}, Operation::InsertAtMinusOne, "",
                   "x L1*", false},
        QueueShape{"InsertAtMinusOneOnAnEmptyQueue", {}, Operation::InsertAtMinusOne, "", "x", false},
        QueueShape{"InsertAtMinusOneAppendsAfterAnAlwaysLastInside",
                   {{"L1", 0, "l"}, {"A", 0, ""}}, Operation::InsertAtMinusOne, "", "L1* A x", false},
        QueueShape{"InsertAtOneOnAnEmptyQueueAppends", {}, Operation::InsertAtOne, "", "x", false},
        QueueShape{"InsertAtOneGoesBehindTheHead", {{"A", 0, ""}, {"B", 0, ""}}, Operation::InsertAtOne, "", "A x B",
                   false},
        QueueShape{"PassBackMovesTheHeadBehindThePassableRun",
                   {{"M", 1, ""}, {"P1", 1, "s"}, {"P2", 1, "s"}, {"S", 1, ""}}, Operation::PassBack, "",
                   "P1 P2 M* S", false},
        QueueShape{"PassBackBeforeANonPassableKeepsTheHeadFirst", {{"M", 1, ""}, {"S", 1, ""}}, Operation::PassBack,
                   "", "M* S", false},
        QueueShape{"PassBackOfASingleActionDoesNothing", {{"M", 1, ""}}, Operation::PassBack, "", "M", false}),
    [](const ::testing::TestParamInfo<QueueShape>& info) { return std::string(info.param.title); });

TEST_F(LogicQueueFixture, LogicQueueInsertPositionErrorsChangeNothing) {
    Queue("A", 0);
    EXPECT_THROW(processor->AddGameAction(nullptr, -1), korv::ArgumentNullException);
    // With one action queued, 2 lies beyond the end and is refused. Position 1 on an empty queue
    // is accepted, as the table's InsertAtOneOnAnEmptyQueueAppends row shows.
    EXPECT_THROW(processor->AddGameAction(ScriptedAction::Make("x", &log, 0, ""), 2),
                 korv::ArgumentOutOfRangeException);
    // -1 is the only negative position with a meaning, so -2 is an error rather than a count from
    // the end.
    EXPECT_THROW(processor->AddGameAction(ScriptedAction::Make("x", &log, 0, ""), -2),
                 korv::ArgumentOutOfRangeException);
    // Arguments must be checked before the queue is touched, so a refused call leaves it as it
    // was.
    EXPECT_EQ(Describe(*processor), "A");
}

// What a step adds is seen by the rest of that step: a call at the head that
// puts two actions in front of itself lets them run in the same frame.
TEST_F(LogicQueueFixture, LogicQueueActionsAddedDuringAStepRunInThatStep) {
    processor->AddGameAction(std::make_shared<CallFuncGameAction>(
                                 [this] {
                                     // Both go in at position 0, so the one added last ends up in
                                     // front; "second" is therefore added first.
                                     processor->AddGameAction(ScriptedAction::Make("second", &log, 0, ""), 0);
                                     processor->AddGameAction(ScriptedAction::Make("first", &log, 0, ""), 0);
                                 },
                                 0.0f, false),
                             -1);
    // When the call returns, the queue is first, second, call, after. The finished call now stands
    // third, so it has to be removed as that very action: dropping whatever is at the front would
    // lose "first". The walk then starts again from the new head, and "after" stays because it has
    // one more step to run.
    Queue("after", 1);
    EXPECT_FALSE(processor->Update());
    EXPECT_EQ(Joined(log), "first second after");
    EXPECT_EQ(Describe(*processor), "after");
}

// ---- the logics of commands ----

struct CommandCase {
    const char* title;
    CardData card;
    // The command's action number. In the table 1 is move, 2 use, 3 equip and 4 reload; 0 and 5
    // lie outside and make no logic unless the card itself decides.
    int32_t action;
    const char* logic;  // the kind made, or "" for "Can't create logic"
};

// For these rows only the card's type and action type matter, so they share one id.
CardData CardOf(CardData::Type type, CardData::ActionType actionType = CardData::ActionType::None) {
    return MakeCard(900, type, actionType);
}

void PrintTo(const CommandCase& c, std::ostream* os) { *os << c.title; }

class LogicQueueCreateLogic : public LogicQueueFixture, public ::testing::WithParamInterface<CommandCase> {};

// The card and the action are tested in a fixed order, and the first match wins. A jump card with
// action 4 becomes a move although 4 alone means reload, so the jump test must come before the
// reload test.
TEST_P(LogicQueueCreateLogic, TestsTheCardInOrder) {
    const CommandCase& c = GetParam();
    if (std::string(c.logic).empty()) {
        // A try block is used instead of EXPECT_THROW because the message has to be compared as
        // well as the type.
        try {
            processor->Add(nullptr, &c.card, 0, -1, c.action);
            FAIL() << "no exception";
        } catch (const korv::InvalidOperationException& e) {
            EXPECT_STREQ(e.what(), "Can't create logic");
        }
        // A command that is refused must not leave a logic or a queued step behind, or the
        // processor would count as busy with nothing to do.
        EXPECT_FALSE(processor->IsWorking());
        return;
    }
    processor->Add(nullptr, &c.card, 3, -1, c.action);
    ASSERT_EQ(processor->Logics().size(), 1u);
    // The cast is unchecked; it relies on the fixture's factory producing ScriptedLogic objects.
    const std::string made = static_cast<const ScriptedLogic&>(*processor->GetLogic()).name;
    // The factory adds a running number to the kind, as in "move1". Cutting one character is
    // enough because the fixture is new for each case and makes a single logic here.
    EXPECT_EQ(made.substr(0, made.size() - 1), c.logic);
    // The one queued action is the step that will drive the new logic.
    EXPECT_EQ(processor->GameActions().size(), 1u);
}

// Move comes first: a Move card gives a move even with action 2, and so does a Use card with
// action 1, while a UseNoMove card with action 1 gives nothing. Reload then accepts a plain Use
// card, equip needs one of the two equip types, and use takes Use, UseNoMove or ActiveEquip. An
// Equip card with action 2 passes none of the tests and is refused.
INSTANTIATE_TEST_SUITE_P(
    Table, LogicQueueCreateLogic,
    ::testing::Values(
        CommandCase{"MoveActionWithAUseCard", CardOf(CardData::Type::Use), 1, "move"},
        CommandCase{"MoveCardUsedAsItem", CardOf(CardData::Type::Move), 2, "move"},
        CommandCase{"MoveActionWithAUseNoMoveCard", CardOf(CardData::Type::UseNoMove), 1, ""},
        CommandCase{"JumpCardWhateverTheAction", CardOf(CardData::Type::UseNoMove, CardData::ActionType::Jump), 4,
                    "move"},
        CommandCase{"ReloadWithAnyCard", CardOf(CardData::Type::Use), 4, "equip"},
        CommandCase{"EquipOfAnEquipCard", CardOf(CardData::Type::Equip), 3, "equip"},
        CommandCase{"EquipOfAnEquipOnWeaponCard", CardOf(CardData::Type::EquipOnWeapon), 3, "equip"},
        CommandCase{"EquipOfAUseCard", CardOf(CardData::Type::Use), 3, ""},
        CommandCase{"UseOfAUseCard", CardOf(CardData::Type::Use), 2, "use"},
        CommandCase{"UseOfAUseNoMoveCard", CardOf(CardData::Type::UseNoMove), 2, "use"},
        CommandCase{"UseOfAnActiveEquipCard", CardOf(CardData::Type::ActiveEquip), 2, "use"},
        CommandCase{"UseOfAnEquipCard", CardOf(CardData::Type::Equip), 2, ""},
        CommandCase{"EmptyAction", CardOf(CardData::Type::Use), 0, ""},
        CommandCase{"ActionAboveReload", CardOf(CardData::Type::Use), 5, ""}),
    [](const ::testing::TestParamInfo<CommandCase>& info) { return std::string(info.param.title); });

TEST_F(LogicQueueFixture, LogicQueueCommandPreparesTheLogicAndQueuesItsStep) {
    CardData jump = MakeCard(910, CardData::Type::Use, CardData::ActionType::Jump);
    jump.armorCompatibility = {false, true};  // a Juggernaut's jump is a teleport
    // Card index 7, slot 2 and action 1 are all different, so swapped arguments would show up in
    // the checks below.
    processor->Add(nullptr, &jump, 7, 2, 1);
    ASSERT_EQ(factory.moves.size(), 1u);
    // The factory keeps a record of what it was asked for, which lets the flags derived from the
    // card be checked apart from the logic itself. The jump is also requested as not
    // interruptable.
    EXPECT_TRUE(factory.moves[0].isJump);
    EXPECT_TRUE(factory.moves[0].isTeleport);
    EXPECT_FALSE(factory.moves[0].isIterruptable);
    const auto& logic = static_cast<const ScriptedLogic&>(*processor->GetLogic());
    EXPECT_EQ(logic.CardIndex(), 7);
    EXPECT_EQ(logic.GetCard(), &jump);
    EXPECT_TRUE(logic.IsMainLogic());
    EXPECT_EQ(logic.slotIndex, 2);
    EXPECT_FALSE(logic.reload);
    // Without a unit the base preparation ends the logic at once.
    EXPECT_TRUE(logic.endedAtPreparation);

    // Action 4 makes this a reload. Its logic is found at index 1 because the first one, though
    // already ended, stays in the list until a step clears it.
    processor->Add(nullptr, Card(EQUIP_CARD), 1, 0, 4);
    EXPECT_TRUE(static_cast<const ScriptedLogic&>(*processor->Logics()[1]).reload);
    // Without a card there is nothing to choose a logic by, so the call fails like an unsuitable
    // card does.
    EXPECT_THROW(processor->Add(nullptr, nullptr, 0, -1, 2), korv::InvalidOperationException);
}

// Uses plain TEST because the fixture's processor has a factory, and this one must have none. The
// state queries have to answer false in this condition, and Update must return false rather than
// true, since no queued work came to an end.
TEST(LogicQueueWithoutFactory, NoLogicCanBeMade) {
    korv::engine::World world;
    LogicProcessor processor;
    const CardData card = MakeCard(1, CardData::Type::Use);
    EXPECT_THROW(processor.Add(nullptr, &card, 0, -1, 2), korv::InvalidOperationException);
    EXPECT_FALSE(processor.IsWorking());
    EXPECT_FALSE(processor.HasLogicThatWaitingForUnitChangeDirectionEvent());
    EXPECT_FALSE(processor.CanBeCanceled());
    EXPECT_FALSE(processor.Update());
}

// ---- the logic step ----

TEST_F(LogicQueueFixture, LogicQueueLogicStepRunsUntilTheLogicsEndAndClearsThem) {
    processor->Add(nullptr, Card(USE_CARD), 0, -1, 2);
    auto& logic = static_cast<ScriptedLogic&>(*processor->GetLogic());
    // The first step leaves the logic running and the second ends it, which separates an ordinary
    // step from the one that also cleans up.
    logic.endAtStep = 2;
    // Preparing the logic has already written to the log; clearing it leaves just the steps to
    // compare.
    log.clear();
    EXPECT_FALSE(processor->Update());
    EXPECT_EQ(Joined(log), "use1:step");
    // The step that ends the logic clears and removes it, and the command is over.
    EXPECT_TRUE(processor->Update());
    EXPECT_EQ(Joined(log), "use1:step use1:step use1:clear");
    EXPECT_FALSE(processor->HasLogic());
    // Neither the processor nor its finished step action may keep a reference, or the logic would
    // live on after its command.
    EXPECT_EQ(factory.otherLogics[0].use_count(), 1);  // only the factory's record holds it
}

TEST_F(LogicQueueFixture, LogicQueuePausingLogicLetsThePausersAheadOnce) {
    processor->Add(nullptr, Card(USE_CARD), 0, -1, 2);
    auto& logic = static_cast<ScriptedLogic&>(*processor->GetLogic());
    // The logic asks for a pause in its first step. Its step action passes this on to the queue,
    // which then brings Q, queued behind it, to the front.
    logic.pauseAtStep = 1;
    Queue("Q", 1, "q");
    Queue("A", 1);
    log.clear();
    processor->Update();
    EXPECT_EQ(Joined(log), "use1:step");
    EXPECT_FALSE(logic.IsPaused());  // cleared by the logic step
    // The question mark is the logic's own step, which is not a ScriptedAction and so has no name
    // to show.
    EXPECT_EQ(Describe(*processor), "Q ? A");
    // The pauser runs now, and the logic step waits behind it.
    log.clear();
    // Q is sequential and still has a step to run, so it blocks the walk and use1 is not stepped
    // in this frame.
    processor->Update();
    EXPECT_EQ(Joined(log), "Q");
}

TEST_F(LogicQueueFixture, LogicQueueCancelClearsOnlyTheCurrentLogic) {
    processor->Add(nullptr, Card(USE_CARD), 0, -1, 2);
    processor->Add(nullptr, Card(MOVE_CARD), 1, -1, 1);
    // The second logic's unit keeps it as its current logic: a handle that stays valid.
    std::shared_ptr<AbstractLogic> second = processor->Logics()[1];
    ASSERT_TRUE(processor->CanBeCanceled());
    log.clear();
    // Clear empties the whole list of logics but calls clean-up on the current one alone: the log
    // has no entry for the move, which simply leaves the list without having been stepped.
    processor->Clear();
    EXPECT_EQ(Joined(log), "use1:clear");
    EXPECT_FALSE(processor->HasLogic());
    EXPECT_EQ(static_cast<ScriptedLogic&>(*second).steps, 0);
    // The queued logic steps find no logic and finish.
    EXPECT_TRUE(processor->Update());
    EXPECT_EQ(Joined(log), "use1:clear");
}

TEST_F(LogicQueueFixture, LogicQueueStopAndDirectionWaitConcernTheMoveLogic) {
    processor->Add(nullptr, Card(USE_CARD), 0, -1, 2);
    processor->Add(nullptr, Card(MOVE_CARD), 1, -1, 1);
    auto& move = static_cast<ScriptedLogic&>(*processor->Logics()[1]);
    EXPECT_FALSE(processor->HasLogicThatWaitingForUnitChangeDirectionEvent());
    move.waitingForDirection = true;
    EXPECT_TRUE(processor->HasLogicThatWaitingForUnitChangeDirectionEvent());
    // The wait is looked for in the whole list, not just at its front: the move stands second
    // behind the use logic and is still found and ended, while the use logic is left alone.
    processor->ForceEndLogicThatWaitingForUnitChangeDirectionEvent();
    EXPECT_TRUE(move.IsEnd());
    EXPECT_FALSE(processor->Logics()[0]->IsEnd());
    log.clear();
    // Stop is passed to the current logic, which is still the use logic at the front; the move
    // behind it gets no stop entry.
    processor->Stop();
    EXPECT_EQ(Joined(log), "use1:stop");
}

TEST_F(LogicQueueFixture, LogicQueueAnswersAndEventsReachTheCurrentLogic) {
    auto answer = std::make_shared<KorvaneServer::Operations::AbstractResponse>(
        KorvaneServer::Operations::OperationCodes::EndTurn);
    // An answer may arrive when the list is empty, so this must neither throw nor dereference a
    // missing logic.
    processor->OnServerResponse(answer);  // no logic: ignored
    processor->Add(nullptr, Card(USE_CARD), 0, -1, 2);
    processor->Add(nullptr, Card(MOVE_CARD), 1, -1, 1);
    log.clear();
    processor->OnServerResponse(answer);
    processor->OnServerEvent(std::make_shared<KorvaneServer::Events::AbstractEvent>());
    // Answers and server events go to the current logic alone, whereas a game logic event is
    // handed to the whole list in order. That is why the log holds two entries for Hit but one for
    // each of the other calls.
    processor->OnEvent(GameLogicEvents::Hit, {});
    EXPECT_EQ(Joined(log), "use1:answer use1:server event use1:event Hit move2:event Hit");
}

// ---- the delayed card request ----

class LogicQueueDelayedRequest : public LogicQueueFixture {
protected:
    // It is the delayedRequest that makes the processor wait; a response without one counts as a
    // completed use. The response owns the request, so the tests must hold on to the response
    // while they read it.
    std::shared_ptr<KorvaneServer::Operations::UseCardResponse> DelayedAnswer() {
        auto answer = std::make_shared<KorvaneServer::Operations::UseCardResponse>();
        answer->delayedRequest = std::make_unique<KorvaneServer::GameOperations::UseCardRequest>();
        return answer;
    }
};

TEST_F(LogicQueueDelayedRequest, LogicQueueDelayedActionIsQueuedFirstOnceOneLogicIsLeft) {
    processor->Add(nullptr, Card(MOVE_CARD), 0, -1, 1);  // the move the melee overwatch interrupted
    auto move = processor->GetLogic();
    processor->Add(nullptr, Card(USE_CARD), 0, -1, 2);  // the overwatch replay
    auto& replay = static_cast<ScriptedLogic&>(*processor->Logics()[1]);
    auto answer = DelayedAnswer();
    // Read before the answer is handled, because the processor changes the id on this same request
    // object.
    const int64_t firstUid = answer->delayedRequest->requestUID;
    log.clear();
    processor->OnServerResponse(answer);
    EXPECT_TRUE(processor->IsWaitingDelayedCardResponse());
    EXPECT_EQ(Joined(log), "move1:answer skip");
    EXPECT_TRUE(answer->delayedRequest->isAutoRepeat);
    // The re-send needs an id of its own, and the auto-repeat mark tells it apart from the first
    // request.
    EXPECT_NE(answer->delayedRequest->requestUID, firstUid);

    // Two logics: the request waits. The replay ends: it goes to the front.
    Queue("A", 5);
    processor->Update();
    EXPECT_TRUE(processor->IsWaitingDelayedCardResponse());
    // Counted from the steps already made, so the replay ends at its next one however many it has
    // had.
    replay.endAtStep = replay.steps + 1;
    processor->Update();
    EXPECT_FALSE(processor->IsWaitingDelayedCardResponse());
    ASSERT_EQ(processor->Logics().size(), 1u);
    // The wait is over once the request is queued, not once it has been sent: the re-send is a
    // call action that runs in the next step.
    EXPECT_NE(dynamic_cast<const CallFuncGameAction*>(processor->GameActions().front().get()), nullptr);

    // Its unit is not the current command's (no unit view in these tests): the saved move is given up.
    log.clear();
    processor->Update();
    // The re-send runs first, stops and clears the saved move in that order, and finishes, so A
    // still gets its step in the same frame.
    EXPECT_EQ(Joined(log), "move1:stop move1:clear A");
    EXPECT_FALSE(processor->HasLogic());
}

TEST_F(LogicQueueDelayedRequest, LogicQueueMoveReplayWhileAMoveIsSavedReusesIt) {
    processor->Add(nullptr, Card(MOVE_CARD), 0, -1, 1);
    auto move = processor->GetLogic();
    // The answer makes the processor remember the current move separately from its list, so the
    // Clear that follows can't lose it.
    processor->OnServerResponse(DelayedAnswer());
    processor->Clear();  // the move left the list meanwhile
    log.clear();
    // The replayed move finds the remembered logic and puts it back in the list. Making a new one
    // would lose the state of the interrupted move; the unchanged count of factory.moves shows
    // that none was made.
    processor->Add(MakeCardUsed(1, MOVE_CARD, 1), true, true);
    EXPECT_EQ(Joined(log), "");  // not prepared again
    ASSERT_EQ(processor->Logics().size(), 1u);
    EXPECT_EQ(processor->GetLogic(), move);
    EXPECT_EQ(factory.moves.size(), 1u);
}

TEST_F(LogicQueueDelayedRequest, LogicQueueCompleteUseClearsTheWait) {
    processor->Add(nullptr, Card(MOVE_CARD), 0, -1, 1);
    processor->OnServerResponse(DelayedAnswer());
    ASSERT_TRUE(processor->IsWaitingDelayedCardResponse());
    // This response carries no delayedRequest, so it reports a completed use and the processor
    // must stop waiting.
    processor->OnServerResponse(std::make_shared<KorvaneServer::Operations::UseCardResponse>());
    EXPECT_FALSE(processor->IsWaitingDelayedCardResponse());
}

// ---- the camera input lock ----

TEST_F(LogicQueueFixture, LogicQueueCameraLockWithoutALogicIsRefused) {
    CapturingLogSink sink;
    // No logic is working and the caller passes null, so the request is refused with a logged
    // error, not an exception.
    processor->SetCameraInputLock(nullptr, true);
    EXPECT_TRUE(sink.Contains(LogLevel::Error, "Trying lock camera not from working logic, or logic is null"));
    // Drops the expected error, so the last check sees only what the calls made with a working
    // logic write.
    sink.Clear();
    // With a logic and no camera rig in the scene, the lock does nothing.
    processor->Add(nullptr, Card(USE_CARD), 0, -1, 2);
    processor->SetCameraInputLock(processor->GetLogic().get(), true);
    processor->SetCameraInputLock(processor->GetLogic().get(), false);
    // The update is included because the lock must cause no complaint in a later step either.
    processor->Update();
    EXPECT_TRUE(sink.Lines().empty());
}

}  // namespace
