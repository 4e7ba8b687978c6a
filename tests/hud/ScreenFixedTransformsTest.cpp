// The rotate and scale components that turn a card over, and the mover that slides it.

#include <cmath>

#include <gtest/gtest.h>

#include "core/Log.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/maths/Mathf.h"
#include "hud/MovingOnDemandObject.h"
#include "hud/UIFixedRotate.h"
#include "hud/UIFixedScaler.h"

namespace {

namespace engine = korv::engine;
using KorvaneCommon::UI::MovingOnDemandObject;
using KorvaneCommon::UI::UIFixedRotate;
using KorvaneCommon::UI::UIFixedScaler;

// Horizontal pixels (of the default 1280-pixel screen) that turn a card by `degrees` (a drag to the left turns it on).
float PixelsFor(float degrees) { return -degrees * 1280.0f / 360.0f; }

// A drag event with horizontal movement only. Together with PixelsFor, 11 degrees become about -39
// pixels, a move to the left.
engine::PointerEventData Drag(float dx) {
    engine::PointerEventData data;
    data.delta = {dx, 0};
    return data;
}

class UIFixedRotateTest : public ::testing::Test {
protected:
    UIFixedRotateTest() {
        rotate = world.CreateGameObject("card")->AddComponent<UIFixedRotate>();
        world.Step(0.02f);
    }
    // Repeat folds the angle into 0 to 360, so a full turn reads as 0 and an angle just below
    // zero, such as -0.005, reads as 359.995.
    float Angle() const { return engine::Mathf::Repeat(rotate->transform()->localEulerAngles().y, 360); }
    // Runs frames until the snap ends (at most a second).
    void Settle() {
        // The limit of 50 frames makes a snap that never ends fail the assertion instead of
        // hanging the test. A fatal assertion leaves only this helper; the calling test goes on
        // with its next line.
        for (int i = 0; i < 50 && rotate->IsUpdating(); ++i) world.Step(0.02f);
        ASSERT_FALSE(rotate->IsUpdating());
    }
    void Tap() {
        engine::PointerEventData data;
        rotate->OnPointerDown(data);
        rotate->OnPointerUp(data);
    }
    // Press, one drag step of `degrees`, end of drag, release.
    void DragAndRelease(float degrees) {
        engine::PointerEventData data;
        rotate->OnPointerDown(data);
        engine::PointerEventData step = Drag(PixelsFor(degrees));
        rotate->OnDrag(step);
        rotate->OnEndDrag(data);
        rotate->OnPointerUp(data);
    }
    engine::World world;
    UIFixedRotate* rotate = nullptr;
};

// Accepts both ends of the range, because rounding can leave a face-up card slightly below 360 as
// well as slightly above 0.
bool FaceUp(float angle) { return angle < 0.01f || angle > 359.99f; }

TEST_F(UIFixedRotateTest, TapsTurnTheCardTo180AndBackToTheFront) {
    Tap();
    EXPECT_TRUE(rotate->IsUpdating());
    // Half of the 0.15 s turn: the card must have left the face but not yet be within half a
    // degree of 180.
    world.Step(0.075f);
    EXPECT_FALSE(FaceUp(Angle()));
    EXPECT_GT(std::fabs(Angle() - 180.0f), 0.5f) << "eases there over 0.15 s";
    Settle();
    EXPECT_NEAR(Angle(), 180.0f, 0.01f);
    Tap();
    Settle();
    EXPECT_TRUE(FaceUp(Angle())) << Angle();
}

TEST_F(UIFixedRotateTest, AReleaseAfterASmallDragAlwaysSnapsForwards) {
    struct Case {
        float degrees;
        // From the face, -5 degrees lies just before a full turn, so the next stop forwards is
        // 360; 5 degrees lies past the face, so the next stop is 180.
        float expected;
    } cases[] = {{-5, 360}, {5, 180}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.degrees);
        rotate->SnapToStart();
        DragAndRelease(c.degrees);
        Settle();
        // A card at 360 may read as 0 after Repeat, so a plain comparison with 360 could fail on a
        // correct turn.
        if (c.expected == 360) EXPECT_TRUE(FaceUp(Angle())) << Angle();
        else EXPECT_NEAR(Angle(), c.expected, 0.01f);
    }
}

