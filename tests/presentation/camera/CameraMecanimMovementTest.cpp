// The animator-driven attack camera: the start gates, an attack over one unit
// and over two, the root's pitch at the attacker, a "Condition" start, the
// blend onto the bone, Stop, and the creation errors.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "CameraRigWorld.h"
#include "battle/weapons/Weapon.h"
#include "core/Log.h"
#include "presentation/animation/UnitLegacyAnimation.h"

namespace {

using camera_test::CameraRigWorld;
using camera_test::GameObject;
using camera_test::Quaternion;
using camera_test::Transform;
using camera_test::Vector3;

// Plays the attack camera frame by frame on the kit's small controller and checks the animator's
// parameters and which object holds the camera. A test makes the rig, calls Prepare to write the
// parameters of the coming track, then Play to start it, and steps frames until the state or the
// camera's parent changes. MakeMecanim fills the animator, root and bone that the helpers read, so
// they are usable only after it. The two views stand apart from each other and from the origin, so
// the root's position tells which one the rig went to.
class CameraMecanimMovementTest : public ::testing::Test, public CameraRigWorld {
protected:
    CameraMecanimMovementTest() {
        attacker = w.MakeView("Attacker");
        attacker->GetTransform()->SetPosition({2, 0, 3});
        target = w.MakeView("Target");
        target->GetTransform()->SetPosition({6, 0, 9});
        target->GetTransform()->SetRotation(Quaternion::Euler(0, 180, 0));
    }
    bool Attached() const { return cameraObject->transform()->parent() == bone; }
    // Attack and Track carry no tag in the controller, so the tests recognise those states by the
    // camera being on the bone instead.
    int StateTag() const { return animator->GetCurrentAnimatorStateInfo(0).tagHash; }
    static int Tag(const char* tag) { return korv::engine::Animator::StringToHash(tag); }

