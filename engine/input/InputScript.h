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
// Positions are screen pixels from the lower left.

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

    // Adds every event to the queue, frames counted from the queue's next frame.
    void Queue(InputQueue& queue) const;
    // The last frame that holds an event (-1 when empty).
    int lastFrame() const { return lastFrame_; }
    size_t size() const { return actions_.size(); }

private:
    struct Action {
        enum class Verb { Tap, Down, Move, Up, Click, Drag, Scroll, Key } verb = Verb::Tap;
        int frame = 0;
        int number = 0;  // finger or button
        std::vector<Vector2> points;
        float amount = 0;
        KeyCode key = KeyCode::None;
    };
    std::vector<Action> actions_;
    int lastFrame_ = -1;
};

}  // namespace korv::engine