TEST_F(UIFixedRotateTest, ADragPastTheDragAngleSnapsAtOnceAndIgnoresTheRest) {
    struct Case {
        float degrees;
        // Unlike the small drag of -5 degrees, which goes on to the face, -11 degrees ends at 180:
        // past the drag angle the card turns over in the direction of the drag.
        float expected;
    } cases[] = {{11, 180}, {-11, 180}};  // from the face, either way to 180
    for (const Case& c : cases) {
        SCOPED_TRACE(c.degrees);
        rotate->SnapToStart();
        engine::PointerEventData data;
        rotate->OnPointerDown(data);
        engine::PointerEventData step = Drag(PixelsFor(c.degrees));
        rotate->OnDrag(step);
        EXPECT_TRUE(rotate->IsUpdating());
        Settle();
        // The finger is still down, so this repeated step belongs to the drag that already
        // snapped. It must neither move the card nor start another snap.
        rotate->OnDrag(step);  // the rest of that drag
        EXPECT_FALSE(rotate->IsUpdating());
        EXPECT_NEAR(Angle(), c.expected, 0.01f);
        rotate->OnEndDrag(data);
        rotate->OnPointerUp(data);
        Settle();
    }
}

TEST_F(UIFixedRotateTest, WithAllDragsIgnoredOnlyTapsTurn) {
    rotate->SetIgnoreDrag(true);
    engine::PointerEventData data;
    rotate->OnPointerDown(data);
    // 30 degrees is far more than the 11 that start a snap above, so the card stays still only
    // because drags are ignored. The release then counts as a tap.
    engine::PointerEventData step = Drag(PixelsFor(30));
    rotate->OnDrag(step);
    EXPECT_TRUE(FaceUp(Angle()));
    EXPECT_FALSE(rotate->IsUpdating());
    rotate->OnPointerUp(data);
    Settle();
    EXPECT_NEAR(Angle(), 180.0f, 0.01f);
}

TEST_F(UIFixedRotateTest, EnablingAndDisablingReturnTheCardToItsFace) {
    Tap();
    Settle();
    // The angle is read with no world step in between, so disabling has to put the card back at
    // once and not by an eased turn.
    rotate->SetEnabled(false);
    EXPECT_TRUE(FaceUp(Angle()));
    Tap();  // a disabled component takes no events
    EXPECT_FALSE(rotate->IsUpdating());
}

class UIFixedScalerTest : public ::testing::Test {
protected:
    UIFixedScalerTest() {
        scaler = world.CreateGameObject("card")->AddComponent<UIFixedScaler>();
        world.Step(0.02f);
    }
    float X() const { return scaler->transform()->localScale().x; }
    void Release() {
        engine::PointerEventData data;
        scaler->OnPointerDown(data);
        scaler->OnPointerUp(data);
        for (int i = 0; i < 50 && scaler->IsUpdating(); ++i) world.Step(0.02f);
    }
    engine::World world;
    UIFixedScaler* scaler = nullptr;
};

TEST_F(UIFixedScalerTest, ReleasesFlipToMinusAndPlusFullScale) {
    Release();
    EXPECT_FLOAT_EQ(X(), -1.0f);
    Release();
    EXPECT_FLOAT_EQ(X(), 1.0f);
}

