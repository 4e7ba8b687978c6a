/*
 * Hands out frame times from the installed source, or from one process-wide steady source while
 * g_source is null.
 */
#include "core/FrameTime.h"

namespace korv {

namespace {

SteadyFrameTimeSource& SteadySource() {
    static SteadyFrameTimeSource source;
    return source;
}

// Borrowed, not owned: an installed source must be uninstalled before it is destroyed.
IFrameTimeSource* g_source = nullptr;

}  // namespace

float SteadyFrameTimeSource::NextFrameSeconds() {
    auto now = std::chrono::steady_clock::now();
    float seconds = last_ ? std::chrono::duration<float>(now - *last_).count() : 0.0f;
    last_ = now;
    return seconds < 0.0f ? 0.0f : seconds;
}

float FrameTime::Next() { return (g_source ? *g_source : SteadySource()).NextFrameSeconds(); }

IFrameTimeSource* FrameTime::SetSource(IFrameTimeSource* source) {
    IFrameTimeSource* previous = g_source;
    g_source = source;
    return previous;
}

}  // namespace korv