    Unit* attacker = nullptr;
    Unit* target = nullptr;
};

TEST_F(CameraMecanimMovementTest, PlayNeedsAPreparationAndACamera) {
    CameraMecanimMovement* rig = MakeMecanim();
    rig->Play(camera);
    EXPECT_TRUE(rig->IsEnd());
    rig->Prepare({attacker, target}, false, false);
    // A null camera must not use up the preparation: the rig stays prepared, and the next Play
    // with a real camera starts without a second Prepare.
    rig->Play(nullptr);
    EXPECT_TRUE(rig->IsEnd());
    EXPECT_TRUE(rig->IsPrepared());
    rig->Play(camera);
    EXPECT_FALSE(rig->IsEnd());
    EXPECT_TRUE(animator->GetBool("Start"));
    // The pick is half-open, from 0 up to but not including RND_TRACKS.
    EXPECT_GE(animator->GetInteger("Random"), 0);
    EXPECT_LT(animator->GetInteger("Random"), CameraMecanimMovement::RND_TRACKS);
}

TEST_F(CameraMecanimMovementTest, AnAttackWaitsOnConditionRidesTheBoneMovesToTheTargetAndGivesTheCameraBack) {
    CameraMecanimMovement* rig = MakeMecanim();
    const Vector3 localBefore = cameraObject->transform()->localPosition();
    rig->Prepare({attacker, target}, true, false);
    rig->Play(camera);
    EXPECT_EQ(root->position(), attacker->GetTransform()->position());
    // The "Condition" state keeps the camera where it is.
    ASSERT_TRUE(FramesUntil([&] { return StateTag() == Tag("Condition"); }));
    // Wait lasts 0.25 s, or 15 frames of 1/60 s, so three frames in, the camera must still be
    // under the pivot. A rig that attached as soon as Start was set would fail here.
    Frames(3);
    EXPECT_FALSE(Attached());
    ASSERT_TRUE(FramesUntil([&] { return Attached(); }));
    EXPECT_EQ(cameraObject->transform()->localPosition(), Vector3::zero());
    EXPECT_EQ(cameraObject->transform()->position(), bone->position());
    ASSERT_TRUE(FramesUntil([&] { return StateTag() == Tag("Enemy"); }));
    // One more frame lets the rig act on the Enemy state before the root is compared.
    w.Frame();
    EXPECT_EQ(root->position(), target->GetTransform()->position());
    ASSERT_TRUE(FramesUntil([&] { return rig->IsEnd(); }));
    EXPECT_EQ(cameraObject->transform()->parent(), pivot->transform());
    // The local pose stays what the bone gave it, for the rig to restore.
    EXPECT_NE(cameraObject->transform()->localPosition(), localBefore);
    // Start has to be off again by the end, because Idle leads to Wait whenever it is set and the
    // attack would play a second time.
    EXPECT_FALSE(animator->GetBool("Start"));
    EXPECT_FALSE(animator->GetBool("FoeDead"));
    EXPECT_EQ(animator->GetInteger("TrackId"), 0);
}

TEST_F(CameraMecanimMovementTest, OneUnitSetsNoEnemyTypeAndNeverMovesTheRootToATarget) {
    CameraMecanimMovement* rig = MakeMecanim();
    // 7 is a marker: without a second unit Prepare must not write this parameter, so the value has
    // to survive the whole attack.
    animator->SetInteger("EnemyUnitType", 7);
    rig->Prepare({attacker}, true, true);
    EXPECT_TRUE(animator->GetBool("QTE"));
    rig->Play(camera);
    // Death is left again before the rig reports its end, so it is noted inside the predicate,
    // which runs once per frame, rather than looked for afterwards.
    bool sawDeath = false;
    ASSERT_TRUE(FramesUntil([&] {
        sawDeath = sawDeath || StateTag() == Tag("Death");
        return rig->IsEnd();
    }));
    EXPECT_TRUE(sawDeath);
    EXPECT_EQ(animator->GetInteger("EnemyUnitType"), 7);
    // The attack still passes through the Enemy state, but with no second unit the root has
    // nowhere to go and stays at the attacker.
    EXPECT_EQ(root->position(), attacker->GetTransform()->position());
}

TEST_F(CameraMecanimMovementTest, AnAttackTakesTheUnitTypesOfTheAttackersAndTheTargetsAnimations) {
    auto animated = [](UnitAnimation::UnitType kind) {
        // The kind is captured by value, as the returned function runs after the call that made it
        // has ended.
        return [kind](GameObject& o) { o.AddComponent<UnitLegacyAnimation>()->unitType = kind; };
    };
    Unit* juggernaut = w.MakeView("Juggernaut", KorvaneServer::ServerUnit::UnitType::Unit, animated(UnitAnimation::UnitType::Juggernaut));
    Unit* scout = w.MakeView("Scout", KorvaneServer::ServerUnit::UnitType::Unit, animated(UnitAnimation::UnitType::Scout));
    CameraMecanimMovement* rig = MakeMecanim();
    animator->SetInteger("UnitType", 7);
    animator->SetInteger("EnemyUnitType", 7);
    // Views without an animation leave both as they were.
    rig->Prepare({attacker, target}, false, false);
    EXPECT_EQ(animator->GetInteger("UnitType"), 7);
    EXPECT_EQ(animator->GetInteger("EnemyUnitType"), 7);
    rig->Prepare({juggernaut, scout}, false, false);
    // The types reach the controller as plain numbers, 1 for Juggernaut and 10 for Scout, so
    // renumbering the enum would break the match with the controller's parameters.
    EXPECT_EQ(animator->GetInteger("UnitType"), 1);
    EXPECT_EQ(animator->GetInteger("EnemyUnitType"), 10);
    // Alone, the attacker sets its own type only.
    rig->Prepare({scout}, false, false);
    EXPECT_EQ(animator->GetInteger("UnitType"), 10);
    // This 10 is left from the pair before: a lone unit does not clear the enemy's type.
    EXPECT_EQ(animator->GetInteger("EnemyUnitType"), 10);
}

struct AngleCase {
    float angle;
    bool turned;
};

class RootPitch : public CameraMecanimMovementTest, public ::testing::WithParamInterface<AngleCase> {};

TEST_P(RootPitch, WholeDegreesTurnTheRootAboutItsRightAxis) {
    CameraMecanimMovement* rig = MakeMecanim();
    // The angle is cut to whole degrees towards zero: 0.5 and -0.9 both give 0 and leave the root
    // as the attacker stands, where rounding down would make -0.9 a turn of -1.
    rig->SetRotationAngle(GetParam().angle);
    rig->Prepare({attacker, target}, false, false);
    rig->Play(camera);
    // Component-wise, so that the pose an infinite turn leaves (not finite) counts as turned.
    const Quaternion a = root->rotation(), b = attacker->GetTransform()->rotation();
    // A comparison with NaN is false, so a pose that is not finite never counts as near. A turn of
    // 1 degree changes a component by about 0.0087, well over the tolerance.
    const auto near = [](float x, float y) { return std::fabs(x - y) < 1e-4f; };
    const bool same = near(a.x, b.x) && near(a.y, b.y) && near(a.z, b.z) && near(a.w, b.w);
    EXPECT_EQ(!same, GetParam().turned);
    // Only this case checks the size of the turn, which shows that the angle is taken in degrees.
    if (GetParam().angle == 1.0f) {
        EXPECT_NEAR(Quaternion::Angle(root->rotation(), attacker->GetTransform()->rotation()), 1.0f, 1e-2f);
    }
}

INSTANTIATE_TEST_SUITE_P(Angles, RootPitch,
                         ::testing::Values(AngleCase{0, false}, AngleCase{0.5f, false}, AngleCase{-0.9f, false},
                                           AngleCase{1, true}, AngleCase{-30, true},
                                           AngleCase{std::numeric_limits<float>::infinity(), true}));

TEST_F(CameraMecanimMovementTest, TheBlendPausesTheAnimatorUntilTheCameraArrives) {
    CameraMecanimMovement* rig = MakeMecanim();
    // At 1/60 s a frame the blend takes about 30 frames, so the 10 frames below end inside it and
    // the limit of 60 leaves room to finish.
    rig->blendToTrackDuration = 0.5f;
    rig->SetBlendToTrack(true);
    rig->Prepare({attacker, target}, false, false);
    rig->Play(camera);
    ASSERT_TRUE(FramesUntil([&] { return animator->speed == 0; }));
    EXPECT_FALSE(Attached());
    Frames(10);
    EXPECT_FALSE(Attached());
    EXPECT_EQ(animator->speed, 0);
    ASSERT_TRUE(FramesUntil([&] { return Attached(); }, 60));
    // The speed must come back, or the state machine would stay frozen and the rig would never
    // reach its end.
    EXPECT_EQ(animator->speed, 1);
    EXPECT_TRUE(FramesUntil([&] { return rig->IsEnd(); }));
}

TEST_F(CameraMecanimMovementTest, StopEndsTheTrackAndResetsTheParameters) {
    CameraMecanimMovement* rig = MakeMecanim();
    rig->SetRotationAngle(20);
    // This overload takes places instead of units, with a track id and the OneEnemy flag, and its
    // Play sets StartTrack rather than Start.
    rig->Prepare(std::vector<Transform*>{nullptr, attacker->GetTransform()}, 3, true);
    EXPECT_EQ(animator->GetInteger("TrackId"), 3);
    EXPECT_TRUE(animator->GetBool("OneEnemy"));
    rig->SetParamXRayAndDamageSide(true, 2);
    rig->Play(camera);
    EXPECT_TRUE(animator->GetBool("StartTrack"));
    // Stop is called only once the camera rides the bone, so that there is a camera to hand back.
    ASSERT_TRUE(FramesUntil([&] { return Attached(); }));
    rig->Stop();
    EXPECT_TRUE(rig->IsEnd());
    EXPECT_EQ(cameraObject->transform()->parent(), pivot->transform());
    EXPECT_FALSE(animator->GetBool("StartTrack"));
    EXPECT_FALSE(animator->GetBool("OneEnemy"));
    EXPECT_FALSE(animator->GetBool("Xray"));
    // DamageSide is the exception: Stop clears the flags but leaves this value.
    EXPECT_EQ(animator->GetInteger("DamageSide"), 2);
    // The angle is dropped as well, so the 20 degrees do not tilt the next track.
    EXPECT_EQ(rig->RotationAngle(), 0);
}

TEST_F(CameraMecanimMovementTest, AMissingPlaceIsLoggedAndLeavesTheRootWhereItIs) {
    CameraMecanimMovement* rig = MakeMecanim();
    // A place off the origin tells a root left alone from one reset to zero.
    root->SetPosition({1, 1, 1});
    CapturingLogSink log;
    rig->Prepare({nullptr}, 1);
    rig->Play(camera);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "Null position"));
    EXPECT_EQ(root->position(), Vector3(1, 1, 1));
}

