// The designer-configured tweening components.

#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Graphic.h"
#include "shell/DOColorTweener.h"
#include "shell/DOMoveTweener.h"
#include "shell/DOScaleTweener.h"

namespace {

namespace engine = korv::engine;

// Simulated time is count times dt, so at the default step ten frames make one second.
void Frames(engine::World& world, int count, float dt = 0.1f) {
    for (int i = 0; i < count; ++i) world.Step(dt);
}

TEST(DOMoveTweenerTest, WaitsItsDelayAndRestartsWhenReenabled) {
    engine::World world;
    engine::GameObject* object = world.CreateGameObject("Arrow");
    auto* mover = object->AddComponent<DOMoveTweener>();
    mover->moveValue = 5;
    mover->duration = 1;
    mover->loops = 1;
    mover->ease = engine::Ease::Linear;
    mover->delay = 0.5f;
    mover->DOMove();
    // 0.3 s have passed, less than the 0.5 s delay, so the move is still pending.
    Frames(world, 3);
    EXPECT_TRUE(mover->IsMustMoveOnActivate()) << "still waiting";
    object->SetActive(false);
    // One second passes while inactive, well beyond what was left of the delay. The arrow must not
    // move, and the pending flag is what lets the wait begin again on activation.
    Frames(world, 10);
    EXPECT_EQ(object->transform()->position().y, 0.0f);
    object->SetActive(true);
    // 0.6 s covers a complete new delay of 0.5 s; the 1.2 s that follow cover the one-second move.
    Frames(world, 6);
    EXPECT_FALSE(mover->IsMustMoveOnActivate());
    Frames(world, 12);
    EXPECT_FLOAT_EQ(object->transform()->position().y, 5.0f);
    EXPECT_EQ(object->transform()->position().x, 0.0f);
}

TEST(DOMoveTweenerTest, InactiveObjectsWaitOrMoveAtOnce) {
    for (bool immediately : {false, true}) {
        SCOPED_TRACE(immediately);
        engine::World world;
        engine::GameObject* object = world.CreateGameObject("Arrow");
        auto* mover = object->AddComponent<DOMoveTweener>();
        object->SetActive(false);
        mover->typeMove = DOMoveTweener::TypeMove::MoveX;
        mover->moveValue = 3;
        mover->duration = 0.2f;
        mover->loops = 1;
        // Just 0.5 s are stepped, far less than this delay. Reaching 3 therefore shows that the
        // immediate case skips the delay and moves the object even though it stays inactive.
        mover->delay = 10;
        mover->immediatlyIfDisabled = immediately;
        mover->DOMove();
        EXPECT_EQ(mover->IsMustMoveOnActivate(), !immediately);
        Frames(world, 5);
        EXPECT_FLOAT_EQ(object->transform()->position().x, immediately ? 3.0f : 0.0f);
    }
}

TEST(DOScaleTweenerTest, StopPutsTheOriginalScaleBack) {
    engine::World world;
    engine::GameObject* object = world.CreateGameObject("Badge");
    // A scale other than one tells restoring the original apart from resetting to the unit scale.
    object->transform()->SetLocalScale({2, 2, 2});
    auto* scaler = object->AddComponent<DOScaleTweener>();
    scaler->endValue = {3, 3, 3};
    scaler->DOScale();
    Frames(world, 4);
    EXPECT_NE(object->transform()->localScale(), (engine::Vector3{2, 2, 2}));
    scaler->StopScale();
    EXPECT_EQ(object->transform()->localScale(), (engine::Vector3{2, 2, 2}));
    EXPECT_FALSE(engine::Tweens::IsTweening(object->transform()));
}

TEST(DOColorTweenerTest, StartsOnCreationAndStopsWhenDestroyed) {
    engine::World world;
    engine::GameObject* object = world.CreateGameObject("Glow");
    // The fields are filled while the object is inactive, because the component reads them when it
    // is activated.
    object->SetActive(false);
    auto* graphic = object->AddComponent<engine::Graphic>();
    auto* tweener = object->AddComponent<DOColorTweener>();
    tweener->_graphic = graphic;
    tweener->_isStartOnAwake = true;
    tweener->_endColor = engine::Color{1, 0, 0, 1};
    tweener->_duration = 0.5f;
    object->SetActive(true);
    EXPECT_TRUE(engine::Tweens::IsTweening(graphic));
    // The graphic outlives the component, so the tween on it has to be stopped by the component's
    // own destruction; one frame lets that take effect.
    world.Destroy(tweener);
    Frames(world, 1);
    EXPECT_FALSE(engine::Tweens::IsTweening(graphic));
}

}  // namespace
