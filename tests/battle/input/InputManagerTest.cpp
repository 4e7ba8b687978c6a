// The battle's touch input on a 1000-pixel-wide screen: drag thresholds of
// touches and the mouse, taps, the widget capture, the pinch gate, the
// rotation gesture, the primary finger, the click blocker's checker and the
// three kinds of platform.

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "battle/input/InputManager.h"
#include "engine/World.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/oldui/OldInput.h"
#include "engine/physics/Collider.h"
#include "engine/platform/SystemInfo.h"
#include "engine/render/Camera.h"
#include "shell/ClientProjectSettings.h"

namespace {

using korv::engine::ApplicationInfo;
using korv::engine::InputEvent;
using korv::engine::RuntimePlatform;
using korv::engine::Vector2;

// Phone runs as Android with the editor flag untouched, Editor as a Windows player with the flag
// set, and Other keeps whatever the reset leaves.
enum class Device { Phone, Editor, Other };

// One world with an InputManager in it, built afresh for a test or for a loop pass. Events are
// only queued by Touch and Mouse; they reach the manager when Frame steps the world, so events
// queued before the same Frame share a frame.
struct InputWorld {
    explicit InputWorld(Device device = Device::Other, bool withWidget = false) {
        // The platform settings are static and outlive a world, so they are reset before the
        // device's values go in. Device::Other depends on this, as it sets nothing itself.
        ApplicationInfo::ResetForTests();
        if (device == Device::Phone) ApplicationInfo::settings().platform = RuntimePlatform::Android;
        if (device == Device::Editor) {
            ApplicationInfo::settings().platform = RuntimePlatform::WindowsPlayer;
            ApplicationInfo::settings().isEditor = true;
        }
        // The size comes before the first step because the expected thresholds are shares of this
        // width. It also puts the screen centre at (500, 300), where the widget is pressed.
        world.Service<korv::engine::ScreenState>().SetSize(1000, 600);
        if (withWidget) MakeWidget();
        input = world.CreateGameObject("InputManager")->AddComponent<InputManager>();
        // A step with no test events queued lets the new component settle before the test sends
        // its first one.
        world.Step(0.02f);
    }
    // Without this reset the Android or editor settings would leak into the next test in the
    // process.
    ~InputWorld() { ApplicationInfo::ResetForTests(); }

    void Add(InputEvent::Kind kind, Vector2 at, int finger = 0) {
        InputEvent e(kind);
        e.fingerId = finger;
        e.position = at;
        world.Service<korv::engine::InputState>().queue.Add(e, 0);
    }
    void Touch(InputEvent::Kind kind, int finger, Vector2 at) { Add(kind, at, finger); }
    // A button event is preceded by a move to the same point, so the pointer is already there when
    // the button changes. A MouseMove queues one event, not two.
    void Mouse(InputEvent::Kind kind, Vector2 at) {
        Add(InputEvent::Kind::MouseMove, at);
        if (kind != InputEvent::Kind::MouseMove) Add(kind, at);
    }
    void Frame() { world.Step(0.02f); }
    // The toolkit's camera at the origin looking along +z on the layer "UI", and a widget's
    // collider on that layer covering the middle of the screen.
    void MakeWidget() {
        const int ui = world.settings().NameToLayer("UI");
        korv::engine::GameObject* cameraObject = world.CreateGameObject("UICamera");
        cameraObject->SetLayer(ui);
        cameraObject->AddComponent<korv::engine::Camera>();
        cameraObject->AddComponent<korv::engine::UICamera>();
        korv::engine::GameObject* widget = world.CreateGameObject("Button");
        widget->SetLayer(ui);
        // With size 2 by 2 by 1 the box spans -1 to 1 in x and y and 4.5 to 5.5 in z, so a ray
        // through the screen centre meets it.
        widget->transform()->SetPosition({0, 0, 5});
        widget->AddComponent<korv::engine::BoxCollider>()->size = {2, 2, 1};
        // The same collider off the toolkit's layer does not capture.
        korv::engine::GameObject* world3d = world.CreateGameObject("Crate");
        // The box spans x from -5 to -3, clear of the widget's -1 to 1, so a press on it cannot
        // hit the widget as well. It gets no SetLayer call, which is the difference under test.
        world3d->transform()->SetPosition({-4, -2.5f, 5});
        world3d->AddComponent<korv::engine::BoxCollider>()->size = {2, 2, 1};
    }

