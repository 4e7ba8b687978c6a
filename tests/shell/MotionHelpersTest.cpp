// Momentum, smooth movement and values, the simple spline and the spline path.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/Exceptions.h"
#include "core/Log.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/animation/SplineInterpolator.h"
#include "shell/Momentum.h"
#include "shell/SimpleSpline.h"
#include "shell/SmoothMovement.h"
#include "shell/SmoothValue.h"
#include "shell/Spline.h"

namespace {

namespace engine = korv::engine;

TEST(MomentumTest, AddsDecaysPerCallAndStops) {
    Momentum momentum(0.9f);
    momentum.AddMove({10, 0, 0});
    EXPECT_FLOAT_EQ(momentum.val.x, 10) << "a stopped axis takes the move";
    momentum.AddMove({10, 0, 0});
    EXPECT_FLOAT_EQ(momentum.val.x, 18) << "0.9 x (10 + 10)";
    for (int i = 0; i < 4; ++i) momentum.Update(123.0f);
    EXPECT_NEAR(momentum.val.x, 11.8098f, 1e-3) << "decay per call, the time is ignored";
    EXPECT_TRUE(momentum.IsMomentumLeft());
    momentum.val = {0.009f, -0.009f, 0.005f};
    EXPECT_FALSE(momentum.IsMomentumLeft());
    momentum.val.y = -0.011f;
    EXPECT_TRUE(momentum.IsMomentumLeft());
    momentum.Reset();
    EXPECT_EQ(momentum.val, engine::Vector3::zero());
}

struct MoverWorld {
    engine::World world;
    engine::GameObject* object = world.CreateGameObject("Mover");
    SmoothMovement movement;
    bool Frame(float dt) {
        world.Step(dt);
        return movement.Update();
    }
};

TEST(SmoothMovementTest, QuinticEaseOutEndsExactlyOnTheDestination) {
    MoverWorld mover;
    mover.movement.Prepare(mover.object->transform(), {10, 0, 0}, engine::Quaternion::identity(), 1.0f, false);
    EXPECT_TRUE(mover.movement.IsMove());
    EXPECT_TRUE(mover.Frame(0.5f));
    EXPECT_FLOAT_EQ(mover.movement.Progress(), 0.96875f);
    EXPECT_NEAR(mover.object->transform()->position().x, 9.6875f, 1e-4);
    EXPECT_FALSE(mover.Frame(0.5f));
    EXPECT_EQ(mover.object->transform()->position().x, 10.0f);
    EXPECT_FALSE(mover.movement.IsMove());
}

TEST(SmoothMovementTest, DegenerateMovesAreAbsorbed) {
    MoverWorld mover;
    mover.movement.Prepare(mover.object->transform(), {1, 0, 0}, engine::Quaternion::identity(), 0.0f, false);
    EXPECT_FALSE(mover.movement.IsMove()) << "no time, no move";
    mover.movement.Prepare(nullptr, {1, 0, 0}, engine::Quaternion::identity(), 1.0f, false);
    EXPECT_FALSE(mover.movement.IsMove()) << "no transform, no move";
    mover.movement.Prepare(mover.object->transform(), {0, 0, 0}, engine::Quaternion::identity(), 1.0f, false);
    EXPECT_FALSE(mover.Frame(0.1f)) << "zero distance and equal rotations finish at once";
}

TEST(SmoothMovementTest, TurnsByDirection) {
    struct Row {
        SmoothMovement::RotateDirection direction;
        float from, to, halfwayYaw;
    } rows[] = {
        {SmoothMovement::RotateDirection::CLOCKWISE, 350, 10, 350 + 20 * 0.96875f - 360},
        {SmoothMovement::RotateDirection::SHORTEST, 10, 350, 10 - 20 * 0.96875f + 360},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(korv::EnumToString(row.direction));
        MoverWorld mover;
        mover.object->transform()->SetEulerAngles({0, row.from, 0});
        mover.movement.SetRotateDirection(row.direction);
        mover.movement.Prepare(mover.object->transform(), {}, engine::Quaternion::Euler(0, row.to, 0), 1.0f, false);
        EXPECT_TRUE(mover.Frame(0.5f));
        EXPECT_NEAR(mover.object->transform()->eulerAngles().y, row.halfwayYaw, 1e-2);
        EXPECT_FALSE(mover.Frame(0.5f));
        EXPECT_NEAR(mover.object->transform()->eulerAngles().y, row.to, 1e-2);
    }
}

TEST(SmoothMovementTest, AnticlockwiseLogsEachAxis) {
    CapturingLogSink log;
    MoverWorld mover;
    mover.movement.SetRotateDirection(SmoothMovement::RotateDirection::ANTICLOCKWISE);
    mover.movement.Prepare(mover.object->transform(), {}, engine::Quaternion::Euler(0, 90, 0), 1.0f, false);
    mover.Frame(0.25f);
    const auto errors = log.Messages(LogLevel::Error);
    ASSERT_EQ(errors.size(), 3u);
    for (const auto& line : errors) EXPECT_EQ(line, "Anticlockwise not implemented");
}

struct ValueWorld {
    engine::World world;
    SmoothValue* value = world.CreateGameObject("Bar")->AddComponent<SmoothValue>();
    std::vector<float> seen;
    int reached = 0;
    ValueWorld() {
        value->Init([this](float v) { seen.push_back(v); });
        value->OnTargetValueReached.Add([this] { ++reached; });
    }
};

TEST(SmoothValueTest, RisesOverItsDurationThenReportsTheTarget) {
    ValueWorld bar;
    bar.value->duration = 2;
    bar.value->SetStartValue(0);
    bar.value->SetTargetValue(100);
    EXPECT_EQ(bar.value->state(), SmoothValue::State::Update);
    for (int i = 0; i < 4; ++i) bar.world.Step(0.5f);
    EXPECT_EQ(bar.seen, (std::vector<float>{0, 0, 25, 50, 75, 100}));
    EXPECT_EQ(bar.reached, 0);
    bar.world.Step(0.5f);
    EXPECT_EQ(bar.reached, 1) << "reached on the frame after the last step";
    EXPECT_TRUE(bar.value->IsEnd());
    EXPECT_FALSE(bar.value->enabled());
}

TEST(SmoothValueTest, RetargetingBelowSnapsOnTheNextFrame) {
    ValueWorld bar;
    bar.value->duration = 2;
    bar.value->SetTargetValue(100);
    for (int i = 0; i < 3; ++i) bar.world.Step(0.5f);
    EXPECT_FLOAT_EQ(bar.value->GetCurrentValue(), 75);
    bar.value->SetTargetValue(50);
    bar.world.Step(0.5f);
    EXPECT_FLOAT_EQ(bar.value->GetCurrentValue(), 50);
    bar.world.Step(0.5f);
    EXPECT_EQ(bar.reached, 1);
}

TEST(SmoothValueTest, DelayThenFixedVelocityWithItsOwnSign) {
    ValueWorld bar;
    bar.value->delay = 0.6f;
    bar.value->useFixedVelocity = true;
    bar.value->fixedVelocity = -1;
    bar.value->SetTargetValue(10);
    EXPECT_EQ(bar.value->state(), SmoothValue::State::Delay);
    bar.world.Step(0.5f);
    EXPECT_EQ(bar.value->state(), SmoothValue::State::Delay);
    bar.world.Step(0.5f);
    EXPECT_EQ(bar.value->state(), SmoothValue::State::Update);
    for (int i = 0; i < 20; ++i) bar.world.Step(0.5f);
    EXPECT_FLOAT_EQ(bar.value->GetCurrentValue(), -10) << "a velocity pointing away never reaches";
    EXPECT_EQ(bar.reached, 0);
}

TEST(SimpleSplineTest, ThreePointsOnALine) {
    SimpleSpline spline;
    for (float x : {0.0f, 1.0f, 2.0f}) spline.AddPoint({x, 0, 0});
    EXPECT_EQ(spline.Interpolate(0.5f), (engine::Vector3{1, 0, 0}));
    EXPECT_NEAR(spline.GetTotalLength(), 2.0f, 1e-4);
    EXPECT_NEAR(spline.InterpolateConstantSpeed(0.5f).x, 1.0f, 2e-2);
    EXPECT_NEAR(spline.InterpolateConstantSpeed(0.25f).x, 0.5f, 2e-2);
    EXPECT_EQ(spline.InterpolateConstantSpeed(1.0f), (engine::Vector3{2, 0, 0}));
    EXPECT_EQ(spline.InterpolateConstantSpeed(0.0f), (engine::Vector3{0, 0, 0}));
    EXPECT_EQ(spline.Interpolate(5, 0.5f), engine::Vector3::zero()) << "an index outside the points";
    EXPECT_EQ(spline.Interpolate(-1, 0.5f), engine::Vector3::zero());
    EXPECT_EQ(spline.Interpolate(0, 1.0f), (engine::Vector3{1, 0, 0}));
    spline.Clear();
    EXPECT_EQ(spline.GetNumPoints(), 0);
    EXPECT_EQ(spline.GetTotalLength(), 0.0f);
}

TEST(SimpleSplineTest, AClosedSplineHasEqualEndTangents) {
    SimpleSpline spline;
    for (engine::Vector3 p : {engine::Vector3{0, 0, 0}, engine::Vector3{1, 0, 0}, engine::Vector3{1, 1, 0},
                              engine::Vector3{0, 0, 0}})
        spline.AddPoint(p);
    ASSERT_EQ(spline.Tangents().size(), 4u);
    EXPECT_EQ(spline.Tangents().front(), (engine::Vector3{0, -0.5f, 0}));
    EXPECT_EQ(spline.Tangents().back(), spline.Tangents().front());
}

TEST(SplineTest, NodesByNameSpreadOverTheTime) {
    engine::World world;
    engine::GameObject* path = world.CreateGameObject("Path");
    const char* names[] = {"b", "a", "c"};
    for (int i = 0; i < 3; ++i) {
        engine::GameObject* node = world.CreateGameObject(names[i]);
        node->transform()->SetParent(path->transform());
        node->transform()->SetPosition({static_cast<float>(i), 0, 0});
    }
    auto* spline = path->AddComponent<Spline>();
    spline->moveTime = 4;
    spline->autoClose = true;
    EXPECT_FALSE(path->activeSelf()) << "the node markers are never visible";
    ASSERT_EQ(spline->Transforms().size(), 3u);
    std::string order;
    for (const auto& node : spline->Transforms()) order += node->name();
    EXPECT_EQ(order, "abc");

    auto* interpolator = world.CreateGameObject("Camera")->AddComponent<engine::SplineInterpolator>();
    spline->PrepareInterpolator(interpolator, nullptr);
    const auto& nodes = interpolator->Nodes();
    ASSERT_EQ(nodes.size(), 4u) << "three nodes and the closing one";
    const float times[] = {0, 4.0f / 3, 8.0f / 3, 4};
    for (int i = 0; i < 4; ++i) EXPECT_FLOAT_EQ(nodes[i].time, times[i]) << i;
    EXPECT_EQ(nodes[0].position, (engine::Vector3{1, 0, 0})) << "node a";
    EXPECT_EQ(nodes[0].easeInOut, (engine::Vector2{0, 1}));

    engine::GameObject* start = world.CreateGameObject("Start");
    spline->autoClose = false;
    spline->PrepareInterpolator(interpolator, start->transform());
    ASSERT_EQ(interpolator->Nodes().size(), 4u);
    EXPECT_FLOAT_EQ(interpolator->Nodes()[3].time, 4.0f) << "the start, then nodes at 4/3, 8/3, 4";
    EXPECT_THROW(spline->PrepareInterpolatorForce(), korv::InvalidOperationException);
}

TEST(SplineTest, ALoneNodeSitsAtTimeZero) {
    engine::World world;
    engine::GameObject* path = world.CreateGameObject("Path");
    world.CreateGameObject("only")->transform()->SetParent(path->transform());
    auto* spline = path->AddComponent<Spline>();
    spline->moveTime = 2;
    auto* interpolator = world.CreateGameObject("Camera")->AddComponent<engine::SplineInterpolator>();
    spline->PrepareInterpolator(interpolator, nullptr);
    ASSERT_EQ(interpolator->Nodes().size(), 1u);
    EXPECT_EQ(interpolator->Nodes()[0].time, 0.0f) << "not 0 x infinity";
}

TEST(SplineTest, WithoutNodesItLogs) {
    CapturingLogSink log;
    engine::World world;
    world.CreateGameObject("Empty")->AddComponent<Spline>();
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Can't create transforms: Empty"));
}

}  // namespace
