#pragma once
// Plays an input script frame by frame into a program that knows what its
// waits, cells and pictures are (InputScriptHost): the script's events go into
// the input queue in their frames, a wait holds the script until the host says
// its condition holds, and the frames of the lines after a wait count from the
// frame the wait ended. A tap the host cannot place, or a picture it cannot
// write, stops the script with an error naming the file and the line.

#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "engine/input/InputScript.h"

namespace korv::engine {

class InputScriptHost {
public:
    virtual ~InputScriptHost() = default;
    // wait-hud: the program's HUD lets the player act.
    virtual bool HudReady() = 0;
    // tap-cell: the screen point a tap on the board cell takes, or none (an error names why).
    virtual std::optional<Vector2> CellPoint(int i, int j, std::string& error) = 0;
    // tap-object: by default the centre of the screen rect of the index-th (from 0)
    // active canvas object with that name (or whose path ends in it), in the scene's order.
    virtual std::optional<Vector2> ObjectPoint(const std::string& name, int index, std::string& error);
    // wait-object: by default, a scene object with that name (or whose path ends in it) is active in the hierarchy.
    virtual bool ObjectActive(const std::string& name);
    // wait-screen: the program rests on its screen whose object has that name (no switch under
    // way, nothing covering it); a program without screens never does.
    virtual bool ScreenResting(const std::string&) { return false; }
    // screenshot: writes the frame just run; false with an error when it cannot.
    virtual bool Screenshot(const std::string& file, std::string& error) = 0;
};

class InputScriptRunner {
public:
    InputScriptRunner(InputScript script, InputScriptHost& host);

    // Before each frame: the waits the host now answers end, and the events of
    // the frame about to run go into the queue.
    void BeforeFrame(InputQueue& queue);
    // After the frame: the pictures of the frame just run.
    void AfterFrame();

    // The line of the wait the script stands at (its condition not yet met), or none.
    std::optional<int> WaitingLine() const;
    // Every line has been played.
    bool Finished() const { return failure_.empty() && !wait_ && next_ >= script_.actions().size() && pending_.empty() && shots_.empty(); }
    // What stopped the script ("FILE:LINE: ..."), or empty.
    const std::string& failure() const { return failure_; }

private:
    using Action = InputScript::Action;
    // Takes the next part's events (up to its wait) as pending, frames from now.
    void StartPart();
    void Play(const Action& action, InputQueue& queue);
    void Fail(const Action& action, const std::string& what);

    InputScript script_;
    InputScriptHost& host_;
    size_t next_ = 0;                   // the first line not yet taken into a part
    std::deque<const Action*> pending_; // the part's events in frame order
    const Action* wait_ = nullptr;      // the wait that ends the part, or none
    std::vector<const Action*> shots_;  // pictures of the frame under way
    int frame_ = 0;                     // the frame about to run, from the part's start
    std::string failure_;
};

}  // namespace korv::engine
