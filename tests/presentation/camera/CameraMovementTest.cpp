// The camera rig without touch input: the quadrant mapping, turns (dropped,
// forced, wrapped, "Jump"), pans, the saved pose and its restore, the modes
// that keep the rig idle (shake, path flight, attack camera), and the set-up.

#include <gtest/gtest.h>

#include "CameraRigWorld.h"
#include "engine/animation/SplineInterpolator.h"
#include "engine/input/Input.h"
#include "core/Log.h"
#include "engine/physics/Collider.h"
#include "presentation/camera/CameraShake.h"
#include "presentation/camera/CameraSplineMovement.h"
#include "shell/Spline.h"

namespace {

using camera_test::CameraRigWorld;
using camera_test::GameObject;
using camera_test::Quaternion;
using camera_test::Vector3;

// Drives the camera rig by direct calls and stepped frames, reading the result from the pivot,
// which carries turns and pans, and from the camera's local pose, which carries zoom, save and
// restore. MakeRig wakes the rig last, after a test has added the shaker, path mover or attack
// camera it wants the rig to work with. Smooth changes only begin at the call and need frames to
// finish, so tests look once straight after the call and again some frames later. Creation already
// saves a pose, which the restore tests rely on.
class CameraMovementTest : public ::testing::Test, public CameraRigWorld {
protected:
    // The angle reads from 0 up to 360, so a turn of -90 is seen as 270.
    float Yaw() const { return pivot->transform()->eulerAngles().y; }
    // This sets the pivot directly, past the rig's own turn, so no turn is left running.
    void SetYaw(float yaw) { pivot->transform()->SetRotation(Quaternion::Euler(0, yaw, 0)); }
};

struct QuadrantCase {
    float yaw;
    Vector3 mapped;
};

// A yaw read back from a rotation is a float a little off its value (110 reads 109.99999), so the
// band's upper edge is shown just inside and just past 110.
class Quadrants : public CameraMovementTest, public ::testing::WithParamInterface<QuadrantCase> {};

// In the 90 quarter the result is (-z, y, x), so (1, 2, 3) becomes (-3, 2, 1); at 270 it is (z, y,
// -x). At 180 all three signs flip, the height included. The 90 mapping still holds at 109.9,
// while 190 and 280, ten degrees past their quarters, already return the move unchanged.
TEST_P(Quadrants, AWorldMoveIsMappedIntoThePivotsAxesByItsQuarter) {
    CameraMovement* rig = MakeRig();
    SetYaw(GetParam().yaw);
    EXPECT_EQ(rig->Rotate(Vector3(1, 2, 3)), GetParam().mapped) << "yaw " << Yaw();
}

INSTANTIATE_TEST_SUITE_P(
    Yaws, Quadrants,
    ::testing::Values(QuadrantCase{0, {1, 2, 3}}, QuadrantCase{80, {1, 2, 3}}, QuadrantCase{95, {-3, 2, 1}},
                      QuadrantCase{105, {-3, 2, 1}}, QuadrantCase{109.9f, {-3, 2, 1}},
                      QuadrantCase{110.001f, {1, 2, 3}}, QuadrantCase{180, {-1, -2, -3}},
                      QuadrantCase{190, {1, 2, 3}}, QuadrantCase{270, {3, 2, -1}}, QuadrantCase{280, {1, 2, 3}}));

TEST_F(CameraMovementTest, CreationZoomsToTheDefaultAndSavesThePose) {
    CameraMovement* rig = MakeRig();
    // The kit places the camera at height 16, so 16.48 shows that creation itself applied the
    // zoom.
    EXPECT_FLOAT_EQ(cameraObject->transform()->localPosition().y, 16.48f);
    EXPECT_EQ(rig->LastPositionInZoomRange(), cameraObject->transform()->localPosition());
    EXPECT_TRUE(rig->IsSaved());
    EXPECT_EQ(rig->GetGestureState(), CameraMovement::GestureState::None);
    w.Frame();
    // The camera looks at the pivot.
    const Vector3 toPivot = (pivot->transform()->position() - cameraObject->transform()->position()).normalized();
    // Both vectors have length 1, so their distance is near zero only when they point the same
    // way.
    EXPECT_LT(Vector3::Distance(cameraObject->transform()->forward(), toPivot), 1e-4f);
}

TEST_F(CameraMovementTest, ATurnAskedDuringATurnIsDroppedAForcedOneToo) {
    CameraMovement* rig = MakeRig();
    rig->Rotate(90, true, false);
    rig->Rotate(90, true, false);
    // The third flag asks for an instant turn, yet it is dropped too: were it obeyed, the yaw
    // would read 200 at once. A queued second turn would end at 180 instead of 90.
    rig->Rotate(200, false, true);
    EXPECT_NEAR(Yaw(), 0, 1e-3f);
    Frames(30);
    EXPECT_NEAR(Yaw(), 90, 1e-2f);
    EXPECT_FALSE(rig->IsRotate());
}

TEST_F(CameraMovementTest, AForcedTurnIsAtOnceAndWrapsOnce) {
    CameraMovement* rig = MakeRig();
    rig->Rotate(-90, false, true);
    // -90 is brought into range by adding 360 once.
    EXPECT_NEAR(Yaw(), 270, 1e-3f);
    EXPECT_TRUE(rig->IsRotate());
    // Even an instant turn counts as running until the next frame, so without this step the
    // following turn would be dropped.
    w.Frame();
    EXPECT_FALSE(rig->IsRotate());
    // Forcing wins over the smooth flag: 270 + 120 = 390 is wrapped to 30 within the call.
    rig->Rotate(120, true, true);
    EXPECT_NEAR(Yaw(), 30, 1e-3f);
}

TEST_F(CameraMovementTest, JumpTurnsAQuarterSmoothly) {
    MakeRig();
    // The key press is only queued here; the rig sees it in the next frame.
    w.world.Service<korv::engine::InputState>().queue.KeyPress(korv::engine::KeyCode::Space);
    w.Frame();
    // One frame must leave the pivot strictly between the ends, which tells a smooth turn from an
    // instant one.
    EXPECT_GT(Yaw(), 0.01f);
    EXPECT_LT(Yaw(), 89.0f);
    Frames(30);
    EXPECT_NEAR(Yaw(), 90, 1e-2f);
}

TEST_F(CameraMovementTest, APanIsAtOnceWhenForcedElseOverTheMoveTime) {
    CameraMovement* rig = MakeRig();
    rig->MoveTo(Vector3(4, 0, 2), true, true);
    EXPECT_EQ(pivot->transform()->position(), Vector3(4, 0, 2));
    EXPECT_FALSE(rig->IsMove());
    rig->MoveTo(Vector3(10, 0, 2), false, true);
    EXPECT_TRUE(rig->IsMove());
    w.Frame();
    const float x = pivot->transform()->position().x;
    EXPECT_GT(x, 4);
    EXPECT_LT(x, 10);
    // 12 frames are 0.2 s, enough for the pan to end, and the exact comparison below means it
    // lands on the goal and not just near it.
    Frames(12);
    EXPECT_FALSE(rig->IsMove());
    EXPECT_EQ(pivot->transform()->position(), Vector3(10, 0, 2));
    // The cast picks the overload for an object; a missing one leaves the pivot where it is.
    rig->MoveTo(static_cast<const GameObject*>(nullptr), true, true);
    EXPECT_EQ(pivot->transform()->position(), Vector3(10, 0, 2));
}

TEST_F(CameraMovementTest, AnUnforcedSaveKeepsAHeldPoseAndARestoreReturnsToIt) {
    CameraMovement* rig = MakeRig();
    // This is the pose held since creation, as nothing has restored it yet.
    const Vector3 saved = rig->SavedPosition();
    cameraObject->transform()->SetLocalPosition({3, 20, -2});
    rig->SaveTransform(false);
    EXPECT_EQ(rig->SavedPosition(), saved);
    // True makes the restore glide over frames, false makes it instant. A glide also counts as
    // moving, so callers that wait on IsMove wait for it too.
    rig->RestoreTransform(true);
    EXPECT_TRUE(rig->IsRestores());
    EXPECT_TRUE(rig->IsMove());
    Frames(12);
    EXPECT_FALSE(rig->IsRestores());
    EXPECT_EQ(cameraObject->transform()->localPosition(), saved);
    // Nothing is held any more: a second restore changes nothing.
    cameraObject->transform()->SetLocalPosition({1, 18, -1});
    rig->RestoreTransform(false);
    EXPECT_EQ(cameraObject->transform()->localPosition(), Vector3(1, 18, -1));
}

TEST_F(CameraMovementTest, ASaveDuringARestoreStopsItAndKeepsThePoseBeingRestoredTo) {
    CameraMovement* rig = MakeRig();
    const Vector3 saved = rig->SavedPosition();
    cameraObject->transform()->SetLocalPosition({3, 20, -2});
    rig->RestoreTransform(true);
    // One frame brings the camera part of the way, so the save comes in the middle of the glide.
    w.Frame();
    const Vector3 midway = cameraObject->transform()->localPosition();
    rig->SaveTransform(false);
    EXPECT_FALSE(rig->IsRestores());
    EXPECT_TRUE(rig->IsSaved());
    EXPECT_EQ(rig->SavedPosition(), saved);
    // If the glide were still running, this frame would carry the camera on; it must stay short of
    // the saved pose.
    w.Frame();
    EXPECT_NE(cameraObject->transform()->localPosition(), saved);
    rig->RestoreTransform(false);
    EXPECT_EQ(cameraObject->transform()->localPosition(), saved);
    // This guards the test itself: had the first frame already reached the saved pose, there would
    // have been no glide to stop.
    EXPECT_NE(midway, saved);
}

TEST_F(CameraMovementTest, WhileTheShakerRunsTheRigStandsStill) {
    auto* shake = cameraObject->AddComponent<CameraShake>();
    CameraMovement* rig = MakeRig();
    rig->Shake(0.2f);
    EXPECT_FALSE(shake->IsEnd());
    // The pan asked for during the shake is held back, not lost: after 6 of the shake's 12 frames
    // the pivot has not moved, and the 30 frames after that cover the rest of the shake and the
    // whole pan.
    rig->MoveTo(Vector3(6, 0, 0), false, true);
    Frames(6);
    EXPECT_EQ(pivot->transform()->position(), Vector3::zero());
    Frames(30);
    EXPECT_TRUE(shake->IsEnd());
    EXPECT_EQ(pivot->transform()->position(), Vector3(6, 0, 0));
}

TEST_F(CameraMovementTest, APathFlightSavesThePoseAndCountsAsMoving) {
    GameObject* path = w.world.CreateGameObject("Path");
    // The path stays inactive until its node and move time are set, so the spline wakes with them
    // in place.
    path->SetActive(false);
    GameObject* node = w.world.CreateGameObject("Node");
    node->transform()->SetParent(path->transform(), false);
    node->transform()->SetLocalPosition({0, 6, 3});
    auto* spline = path->AddComponent<Spline>();
    spline->moveTime = 0.25f;
    path->SetActive(true);
    cameraObject->AddComponent<korv::engine::SplineInterpolator>();
    cameraObject->AddComponent<CameraSplineMovement>()->splines.emplace_back(spline);
    CameraMovement* rig = MakeRig();
    GameObject* anchor = w.world.CreateGameObject("Anchor");
    anchor->transform()->SetPosition({5, 0, 5});
    const Vector3 before = rig->SavedPosition();
    rig->StartSplineMove(0, anchor->transform());
    EXPECT_TRUE(rig->IsMove());
    ASSERT_TRUE(FramesUntil([&] { return !rig->IsMove(); }, 60));
    // The node's (0, 6, 3) is taken relative to the anchor at (5, 0, 5), which gives (5, 6, 8).
    EXPECT_LT(Vector3::Distance(cameraObject->transform()->position(), Vector3(5, 6, 8)), 1e-3f);
    EXPECT_EQ(path->transform()->position(), Vector3::zero());
    rig->RestoreTransform(false);
    EXPECT_EQ(cameraObject->transform()->localPosition(), before);
}

TEST_F(CameraMovementTest, AnAttackTrackOwnsTheCameraUntilItEndsThenTheRigRestoresIt) {
    // The attack camera is made before the rig, so it is already there when the rig wakes.
    CameraMecanimMovement* mecanim = MakeMecanim();
    CameraMovement* rig = MakeRig();
    Unit* attacker = w.MakeView("Attacker");
    Unit* target = w.MakeView("Target");
    target->GetTransform()->SetPosition({3, 0, 3});
    const Vector3 before = cameraObject->transform()->localPosition();
    rig->StartTrackMove({attacker, target}, false, false, 0);
    EXPECT_FALSE(mecanim->IsEnd());
    EXPECT_TRUE(rig->IsMove());
    w.Frame();
    // Looking at the pivot would overwrite the direction the bone gives the camera, so it is off
    // during the track and comes back only after the restore below.
    EXPECT_TRUE(rig->IsLookAtStopped());
    ASSERT_TRUE(FramesUntil([&] { return !rig->IsMove(); }));
    // The track hands the camera back with the bone's local pose, so the rig must restore its own.
    rig->RestoreTransform(true);
    ASSERT_TRUE(FramesUntil([&] { return !rig->IsMove(); }, 30));
    EXPECT_FALSE(rig->IsLookAtStopped());
    EXPECT_LT(Vector3::Distance(cameraObject->transform()->localPosition(), before), 1e-4f);
}

TEST_F(CameraMovementTest, WithoutAnAttackCameraTheTrackStartsDoNothing) {
    CameraMovement* rig = MakeRig();
    Unit* attacker = w.MakeView("Attacker");
    // All three ways to start a track and the parameter setter must accept a rig without an attack
    // camera; none may leave it marked as moving, or callers waiting on IsMove would hang.
    rig->StartTrackMove({attacker}, false, false, 0);
    rig->StartTrackMove(std::vector<camera_test::Transform*>{attacker->GetTransform()}, 2);
    rig->StartShowTrackMove({attacker->GetTransform()}, 2, 1, true);
    rig->SetParamFoeDead(true);
    EXPECT_FALSE(rig->IsMove());
}

TEST_F(CameraMovementTest, ThePivotRidesToTheHeightOfTheCellBelowIt) {
    GameObject* cell = w.world.CreateGameObject("Cell_0_0");
    cell->SetLayer(w.world.settings().NameToLayer("Cell"));
    cell->transform()->SetPosition({0, 1.5f, 0});
    // The box is 0.2 high, so its top is at 1.6; the pivot is expected at 1.5, which is the cell's
    // own height and not the point met on its surface.
    cell->AddComponent<korv::engine::BoxCollider>()->size = Vector3(2, 0.2f, 2);
    // Off the cells' layer: not stood on.
    GameObject* roof = w.world.CreateGameObject("Roof");
    // The roof stands right above the cell, so a search that ignored layers would meet it first.
    roof->transform()->SetPosition({0, 6, 0});
    roof->AddComponent<korv::engine::BoxCollider>()->size = Vector3(2, 0.2f, 2);
    MakeRig();
    CapturingLogSink log;
    Frames(10);
    EXPECT_NEAR(pivot->transform()->position().y, 1.5f, 1e-4f);
    EXPECT_TRUE(log.Contains("Height Mover Prepare"));
    // Off the board nothing is met and the height stays.
    pivot->transform()->SetPosition({10, 1.5f, 10});
    // The cell reaches only 1 from its centre, so at (10, 10) there is nothing below the pivot.
    Frames(5);
    EXPECT_NEAR(pivot->transform()->position().y, 1.5f, 1e-4f);
}

TEST_F(CameraMovementTest, AMissingOrListedBoundIsIgnored) {
    CameraMovement* rig = MakeRig();
    GameObject* bound = w.world.CreateGameObject("Bound");
    auto* box = bound->AddComponent<korv::engine::BoxCollider>();
    rig->AddLevelBound(nullptr);
    rig->AddLevelBound(box);
    // Adding the same box twice must keep a single entry, and the null before it adds none.
    rig->AddLevelBound(box);
    EXPECT_EQ(rig->LevelBounds().size(), 1u);
}

}  // namespace
