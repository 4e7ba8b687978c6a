// The camera rig driven by the battle's input manager on a 1000-pixel screen:
// a drag pans with inertia, a drag past the level bound is stiffer and glides
// back on release (inertia stops there), a drag during the glide back stops it,
// the wheel's zoom returns into the range, and two-finger turns snap to the
// next quarter in the direction the fingers turned.

#include <gtest/gtest.h>

#include <cmath>

#include "CameraRigWorld.h"
#include "battle/input/InputManager.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/physics/Collider.h"

namespace {

using camera_test::CameraRigWorld;
using camera_test::GameObject;
using camera_test::Quaternion;
using camera_test::Vector3;
using korv::engine::InputEvent;
using korv::engine::Vector2;

class CameraRigInputTest : public ::testing::Test, public CameraRigWorld {
protected:
    CameraRigInputTest() {
        w.world.Service<korv::engine::ScreenState>().SetSize(1000, 600);
        w.world.CreateGameObject("InputManager")->AddComponent<InputManager>();
        rig = MakeRig();
        w.Frame();
    }
    void Add(InputEvent::Kind kind, Vector2 at, int finger = 0) {
        InputEvent e(kind);
        e.fingerId = finger;
        e.position = at;
        w.world.Service<korv::engine::InputState>().queue.Add(e, 0);
    }
    void MouseTo(Vector2 at) { Add(InputEvent::Kind::MouseMove, at); }
    // Presses at from, moves by step each frame for the frames given; released or held after.
    void Drag(Vector2 from, Vector2 step, int frames, bool release = true) {
        MouseTo(from);
        Add(InputEvent::Kind::MouseDown, from);
        w.Frame();
        Vector2 at = from;
        for (int k = 0; k < frames; ++k) {
            at = at + step;
            MouseTo(at);
            w.Frame();
        }
        if (release) {
            Add(InputEvent::Kind::MouseUp, at);
            w.Frame();
        }
    }
    void Wheel(float notches) {
        w.world.Service<korv::engine::InputState>().queue.Scroll({500, 300}, notches);
        w.Frame();
    }
    void Box(Vector3 size) {
        GameObject* bounds = w.world.CreateGameObject("Bounds");
        bounds->AddComponent<korv::engine::BoxCollider>()->size = size;
        rig->AddLevelBound(bounds->GetComponent<korv::engine::BoxCollider>());
    }
    Vector3 Pivot() const { return pivot->transform()->position(); }
    float Yaw() const { return pivot->transform()->eulerAngles().y; }

