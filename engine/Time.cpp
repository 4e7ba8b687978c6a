/*
 * Forwards each call to the TimeState of the current world, so values change when another world
 * becomes current.
 */
#include "engine/Time.h"

#include "engine/World.h"

namespace korv::engine {

namespace {
TimeState& T() { return World::Current().time(); }
}  // namespace

float Time::deltaTime() { return T().deltaTime; }
float Time::unscaledDeltaTime() { return T().unscaledDeltaTime; }
float Time::fixedDeltaTime() { return T().fixedDeltaTime; }
void Time::SetFixedDeltaTime(float seconds) {
    // Zero and negative steps are ignored, keeping the previous step.
    if (seconds > 0.0f) T().fixedDeltaTime = seconds;
}
float Time::timeScale() { return T().timeScale; }
void Time::SetTimeScale(float scale) { T().timeScale = scale > 0.0f ? scale : 0.0f; }
// The clocks add up in double and narrow to float only here; near 100000 seconds, neighbouring
// floats are about 0.008 apart.
float Time::time() { return static_cast<float>(T().time); }
float Time::unscaledTime() { return static_cast<float>(T().unscaledTime); }
float Time::fixedTime() { return static_cast<float>(T().fixedTime); }
float Time::realtimeSinceStartup() { return static_cast<float>(T().realtimeSinceStartup); }
int Time::frameCount() { return T().frameCount; }
int Time::targetFrameRate() { return T().targetFrameRate; }
void Time::SetTargetFrameRate(int fps) { T().targetFrameRate = fps; }

}  // namespace korv::engine
