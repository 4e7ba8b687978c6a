#pragma once
// The window back end (SDL2): a window, SDL's software renderer and a
// streaming texture that each frame's pixels are copied into. Without a
// display SDL's offscreen driver is used, so that it runs headless too.
// Events become input (mouse, wheel, keys, typed text, the first finger's
// touches), size changes go to the screen (which announces them), focus and
// minimising to the focus and pause notices, and closing ends the run.

#include <memory>
#include <stdexcept>
#include <string>

#include "engine/app/Application.h"

namespace korv::engine {

class WindowError : public std::runtime_error {
public:
    explicit WindowError(const std::string& what) : std::runtime_error(what) {}
};

class SdlWindow : public ApplicationBackend {
public:
    // Throws WindowError when no window can be made.
    SdlWindow(int width, int height, const std::string& title);
    ~SdlWindow() override;
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    void PollEvents(World& world) override;
    void Present(const PixelFrame& frame) override;
    double Now() override;
    void Wait(double seconds) override;
    bool Realtime() const override { return true; }

    // The name of SDL's video driver in use ("x11", "wayland", "offscreen", ...).
    std::string DriverName() const;
    // What the window shows now, read back from its renderer.
    PixelFrame ReadBack() const;
    // Resizes the window (SDL reports the change as a size event).
    void SetSize(int width, int height);

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace korv::engine
