// The camera's shaker (a fading shake round its pose, Shake(0) for one frame)
// and the path flights (flown relative to a target, the path object put back).

#include <gtest/gtest.h>

#include "CameraRigWorld.h"
#include "engine/animation/SplineInterpolator.h"
#include "presentation/camera/CameraShake.h"
#include "presentation/camera/CameraSplineMovement.h"
#include "shell/Spline.h"

namespace {

using camera_test::CameraRigWorld;
using camera_test::GameObject;
using camera_test::Quaternion;
using camera_test::Vector3;

// Runs the shaker and the path mover on the plain camera, without the rig that normally calls
// them. Each is started by one call and then advanced by frames until its own flag says it is
// done. The shake must bring the camera back to its starting pose, while a flight leaves the
// camera at the path's end and returns the path object.
class CameraShakeTest : public ::testing::Test, public CameraRigWorld {};

TEST_F(CameraShakeTest, TheShakeFadesRoundThePoseAndEndsThere) {
    auto* shake = cameraObject->AddComponent<CameraShake>();
    EXPECT_TRUE(shake->IsEnd());
    const Vector3 origin = cameraObject->transform()->position();
    shake->Shake(1);
    EXPECT_FALSE(shake->IsEnd());
    // A camera that never moved would also stay under the limit below, so movement is recorded
    // separately.
    bool moved = false;
    for (int frame = 1; frame < 60; ++frame) {
        w.Frame();
        // The limit shrinks evenly over the 60 frames of the 1 s shake: at frame 30 half the
        // intensity is allowed, at frame 45 a quarter.
        const float left = 1 - frame / 60.0f;
        const float off = Vector3::Distance(cameraObject->transform()->position(), origin);
        EXPECT_LE(off, shake->intensity * left + 1e-3f) << frame;
        moved = moved || off > 1e-4f;
    }
    EXPECT_TRUE(moved);
    // Two frames go past the 60th, so a small rounding error in the summed time cannot leave the
    // shake running.
    Frames(2);
    EXPECT_TRUE(shake->IsEnd());
    EXPECT_EQ(cameraObject->transform()->position(), origin);
}

TEST_F(CameraShakeTest, ShakeOfNothingEnablesForOneFrameAndMovesNothing) {
    auto* shake = cameraObject->AddComponent<CameraShake>();
    const Vector3 origin = cameraObject->transform()->position();
    shake->Shake(0);
    EXPECT_FALSE(shake->IsEnd());
    w.Frame();
    EXPECT_TRUE(shake->IsEnd());
    EXPECT_EQ(cameraObject->transform()->position(), origin);
}

class CameraPathTest : public ::testing::Test, public CameraRigWorld {
protected:
    CameraSplineMovement* MakePathMover() {
        path = w.world.CreateGameObject("Path");
        path->SetActive(false);
        // The path starts off the origin, so putting it back is told apart from resetting it to
        // zero.
        path->transform()->SetPosition({1, 0, 1});
        for (int k = 0; k < 2; ++k) {
            GameObject* node = w.world.CreateGameObject("Node" + std::to_string(k));
            node->transform()->SetParent(path->transform(), false);
            node->transform()->SetLocalPosition({0, 5, k * 4.0f});
        }
        auto* spline = path->AddComponent<Spline>();
        spline->moveTime = 0.5f;
        path->SetActive(true);
        cameraObject->AddComponent<korv::engine::SplineInterpolator>();
        auto* mover = cameraObject->AddComponent<CameraSplineMovement>();
        mover->splines.emplace_back(spline);
        return mover;
    }
    GameObject* path = nullptr;
};

TEST_F(CameraPathTest, AFlightWithATargetIsFlownRelativeToItAndPutsThePathBack) {
    CameraSplineMovement* mover = MakePathMover();
    GameObject* anchor = w.world.CreateGameObject("Anchor");
    anchor->transform()->SetPosition({10, 0, 0});
    // The quarter turn carries the node's +z onto +x, so (0, 5, 4) becomes (4, 5, 0), and the
    // anchor's 10 makes it (14, 5, 0).
    anchor->transform()->SetRotation(Quaternion::Euler(0, 90, 0));
    mover->StartMove(0, anchor->transform());
    EXPECT_TRUE(mover->IsMove());
    EXPECT_EQ(path->transform()->position(), Vector3(10, 0, 0));
    ASSERT_TRUE(FramesUntil([&] { return !mover->IsMove(); }, 120));
    // The last node, (0, 5, 4) in the anchor's frame.
    EXPECT_LT(Vector3::Distance(cameraObject->transform()->position(), Vector3(14, 5, 0)), 1e-3f);
    EXPECT_EQ(path->transform()->position(), Vector3(1, 0, 1));
    EXPECT_LT(Quaternion::Angle(path->transform()->rotation(), Quaternion::identity()), 1e-3f);
}

TEST_F(CameraPathTest, APathIdOutOfRangeIsIgnored) {
    CameraSplineMovement* mover = MakePathMover();
    // The mover has one path, with id 0, so 1 is the first id past the end.
    for (int id : {-1, 1, 7}) {
        mover->StartMove(id, nullptr);
        EXPECT_FALSE(mover->IsMove()) << id;
    }
}

}  // namespace
