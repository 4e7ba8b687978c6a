/*
 * Drives a world frame by frame: Run works out each dt and calls Step, which polls events, steps
 * the world and presents, in that order, so that input is in place before the step that reads it.
 * Drawing is lazy: frame() compares the step count with the step last drawn, so repeated reads of
 * one frame share one render. Quit and CaptureScreenshot only set fields of the ApplicationState
 * service, which Run and Step check later.
 */
#include "engine/app/Application.h"

#include "engine/platform/NativeDialogOverlay.h"

#include <algorithm>
#include <cmath>

#include "core/Stream.h"
#include "engine/Time.h"
#include "engine/render/SoftwareRenderer.h"

namespace korv::engine {

Application::Application(World& world, std::unique_ptr<ApplicationBackend> backend)
    : world_(world), backend_(std::move(backend)) {
    // In a window, native dialogs show as an overlay answered by a click.
    if (backend_) NativeDialogOverlay::Enable(world_);
}

Application::~Application() = default;

void Application::Step(float dt) {
    ApplicationState& state = world_.Service<ApplicationState>();
    if (backend_) backend_->PollEvents(world_);
    world_.Step(dt);
    // Counted before Present, since frame() gives an empty picture at 0 and draws anew only when
    // this count differs from drawnFrame_.
    ++frames_;
    if (backend_) backend_->Present(frame());
    if (!state.screenshotPath.empty()) {
        const std::string path = state.screenshotPath;
        // Cleared before saving, so that a write that throws is not tried again at the next step.
        state.screenshotPath.clear();
        SaveScreenshot(path);
    }
}

const PixelFrame& Application::frame() const {
    static const PixelFrame none;
    if (frames_ == 0) return none;
    // Drawing changes nothing in the world, so a frame drawn late is the frame drawn at its step.
    if (drawnFrame_ != frames_) {
        frame_ = &RenderFrame(world_);
        drawnFrame_ = frames_;
    }
    return *frame_;
}

int Application::Run(const ApplicationOptions& options) {
    ApplicationState& state = world_.Service<ApplicationState>();
    const bool realtime = backend_ && backend_->Realtime();
    double last = realtime ? backend_->Now() : 0;
    int run = 0;
    while (!state.quitRequested && (options.frames < 0 || run < options.frames)) {
        const double start = realtime ? backend_->Now() : 0;
        float dt = options.fixedDeltaTime;
        if (realtime && !options.fixedStep)
            dt = std::clamp(static_cast<float>(start - last), 0.0f, options.maxDeltaTime);
        last = start;
        Step(dt);
        ++run;
        if (run == options.screenshotFrame && !options.screenshotPath.empty()) SaveScreenshot(options.screenshotPath);
        if (realtime) {
            const int rate = world_.time().targetFrameRate > 0 ? world_.time().targetFrameRate : options.defaultFrameRate;
            // The due time counts from the frame's start, so work already done shortens the wait:
            // at 60 a second, a frame begun at 2.000 s and done at 2.010 s waits about 6.7 ms.
            const double due = start + 1.0 / std::max(1, rate);
            const double now = backend_->Now();
            if (due > now) backend_->Wait(due - now);
        }
    }
    world_.ApplicationQuit();
    return run;
}

void Application::SaveScreenshot(const std::string& path) const {
    const std::vector<uint8_t> png = EncodePng(frame());
    korv::WriteAllBytes(path, png);
}

void Application::Quit() { World::Current().Service<ApplicationState>().quitRequested = true; }

void Application::CaptureScreenshot(const std::string& path) { World::Current().Service<ApplicationState>().screenshotPath = path; }

}  // namespace korv::engine
