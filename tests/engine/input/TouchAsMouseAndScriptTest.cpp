/*
 * Checks that touch events also drive the mouse, and that a text script turns into input events on
 * the right frames. The tests put events with frame numbers into the queue of a World's
 * InputState, step the World once per frame and read the state after each step, so the first Step
 * is frame 0. Scripts that cannot be parsed must throw InvalidDataException, and the tests compare
 * its whole message.
 */
#include <gtest/gtest.h>

#include "core/Exceptions.h"
#include "engine/input/Input.h"
#include "engine/input/InputScript.h"

namespace korv::engine {
namespace {

// Copied out after a step, because down and up hold for one frame and the next step replaces them.
// The index in the test's vector is the frame number.
struct FrameSeen {
    bool held = false, down = false, up = false;
    Vector2 mouse;
    int touches = 0;
};

FrameSeen Seen(const InputState& input) {
    return {input.GetMouseButton(0), input.GetMouseButtonDown(0), input.GetMouseButtonUp(0), input.mousePosition(), input.touchCount()};
}

InputEvent TouchEvent(InputEvent::Kind kind, int finger, Vector2 at) {
    InputEvent e(kind);
    e.fingerId = finger;
    e.position = at;
    return e;
}

TEST(TouchAsMouse, TheFirstFingerDrivesButtonZeroAndThePositionASecondDoesNot) {
    World world;
    InputState& input = world.Service<InputState>();
    // The last argument is the frame, so this press shows after the first Step, in seen[0].
    input.queue.Add(TouchEvent(InputEvent::Kind::TouchDown, 3, {10, 20}), 0);
    input.queue.Add(TouchEvent(InputEvent::Kind::TouchDown, 4, {500, 500}), 1);
    // Both moves fall in frame 2 and finger 4's is queued first. Only finger 3 may move the mouse,
    // so seen[2] must be 30, 40.
    input.queue.Add(TouchEvent(InputEvent::Kind::TouchMove, 4, {600, 600}), 2);
    input.queue.Add(TouchEvent(InputEvent::Kind::TouchMove, 3, {30, 40}), 2);
    // The release has a position of its own, and the mouse takes it: seen[3] is at 35, 45, not at
    // the last move's 30, 40.
    input.queue.Add(TouchEvent(InputEvent::Kind::TouchUp, 3, {35, 45}), 3);
    input.queue.Add(TouchEvent(InputEvent::Kind::TouchUp, 4, {600, 600}), 4);
    std::vector<FrameSeen> seen;
    for (int i = 0; i < 5; ++i) world.Step(0.02f), seen.push_back(Seen(input));
    EXPECT_TRUE(seen[0].held && seen[0].down);
    EXPECT_EQ(seen[0].mouse, (Vector2{10, 20}));
    EXPECT_TRUE(seen[1].held && !seen[1].down);
    EXPECT_EQ(seen[1].mouse, (Vector2{10, 20}));
    EXPECT_EQ(seen[2].mouse, (Vector2{30, 40}));
    EXPECT_TRUE(!seen[3].held && seen[3].up);
    EXPECT_EQ(seen[3].mouse, (Vector2{35, 45}));
    // The second finger, still down, does not take the button over.
    EXPECT_FALSE(seen[4].held || seen[4].down || seen[4].up);
    EXPECT_EQ(seen[4].mouse, (Vector2{35, 45}));
    // Finger 4 lifts in this very frame, and a touch still counts in the frame in which it ends.
    EXPECT_EQ(seen[4].touches, 1);
}

TEST(TouchAsMouse, ScrollWheelAxisIsATenthOfANotch) {
    World world;
    InputState& input = world.Service<InputState>();
    input.queue.Scroll({5, 5}, 2.0f);
    world.Step(0.02f);
    // Two notches give 0.2 on the axis, while mouseScrollDelta keeps the raw 2.
    EXPECT_FLOAT_EQ(input.GetAxis("Mouse ScrollWheel"), 0.2f);
    EXPECT_FLOAT_EQ(input.mouseScrollDelta().y, 2.0f);
}

TEST(InputScriptReader, EveryEventLandsInItsFrame) {
    const InputScript script = InputScript::Parse(
        "# a comment\n"
        "0 down 0 10 10\n"
        "1 move 0 20 10\r\n"
        "2 up 0 30 10\n"
        "\n"
        "3 tap 1 50 60\n"
        "5 click 70 80 1\n"
        "7 drag 0 0 0 10 0 20 0\n"
        "11 scroll 5 6 -1.5\n"
        "12 key space\n",
        "t.input");
    // The comment and the blank line do not count as events, and the line that ends in \r\n reads
    // like the others.
    EXPECT_EQ(script.size(), 8u);
    // The key event at frame 12 runs into frame 13, just as the tap at 3 ends at 4, so the loop
    // below includes 13.
    EXPECT_EQ(script.lastFrame(), 13);
    World world;
    InputState& input = world.Service<InputState>();
    script.Queue(input.queue);
    std::vector<std::string> log;
    for (int frame = 0; frame <= 13; ++frame) {
        world.Step(0.02f);
        std::string at = std::to_string(frame) + ":";
        if (input.touchCount() > 0) {
            const Touch t = input.GetTouch(0);
            at += " touch" + std::to_string(t.fingerId) + "@" + std::to_string(static_cast<int>(t.position.x)) + "/" +
                  std::to_string(static_cast<int>(t.phase));
        }
        // Only presses and releases are logged, so a button that is merely held leaves no mark, as
        // in frames 8 and 9 of the drag.
        for (int b = 0; b < 3; ++b) {
            if (input.GetMouseButtonDown(b)) at += " down" + std::to_string(b);
            if (input.GetMouseButtonUp(b)) at += " up" + std::to_string(b);
        }
        if (input.GetAxis("Mouse ScrollWheel") != 0) at += " wheel";
        if (input.GetKeyDown(KeyCode::Space)) at += " space";
        log.push_back(at);
    }
    // Touch entries read finger@x/phase, with phase 0 at the press, 1 at a move and 3 at the end.
    // The drag at 7 has three points, one each for frames 7, 8 and 9, and lets go at 10.
    const std::vector<std::string> expected = {
        "0: touch0@10/0 down0", "1: touch0@20/1", "2: touch0@30/3 up0", "3: touch1@50/0 down0", "4: touch1@50/3 up0", "5: down1",
        "6: up1", "7: down0", "8:", "9:", "10: up0", "11: wheel", "12: space", "13:"};
    EXPECT_EQ(log, expected);
    // The scroll was the last event with a position; the key press after it leaves the mouse where
    // it was.
    EXPECT_EQ(input.mousePosition(), (Vector2{5, 6}));
}

class InputScriptErrors : public ::testing::TestWithParam<std::pair<const char*, const char*>> {};

TEST_P(InputScriptErrors, NameTheFileTheLineAndTheFault) {
    try {
        (void)InputScript::Parse(std::string("# first\n") + GetParam().first, "bad.input");
        FAIL() << "no error for " << GetParam().first;
    } catch (const InvalidDataException& e) {
        EXPECT_EQ(std::string(e.what()), GetParam().second);
    }
}

// A tap needs two frames, so at 100000 its start is in range but its end is not. In the last two
// rows the tap at 3 lasts through frame 4, and the two-point drag at 0 lasts through frame 2; a
// wait-hud on that same last frame is already too early.
INSTANTIATE_TEST_SUITE_P(
    Cases, InputScriptErrors,
    ::testing::Values(std::pair{"5", "bad.input:2: a frame and an event are needed"},
                      std::pair{"-1 tap 0 1 1", "bad.input:2: frame \"-1\" is not a whole number from 0 to 100000"},
                      std::pair{"1 wave 0 0", "bad.input:2: unknown event \"wave\""},
                      std::pair{"1 tap 10 0 0", "bad.input:2: finger \"10\" is not a whole number from 0 to 9"},
                      std::pair{"1 tap 0 nan 0", "bad.input:2: x \"nan\" is not a number within ±100000"},
                      std::pair{"1 click 1", "bad.input:2: click takes X Y [BUTTON]"},
                      std::pair{"1 drag 0 1 1 2", "bad.input:2: drag takes BUTTON and one or more points X Y"},
                      std::pair{"100000 tap 0 1 1", "bad.input:2: the event runs past frame 100000"},
                      std::pair{"1 key hyper", "bad.input:2: unknown key \"hyper\""},
                      std::pair{"1 wait-hud now", "bad.input:2: wait-hud takes nothing after it"},
                      std::pair{"1 tap-object", "bad.input:2: tap-object takes NAME"},
                      std::pair{"1 tap-object #3", "bad.input:2: tap-object takes NAME"},
                      std::pair{"1 tap-object Slot#1001", "bad.input:2: object index \"1001\" is not a whole number from 0 to 1000"},
                      std::pair{"1 tap-cell 1", "bad.input:2: tap-cell takes I J"},
                      std::pair{"1 tap-cell -1 2", "bad.input:2: cell i \"-1\" is not a whole number from 0 to 10000"},
                      std::pair{"1 tap-cell 1 x", "bad.input:2: cell j \"x\" is not a whole number from 0 to 10000"},
                      std::pair{"100000 tap-cell 1 1", "bad.input:2: the event runs past frame 100000"},
                      std::pair{"1 screenshot", "bad.input:2: screenshot takes FILE"},
                      std::pair{"3 tap 0 1 1\n4 wait-hud",
                                "bad.input:3: wait-hud at frame 4 comes before an earlier event's last frame 4"},
                      std::pair{"0 wait-hud\n0 drag 0 1 1 2 2\n2 wait-hud",
                                "bad.input:4: wait-hud at frame 2 comes before an earlier event's last frame 2"}));

}  // namespace
}  // namespace korv::engine