TEST_F(UIFixedScalerTest, OnlyDragStepsOverATenthOfTheScreenChangeTheScale) {
    engine::PointerEventData data;
    scaler->OnPointerDown(data);
    // 128 / 1280 is exactly 0.1, which is not over the limit, so the scale stays 1. The next step
    // is 256 / 1280 = 0.2, and 1 - 0.2 gives 0.8.
    engine::PointerEventData small = Drag(128);  // a tenth of 1280 pixels
    scaler->OnDrag(small);
    EXPECT_FLOAT_EQ(X(), 1.0f);
    engine::PointerEventData large = Drag(-256);
    scaler->OnDrag(large);
    EXPECT_FLOAT_EQ(X(), 0.8f) << "subtracted while the last flip was not to the negative side";
}

TEST_F(UIFixedScalerTest, ScaleToStartLeavesTheFlipFlag) {
    // This release sets the flag to the negative side and X to -1. ScaleToStart brings X back to 1
    // but keeps the flag, so the next release switches to the positive side and finds X already
    // there.
    Release();
    ASSERT_FLOAT_EQ(X(), -1.0f);
    scaler->ScaleToStart();
    for (int i = 0; i < 50 && scaler->IsUpdating(); ++i) world.Step(0.02f);
    EXPECT_FLOAT_EQ(X(), 1.0f);
    Release();
    EXPECT_FLOAT_EQ(X(), 1.0f) << "the next release flips towards the positive scale it already has";
}

class MovingOnDemandObjectTest : public ::testing::Test {
protected:
    MovingOnDemandObjectTest() {
        mover = world.CreateGameObject("slot")->AddComponent<MovingOnDemandObject>();
        world.Step(0.02f);
    }
    int Count(const std::string& line) const {
        int n = 0;
        // The mover's start and end messages are read at Error level, and only exact matches
        // count, each comparison adding 0 or 1.
        for (const std::string& m : log.Messages(LogLevel::Error)) n += m == line;
        return n;
    }
    // Declared before the world, so it is already capturing when the mover is made and is
    // destroyed after it.
    CapturingLogSink log;
    engine::World world;
    MovingOnDemandObject* mover = nullptr;
};

TEST_F(MovingOnDemandObjectTest, AMoveOfNoTimeEndsAtOnce) {
    // No world step follows, so the final position and both messages have to come from within the
    // call.
    mover->Move(0, {1, 2, 0}, {5, 6, 0}, true);
    EXPECT_FALSE(mover->IsMoving());
    EXPECT_EQ(mover->transform()->localPosition(), engine::Vector3(5, 6, 0));
    EXPECT_EQ(Count("Start moving"), 1);
    EXPECT_EQ(Count("End moving"), 1);
}

TEST_F(MovingOnDemandObjectTest, AMoveRunsStepByStepAndAReplacedOneNeverEnds) {
    mover->Move(0.5f, {0, 0, 0}, {10, 0, 0}, false);
    EXPECT_TRUE(mover->IsMoving());
    world.Step(0.1f);
    // The position now reflects 0.02 + 0.1 = 0.12 s and not yet this step's own time: 10 * 0.12 /
    // 0.5 = 2.4. Each step places the object first and adds its frame time afterwards.
    world.Step(0.1f);
    // The first step ran at the call, adding the frame time of then (0.02 s).
    EXPECT_NEAR(mover->transform()->position().x, 2.4f, 1e-4f);
    mover->Move(0.5f, {0, 0, 0}, {0, 10, 0}, false);
    EXPECT_TRUE(mover->IsMoving());
    // With these four steps 0.6 s have passed since the first move began, more than its 0.5 s. An
    // end message now would mean that the replaced move was still running.
    for (int i = 0; i < 4; ++i) world.Step(0.1f);
    EXPECT_TRUE(mover->IsMoving());
    EXPECT_EQ(Count("End moving"), 0);
    for (int i = 0; i < 3; ++i) world.Step(0.1f);
    EXPECT_FALSE(mover->IsMoving());
    EXPECT_EQ(mover->transform()->position(), engine::Vector3(0, 10, 0));
    EXPECT_EQ(Count("Start moving"), 2);
    EXPECT_EQ(Count("End moving"), 1);
}

}  // namespace
