// The bullet shots: the played-in-place shot that stays under its start point
// without SetParentNull, waits out its target particles or, without them, its
// trail, and whose base timer hides it (a second Play does not restart the
// timer); the spawned shot that restarts when enabled, plays its target
// particles once and never switches itself off.

#include <gtest/gtest.h>

#include <string>

#include "core/Log.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/effects/ParticleSystem.h"
#include "presentation/effects/EffectsTypes.h"
#include "presentation/effects/fxQuellshadeAttackRanged.h"
#include "presentation/effects/fxWraithAttackRanged.h"

namespace bullet_shot_scripts_test {

namespace engine = korv::engine;
using engine::GameObject;
using engine::Vector3;

// dt and times are exact in binary, so the frame counts below are exact.
constexpr float kDt = 0.125f;

// A shot under "Holder", its start point at (1, 0, 0) under "Muzzle" and its
// target point 2 units ahead: BulletDelay 0.25 and speed 8 put the bullet on
// the target on the fourth frame after Play.
template <class Shot>
struct ShotWorld {
    // Builds the whole shot under an inactive holder and activates the holder last, so the shot is
    // first enabled with its parts, delay, speed and target already set. Passing false leaves
    // ParticleTargetFX unset, which makes the shot fall back on the trail's time.
    explicit ShotWorld(bool targetParticles = true) {
        RegisterEffectsTypes();
        GameObject* holder = world.CreateGameObject("Holder");
        holder->SetActive(false);
        muzzle = world.CreateGameObject("Muzzle");
        muzzle->transform()->SetPosition({1, 0, 0});
        effect = world.CreateGameObject("Shot");
        effect->transform()->SetParent(holder->transform(), false);
        bullet = Child("Bullet");
        GameObject* target = Child("Target");
        trail = Child("Trail")->template AddComponent<engine::ParticleSystem>();
        // Duration plus start lifetime is 0.75 s, or 6 frames of 0.125 s; the target particles
        // below come to 1.5 s, or 12 frames. The two sums differ so that a test can tell which one
        // was waited for.
        trail->duration = 0.5f;
        trail->startLifetime = 0.25f;
        trail->startSize = 0.3f;
        shot = effect->template AddComponent<Shot>();
        shot->BulletObject = bullet;
        shot->StartPoint = muzzle->transform();
        shot->TargetPoint = target->transform();
        shot->ParticleTrail = trail;
        shot->ParticleShot = Child("Flash")->template AddComponent<engine::ParticleSystem>();
        if (targetParticles) {
            targetFx = Child("Impact")->template AddComponent<engine::ParticleSystem>();
            targetFx->playOnAwake = false;
            targetFx->duration = 1;
            targetFx->startLifetime = 0.5f;
            shot->ParticleTargetFX = targetFx;
        }
        // The delay takes 2 frames. At speed 8 the bullet covers 1 unit a frame, so the 2 units to
        // the target take 2 more.
        shot->BulletDelay = 0.25f;
        shot->BulletSpeed = 8;
        // The y of 2 ends up as distance along the muzzle's z axis: from (1, 0, 0) the bullet
        // lands at (1, 0, 2).
        shot->SetTargetDirection({0, 2, 0});
        holder->SetActive(true);
    }
    // Needs effect to be set already, as each part is parented to it. Passing false keeps the
    // local pose, so parts start at the effect's own origin.
    GameObject* Child(const std::string& name) {
        GameObject* o = world.CreateGameObject(name);
        o->transform()->SetParent(effect->transform(), false);
        return o;
    }
    void Frame() { world.Step(kDt); }
    // Frames until the shot's state leaves `state` (at most `limit`).
    int FramesIn(const std::string& state, int limit = 40) {
        int frames = 0;
        // The state is read before each step, so the count includes the frame in which the state
        // changes. It is 0 if the shot is already in another state, and equal to limit if the
        // state did not end in time.
        while (shot->shotState == state && frames < limit) {
            Frame();
            ++frames;
        }
        return frames;
    }

