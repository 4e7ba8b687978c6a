/*
 * Starts tweens and sequences on objects of a small world, steps that world by hand and checks
 * what has been written to the targets by then. Nothing moves between steps, so each expected
 * value follows from the time stepped so far. Values on the way are compared with a tolerance,
 * because frame times add up in floating point, while many end values are compared exactly.
 * Callbacks count or log their calls, which shows whether and in what order they ran.
 */
#include <gtest/gtest.h>

#include "engine/World.h"
#include "engine/render/Light.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace korv::engine::test {
namespace {

struct TweenWorld {
    TweenWorld() {
        GameObject* panel = world.CreateGameObject("Panel");
        group = panel->AddComponent<CanvasGroup>();
        mover = world.CreateGameObject("Mover")->transform();
    }
    // Adding 0.5 rounds to the nearest frame count: a quotient that falls just under 6 for 0.6
    // seconds would otherwise be cut to 5 frames.
    void Run(float seconds, float dt = 0.1f) {
        const int frames = static_cast<int>(seconds / dt + 0.5f);
        for (int i = 0; i < frames; ++i) world.Step(dt);
    }
    // Owns the objects behind group and mover, so both pointers are good only as long as this
    // world.
    World world;
    CanvasGroup* group;
    Transform* mover;
};

TEST(Tweens, AFadeFollowsItsEase) {
    struct Row {
        const char* name;
        bool linear;
        float half;
    };
    // Out-quad at half time is 1 - 0.5 * 0.5 = 0.75. The step that reaches the end also takes the
    // tween off its target.
    for (const Row& row : {Row{"linear", true, 0.5f}, Row{"default out-quad", false, 0.75f}}) {
        SCOPED_TRACE(row.name);
        TweenWorld w;
        w.group->alpha = 0;
        Tween& fade = Tweens::FadeTo(w.group, 1, 1);
        if (row.linear) fade.SetEase(Ease::Linear);
        w.world.Step(0.5f);
        EXPECT_NEAR(w.group->alpha, row.half, 1e-5f);
        EXPECT_TRUE(Tweens::IsTweening(w.group));
        w.world.Step(0.5f);
        EXPECT_EQ(w.group->alpha, 1.0f);
        EXPECT_FALSE(Tweens::IsTweening(w.group));
    }
}

TEST(Tweens, LoopsGoBackAndForthOrAddUp) {
    TweenWorld w;
    int done = 0;
    w.mover->SetPosition({0, 0, 0});
    // One loop goes there and the next comes back: x is 5 at 0.5 s, 5 again at 1.5 s and 0 from 2
    // s on. Completion is reported once, after the last loop.
    Tweens::MoveXTo(w.mover, 10, 1).SetEase(Ease::Linear).SetLoops(2, LoopType::Yoyo).OnComplete([&] { ++done; });
    w.Run(0.5f);
    EXPECT_NEAR(w.mover->position().x, 5, 1e-4f);
    w.Run(1.0f);
    EXPECT_NEAR(w.mover->position().x, 5, 1e-4f);
    // A frame more than needed, in case the summed frame times fall just short of 2 seconds.
    w.Run(0.6f);
    EXPECT_EQ(w.mover->position().x, 0.0f);
    EXPECT_EQ(done, 1);

    w.group->alpha = 0;
    // Each loop starts where the last one ended. After 1.5 s that is 0.25 for the first loop and
    // half of 0.25 for the second, 0.375 in all; three loops give 0.75. The Ref turns false once
    // the tween has ended, so the loop count is read before that.
    Ref<Tween> steps(&Tweens::FadeTo(w.group, 0.25f, 1).SetEase(Ease::Linear).SetLoops(3, LoopType::Incremental));
    w.Run(1.5f);
    EXPECT_NEAR(w.group->alpha, 0.375f, 1e-4f);
    EXPECT_EQ(steps->CompletedLoops(), 1);
    w.Run(2.0f);
    EXPECT_NEAR(w.group->alpha, 0.75f, 1e-4f);
    EXPECT_FALSE(steps);
}

TEST(Tweens, KillingATargetStopsItsTweensWithoutCompletion) {
    TweenWorld w;
    int completions = 0;
    w.group->alpha = 1;
    Tweens::FadeTo(w.group, 0, 1).OnComplete([&] { ++completions; });
    // This tween knows only a getter and a setter. SetTarget ties it to the group, which is why
    // Kill finds two tweens.
    Tweens::To<float>([&] { return w.group->alpha; }, [&](float v) { w.group->alpha = v; }, 0.5f, 2)
        .SetTarget(w.group)
        .OnComplete([&] { ++completions; });
    // Has another target, so it must outlive the kill and reach its end.
    Ref<Tween> other(&Tweens::ScaleTo(w.mover, 2, 1));
    w.Run(0.2f);
    const float held = w.group->alpha;
    EXPECT_EQ(Tweens::Kill(w.group), 2);
    EXPECT_FALSE(Tweens::IsTweening(w.group));
    w.Run(3);
    EXPECT_EQ(w.group->alpha, held);
    EXPECT_EQ(completions, 0);
    EXPECT_EQ(w.mover->localScale().x, 2.0f);
    EXPECT_FALSE(other);
}

TEST(Tweens, ASequenceRunsItsPartsInOrderWithTheirCallbacks) {
    TweenWorld w;
    std::vector<std::string> log;
    w.group->alpha = 1;
    Sequence& s = Tweens::NewSequence();
    // The parts take 1 + 0.5 + 1 seconds; the callback and the move of zero length add nothing,
    // hence 2.5. The last move still applies its end value.
    s.Append(&Tweens::MoveTo(w.mover, {4, 0, 0}, 1).SetEase(Ease::Linear).OnComplete([&] { log.push_back("moved"); }))
        .AppendInterval(0.5f)
        .AppendCallback([&] { log.push_back("interval over"); })
        .Append(&Tweens::FadeTo(w.group, 0, 1).SetEase(Ease::Linear).OnComplete([&] { log.push_back("faded"); }))
        .Append(&Tweens::MoveTo(w.mover, {9, 9, 9}, 0));
    s.OnComplete([&] { log.push_back("sequence"); });
    EXPECT_EQ(s.Duration(), 2.5f);
    // Appended tweens belong to the sequence: before the first step the fade is not reported as a
    // tween of the group.
    EXPECT_FALSE(Tweens::IsTweening(w.group));
    w.Run(0.5f);
    EXPECT_NEAR(w.mover->position().x, 2, 1e-4f);
    EXPECT_EQ(w.group->alpha, 1.0f);
    // Now at 2 seconds: the fade began at 1.5, after the move and the interval, and is half way.
    w.Run(1.5f);
    EXPECT_NEAR(w.group->alpha, 0.5f, 1e-4f);
    EXPECT_EQ(log, (std::vector<std::string>{"moved", "interval over"}));
    w.Run(0.6f);
    EXPECT_EQ(log, (std::vector<std::string>{"moved", "interval over", "faded", "sequence"}));
    EXPECT_EQ(w.mover->position(), Vector3(9, 9, 9));
}

TEST(Tweens, ARestartingSequencePutsItsPartsBackEachPass) {
    TweenWorld w;
    int calls = 0;
    w.group->alpha = 0;
    Sequence& s = Tweens::NewSequence();
    // SetLoops without a type restarts: each pass begins with alpha back at 0, so 1.5 s is the
    // middle of the second pass. The callback closes a pass and has run once by then.
    s.Append(&Tweens::FadeTo(w.group, 1, 1).SetEase(Ease::Linear)).AppendCallback([&] { ++calls; }).SetLoops(3);
    w.Run(1.5f);
    EXPECT_NEAR(w.group->alpha, 0.5f, 1e-4f);
    EXPECT_EQ(calls, 1);
    w.Run(2.0f);
    EXPECT_EQ(calls, 3);
    EXPECT_EQ(w.group->alpha, 1.0f);
}

TEST(Tweens, ABackAndForthSequencePlaysItsTweensBackwardsWithoutCallbacks) {
    TweenWorld w;
    int calls = 0, completions = 0;
    w.mover->SetPosition({0, 0, 0});
    Sequence& s = Tweens::NewSequence();
    // The callback sits at the turning point and runs on the way forward only, so the count stays
    // 1 through the pass back.
    s.Append(&Tweens::MoveXTo(w.mover, 10, 1).SetEase(Ease::Linear)).AppendCallback([&] { ++calls; });
    s.SetLoops(2, LoopType::Yoyo).OnComplete([&] { ++completions; });
    w.Run(0.5f);
    EXPECT_NEAR(w.mover->position().x, 5, 1e-4f);
    w.Run(1.0f);
    EXPECT_NEAR(w.mover->position().x, 5, 1e-4f);
    EXPECT_EQ(calls, 1);
    w.Run(0.6f);
    EXPECT_EQ(w.mover->position().x, 0.0f);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(completions, 1);
}

TEST(Tweens, KillingWithCompletionJumpsToTheEnd) {
    TweenWorld w;
    int completions = 0;
    w.group->alpha = 1;
    Tweens::FadeTo(w.group, 0, 1).OnComplete([&] { ++completions; });
    w.Run(0.2f);
    // With true, Kill writes the end value and runs the completion callback at once, without
    // another step.
    EXPECT_EQ(Tweens::Kill(w.group, true), 1);
    EXPECT_EQ(w.group->alpha, 0.0f);
    EXPECT_EQ(completions, 1);
}

TEST(Tweens, TimeScaleZeroAndADelayHoldATween) {
    TweenWorld w;
    w.group->alpha = 0;
    // The fade's own second starts after the delay, so at 0.7 s it has run for 0.2 s.
    Tweens::FadeTo(w.group, 1, 1).SetEase(Ease::Linear).SetDelay(0.5f);
    w.Run(0.5f);
    EXPECT_NEAR(w.group->alpha, 0.0f, 1e-4f);
    w.Run(0.2f);
    EXPECT_NEAR(w.group->alpha, 0.2f, 1e-4f);
    Time::SetTimeScale(0);
    // Fifty frames pass, but their scaled time is zero, so the tween keeps its place and goes on
    // from 0.2 afterwards.
    w.Run(5);
    EXPECT_NEAR(w.group->alpha, 0.2f, 1e-4f);
    Time::SetTimeScale(1);
    w.Run(0.3f);
    EXPECT_NEAR(w.group->alpha, 0.5f, 1e-4f);
}

TEST(Tweens, ATweenOfADestroyedTargetEndsWithoutTouchingIt) {
    TweenWorld w;
    int completions = 0;
    auto* image = w.world.CreateGameObject("Icon")->AddComponent<Image>();
    Ref<Tween> tween(&Tweens::ColorTo(image, Color(1, 0, 0, 1), 1).OnComplete([&] { ++completions; }));
    Sequence& s = Tweens::NewSequence();
    s.Append(&Tweens::AnchorPosTo(image->gameObject()->AddComponent<RectTransform>(), {5, 5}, 1)).OnComplete([&] { ++completions; });
    w.Run(0.2f);
    // The image is gone from here on; neither tween may write to it, and the test no longer uses
    // the pointer.
    DestroyImmediate(image->gameObject());
    w.Run(2);
    EXPECT_FALSE(tween);
    EXPECT_EQ(completions, 1);  // the sequence goes on; the lone tween ends silently
}

TEST(Tweens, TargetsOfEveryKind) {
    TweenWorld w;
    auto* image = w.world.CreateGameObject("Icon")->AddComponent<Image>();
    auto* rect = image->gameObject()->AddComponent<RectTransform>();
    Transform* child = w.world.CreateGameObject("Child")->transform();
    child->SetParent(w.mover, false);
    w.mover->SetPosition({10, 0, 0});
    Tweens::FadeTo(image, 0, 1);
    Tweens::AnchorPosTo(rect, {20, 40}, 1);
    // The child's parent moves and scales at the same time; the tween works in local space, so the
    // child still ends at (1, 2, 3).
    Tweens::LocalMoveTo(child, {1, 2, 3}, 1);
    // Changes y alone: the x of 10 set above has to remain.
    Tweens::MoveYTo(w.mover, 5, 1);
    Tweens::ScaleTo(w.mover, Vector3(2, 3, 4), 1);
    auto* light = w.world.CreateGameObject("Sun")->AddComponent<Light>();
    Tweens::ColorTo(light, Color(0, 0, 1, 1), 1).SetEase(Ease::Linear);
    w.Run(0.5f);
    EXPECT_NEAR(light->color.r, 0.5f, 1e-4f);
    w.Run(0.5f);
    EXPECT_EQ(light->color, Color(0, 0, 1, 1));
    EXPECT_EQ(image->color.a, 0.0f);
    EXPECT_EQ(rect->anchoredPosition(), Vector2(20, 40));
    EXPECT_EQ(child->localPosition(), Vector3(1, 2, 3));
    EXPECT_EQ(w.mover->position(), Vector3(10, 5, 0));
    EXPECT_EQ(w.mover->localScale(), Vector3(2, 3, 4));
    // Finished tweens must leave the manager, not just stop writing.
    EXPECT_EQ(Tweens::Manager().ActiveCount(), 0);
}

}  // namespace
}  // namespace korv::engine::test
