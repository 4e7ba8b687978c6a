#pragma once
// A script of pointer and key input by frame, for running a scene headless or
// in a window as if a person used it. One event a line; frame 0 is the first
// frame run; blank lines and lines starting with '#' are skipped:
//
//   FRAME tap FINGER X Y           a touch down in the frame, up in the next
//   FRAME down FINGER X Y          a touch begins
//   FRAME move FINGER X Y          a touch moves
//   FRAME up FINGER X Y            a touch ends
//   FRAME click X Y [BUTTON]       mouse press in the frame, release in the next (button 0 unless given)
//   FRAME drag BUTTON X Y X Y ...  press at the first point, one point a frame, release a frame after the last
//   FRAME scroll X Y NOTCHES       the wheel turned with the pointer at the point
//   FRAME key NAME                 a key pressed in the frame, released in the next (names as in the settings)
//
// Positions are screen pixels from the lower left. A runner that knows the
// program it drives (InputScriptRunner) also takes:
//
//   FRAME wait-hud                 from that frame on, waits until the program's HUD lets the player act
//   FRAME tap-object NAME          a tap at the centre of the named canvas object's rect (NAME or a path ending in it)
//                                  (NAME#K: the K-th from 0 of the active objects it names, in the scene's order;
//                                  NAME and FILE are the rest of the line: they may hold blanks)
//   FRAME hold-object NAME S       the named object (NAME#K as for a tap) pressed at its centre for S seconds
//                                  (60 frames a second), not moved
//   FRAME wait-object NAME         from that frame on, waits until the named object is active in the hierarchy
//   FRAME wait-screen NAME         from that frame on, waits until the program rests on its screen object NAME
//   FRAME tap-cell I J             a tap on the board cell's screen point
//   FRAME screenshot FILE          the picture of that frame, written once it has run
//
// A wait ends the part of the script before it: the frames of the lines after
// it count from the frame the wait ended (the frame run first once its
// condition holds). A wait comes after the last frame of its part's events.

#include <string>
#include <string_view>
#include <vector>

#include "engine/input/Input.h"

namespace korv::engine {

class InputScript {
public:
    static constexpr int kMaxFrame = 100000;
    static constexpr int kMaxFinger = 9;
    static constexpr int kMaxDragPoints = 10000;
    static constexpr float kMaxCoordinate = 100000;

    // Throws InvalidDataException naming the file, the line and what is wrong.
    static InputScript Parse(std::string_view text, const std::string& file);
    static InputScript Load(const std::string& path);

    struct Action {
        enum class Verb { Tap, Down, Move, Up, Click, Drag, Scroll, Key, WaitHud, TapObject, TapCell, Screenshot, HoldObject, WaitObject, WaitScreen } verb = Verb::Tap;
        int frame = 0;  // from the start of its part
        int line = 0;
        int number = 0;  // finger, button or the index of the object tapped
        std::vector<Vector2> points;
        float amount = 0;
        KeyCode key = KeyCode::None;
        int cellI = 0, cellJ = 0;
        std::string text;  // the object's name, the picture's file

        bool IsWait() const { return verb == Verb::WaitHud || verb == Verb::WaitObject || verb == Verb::WaitScreen; }
        // The frames a hold-object keeps its press.
        int HoldFrames() const;
        // Only a runner that knows the program takes it.
        bool NeedsRunner() const { return verb >= Verb::WaitHud; }
        // The last frame the event holds input in (a tap's release, a drag's).
        int LastFrame() const;
    };

    // Adds every event to the queue, frames counted from the queue's next frame.
    // Throws InvalidDataException naming the first line only a runner takes.
    void Queue(InputQueue& queue) const;
    // Adds the one event to the queue, its first frame `delay` frames from the queue's next one.
    static void QueueAction(const Action& action, InputQueue& queue, int delay = 0);
    // The last frame that holds an event, counted from its part's start (-1 when empty).
    int lastFrame() const { return lastFrame_; }
    size_t size() const { return actions_.size(); }
    const std::vector<Action>& actions() const { return actions_; }
    const std::string& file() const { return file_; }

    static constexpr int kMaxCell = 10000;
    static constexpr int kMaxObjectIndex = 1000;
    static constexpr int kHoldFramesPerSecond = 60;
    static constexpr float kMaxHoldSeconds = 600;

private:
    std::vector<Action> actions_;
    std::string file_;
    int lastFrame_ = -1;
};

}  // namespace korv::engine
