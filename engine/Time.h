#pragma once
// The frame clock of the current world. Scaled values follow timeScale (0
// pauses them); unscaled ones follow the frame times handed to World::Step.
// Nothing here reads the wall clock.

namespace korv::engine {

struct TimeState {
    float deltaTime = 0;
    float unscaledDeltaTime = 0;
    float fixedDeltaTime = 0.02f;
    float timeScale = 1;
    double time = 0;
    double unscaledTime = 0;
    double fixedTime = 0;
    double realtimeSinceStartup = 0;
    int frameCount = 0;
    int targetFrameRate = -1;
    bool inFixedTimeStep = false;
};

struct Time {
    static float deltaTime();
    static float unscaledDeltaTime();
    static float fixedDeltaTime();
    static void SetFixedDeltaTime(float seconds);
    static float timeScale();
    // Negative scales count as 0.
    static void SetTimeScale(float scale);
    static float time();
    static float unscaledTime();
    static float fixedTime();
    static float realtimeSinceStartup();
    static int frameCount();
    static int targetFrameRate();
    static void SetTargetFrameRate(int fps);
};

}  // namespace korv::engine
