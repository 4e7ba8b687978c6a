#pragma once
// The application host: steps a world, renders its frames and hands them to a
// back end. Headless, frames are stepped with a given dt and a frame is drawn
// only when its picture is asked for; in a window (SdlWindow) events come in as
// input and notices, and every frame is drawn and shown on screen. Both draw
// the same frames for the same steps and input.

#include <memory>
#include <string>

#include "engine/World.h"
#include "engine/render/Texture.h"

namespace korv::engine {

// Where frames go and events come from.
class ApplicationBackend {
public:
    virtual ~ApplicationBackend() = default;
    // Moves what happened since the last call into the world: input, screen size, notices.
    virtual void PollEvents(World& world) = 0;
    virtual void Present(const PixelFrame& frame) = 0;
    // Seconds on a steady clock, and sleeping (for measuring and pacing frames).
    virtual double Now() = 0;
    virtual void Wait(double seconds) = 0;
    // False headless: frames are then never paced or measured.
    virtual bool Realtime() const = 0;
};

struct ApplicationOptions {
    // Every frame steps this dt (always so headless unless realtime).
    bool fixedStep = true;
    float fixedDeltaTime = 0.02f;
    // A measured dt is capped at this.
    float maxDeltaTime = 1.0f / 3.0f;
    // Frames paced at this rate when Time's target frame rate is unset (-1).
    int defaultFrameRate = 60;
    // Stop after this many frames; -1 runs until quit.
    int frames = -1;
    // Write the frame of this number (1 is the first) as PNG to the path; -1 for none.
    int screenshotFrame = -1;
    std::string screenshotPath;
};

// What the world's code asks of the host.
class ApplicationState : public WorldService {
public:
    explicit ApplicationState(World&) {}
    bool quitRequested = false;
    bool focused = true;
    bool paused = false;
    // The path of a screenshot to write after the frame (empty: none).
    std::string screenshotPath;
};

class Application {
public:
    // Headless without a back end.
    explicit Application(World& world, std::unique_ptr<ApplicationBackend> backend = nullptr);
    ~Application();

    // One frame: the back end's events, the world's step, and in a window the render and the present.
    void Step(float dt);
    // Frames until the count, a quit request or a closed window; returns the frames run.
    // The loop's end gives the world the quit notice.
    int Run(const ApplicationOptions& options);

    // The last frame stepped, drawn now if it was not yet (the world's screen frame, not a copy);
    // empty before the first step.
    const PixelFrame& frame() const;
    int frameCount() const { return frames_; }
    // Writes the last frame as PNG (atomically); throws IOException when it cannot.
    void SaveScreenshot(const std::string& path) const;

    // Ends the current world's run after its current frame.
    static void Quit();
    // Writes a screenshot of the current world's frame when this frame is drawn.
    static void CaptureScreenshot(const std::string& path);

private:
    World& world_;
    std::unique_ptr<ApplicationBackend> backend_;
    // The world's screen frame once drawn, and the step it shows: a frame's pixels are not copied.
    mutable const PixelFrame* frame_ = nullptr;
    mutable int drawnFrame_ = 0;
    int frames_ = 0;
};

}  // namespace korv::engine
