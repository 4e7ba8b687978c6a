#pragma once
// A headless host of the session for tests: steps frames of a fixed length,
// calling what the engine and the connection controller call every frame
// (the facade's update, then its step routines).

#include <chrono>
#include <functional>
#include <thread>

#include "core/FrameTime.h"
#include "protocol/session/ServerRequest.h"

namespace korv::test {

class SessionHost {
public:
    explicit SessionHost(float frameSeconds = 0.1f) : frameTime_(frameSeconds), scoped_(frameTime_) {}

    void Frame() {
        KorvaneServer::ServerRequest::Update();
        KorvaneServer::ServerRequest::UpdateRoutines(frameTime_.NextFrameSeconds());
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) Frame();
    }
    // Steps frames (with a short real pause between them, for the network
    // thread) until the condition holds; false after the real-time limit.
    bool FramesUntil(const std::function<bool()>& condition,
                     std::chrono::milliseconds limit = std::chrono::seconds(5)) {
        const auto end = std::chrono::steady_clock::now() + limit;
        while (!condition()) {
            if (std::chrono::steady_clock::now() > end) return false;
            Frame();
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return true;
    }

private:
    FixedFrameTimeSource frameTime_;
    ScopedFrameTimeSource scoped_;
};

}  // namespace korv::test
