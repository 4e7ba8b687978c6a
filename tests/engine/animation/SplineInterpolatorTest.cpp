/*
 * Moves an object along timed nodes and checks where it is at known moments. The first test drives
 * a closed path through a World and counts the end callback. The second asks the spline for
 * positions directly, without starting it or stepping.
 */
#include <gtest/gtest.h>

#include "engine/animation/SplineInterpolator.h"

namespace korv::engine::test {
namespace {

// The tolerance of 1e-3 applies to each axis on its own.
void ExpectNear(Vector3 a, Vector3 b) {
    EXPECT_NEAR(a.x, b.x, 1e-3f);
    EXPECT_NEAR(a.y, b.y, 1e-3f);
    EXPECT_NEAR(a.z, b.z, 1e-3f);
}

// Three nodes met at 0, 4/3 and 8/3 seconds, the loop closed at 4 (a path of
// four seconds over three nodes that returns to its start).
TEST(SplineInterpolator, MovesOnceThroughItsNodesAtTheirTimesAndReportsTheEnd) {
    World world;
    GameObject* camera = world.CreateGameObject("Camera");
    auto* spline = camera->AddComponent<SplineInterpolator>();
    const Vector3 nodes[] = {{0, 0, 0}, {3, 0, 0}, {3, 0, 3}};
    const Quaternion turns[] = {Quaternion::Euler(0, 0, 0), Quaternion::Euler(0, 90, 0), Quaternion::Euler(0, 180, 0)};
    spline->Reset();
    for (int k = 0; k < 3; ++k) spline->AddPoint(nodes[k], turns[k], 4.0f / 3.0f * static_cast<float>(k), {0, 1});
    // The last node is met at 8/3 s, which leaves 4/3 s for the way back to the first.
    spline->SetAutoCloseMode(4);
    int ends = 0;
    float endedAt = -1;
    spline->StartInterpolation([&] { ++ends, endedAt = Time::time(); }, true);
    // Starting puts the object on the first node at once, before a step.
    ExpectNear(camera->transform()->position(), nodes[0]);

    const float third = 1.0f / 3.0f;
    // Twelve steps of 1/3 s make up the 4 s; the three beyond them would expose a second end call.
    // Steps 4 and 8 fall on nodes, while steps 2 and 6 are half way between two.
    for (int step = 1; step <= 15; ++step) {
        world.Step(third);
        const float t = spline->CurrentTime();
        if (step == 4) {
            EXPECT_NEAR(t, 4.0f / 3.0f, 1e-4f);
            ExpectNear(camera->transform()->position(), nodes[1]);
            EXPECT_LT(Quaternion::Angle(camera->transform()->rotation(), turns[1]), 0.1f);
        }
        if (step == 8) ExpectNear(camera->transform()->position(), nodes[2]);
        if (step == 2) {
            EXPECT_GT(camera->transform()->position().x, 0.5f);
        }
        if (step == 6) {
            EXPECT_GT(camera->transform()->position().z, 0.5f);
        }
    }
    EXPECT_EQ(ends, 1);
    EXPECT_NEAR(endedAt, 4.0f, 1e-3f);
    ExpectNear(camera->transform()->position(), nodes[0]);
    EXPECT_FALSE(spline->IsRunning());
}

TEST(SplineInterpolator, EasePairsShapeThePaceNotThePlaces) {
    World world;
    auto* spline = world.CreateGameObject("Mover")->AddComponent<SplineInterpolator>();
    spline->AddPoint({0, 0, 0}, Quaternion::identity(), 0, {0.5f, 0.5f});
    spline->AddPoint({10, 0, 0}, Quaternion::identity(), 1, {0, 1});
    // Speeding up over the first half, slowing down over the second: half way at half time, slower at the start.
    EXPECT_NEAR(spline->PositionAt(0.5f).x, 5.0f, 1e-3f);
    // An even pace would be at 1.0 by this time.
    EXPECT_LT(spline->PositionAt(0.1f).x, 1.0f);
    EXPECT_NEAR(spline->PositionAt(1.0f).x, 10.0f, 1e-4f);
}

}  // namespace
}  // namespace korv::engine::test
