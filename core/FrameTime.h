#pragma once
// The one source of frame times: how long the last frame took, in seconds.
// By default it measures the real time between calls on a steady clock;
// tests and tools install a fixed source so that frames are reproducible.

#include <chrono>
#include <optional>

namespace korv {

class IFrameTimeSource {
public:
    virtual ~IFrameTimeSource() = default;
    // The time the frame that just ended took, in seconds (never negative).
    virtual float NextFrameSeconds() = 0;
};

// Real frame time: the steady clock's time since the previous call (0 at the first).
class SteadyFrameTimeSource : public IFrameTimeSource {
public:
    float NextFrameSeconds() override;

private:
    std::optional<std::chrono::steady_clock::time_point> last_;
};

// The same frame time every frame.
class FixedFrameTimeSource : public IFrameTimeSource {
public:
    explicit FixedFrameTimeSource(float seconds) : seconds_(seconds) {}
    float NextFrameSeconds() override { return seconds_; }
    void SetSeconds(float seconds) { seconds_ = seconds; }

private:
    float seconds_;
};

struct FrameTime {
    // The next frame time of the installed source (the steady source unless one was installed).
    static float Next();
    // Installs a source (null restores the steady source); returns the previous one.
    static IFrameTimeSource* SetSource(IFrameTimeSource* source);
};

// Installs a source for the lifetime of a scope.
class ScopedFrameTimeSource {
public:
    explicit ScopedFrameTimeSource(IFrameTimeSource& source) : previous_(FrameTime::SetSource(&source)) {}
    ~ScopedFrameTimeSource() { FrameTime::SetSource(previous_); }
    ScopedFrameTimeSource(const ScopedFrameTimeSource&) = delete;
    ScopedFrameTimeSource& operator=(const ScopedFrameTimeSource&) = delete;

private:
    IFrameTimeSource* previous_;
};

}  // namespace korv