TEST_F(CameraMecanimMovementTest, TheEventsRunnersCopyWatchesTheRigsAnimator) {
    GameObject* runnerTemplate = w.world.CreateTemplate("CameraEvents");
    auto* runner = runnerTemplate->AddComponent<AnimatorEvents>();
    MakeMecanim(true, true, runner);
    // The search includes inactive objects, so the copy is found whether or not it is active.
    AnimatorEvents* copy = rigObject->GetComponentInChildren<AnimatorEvents>(true);
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy, runner);
    EXPECT_EQ(copy->transform()->parent(), rigObject->transform());
    EXPECT_EQ(copy->animator.get(), animator);
}

TEST_F(CameraMecanimMovementTest, MissingPartsDisableTheRigWithTheirError) {
    {
        // The block ends this sink before the second one is made, so each rig's error is looked
        // for in its own log.
        CapturingLogSink log;
        CameraMecanimMovement* rig = MakeMecanim(true, false);
        EXPECT_TRUE(log.Contains(LogLevel::Error, "Some parameters is null"));
        EXPECT_FALSE(rig->enabled());
        // A disabled rig must still accept both calls, since its callers do not ask whether it is
        // enabled.
        rig->Prepare({attacker}, false, false);
        rig->Play(camera);
        EXPECT_TRUE(rig->IsEnd());
    }
    CapturingLogSink log;
    // MakeMecanim sets the fixture's animator only when it adds one, so the pointer still names
    // the first rig's animator here and must not be used to judge this one.
    CameraMecanimMovement* rig = MakeMecanim(false, true);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Animated object miss Animator"));
    EXPECT_FALSE(rig->enabled());
}

}  // namespace
