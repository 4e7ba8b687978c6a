// The six kinds of game action and the base step, on the scaled frame time.

#include <gtest/gtest.h>

#include <stdexcept>

#include "battle/logic/CallFuncGameAction.h"
#include "battle/logic/CameraGameAction.h"
#include "battle/logic/GameMessageGameAction.h"
#include "battle/logic/SpawnerSpawnUnitsGameAction.h"
#include "battle/logic/TimerGameAction.h"
#include "battle/logic/UpdateFuncGameAction.h"
#include "core/Exceptions.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/World.h"

namespace {

// Steps the action until it reports finished (at most 100 steps); the number of steps it took.
int StepsToFinish(AbstractGameAction& action) {
    // The step that reports finished is counted too, so an action that is over at its first Update
    // gives 1, not 0.
    for (int step = 1; step <= 100; ++step)
        if (!action.Update()) return step;
    // No table row or test expects -1, so an action that keeps running fails its comparison
    // instead of hanging the test run.
    return -1;
}

// The actions are not handed the world, yet the frame time written here decides when they finish.
// The world is a fixture member so that it exists before an action is built in a test body and
// outlives it.
class GameActions : public ::testing::Test {
protected:
    void SetFrameTime(float seconds) { world.time().deltaTime = seconds; }
    korv::engine::World world;
};

// Expected steps are counted from 1, so finishesAtStep 1 means the first Update already returns
// false.
struct TimedCase {
    const char* title;
    float duration;
    float frameTime;
    int finishesAtStep;
};

// Found by gtest through argument-dependent lookup; a failing case is then reported by its title
// instead of its raw bytes.
void PrintTo(const TimedCase& c, std::ostream* os) { *os << c.title; }

class GameActionsTimed : public GameActions, public ::testing::WithParamInterface<TimedCase> {};

TEST_P(GameActionsTimed, CallIsMadeOnceInTheStepTheDelayRunsOut) {
    SetFrameTime(GetParam().frameTime);
    int calls = 0;
    int callStep = 0;
    int step = 0;
    CallFuncGameAction action(
        [&] {
            ++calls;
            callStep = step;
        },
        GetParam().duration, false);
    bool running = true;
    while (running && step < 100) {
        // Raised before Update, so the lambda, which captures step by reference, records the
        // number of the step in progress.
        ++step;
        running = action.Update();
    }
    // An action that doesn't finish leaves the loop with step at 100, which fails here since no
    // row expects that many.
    EXPECT_EQ(step, GetParam().finishesAtStep);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(callStep, GetParam().finishesAtStep);
    // One more step after the end must neither revive the action nor repeat the call.
    EXPECT_FALSE(action.Update());
    EXPECT_EQ(calls, 1);
}

TEST_P(GameActionsTimed, TimerRunsWhileTimeIsLeft) {
    SetFrameTime(GetParam().frameTime);
    TimerGameAction timer(GetParam().duration);
    EXPECT_EQ(StepsToFinish(timer), GetParam().finishesAtStep);
    EXPECT_FALSE(timer.IsPaused());
}

// The delay is over as soon as nothing is left, not only below zero. 0.5 at 0.25 leaves 0.25, then
// exactly 0, so it ends at step 2; these values are exact in binary, so rounding can't shift the
// result. 0.25 at 0.1 leaves about 0.15, 0.05 and -0.05, so it ends at step 3. The titles become
// test names and must stay alphanumeric.
INSTANTIATE_TEST_SUITE_P(Table, GameActionsTimed,
                         ::testing::Values(TimedCase{"NoDelay", 0.0f, 0.2f, 1},
                                           // remainders 0.3, 0.1, then -0.1
                                           TimedCase{"HalfSecondAtFifths", 0.5f, 0.2f, 3},
                                           TimedCase{"QuarterSecondAtTenths", 0.25f, 0.1f, 3},
                                           TimedCase{"ExactlyUsedUp", 0.5f, 0.25f, 2}),
                         [](const auto& info) { return std::string(info.param.title); });

TEST_F(GameActions, PausedSceneHoldsTimedActions) {
    SetFrameTime(0.0f);  // a time scale of 0
    TimerGameAction timer(0.1f);
    // With no time passing, the 0.1 seconds are not used up, however often the timer is stepped.
    for (int i = 0; i < 5; ++i) EXPECT_TRUE(timer.Update());
}

TEST_F(GameActions, CallThatThrowsIsNotMadeAgain) {
    int calls = 0;
    CallFuncGameAction action(
        [&] {
            ++calls;
            throw std::runtime_error("refused");
        },
        0.0f, false);
    // The exception reaches the caller of Update, and the action must still count as done
    // afterwards; otherwise the queue would repeat a failing call every frame.
    EXPECT_THROW(action.Update(), std::runtime_error);
    EXPECT_FALSE(action.Update());
    EXPECT_EQ(calls, 1);
}

TEST_F(GameActions, InterruptorCallIsAPauser) {
    EXPECT_TRUE(CallFuncGameAction([] {}, 0.0f, true).IsPauser());
    EXPECT_FALSE(CallFuncGameAction([] {}, 0.0f, false).IsPauser());
    EXPECT_THROW(CallFuncGameAction(nullptr, 0.0f, false), korv::ArgumentNullException);
}

TEST_F(GameActions, UpdateFunctionResultIsTheActions) {
    int steps = 0;
    UpdateFuncGameAction action([&] {
        ++steps;
        // The first value says whether the action keeps running, the second whether it is paused.
        // Step 1 gives running, step 2 running and paused, step 3 finished.
        return GameActionResult(steps < 3, steps == 2);
    });
    EXPECT_TRUE(action.Update());
    EXPECT_FALSE(action.IsPaused());
    EXPECT_TRUE(action.Update());
    EXPECT_TRUE(action.IsPaused());
    EXPECT_FALSE(action.Update());
    // A finished action reports finished without running again.
    EXPECT_FALSE(action.Update());
    // Four updates were made but the function ran three times, because the last one met an action
    // that was already finished.
    EXPECT_EQ(steps, 3);
    EXPECT_THROW(UpdateFuncGameAction(nullptr), korv::ArgumentNullException);
}

// Without a camera rig in the scene every camera action finishes at its first step.
TEST_F(GameActions, CameraActionWithoutARigFinishesAtOnce) {
    korv::engine::GameObject* target = world.CreateGameObject("Target");
    target->transform()->SetPosition({1, 2, 3});
    CameraGameAction centre(target, true);
    // Moving the target after construction shows that the action took the position when it was
    // built: it still holds 1, 2, 3.
    target->transform()->SetPosition({9, 9, 9});
    EXPECT_EQ(centre.GetType(), CameraGameAction::Type::MoveToPosition);
    EXPECT_EQ(centre.Position(), (korv::engine::Vector3{1, 2, 3}));
    EXPECT_TRUE(centre.PlayTurnEffect());
    CameraGameAction track(target->transform(), 4);
    track.SetHideStats(true);
    EXPECT_EQ(track.GetType(), CameraGameAction::Type::PlayTrack);
    EXPECT_EQ(track.TrackId(), 4);
    EXPECT_FALSE(track.PlayTurnEffect());
    CameraGameAction position(korv::engine::Vector3{5, 0, 5});
    for (CameraGameAction* action : {&centre, &track, &position}) {
        EXPECT_EQ(action->GetState(), CameraGameAction::State::None);
        EXPECT_EQ(StepsToFinish(*action), 1);
    }
    // The cast selects the constructor that takes a game object, which a bare nullptr would not
    // name.
    EXPECT_THROW(CameraGameAction(static_cast<const korv::engine::GameObject*>(nullptr), false),
                 korv::ArgumentNullException);
}

TEST_F(GameActions, MessageActionWithoutAHudFinishesAtOnce) {
    using KorvaneServer::GameEvents::GameMessageEvent;
    GameMessageGameAction action(std::make_shared<GameMessageEvent>(1, "first"));
    action.AddMessage(std::make_shared<GameMessageEvent>(2, "second"));
    EXPECT_TRUE(action.isPassable());
    ASSERT_EQ(action.Messages().size(), 2u);
    // The unchecked cast holds because both messages added above are GameMessageEvent objects.
    EXPECT_EQ(static_cast<const GameMessageEvent&>(*action.Messages()[1]).text, "second");
    EXPECT_THROW(action.AddMessage(nullptr), korv::ArgumentNullException);
    EXPECT_EQ(StepsToFinish(action), 1);
}

TEST_F(GameActions, SpawnShowFinishesAtOnceWhenEmptyAndAStepLaterOtherwise) {
    SpawnerSpawnUnitsGameAction empty({});
    EXPECT_TRUE(empty.isPassable());
    EXPECT_EQ(empty.GetState(), SpawnerSpawnUnitsGameAction::State::None);
    EXPECT_EQ(StepsToFinish(empty), 1);

    SpawnerSpawnUnitsGameAction spawn({std::make_shared<KorvaneServer::Events::SpawnEvent>()});
    // A non-empty list puts the action in the Spawn state at construction. The first step keeps it
    // running and the second finishes it and returns the state to None, hence 2 below.
    EXPECT_EQ(spawn.GetState(), SpawnerSpawnUnitsGameAction::State::Spawn);
    EXPECT_EQ(StepsToFinish(spawn), 2);
    EXPECT_EQ(spawn.GetState(), SpawnerSpawnUnitsGameAction::State::None);
}

}  // namespace
