/*
 * Steps a World and reads the clock back through the static Time calls. A step's length comes
 * either from the argument or from the frame time source, and the tests follow it into scaled,
 * unscaled and real time.
 */
#include <cmath>

#include <gtest/gtest.h>

#include "core/FrameTime.h"
#include "engine/Probe.h"

namespace korv::engine::test {
namespace {

TEST(Time, StepWithoutATimeTakesTheFrameTimeSource) {
    FixedFrameTimeSource source(0.5f);
    ScopedFrameTimeSource scoped(source);
    World world;
    world.Step();
    world.Step();
    EXPECT_EQ(Time::frameCount(), 2);
    EXPECT_FLOAT_EQ(Time::time(), 1.0f);
    EXPECT_FLOAT_EQ(Time::unscaledDeltaTime(), 0.5f);
}

TEST(Time, TheSteadySourceStartsAtZeroAndNeverGoesBack) {
    SteadyFrameTimeSource source;
    EXPECT_EQ(source.NextFrameSeconds(), 0.0f);
    EXPECT_GE(source.NextFrameSeconds(), 0.0f);
}

TEST(Time, ScaledUnscaledAndFixedTimes) {
    World world;
    Probe* p = AddProbe(world, "A");
    std::vector<float> fixedDeltas;
    p->onFixedUpdate = [&](Probe&) { fixedDeltas.push_back(Time::deltaTime()); };
    // Real time gains 0.1 s twice, giving 0.2, while scaled time gains 0.1 and then 0.1 * 2,
    // giving 0.3.
    world.Step(0.1f);
    Time::SetTimeScale(2.0f);
    world.Step(0.1f);
    EXPECT_FLOAT_EQ(Time::deltaTime(), 0.2f);
    EXPECT_FLOAT_EQ(Time::unscaledDeltaTime(), 0.1f);
    EXPECT_NEAR(Time::time(), 0.3f, 1e-6f);
    EXPECT_NEAR(Time::realtimeSinceStartup(), 0.2f, 1e-6f);
    // Frame 1's five fixed steps ran before Start; frame 2 ran ten.
    EXPECT_EQ(fixedDeltas.size(), 10u);
    for (float d : fixedDeltas) EXPECT_FLOAT_EQ(d, 0.02f);
    Time::SetTimeScale(-1.0f);
    EXPECT_EQ(Time::timeScale(), 0.0f);
    // NaN and negative lengths still count as frames, hence 4 below, but add no time.
    world.Step(std::nanf(""));
    world.Step(-3.0f);
    EXPECT_NEAR(Time::realtimeSinceStartup(), 0.2f, 1e-6f);
    EXPECT_EQ(Time::frameCount(), 4);
}

}  // namespace
}  // namespace korv::engine::test