    // The raw pointers below refer to objects created in this world and must not outlive it.
    engine::World world;
    GameObject* muzzle = nullptr;
    GameObject* effect = nullptr;
    GameObject* bullet = nullptr;
    engine::ParticleSystem* trail = nullptr;
    engine::ParticleSystem* targetFx = nullptr;
    Shot* shot = nullptr;
};

using Quellshade = ShotWorld<fxQuellshadeAttackRanged>;

TEST(BulletShotScriptsTest, WithoutSetParentNullTheShotStaysUnderItsStartPointAndFliesToTheTarget) {
    Quellshade w;
    w.shot->SetParentNull = false;
    // This first frame lets the shot start and switch itself off; Play has to come after it, or
    // the start would hide a shot already playing.
    w.Frame();
    EXPECT_FALSE(w.effect->activeSelf()) << "switched off when it starts";
    w.shot->Play();
    ASSERT_TRUE(w.effect->activeSelf());
    EXPECT_FALSE(w.bullet->activeSelf());
    int frames = 0;
    // The parent is checked before every step, so a brief reparenting during delay, flight or
    // targeting would be caught too. The frame limit ends the loop if the shot gets stuck.
    while (w.shot->shotState != "none" && frames < 60) {
        EXPECT_EQ(w.effect->transform()->parent(), w.muzzle->transform()) << "frame " << frames;
        w.Frame();
        ++frames;
    }
    EXPECT_EQ(w.shot->shotState, "none");
    EXPECT_EQ(w.effect->transform()->parent(), w.muzzle->transform());
    EXPECT_FALSE(w.effect->activeSelf());
    EXPECT_EQ(w.bullet->transform()->position(), Vector3(1, 0, 2));
}

TEST(BulletShotScriptsTest, SetParentNullLeavesTheShotAtTheStartPointWithoutParent) {
    Quellshade w;
    w.Frame();
    // SetParentNull is left at its default here, and the expected null parent shows that the
    // default is on.
    w.shot->Play();
    EXPECT_EQ(w.effect->transform()->parent(), nullptr);
    EXPECT_EQ(w.effect->transform()->position(), Vector3(1, 0, 0));
    EXPECT_EQ(w.bullet->transform()->position(), Vector3(1, 0, 0));
}

struct TargetingCase {
    bool targetParticles;
    // Frames in "targeting": the target particles' duration plus start
    // lifetime (1.5 s), else the trail's (0.75 s).
    int frames;
};

class BulletShotTargetingTest : public ::testing::TestWithParam<TargetingCase> {};

TEST_P(BulletShotTargetingTest, TheShotEndsWhenTheTargetOrTrailParticlesHaveHadTheirTime) {
    Quellshade w(GetParam().targetParticles);
    w.Frame();
    w.shot->Play();
    EXPECT_EQ(w.FramesIn("delay"), 2);
    // Set after the delay and before the first flight frame, so exactly one growth step is
    // measured: 0.3 + 0.01 = 0.31.
    w.shot->SizeOverLifeTril = 0.01f;
    w.Frame();
    EXPECT_NEAR(w.trail->startSize, 0.31f, 1e-6f) << "the trail grows once a frame of flight";
    // One flight frame was already stepped by hand above, so one is left of the two.
    EXPECT_EQ(w.FramesIn("start"), 1) << "the bullet lands on the target at distance 0";
    EXPECT_FALSE(w.trail->isEmitting()) << "the trail is stopped";
    // The growth made in flight is undone on landing; otherwise a replayed shot would begin with a
    // thicker trail.
    EXPECT_EQ(w.trail->startSize, 0.3f);
    w.Frame();
    if (w.targetFx) {
        EXPECT_TRUE(w.targetFx->isPlaying());
    }
    // The frame stepped just before already belongs to this state, hence the 1 added to the count.
    EXPECT_EQ(w.FramesIn("targeting") + 1, GetParam().frames);
    EXPECT_EQ(w.shot->shotState, "none");
    EXPECT_FALSE(w.effect->activeSelf());
}

// At 0.125 s a frame, 12 frames are 1.5 s and 6 frames are 0.75 s.
INSTANTIATE_TEST_SUITE_P(Cases, BulletShotTargetingTest,
                         ::testing::Values(TargetingCase{true, 12}, TargetingCase{false, 6}));

TEST(BulletShotScriptsTest, TheBaseTimerHidesTheShotBackUnderItsFirstParentAndASecondPlayDoesNotRestartIt) {
    Quellshade w;
    w.shot->SetParentNull = false;
    w.shot->useTimer = true;
    w.shot->timeToDeath = 0.5f;
    // A delay of 10 s keeps the shot waiting throughout, so the 0.5 s timer is the one thing that
    // can hide it here.
    w.shot->BulletDelay = 10;
    w.Frame();
    // The holder is read before Play, because with SetParentNull off Play moves the shot under the
    // muzzle.
    GameObject* holder = w.effect->transform()->parent()->gameObject();
    w.shot->Play();
    w.Frame();
    w.Frame();
    w.shot->Play();
    // Two frames of 0.125 s have been counted. The third brings 0.375 s, with the shot still on,
    // and the fourth reaches 0.5 s and hides it.
    EXPECT_EQ(w.shot->timeCount, 0.25f) << "Play on the running shot keeps the timer";
    w.Frame();
    EXPECT_TRUE(w.effect->activeSelf());
    w.Frame();
    EXPECT_FALSE(w.effect->activeSelf()) << "0.5 s since it was enabled";
    EXPECT_EQ(w.effect->transform()->parent(), holder->transform()) << "Hide parents it back";

    w.shot->Play();
    EXPECT_EQ(w.shot->timeCount, 0.0f) << "enabling it again restarts the timer";
}

TEST(BulletShotScriptsTest, AShotWithoutItsRequiredPartsReportsItAndDoesNothing) {
    // The sink is in place before the shot exists, so an error logged at any point from its
    // creation on is captured.
    CapturingLogSink log;
    engine::World world;
    GameObject* effect = world.CreateGameObject("Broken");
    auto* shot = effect->AddComponent<fxQuellshadeAttackRanged>();
    world.Step(kDt);
    shot->Play();
    world.Step(kDt);
    EXPECT_FALSE(effect->activeSelf());
    EXPECT_TRUE(log.Contains(LogLevel::Error, "fxQuellshadeAttackRanged needs"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, ": Broken"));
}

using Wraith = ShotWorld<fxWraithAttackRanged>;

TEST(BulletShotScriptsTest, TheSpawnedShotRestartsWhenEnabledPlaysItsTargetParticlesOnceAndStaysOn) {
    Wraith w;
    GameObject* holder = w.effect->transform()->parent()->gameObject();
    // No Play is called for this kind of shot: activating the holder in the fixture has already
    // put it in the delay state.
    EXPECT_EQ(w.FramesIn("delay"), 2);
    EXPECT_TRUE(w.effect->activeSelf());
    EXPECT_EQ(w.effect->transform()->position(), Vector3(1, 0, 0)) << "it takes the start point's pose";
    EXPECT_EQ(w.FramesIn("start"), 2);
    w.Frame();
    ASSERT_TRUE(w.targetFx->isPlaying());
    // Stopping and clearing the particles by hand makes a second play visible: they would no
    // longer be stopped when the targeting state ends.
    w.targetFx->Stop(true, engine::ParticleSystem::StopBehavior::StopEmittingAndClear);
    // With the frame stepped above this makes 12 frames, or 1.5 s.
    EXPECT_EQ(w.FramesIn("targeting"), 11) << "1.5 s in all, the target particles not played again";
    EXPECT_TRUE(w.targetFx->isStopped());
    w.Frame();
    EXPECT_EQ(w.shot->shotState, "none");
    EXPECT_TRUE(w.effect->activeSelf()) << "never switches itself off";
    EXPECT_EQ(w.effect->transform()->parent(), holder->transform()) << "never reparents itself";

    // Switching off and on again must be enough to rewind the shot: state, bullet and target flag
    // are all back at their beginning without a call to Play.
    w.effect->SetActive(false);
    w.effect->SetActive(true);
    EXPECT_EQ(w.shot->shotState, "delay");
    // This is the shot's own member, not the fixture's particle pointer of the same name.
    EXPECT_FALSE(w.shot->targetFx);
    EXPECT_FALSE(w.bullet->activeSelf());
    EXPECT_EQ(w.bullet->transform()->position(), w.effect->transform()->position());
}

}  // namespace bullet_shot_scripts_test