    CameraMovement* rig = nullptr;
};

TEST_F(CameraRigInputTest, ADragPansAndTheReleaseLeavesInertia) {
    Drag({500, 300}, {20, 0}, 6);
    const Vector3 released = Pivot();
    EXPECT_LT(released.x, -0.5f);
    EXPECT_NEAR(released.z, 0, 1e-3f);
    EXPECT_TRUE(rig->GetMomentum().IsMomentumLeft());
    Frames(3);
    EXPECT_LT(Pivot().x, released.x);
    Frames(60);
    EXPECT_FALSE(rig->GetMomentum().IsMomentumLeft());
}

TEST_F(CameraRigInputTest, PastTheBoundTheDragStiffensAndTheReleaseGlidesBack) {
    Box({4, 2, 4});
    // Drags toward -x: each frame moves the pivot about 0.5 inside the bound.
    Drag({500, 300}, {30, 0}, 12, false);
    EXPECT_TRUE(rig->NeedReturnToBox());
    const Vector3 lastInside = rig->LastPositionInBox();
    EXPECT_GE(lastInside.x, -2.0f);
    const float before = Pivot().x;
    MouseTo({500 + 30 * 13, 300});
    w.Frame();
    // Far outside, a step of the same pixels moves the pivot far less.
    EXPECT_LT(std::fabs(Pivot().x - before), 0.2f);
    Add(InputEvent::Kind::MouseUp, {500 + 30 * 13, 300});
    w.Frame();
    EXPECT_TRUE(rig->IsMove());
    Frames(12);
    EXPECT_FALSE(rig->IsMove());
    EXPECT_LT(Vector3::Distance(Pivot(), lastInside), 1e-3f);
    // Inertia that would carry the pivot out stops dead.
    EXPECT_FALSE(rig->GetMomentum().IsMomentumLeft());
}

// A logic's smooth pan shuts input out until it ends; the glide back into the bound is the
// input's own pan, and a new drag stops it where the pivot is.
TEST_F(CameraRigInputTest, ADragDuringTheGlideBackStopsItWhereThePivotIs) {
    Box({4, 2, 4});
    Drag({500, 300}, {30, 0}, 12);
    ASSERT_TRUE(rig->IsMove());
    const Vector3 lastInside = rig->LastPositionInBox();
    Drag({500, 300}, {0, -30}, 2, false);
    EXPECT_FALSE(rig->IsMove());
    // Held still, the pivot glides no further.
    const Vector3 stopped = Pivot();
    Frames(5);
    EXPECT_NEAR(Pivot().x, stopped.x, 1e-4f);
    EXPECT_GT(std::fabs(stopped.x - lastInside.x), 0.05f);
    Add(InputEvent::Kind::MouseUp, {500, 240});
    w.Frame();
    rig->MoveTo(Vector3(0, 0, 1), false, true);
    Drag({500, 300}, {0, -30}, 3, false);
    // Input is off during a logic's pan: the drag neither stops nor deflects it.
    EXPECT_TRUE(rig->IsMove());
    Frames(12);
    EXPECT_EQ(Pivot(), Vector3(0, 0, 1));
}

TEST_F(CameraRigInputTest, AZoomPastTheRangeReturnsToTheLastHeightInside) {
    const float start = cameraObject->transform()->localPosition().y;
    Wheel(5);
    const float zoomed = cameraObject->transform()->localPosition().y;
    EXPECT_NEAR(zoomed, start - 1.0f, 1e-3f);
    for (int k = 0; k < 12; ++k) Wheel(30);
    EXPECT_LT(cameraObject->transform()->localPosition().y, 8.0f);
    EXPECT_TRUE(rig->NeedReturnInZoomRange());
    Frames(15);
    const float back = cameraObject->transform()->localPosition().y;
    EXPECT_GT(back, 8.0f);
    EXPECT_LT(back, 24.0f);
    EXPECT_EQ(cameraObject->transform()->localPosition(), rig->LastPositionInZoomRange());
    EXPECT_FALSE(rig->NeedReturnInZoomRange());
}

struct TurnCase {
    float fingerAngle;  // degrees, counter-clockwise positive
    float settles;
};

class TwoFingerTurn : public CameraRigInputTest, public ::testing::WithParamInterface<TurnCase> {};

TEST_P(TwoFingerTurn, FollowsTheFingersThenSnapsToTheNextQuarterTheirWay) {
    const Vector2 a{400, 300};
    Add(InputEvent::Kind::TouchDown, a, 0);
    Add(InputEvent::Kind::TouchDown, {600, 300}, 1);
    w.Frame();
    w.Frame();
    const float radians = GetParam().fingerAngle * 3.14159265f / 180;
    for (int k = 1; k <= 4; ++k) {
        const float r = radians * k / 4;
        Add(InputEvent::Kind::TouchMove, {400 + 200 * std::cos(r), 300 + 200 * std::sin(r)}, 1);
        w.Frame();
    }
    EXPECT_EQ(rig->GetGestureState(), CameraMovement::GestureState::Rotating);
    EXPECT_NEAR(Yaw(), std::fmod(GetParam().fingerAngle + 360, 360.0f), 0.05f);
    Add(InputEvent::Kind::TouchUp, {600, 300}, 1);
    Add(InputEvent::Kind::TouchUp, a, 0);
    w.Frame();
    Frames(20);
    EXPECT_NEAR(Yaw(), GetParam().settles, 0.05f);
    EXPECT_EQ(rig->GetGestureState(), CameraMovement::GestureState::None);
}

INSTANTIATE_TEST_SUITE_P(Turns, TwoFingerTurn,
                         ::testing::Values(TurnCase{30, 90}, TurnCase{-30, 270}, TurnCase{60, 90}));

}  // namespace
