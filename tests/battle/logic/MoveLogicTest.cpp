// The move logic on the 6 x 6 board seen from above, made by the scene's own
// logic factory: the player's taps (the path, its confirmation, the facing
// arrows) and what is sent, the walk cell by cell with its visits, the
// overshoot, jumps with and without animation, replays with their facing
// event early and late, the single pause, the mission's end mid-walk, and the
// pictures of a painted path and of the arrows after a walk.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "battle/logic/LogicFactory.h"
#include "battle/logic/MoveLogic.h"
#include "battle/logic/SelectWorld.h"
#include "battle/scene/AIHasteManager.h"
#include "core/Log.h"
#include "data/tables/CardsDB.h"
#include "engine/input/Screen.h"
#include "battle/weapons/Weapon.h"
#include "presentation/animation/UnitLegacyAnimation.h"
#include "presentation/effects/EffectsManager.h"
#include "engine/render/PictureCompare.h"
#include "engine/render/SoftwareRenderer.h"
#include "protocol/messages/events/CardUsedEvent.h"
#include "protocol/messages/events/UnitChangedDirectionEvent.h"
#include "protocol/messages/responses/UseCardResponse.h"
#include "rules/engine/GameOperations.h"
#include "rules/engine/UseCardRequest.h"

namespace {

using KorvaneServer::ServerRequest;
using KorvaneServer::UnitDirection;
using KorvaneServer::GameData::CardData;
using KorvaneServer::GameEvents::GameEvent;
using KorvaneServer::GameEvents::GameEventType;
using KorvaneServer::Operations::AbstractResponse;
using KorvaneServer::Operations::OperationCodes;
using KorvaneServer::Operations::UseCardResponse;
using korv::testing::LevelBytes;
using select_test::Placed;
using select_test::SelectWorld;
using korv::engine::GameObject;
using korv::engine::Vector3;
using State = MoveLogic::State;
using Materials = Cell::Materials;

constexpr int32_t kJumpRange = 3;

// The game events the level sends, by kind.
struct EventRecorder : KorvaneServer::GameEvents::IGameEventsListener {
    std::vector<GameEventType> seen;
    void OnGameEvent(GameEvent& e) override { seen.push_back(e.id); }
    int Count(GameEventType id) const { return static_cast<int>(std::count(seen.begin(), seen.end(), id)); }
};

// The soldier (unit 1, 3 move points) at (2, 2) facing up is the current unit with a
// move card and a jump card in hand; the scene makes its logics with its own factory.
struct MoveWorld : SelectWorld {
    LogicFactory factory{*c.logic};
    EventRecorder events;

    // moveEffect: the move card's action effect (0 the default of its action, -1 none).
    explicit MoveWorld(const std::vector<Placed>& others = {}, bool sampleLook = false,
                       const std::vector<LevelBytes::Zone>& zones = {}, int32_t moveEffect = -1)
        : SelectWorld(others, {}, sampleLook, zones) {
        CardData jump = logic_test::MakeCard(logic_test::JUMP_CARD, CardData::Type::Use, CardData::ActionType::Jump);
        jump.range = kJumpRange;
        CardData move = logic_test::MakeCard(logic_test::MOVE_CARD, CardData::Type::Move);
        move.actionVisualEffect = moveEffect;
        KorvaneServer::GameData::CardsDB::SetItems({move, jump});
        c.logic->SetLogicFactory(&factory);
        c.logic->GetLevel()->AddGameEventsListener(&events);
        Us()->AddCards({logic_test::MOVE_CARD, logic_test::JUMP_CARD});
        c.logic->SetCurrentUnit(1);
    }
    ~MoveWorld() { c.logic->GetLevel()->RemoveGameEventsListener(&events); }

    LogicProcessor& Queue() { return c.logic->GetLogicProcessor(); }
    std::shared_ptr<MoveLogic> Move() { return std::dynamic_pointer_cast<MoveLogic>(Queue().GetLogic()); }
    State StateNow() { return Move() ? Move()->GetCurrentState() : State::SelectCell; }

