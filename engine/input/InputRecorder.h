#pragma once
// Writes a person's play as an input script (engine/input/InputScript.h) that
// InputScriptRunner plays back: each press of the primary pointer becomes one
// line when it is released, named after what it pressed:
//
//   tap-object NAME[#K]      a press of a canvas object that takes pointer
//                            presses, shorter than kHoldFrames
//   hold-object NAME[#K] S   such a press held kHoldFrames or longer, its
//                            seconds at 60 frames a second
//   tap-cell I J             a press on a board cell, off every canvas object
//   drag 0 X Y ...           a press moved beyond the drag threshold, a point
//                            a frame
//   click X Y                any other press, at its point
//
// and the frame the host's HUD becomes ready to act (with no press under way)
// gets a wait-hud line, so that the lines after it count from the frame it
// ended in, as the runner counts them. An object is written by its name (NAME#K
// for the K-th active object of that name), as tap-object finds it, and only
// when a press at its rect's centre reaches it too; else the press is a click
// at its point.

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/input/Input.h"

namespace korv::engine {

class GameObject;

class InputRecorderHost {
public:
    virtual ~InputRecorderHost() = default;
    // The program's HUD lets the player act (what wait-hud waits for).
    virtual bool HudReady() = 0;
    // The board cell (i, j) a tap at the screen point picks, or none.
    virtual std::optional<std::pair<int, int>> CellAt(Vector2 point) = 0;
};

class InputRecorder {
public:
    // A press held this many frames or more is a hold.
    static constexpr int kHoldFrames = 15;

    explicit InputRecorder(InputRecorderHost& host);

    // Once a frame, after the frame's input is applied and before anything
    // acts on it (the world's input phase).
    void Observe(const InputState::PrimaryPointer& pointer);

    // The script so far, a line each, with a heading comment.
    std::string Text() const;
    const std::vector<std::string>& lines() const { return lines_; }
    // Writes the script atomically (IOException naming the file when it cannot).
    void Save(const std::string& path) const;

    // The seconds written for a hold of `frames` frames: the shortest figure the
    // runner turns back into exactly that many frames.
    static std::string HoldSeconds(int frames);
    // NAME or NAME#K of an object as tap-object finds it, or none when the
    // object is not an active canvas object.
    static std::optional<std::string> ObjectName(const GameObject& object);

private:
    // What a press at a point reaches.
    struct Target {
        std::optional<std::string> object;
        std::optional<std::pair<int, int>> cell;
    };
    Target TargetAt(Vector2 point);
    void Press(const InputState::PrimaryPointer& pointer);
    void Release(const InputState::PrimaryPointer& pointer);
    void Write(int frame, const std::string& event);

    InputRecorderHost& host_;
    std::vector<std::string> lines_;
    int frame_ = 0;           // the frame being observed, from the first
    int partStart_ = 0;       // the frame the lines' frames count from
    bool hudReadyNoted_ = false;
    // The press under way.
    bool pressing_ = false;
    int pressFrame_ = 0;
    Target pressTarget_;
    std::vector<Vector2> path_;  // the pointer's point in each frame of the press
};

}  // namespace korv::engine