    // Members are initialised before the constructor body runs, so the world and its layer names
    // exist by the time MakeWidget looks up "UI".
    korv::engine::World world{ClientProjectSettings()};
    InputManager* input = nullptr;
};

struct DragCase {
    Device device;
    bool touch;
    // Total travel along x in pixels, from the press to the release.
    float distance;
    bool drags;
};

class InputManagerDrag : public ::testing::TestWithParam<DragCase> {};

// A press moved in five equal steps; the threshold is a share of the screen width (3% for a finger, 2% for the mouse).
TEST_P(InputManagerDrag, ThresholdIsAShareOfTheScreenWidth) {
    const DragCase c = GetParam();
    InputWorld w(c.device);
    const Vector2 start{100, 100};
    if (c.touch) w.Touch(InputEvent::Kind::TouchDown, 0, start);
    else w.Mouse(InputEvent::Kind::MouseDown, start);
    // The press gets a frame of its own, so its position is known before the first move arrives.
    w.Frame();
    EXPECT_TRUE(w.input->IsPressed());
    // Small steps show that travel is measured from the press point, not from frame to frame. For
    // 31 pixels the positions are 6.2, 12.4, 18.6, 24.8 and 31 away, so only the last passes 30
    // and no single step comes near it.
    for (int step = 1; step <= 5; ++step) {
        const Vector2 at{start.x + c.distance * static_cast<float>(step) / 5, start.y};
        if (c.touch) w.Touch(InputEvent::Kind::TouchMove, 0, at);
        else w.Mouse(InputEvent::Kind::MouseMove, at);
        w.Frame();
    }
    EXPECT_EQ(w.input->IsDrag(), c.drags);
    EXPECT_TRUE(w.input->IsPressed());
    // The release is at the last move's point, so it adds no travel that could turn a click into a
    // drag.
    const Vector2 end{start.x + c.distance, start.y};
    if (c.touch) w.Touch(InputEvent::Kind::TouchUp, 0, end);
    else w.Mouse(InputEvent::Kind::MouseUp, end);
    w.Frame();
    EXPECT_EQ(w.input->IsClicked(), !c.drags) << "a release without a drag is a click";
    EXPECT_FALSE(w.input->IsPressed());
    EXPECT_FALSE(w.input->IsDrag());
}

// The pairs sit on both sides of the limit: 1000 * 0.03 is 30 for a finger and 1000 * 0.02 is 20
// for the mouse. Travel equal to the limit is not yet a drag, so the comparison is strict.
INSTANTIATE_TEST_SUITE_P(Cases, InputManagerDrag,
                         ::testing::Values(DragCase{Device::Phone, true, 30, false}, DragCase{Device::Phone, true, 31, true},
                                           DragCase{Device::Other, false, 20, false}, DragCase{Device::Other, false, 21, true},
                                           DragCase{Device::Editor, false, 21, true}));

TEST(InputManagerTap, ATapMovedTenPixelsClicksInItsFrameAndIsGoneTheNext) {
    for (const Device device : {Device::Phone, Device::Other}) {
        SCOPED_TRACE(device == Device::Phone ? "phone" : "other");
        InputWorld w(device);
        w.Touch(InputEvent::Kind::TouchDown, 0, {500, 300});
        w.Frame();
        w.Touch(InputEvent::Kind::TouchMove, 0, {505, 300});
        w.Frame();
        w.Touch(InputEvent::Kind::TouchUp, 0, {510, 300});
        w.Frame();
        EXPECT_TRUE(w.input->IsClicked());
        EXPECT_EQ(w.input->GetPosition(), (Vector2{510, 300}));
        // No events are queued here, so the click has to clear by itself after one frame.
        w.Frame();
        EXPECT_FALSE(w.input->IsClicked());
        if (device == Device::Phone) {
            EXPECT_EQ(w.input->GetTouchCount(), 0);
        }
    }
}

// Both events go into one step, so the manager first meets this touch when it is already released
// and must still report the click.
TEST(InputManagerTap, APressAndReleaseInOneFrameClick) {
    InputWorld w(Device::Phone);
    w.Touch(InputEvent::Kind::TouchDown, 0, {10, 10});
    w.Touch(InputEvent::Kind::TouchUp, 0, {10, 10});
    w.Frame();
    EXPECT_TRUE(w.input->IsClicked());
}

TEST(InputManagerTouches, OnlyFingerZeroPressesClicksAndDrags) {
    InputWorld w(Device::Phone);
    w.Touch(InputEvent::Kind::TouchDown, 1, {100, 100});
    w.Frame();
    EXPECT_EQ(w.input->GetTouchCount(), 1);
    EXPECT_EQ(w.input->GetPosition(), (Vector2{100, 100})) << "the position is the first tracked touch's";
    EXPECT_FALSE(w.input->IsPressed());
    // The move is 100 pixels, over three times the finger threshold of 30, so the missing drag
    // comes from the finger's id and not from the distance.
    w.Touch(InputEvent::Kind::TouchMove, 1, {200, 100});
    w.Frame();
    EXPECT_FALSE(w.input->IsDrag());
    EXPECT_EQ(w.input->GetDelta(), (Vector2{100, 0}));
    w.Touch(InputEvent::Kind::TouchUp, 1, {200, 100});
    w.Frame();
    EXPECT_FALSE(w.input->IsClicked());
}

struct WidgetCase {
    Device device;
    bool touch;
};

class InputManagerWidgetCapture : public ::testing::TestWithParam<WidgetCase> {};

// Pressed on the widget, moved far off it and released: hidden from the press through the
// release frame; back in the frame after. A press elsewhere (also on a non-widget collider) is seen.
TEST_P(InputManagerWidgetCapture, HidesWorldInputFromThePressThroughItsReleaseFrame) {
    const WidgetCase c = GetParam();
    InputWorld w(c.device, true);
    // Despite its name, this sends any kind of event, as a touch or as the mouse according to the
    // case, and then runs the frame.
    const auto press = [&](InputEvent::Kind touchKind, InputEvent::Kind mouseKind, Vector2 at) {
        if (c.touch) w.Touch(touchKind, 0, at);
        else w.Mouse(mouseKind, at);
        w.Frame();
    };
    press(InputEvent::Kind::TouchDown, InputEvent::Kind::MouseDown, {500, 300});
    EXPECT_FALSE(w.input->IsPressed());
    // The point is off the widget and 450 pixels away in x, far past either threshold. Capture is
    // therefore decided where the press began, not where the pointer is now.
    press(InputEvent::Kind::TouchMove, InputEvent::Kind::MouseMove, {50, 50});
    EXPECT_FALSE(w.input->IsPressed());
    EXPECT_FALSE(w.input->IsDrag());
    press(InputEvent::Kind::TouchUp, InputEvent::Kind::MouseUp, {50, 50});
    EXPECT_FALSE(w.input->IsClicked());
    // A tap on the widget: its click is hidden in its release frame too.
    press(InputEvent::Kind::TouchDown, InputEvent::Kind::MouseDown, {500, 300});
    press(InputEvent::Kind::TouchUp, InputEvent::Kind::MouseUp, {500, 300});
    EXPECT_FALSE(w.input->IsClicked());
    // The release frame is still hidden, so an empty frame passes before the next press.
    w.Frame();
    // A press on the crate's collider, which is not on the toolkit's layer.
    const korv::engine::Vector3 onScreen = w.world.FindObjectOfType<korv::engine::Camera>()->WorldToScreenPoint({-4, -2.5f, 5});
    // Projecting the crate's centre through the camera gives a point sure to lie over its
    // collider; the depth in z is dropped.
    const Vector2 crate{onScreen.x, onScreen.y};
    press(InputEvent::Kind::TouchDown, InputEvent::Kind::MouseDown, crate);
    EXPECT_TRUE(w.input->IsPressed());
    press(InputEvent::Kind::TouchUp, InputEvent::Kind::MouseUp, crate);
    EXPECT_TRUE(w.input->IsClicked());
}

INSTANTIATE_TEST_SUITE_P(Cases, InputManagerWidgetCapture,
                         ::testing::Values(WidgetCase{Device::Other, false}, WidgetCase{Device::Phone, true},
                                           WidgetCase{Device::Editor, false}));

TEST(InputManagerChecker, ACheckerSayingNoSkipsTheFramesPointerWork) {
    InputWorld w(Device::Phone);
    // The checker captures this by reference, so changing it later changes the answer without
    // installing a new checker.
    bool allowed = false;
    w.input->MouseAllowedChecker = [&allowed] { return allowed; };
    w.Touch(InputEvent::Kind::TouchDown, 0, {10, 10});
    w.Frame();
    EXPECT_EQ(w.input->GetTouchCount(), 0);
    EXPECT_FALSE(w.input->IsPressed());
    // No new event is queued: the finger is still down from the earlier frame, and the manager
    // must pick it up from that state.
    allowed = true;
    w.Frame();
    EXPECT_TRUE(w.input->IsPressed()) << "a record first seen later still begins";
    // An empty checker allows pointer work, so the release below is seen.
    w.input->MouseAllowedChecker = nullptr;
    w.Touch(InputEvent::Kind::TouchUp, 0, {10, 10});
    w.Frame();
    EXPECT_TRUE(w.input->IsClicked());
}

TEST(InputManagerPlatforms, PhonesReadTouchesTheEditorTheMouseOthersBoth) {
    struct Case {
        Device device;
        bool mouseClicks, touchesTracked, useMouse;
    };
    for (const Case c : {Case{Device::Phone, false, true, false}, Case{Device::Editor, true, false, true},
                         Case{Device::Other, true, true, true}}) {
        SCOPED_TRACE(static_cast<int>(c.device));
        InputWorld w(c.device);
        EXPECT_EQ(w.input->IsUseMouse(), c.useMouse);
        w.Mouse(InputEvent::Kind::MouseDown, {50, 50});
        w.Frame();
        w.Mouse(InputEvent::Kind::MouseUp, {50, 50});
        w.Frame();
        EXPECT_EQ(w.input->IsClicked(), c.mouseClicks);
        // Finger 3 is enough here because only tracking is checked, and tracking does not depend
        // on the id being zero.
        w.Touch(InputEvent::Kind::TouchDown, 3, {70, 70});
        w.Frame();
        EXPECT_EQ(w.input->GetTouchCount(), c.touchesTracked ? 1 : 0);
    }
}

// Two fingers first slide up together past the drag threshold (no pinch), then
// spread 2 px each a frame: 0.04 of pinch a frame on a 1000-px width.
TEST(InputManagerPinch, ScrollStaysZeroUntilTheSummedPinchReachesTheMinimum) {
    InputWorld w(Device::Phone);
    w.Touch(InputEvent::Kind::TouchDown, 0, {450, 300});
    w.Touch(InputEvent::Kind::TouchDown, 1, {550, 300});
    w.Frame();
    // Both fingers rise 31 pixels, past the limit of 30, while the gap between them stays 100, so
    // the pinch is zero.
    w.Touch(InputEvent::Kind::TouchMove, 0, {450, 331});
    w.Touch(InputEvent::Kind::TouchMove, 1, {550, 331});
    w.Frame();
    EXPECT_FLOAT_EQ(w.input->GetScrollDelta(), 0);
    std::vector<float> scroll;
    std::vector<bool> scrolled;
    float left = 450, right = 550;
    for (int frame = 0; frame < 3; ++frame) {
        // The gap grows by 4 pixels a frame, from 100 to 104, 108 and 112. Each 4 pixels count as
        // 0.04.
        left -= 2, right += 2;
        w.Touch(InputEvent::Kind::TouchMove, 0, {left, 331});
        w.Touch(InputEvent::Kind::TouchMove, 1, {right, 331});
        w.Frame();
        scroll.push_back(w.input->GetScrollDelta());
        scrolled.push_back(w.input->IsScrolled());
    }
    EXPECT_FLOAT_EQ(scroll[0], 0) << "0.04 summed";
    EXPECT_FLOAT_EQ(scroll[1], 0) << "0.08 summed";
    EXPECT_NEAR(scroll[2], 0.04f, 1e-4f) << "0.12 summed: the frame's pinch counts";
    EXPECT_EQ(scrolled, (std::vector<bool>{false, false, true}));
    // Fingers closing give a negative delta.
    w.Touch(InputEvent::Kind::TouchMove, 0, {left + 2, 331});
    // The gap closes from 112 to 108. The delta is reported at once, so reversing direction after
    // the minimum was reached does not bring back the zero.
    w.Touch(InputEvent::Kind::TouchMove, 1, {right - 2, 331});
    w.Frame();
    EXPECT_NEAR(w.input->GetScrollDelta(), -0.04f, 1e-4f);
}

struct TurnCase {
    float degrees;
    bool rotating;
};

class InputManagerRotation : public ::testing::TestWithParam<TurnCase> {};

// The second finger turns round the first, counter-clockwise for a positive angle.
TEST_P(InputManagerRotation, PassesTheMinimumAngleWithTheTurnsSign) {
    const TurnCase c = GetParam();
    InputWorld w(Device::Phone);
    const Vector2 first{500, 300};
    w.Touch(InputEvent::Kind::TouchDown, 0, first);
    // The start vector is (200, 0), pointing along +x, so the angle of the later position is the
    // turn itself.
    w.Touch(InputEvent::Kind::TouchDown, 1, {700, 300});
    w.Frame();
    w.Frame();  // the start vector is taken in the first frame both are tracked
    const float radians = c.degrees / 57.29578f;
    // The radius stays 200, so the fingers turn without pinching. For 12 degrees the finger goes
    // to about (695.6, 341.6).
    w.Touch(InputEvent::Kind::TouchMove, 1, {first.x + 200 * std::cos(radians), first.y + 200 * std::sin(radians)});
    w.Frame();
    EXPECT_EQ(w.input->IsRotating(), c.rotating);
    // The angle is reported even below the minimum: at 8 degrees IsRotating is false but the angle
    // still reads 8.
    EXPECT_NEAR(w.input->GetRotationAngle(), c.degrees, 1e-3f);
    w.Touch(InputEvent::Kind::TouchUp, 1, {0, 0});
    w.Frame();
    EXPECT_FALSE(w.input->IsRotating()) << "the gesture ends with the second finger";
}

// The minimum lies between 8 and 12 degrees, and both signs are tried because it applies to the
// size of the turn.
INSTANTIATE_TEST_SUITE_P(Cases, InputManagerRotation,
                         ::testing::Values(TurnCase{8, false}, TurnCase{12, true}, TurnCase{-8, false}, TurnCase{-12, true}));

}  // namespace