    // One frame: the world (input, turns of the views), then the queue.
    void Frame(float dt = 0.02f) {
        c.world.Step(dt);
        Queue().Update();
    }
    // Frames until the move logic is in the state (or gone); false after the limit.
    bool RunUntil(State state, int limit = 600) {
        for (int k = 0; k < limit; ++k) {
            if (!Move() || StateNow() == state) return Move() != nullptr;
            Frame();
        }
        return false;
    }
    // Frames until the queue has neither logics nor actions left; false after the limit.
    bool RunToEnd(int limit = 600) {
        for (int k = 0; k < limit && Queue().IsWorking(); ++k) Frame();
        return !Queue().IsWorking();
    }
    // A tap on the cell (or arrow) at (i, j): down in one frame, up in the next.
    void TapCell(int32_t i, int32_t j) {
        const Vector3 screen = c.logic->MainCamera()->WorldToScreenPoint({i + 0.5f, 0, j + 0.5f});
        c.world.Service<korv::engine::InputState>().queue.Tap(0, {screen.x, screen.y});
        Frame();
        Frame();
    }
    void Answer(std::shared_ptr<AbstractResponse> response) { c.logic->OnServerResponse(std::move(response)); }
    void AnswerUseCard() { Answer(std::make_shared<UseCardResponse>()); }

    // The last operation sent, as its class.
    template <class Request>
    const Request* LastSent() const {
        const auto& sent = ServerRequest::DelayedRequests();
        return sent.empty() ? nullptr : dynamic_cast<const Request*>(sent.back().request.get());
    }
    size_t SentCount() const { return ServerRequest::DelayedRequests().size(); }

    // A card-used event of the soldier moving to (i, j), replayed as the main logic.
    void Replay(int32_t cardId, int32_t i, int32_t j, bool isIterruptable = false) {
        auto e = logic_test::MakeCardUsed(1, cardId, 1);
        e->targetI = i;
        e->targetJ = j;
        e->isIterruptable = isIterruptable;
        Queue().Add(std::shared_ptr<KorvaneServer::Events::CardUsedEvent>(std::move(e)), true, false);
        // The turn's start is queued: the replay waits its turn behind it, then plays its first frame.
        for (int k = 0; k < 10 && !Move(); ++k) Frame();
    }
    void FacingEvent(UnitDirection direction) {
        Queue().OnServerEvent(std::make_shared<KorvaneServer::Events::UnitChangedDirectionEvent>(direction));
    }
    Cell* UnitCell() const { return Us()->cell(); }
    static bool Is(const Cell* cell, int32_t i, int32_t j) { return cell && cell->i == i && cell->j == j; }
};

TEST(MoveLogic, TapTapAndAnArrowSendTheMoveThenTheFacing) {
    MoveWorld w;
    w.c.logic->UseCard(0, true);
    ASSERT_NE(w.Move(), nullptr) << "the scene's factory made a move logic";
    EXPECT_EQ(w.StateNow(), State::SelectCell);
    EXPECT_TRUE(w.Move()->CanBeCanceled());
    const size_t before = w.SentCount();

    w.TapCell(2, 4);
    EXPECT_EQ(w.Shown(2, 3), Materials::MoveSelected);
    EXPECT_EQ(w.Shown(2, 4), Materials::MoveEnd);
    EXPECT_EQ(w.SentCount(), before) << "a first tap only shows the path";
    w.TapCell(2, 4);
    ASSERT_EQ(w.StateNow(), State::WaitingMoveConfirm);
    EXPECT_FALSE(w.c.logic->CancelCurrentLogic()) << "only the choice of the cell can be cancelled";
    const auto* move = w.LastSent<KorvaneServer::GameOperations::UseCardRequest>();
    ASSERT_NE(move, nullptr);
    EXPECT_EQ(move->action, KorvaneServer::Operations::UseCardActionCodes::ACTION_MOVE);
    EXPECT_EQ(move->targetCellI, 2);
    EXPECT_EQ(move->targetCellJ, 4);
    EXPECT_EQ(move->qtePercent, -1);

    w.AnswerUseCard();
    EXPECT_EQ(w.StateNow(), State::Move);
    EXPECT_EQ(w.Shown(2, 3), Materials::None) << "the path is wiped when the walk starts";
    ASSERT_TRUE(w.RunUntil(State::SelectDirection));
    EXPECT_TRUE(w.Is(w.UnitCell(), 2, 4));
    EXPECT_TRUE(w.Is(w.Us()->cell(), 2, 4));
    EXPECT_EQ(w.c.Rules(1)->GetCell(), w.At(2, 4)->data()) << "the rules unit stands there too";
    EXPECT_TRUE(w.Move()->CanBeStopped());
    ASSERT_NE(w.Move()->GetDirectionSelectLogic(), nullptr);

    w.TapCell(3, 4);
    w.TapCell(3, 4);
    const auto* facing = w.LastSent<KorvaneServer::GameOperations::ChangeUnitDirectionRequest>();
    ASSERT_NE(facing, nullptr);
    EXPECT_EQ(facing->direction, UnitDirection::Right);
    w.Frame();
    EXPECT_EQ(w.StateNow(), State::WaitingRotationConfirm) << "turned, not yet confirmed";
    w.Answer(std::make_shared<AbstractResponse>(OperationCodes::ChangeUnitDirection));
    ASSERT_TRUE(w.RunToEnd());
    EXPECT_EQ(w.Us()->GetDirection(), UnitDirection::Right);
}

TEST(MoveLogic, TheOwnCellSendsAUseAsMoveAtTheFacingAndItsAnswerConfirms) {
    MoveWorld w;
    w.c.logic->UseCard(0, true);
    const size_t before = w.SentCount();
    w.TapCell(2, 2);
    w.TapCell(2, 2);
    EXPECT_EQ(w.SentCount(), before) << "nothing is sent for the own cell at once";
    EXPECT_TRUE(w.Move()->DidntMoved());
    ASSERT_TRUE(w.RunUntil(State::SelectDirection));
    w.TapCell(2, 1);
    w.TapCell(2, 1);
    const auto* asMove = w.LastSent<KorvaneServer::GameOperations::UseCardRequest>();
    ASSERT_NE(asMove, nullptr);
    EXPECT_EQ(asMove->action, KorvaneServer::Operations::UseCardActionCodes::ACTION_MOVE);
    EXPECT_EQ(asMove->targetCellI, 2);
    EXPECT_EQ(asMove->targetCellJ, 2);
    EXPECT_EQ(asMove->moveDirection, static_cast<int32_t>(UnitDirection::Down));
    w.Frame();
    EXPECT_EQ(w.StateNow(), State::WaitingRotationConfirm);
    w.AnswerUseCard();
    ASSERT_TRUE(w.RunToEnd()) << "the use-card answer confirms the facing";
    EXPECT_EQ(w.Us()->GetDirection(), UnitDirection::Down);
    EXPECT_TRUE(w.Is(w.UnitCell(), 2, 2));
}

// The HUD cuts the command short while the player chooses the facing: the facing the unit
// has (up, after a walk up) is sent; nothing can be stopped before that.
TEST(MoveLogic, AStopAtTheChoiceOfFacingSendsTheCurrentFacing) {
    MoveWorld w;
    w.c.logic->UseCard(0, true);
    EXPECT_FALSE(w.c.logic->StopCurrentLogic());
    w.TapCell(2, 3);
    w.TapCell(2, 3);
    w.AnswerUseCard();
    ASSERT_TRUE(w.RunUntil(State::SelectDirection));
    ASSERT_TRUE(w.c.logic->StopCurrentLogic());
    EXPECT_EQ(w.StateNow(), State::RotateToDirection);
    const auto* facing = w.LastSent<KorvaneServer::GameOperations::ChangeUnitDirectionRequest>();
    ASSERT_NE(facing, nullptr);
    EXPECT_EQ(facing->direction, UnitDirection::Up);
    w.Answer(std::make_shared<AbstractResponse>(OperationCodes::ChangeUnitDirection));
    ASSERT_TRUE(w.RunToEnd());
}

// The walk range is the move points: a cell move points + 3 away gets no path (the
// taps change nothing), and a replay to it leaves the unit where it stands and ends.
TEST(MoveLogic, ACellMovePointsPlusThreeAwayGetsNoPath) {
    MoveWorld w;
    w.c.logic->UseCard(0, true);
    w.TapCell(5, 5);
    w.TapCell(5, 5);
    EXPECT_EQ(w.StateNow(), State::SelectCell);
    EXPECT_FALSE(w.Move()->IsPathBuilded());
    w.c.logic->CancelCurrentLogic();
    ASSERT_TRUE(w.RunToEnd());

    w.Replay(logic_test::MOVE_CARD, 5, 5);
    ASSERT_NE(w.Move(), nullptr);
    ASSERT_NE(w.Move()->Waypoints(), nullptr);
    EXPECT_LE(w.Move()->Waypoints()->size(), 4u) << "never longer than the move points + 1";
    EXPECT_EQ(w.StateNow(), State::WaitingAnimationFinish) << "no cell to go to: no walk";
    w.FacingEvent(UnitDirection::Left);
    ASSERT_TRUE(w.RunToEnd());
    EXPECT_TRUE(w.Is(w.UnitCell(), 2, 2));
}

TEST(MoveLogic, AFixedCellAndDirectionAreTheOnlyChoices) {
    MoveWorld w;
    w.c.logic->UseCard(0, true);
    w.TapCell(2, 3);
    ASSERT_TRUE(w.Move()->IsPathBuilded());
    w.Move()->SetFixedMoveCellAndDirection(w.At(2, 4), w.At(3, 4));
    EXPECT_FALSE(w.Move()->IsPathBuilded()) << "the path shown before is dropped";
    EXPECT_NE(w.Shown(2, 3), Materials::MoveEnd);
    w.TapCell(2, 3);
    EXPECT_FALSE(w.Move()->IsPathBuilded()) << "another cell changes nothing";
    w.TapCell(2, 3);
    EXPECT_EQ(w.StateNow(), State::SelectCell);
    w.TapCell(2, 4);
    w.TapCell(2, 4);
    ASSERT_EQ(w.StateNow(), State::WaitingMoveConfirm);
    w.AnswerUseCard();
    ASSERT_TRUE(w.RunUntil(State::SelectDirection));
    w.TapCell(1, 4);
    w.TapCell(1, 4);
    EXPECT_EQ(w.StateNow(), State::SelectDirection) << "the left arrow is not the fixed one";
    w.Move()->Stop();  // the current facing (up) is not the fixed one either
    EXPECT_EQ(w.StateNow(), State::SelectDirection);
}

// A zone that reacts on the last step at (2, 3): a walk of one step ends there (its
// trigger visit is the last step), a walk of two passes it.
struct StepCase {
    int32_t toJ;
    int zoneEvents;
};
class MoveLogicSteps : public ::testing::TestWithParam<StepCase> {};

TEST_P(MoveLogicSteps, TheLastStepsVisitsAreLast) {
    LevelBytes::Zone zone;
    zone.questObjectId = 300;
    zone.reactOnLastStep = true;
    zone.cells = {{2, 3}};
    MoveWorld w({}, false, {zone});
    w.c.logic->UseCard(0, true);
    w.TapCell(2, GetParam().toJ);
    w.TapCell(2, GetParam().toJ);
    w.AnswerUseCard();
    ASSERT_TRUE(w.RunUntil(State::SelectDirection));
    EXPECT_TRUE(w.Is(w.UnitCell(), 2, GetParam().toJ));
    EXPECT_EQ(w.events.Count(GameEventType::EnterTriggerZone), GetParam().zoneEvents);
}

INSTANTIATE_TEST_SUITE_P(Cases, MoveLogicSteps, ::testing::Values(StepCase{3, 1}, StepCase{4, 0}));

TEST(MoveLogic, TheOvershootPastAWaypointIsCarriedIntoTheNextSegment) {
    MoveWorld w;
    w.Replay(logic_test::MOVE_CARD, 2, 5);
    ASSERT_EQ(w.StateNow(), State::Move);
    const float speed = w.Move()->moveSpeed;
    EXPECT_NEAR(speed, MoveLogic::DEFAULT_MOVE_SPEED, 0.05f) << "a straight path: the curve is the path";
    const float left = w.Move()->Distance();
    ASSERT_GT(left, 0.5f);
    ASSERT_LT(left, 1.0f);
    ASSERT_TRUE(w.Is(w.UnitCell(), 2, 2));
    const float dt = 0.4f;  // 1.2 units: past the first waypoint
    w.Frame(dt);
    EXPECT_TRUE(w.Is(w.UnitCell(), 2, 3));
    EXPECT_NEAR(w.Move()->Distance(), 1.0f - (speed * dt - left), 1e-4f);
    ASSERT_TRUE(w.RunUntil(State::WaitingRotationEvent));
    EXPECT_TRUE(w.Is(w.UnitCell(), 2, 5));
}

// A jump below the hasted speed (or without the haste manager) flies in the unit's jump
// time; at or above it, at the move speed. Without an animation (these views) no take-off
// will come, so both fly at once.
struct HasteCase {
    bool haste;
    float hastedSpeed;
    float speed;
};
class MoveLogicHaste : public ::testing::TestWithParam<HasteCase> {};

TEST_P(MoveLogicHaste, AHastedJumpFliesAtTheMoveSpeed) {
    MoveWorld w;
    if (GetParam().haste) {
        auto* manager = w.c.world.CreateGameObject("AIHasteManager")->AddComponent<AIHasteManager>();
        manager->hastedAI.moveSpeed = GetParam().hastedSpeed;
    }
    w.Replay(logic_test::JUMP_CARD, 2, 4);
    ASSERT_NE(w.Move(), nullptr);
    EXPECT_TRUE(w.Move()->IsJumpMove());
    EXPECT_EQ(w.StateNow(), State::Jump);
    EXPECT_NEAR(w.Move()->moveSpeed, GetParam().speed, 1e-4f);
    EXPECT_TRUE(w.Is(w.UnitCell(), 2, 2)) << "in the air";
    w.FacingEvent(UnitDirection::Up);
    ASSERT_TRUE(w.RunToEnd());
    EXPECT_TRUE(w.Is(w.UnitCell(), 2, 4));
}

// Two cells in the default jump time of 3 s, or the default move speed of 3.
INSTANTIATE_TEST_SUITE_P(Cases, MoveLogicHaste,
                         ::testing::Values(HasteCase{false, 0, 2.0f / 3}, HasteCase{true, 10, 2.0f / 3},
                                           HasteCase{true, 3, 3}, HasteCase{true, 2, 3}));

TEST(MoveLogic, AWalkHearsNoOtherUnitsTakeOff) {
    MoveWorld w;
    w.Replay(logic_test::MOVE_CARD, 2, 5);
    w.c.logic->SendEvent(GameLogicEvents::Jump, std::any());
    EXPECT_EQ(w.StateNow(), State::Move);
}

// The facing event during the walk turns the unit once the walk is over; a later one
// is awaited in WaitingRotationEvent.
struct FacingCase {
    bool early;
};
class MoveLogicReplayFacing : public ::testing::TestWithParam<FacingCase> {};

TEST_P(MoveLogicReplayFacing, AReplaysFacingEventEarlyOrLate) {
    MoveWorld w;
    const size_t before = w.SentCount();
    w.Replay(logic_test::MOVE_CARD, 2, 4);
    ASSERT_EQ(w.StateNow(), State::Move);
    EXPECT_FALSE(w.Queue().HasLogicThatWaitingForUnitChangeDirectionEvent());
    if (GetParam().early) {
        w.Frame();
        w.FacingEvent(UnitDirection::Left);
        ASSERT_TRUE(w.RunUntil(State::RotateToDirection));
        EXPECT_TRUE(w.Is(w.UnitCell(), 2, 4));
    } else {
        ASSERT_TRUE(w.RunUntil(State::WaitingRotationEvent));
        for (int k = 0; k < 30; ++k) w.Frame();
        EXPECT_EQ(w.StateNow(), State::WaitingRotationEvent) << "it waits for the event";
        EXPECT_TRUE(w.Queue().HasLogicThatWaitingForUnitChangeDirectionEvent());
        w.FacingEvent(UnitDirection::Left);
        EXPECT_EQ(w.StateNow(), State::RotateToDirection);
    }
    ASSERT_TRUE(w.RunToEnd());
    EXPECT_EQ(w.Us()->GetDirection(), UnitDirection::Left);
    EXPECT_EQ(w.SentCount(), before) << "a replay sends nothing";
}

INSTANTIATE_TEST_SUITE_P(Cases, MoveLogicReplayFacing, ::testing::Values(FacingCase{true}, FacingCase{false}));

// A card played in place carries its facing in its own event, when the engine let the unit
// turn: with it the replay turns the unit; without it none will come, and the replay ends
// with the unit's facing kept instead of waiting for good.
struct InPlaceCase {
    std::optional<UnitDirection> carried;
    UnitDirection after;
};
class MoveLogicInPlaceReplay : public ::testing::TestWithParam<InPlaceCase> {};

TEST_P(MoveLogicInPlaceReplay, EndsWithTheFacingItsEventCarries) {
    MoveWorld w;
    w.Us()->SetDirection(UnitDirection::Down);
    auto e = logic_test::MakeCardUsed(1, logic_test::MOVE_CARD, 1);
    e->targetI = 2;
    e->targetJ = 2;
    if (GetParam().carried)
        logic_test::Trigger(*e, std::make_unique<KorvaneServer::Events::UnitChangedDirectionEvent>(*GetParam().carried));
    w.Queue().Add(std::shared_ptr<KorvaneServer::Events::CardUsedEvent>(std::move(e)), true, false);
    for (int k = 0; k < 10 && !w.Move(); ++k) w.Frame();
    ASSERT_NE(w.Move(), nullptr);
    ASSERT_TRUE(w.RunToEnd()) << "state " << static_cast<int32_t>(w.StateNow());
    EXPECT_FALSE(w.Queue().HasLogicThatWaitingForUnitChangeDirectionEvent());
    EXPECT_TRUE(w.Is(w.UnitCell(), 2, 2));
    EXPECT_EQ(w.Us()->GetDirection(), GetParam().after);
}

INSTANTIATE_TEST_SUITE_P(Cases, MoveLogicInPlaceReplay,
                         ::testing::Values(InPlaceCase{std::nullopt, UnitDirection::Down},
                                           InPlaceCase{UnitDirection::Left, UnitDirection::Left}));

TEST(MoveLogic, ThePvpQueueEndsAMoveWaitingForItsFacingWhenAnotherEventComes) {
    MoveWorld w;
    w.Replay(logic_test::MOVE_CARD, 2, 3);
    ASSERT_TRUE(w.RunUntil(State::WaitingRotationEvent));
    w.Queue().ForceEndLogicThatWaitingForUnitChangeDirectionEvent();
    EXPECT_TRUE(w.Move()->IsEnd());
    ASSERT_TRUE(w.RunToEnd());
}

// An interruptable replay pauses once at its wait for the facing: the pauser queued
// behind it runs then, and its later steps ask for no pause.
TEST(MoveLogic, AnInterruptableMovePausesOnce) {
    MoveWorld w;
    logic_test::CallLog log;
    w.Replay(logic_test::MOVE_CARD, 2, 3, true);
    ASSERT_TRUE(w.Move()->IsInterruptable);
    w.Queue().AddGameAction(logic_test::ScriptedAction::Make("Q1", &log, 0, "q"), -1);
    ASSERT_TRUE(w.RunUntil(State::WaitingRotationEvent));
    EXPECT_TRUE(log.empty()) << "no pause during the walk";
    w.Frame();
    w.Frame();
    EXPECT_EQ(logic_test::Joined(log), "Q1") << "the pause let the pauser ahead";
    EXPECT_FALSE(w.Move()->IsInterruptable);
    for (int k = 0; k < 3; ++k) {
        w.Move()->Update();
        EXPECT_FALSE(w.Move()->IsPaused()) << "no second pause, step " << k;
    }
    w.FacingEvent(UnitDirection::Right);
    ASSERT_TRUE(w.RunToEnd());
}

TEST(MoveLogic, AMissionWonMidWalkEndsTheMoveWithoutAChoiceOfFacing) {
    MoveWorld w;
    w.c.logic->UseCard(0, true);
    w.TapCell(2, 5);
    w.TapCell(2, 5);
    w.AnswerUseCard();
    w.Frame();
    ASSERT_EQ(w.StateNow(), State::Move);
    GameEvent won(GameEventType::MissionWon);
    w.Queue().OnGameEvent(won);
    bool choseFacing = false;
    for (int k = 0; k < 600 && w.Queue().HasLogic(); ++k) {
        choseFacing = choseFacing || w.StateNow() == State::SelectDirection;
        w.Frame();
    }
    EXPECT_FALSE(w.Queue().HasLogic());
    EXPECT_FALSE(choseFacing);
    EXPECT_TRUE(w.Is(w.UnitCell(), 2, 5)) << "the walk itself is played to its end";
}

// A replay whose event the logic refuses prepares nothing and ends at its first step.
struct RefusedCase {
    const char* name;
    int32_t unitId, cardId;
    bool wrongId;
};
class MoveLogicRefused : public ::testing::TestWithParam<RefusedCase> {};

TEST_P(MoveLogicRefused, ARefusedReplayEndsAtItsFirstStep) {
    MoveWorld w;
    CapturingLogSink sink;
    auto e = logic_test::MakeCardUsed(GetParam().unitId, GetParam().cardId, 1);
    e->targetI = 2;
    e->targetJ = 4;
    if (GetParam().wrongId) e->id = KorvaneServer::Events::EventId::UnitTurn;
    MoveLogic move(false, false, false);
    move.Prepare(std::shared_ptr<KorvaneServer::Events::CardUsedEvent>(std::move(e)), true);
    EXPECT_FALSE(move.IsEnd());
    EXPECT_EQ(move.Unit(), nullptr) << "nothing prepared";
    move.Update();
    EXPECT_TRUE(move.IsEnd());
    EXPECT_TRUE(w.Is(w.UnitCell(), 2, 2));
    EXPECT_EQ(sink.Contains(LogLevel::Error, "Wrong server event id for prepare : UnitTurn"), GetParam().wrongId);
}

INSTANTIATE_TEST_SUITE_P(Cases, MoveLogicRefused,
                         ::testing::Values(RefusedCase{"NoUnit", 9, logic_test::MOVE_CARD, false},
                                           RefusedCase{"NoCard", 1, 999, false},
                                           RefusedCase{"AnotherEvent", 1, logic_test::MOVE_CARD, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// At the end of the walk the move card's action effect plays on the unit: its own, the
// default of its action (0), or none (-1). The scene's catalogue holds none of them, so
// each asks for its effect by name in a warning.
struct EffectCase {
    int32_t actionVisualEffect;
    const char* warning;
};
class MoveLogicEndEffect : public ::testing::TestWithParam<EffectCase> {};

TEST_P(MoveLogicEndEffect, TheEndOfTheWalkPlaysTheCardsActionEffect) {
    MoveWorld w({}, false, {}, GetParam().actionVisualEffect);
    w.c.world.CreateGameObject("EffectsManager")->AddComponent<EffectsManager>();
    CapturingLogSink sink;
    w.Replay(logic_test::MOVE_CARD, 2, 3);
    ASSERT_TRUE(w.RunUntil(State::WaitingRotationEvent));
    EXPECT_EQ(sink.Contains(LogLevel::Warning, "EffectsManager: Can't find effect"), GetParam().warning[0] != 0);
    if (GetParam().warning[0]) {
        EXPECT_TRUE(sink.Contains(LogLevel::Warning, GetParam().warning));
    }
    w.FacingEvent(UnitDirection::Up);
    ASSERT_TRUE(w.RunToEnd());
}

INSTANTIATE_TEST_SUITE_P(Cases, MoveLogicEndEffect,
                         ::testing::Values(EffectCase{7, "EffectsManager: Can't find effect with prefab id : 7"},
                                           EffectCase{0, "EffectsManager: Can't find effect for action with type : None"},
                                           EffectCase{-1, ""}));

TEST(LogicFactory, AKillEventIsValidWhenTheSceneHoldsEveryUnitItNames) {
    MoveWorld w({{2, 1, 4, 4}});
    EXPECT_TRUE(w.factory.IsKillUnitsEventValid(KorvaneServer::Events::KillUnitsEvent({1, 2}, false)));
    EXPECT_FALSE(w.factory.IsKillUnitsEventValid(KorvaneServer::Events::KillUnitsEvent({1, 9}, false)));
    auto move = w.factory.CreateMoveLogic(false, false, false);
    EXPECT_TRUE(w.factory.IsMoveLogic(*move));
    EXPECT_FALSE(w.factory.IsWaitingForUnitChangeDirection(*move));
    EXPECT_NE(w.factory.CreateKillUnitsLogic(nullptr, true, false, -1), nullptr) << "the scene makes kill logics";
    EXPECT_NE(w.factory.CreateUseCardLogic(), nullptr) << "and card-use logics";
}

// The speeds come from the unit's animation when above 0, else the defaults of 3.
struct SpeedCase {
    bool animation;
    float moveSpeed, jumpTime, expectedMove, expectedJump;
};
class MoveLogicSpeeds : public ::testing::TestWithParam<SpeedCase> {};

TEST_P(MoveLogicSpeeds, TheUnitsAnimationGivesTheSpeedsAboveZero) {
    MoveWorld w;
    GameObject* made = w.c.world.CreateTemplate("Walker");
    made->AddComponent<Unit>();
    if (GetParam().animation) {
        auto* animation = made->AddComponent<UnitLegacyAnimation>();
        animation->moveSpeed = GetParam().moveSpeed;
        animation->jumpTime = GetParam().jumpTime;
    }
    Unit* walker = w.c.world.Instantiate(made)->GetComponent<Unit>();
    EXPECT_EQ(walker->GetAnimation() != nullptr, GetParam().animation);
    EXPECT_FLOAT_EQ(MoveLogic::GetMoveSpeed(walker), GetParam().expectedMove);
    EXPECT_FLOAT_EQ(MoveLogic::GetJumpTime(walker), GetParam().expectedJump);
    EXPECT_FLOAT_EQ(MoveLogic::GetMoveSpeed(nullptr), MoveLogic::DEFAULT_MOVE_SPEED);
}

INSTANTIATE_TEST_SUITE_P(Cases, MoveLogicSpeeds,
                         ::testing::Values(SpeedCase{true, 5, 1.5f, 5, 1.5f}, SpeedCase{true, 0, -1, 3, 3},
                                           SpeedCase{false, 0, 0, 3, 3}));

// ---- pictures ----

std::string PictureFolder() { return std::string(KORVANE_SOURCE_DIR) + "/tests/fixtures/battle/pictures"; }

TEST(MovePicture, APaintedPath) {
    MoveWorld w({{3, 1, 3, 3}}, true);
    korv::engine::Screen::SetResolution(320, 320);
    w.c.logic->UseCard(0, true);
    w.TapCell(4, 3);
    ASSERT_TRUE(w.Move()->IsPathBuilded());
    EXPECT_EQ(w.Shown(4, 3), Materials::MoveEnd);
    EXPECT_TRUE(korv::engine::test::MatchesPicture(korv::engine::RenderFrame(w.c.world), "move_path", PictureFolder()));
    w.c.logic->CancelCurrentLogic();
}

TEST(MovePicture, TheArrowsAfterAWalk) {
    MoveWorld w({{3, 1, 3, 3}}, true);
    korv::engine::Screen::SetResolution(320, 320);
    w.c.logic->UseCard(0, true);
    w.TapCell(4, 3);
    w.TapCell(4, 3);
    w.AnswerUseCard();
    ASSERT_TRUE(w.RunUntil(State::SelectDirection));
    for (int k = 0; k < 15; ++k) w.Frame(1.0f / 60);
    EXPECT_TRUE(w.Is(w.UnitCell(), 4, 3));
    EXPECT_TRUE(
        korv::engine::test::MatchesPicture(korv::engine::RenderFrame(w.c.world), "move_arrows_after_walk", PictureFolder()));
    w.Move()->Stop();
    ASSERT_TRUE(w.RunUntil(State::WaitingRotationConfirm));
}

}  // namespace
