/*
 * Checks the camera's conversions between world, viewport and screen space, its rays, the choice
 * of the main camera and a render into a texture, then the plane's raycast and distances. The
 * camera tests start from CameraWorld, whose fixed resolution and pose let the expected numbers be
 * worked out by hand. The plane tests need no world.
 */
#include "engine/render/Camera.h"

#include <gtest/gtest.h>

#include "engine/World.h"
#include "engine/input/Screen.h"
#include "engine/render/FramePainter.h"
#include "engine/render/SoftwareRenderer.h"
#include "engine/render/Texture.h"

namespace korv::engine {
namespace {

// The world owns the camera's object, so the pointer is good only as long as this struct lives.
struct CameraWorld {
    World world;
    Camera* camera = nullptr;

    explicit CameraWorld(bool orthographic = false) {
        // The resolution is static, so it is set for each world and does not depend on the test
        // before.
        Screen::SetResolution(800, 400);
        GameObject* o = world.CreateGameObject("Camera");
        o->SetTag("MainCamera");
        camera = o->AddComponent<Camera>();
        camera->orthographic = orthographic;
        // Both sizes are set whichever projection is chosen; the orthographic flag decides which
        // one counts.
        camera->fieldOfView = 90;
        camera->orthographicSize = 2;
        o->transform()->SetPosition({0, 0, -10});
    }
};

void ExpectNear(Vector3 a, Vector3 b, float tolerance = 1e-3f) {
    EXPECT_NEAR(a.x, b.x, tolerance);
    EXPECT_NEAR(a.y, b.y, tolerance);
    EXPECT_NEAR(a.z, b.z, tolerance);
}

// The z of a screen point is the distance in front of the camera in world units, which is what
// allows the way back. PerspectiveNearer: z -5 is depth 5, so the half height is 5 and the half
// width 10; x -10 falls on the left edge, and y 2.5 is half way up, 200 + 0.5 * 200 = 300.
struct ProjectionCase {
    const char* name;
    bool orthographic;
    Vector3 world;
    Vector3 screen;
};

class CameraProjection : public ::testing::TestWithParam<ProjectionCase> {};

TEST_P(CameraProjection, WorldToScreenAndBack) {
    const ProjectionCase& c = GetParam();
    CameraWorld w(c.orthographic);
    ExpectNear(w.camera->WorldToScreenPoint(c.world), c.screen);
    // Starts from the expected screen point, not from the result above, so two opposite errors
    // cannot cancel out.
    ExpectNear(w.camera->ScreenToWorldPoint(c.screen), c.world);
}

// 800x400 screen, camera at z -10: perspective with 90 degrees (half height 1 per unit of depth, aspect 2),
// orthographic with size 2 (half height 2, half width 4).
INSTANTIATE_TEST_SUITE_P(Cases, CameraProjection,
                         ::testing::Values(ProjectionCase{"PerspectiveCentre", false, {0, 0, 0}, {400, 200, 10}},
                                           ProjectionCase{"PerspectiveTopRight", false, {20, 10, 0}, {800, 400, 10}},
                                           ProjectionCase{"PerspectiveNearer", false, {-10, 2.5f, -5}, {0, 300, 5}},
                                           ProjectionCase{"OrthographicCentre", true, {0, 0, 3}, {400, 200, 13}},
                                           ProjectionCase{"OrthographicCorner", true, {-4, -2, 0}, {0, 0, 10}},
                                           ProjectionCase{"OrthographicDepthIgnored", true, {2, 1, 40}, {600, 300, 50}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Camera, ViewportPointsSpanTheCameraRect) {
    CameraWorld w;
    // At depth 10 the view reaches 20 to each side and 10 up and down, so this is the top right
    // corner.
    ExpectNear(w.camera->WorldToViewportPoint({20, 10, 0}), {1, 1, 10});
    ExpectNear(w.camera->ViewportToWorldPoint({0, 0.5f, 10}), {-20, 0, 0});
    // Only scales x by 800 and y by 400; z passes through unchanged.
    ExpectNear(w.camera->ViewportToScreenPoint({0.25f, 0.75f, 1}), {200, 300, 1});
}

TEST(Camera, HalfScreenPixelRectMovesScreenPoints) {
    CameraWorld w;
    w.camera->rect = {0.5f, 0, 0.5f, 1};
    const Rect pixels = w.camera->pixelRect();
    EXPECT_EQ(pixels, Rect(400, 0, 400, 400));
    EXPECT_FLOAT_EQ(w.camera->aspect(), 1.0f);
    // The right half is 400 by 400, so its centre is x 600. With aspect 1 the half width at depth
    // 10 drops from 20 to 10, which puts x 10 on the right edge below.
    ExpectNear(w.camera->WorldToScreenPoint({0, 0, 0}), {600, 200, 10});
    ExpectNear(w.camera->WorldToScreenPoint({10, 10, 0}), {800, 400, 10});
    // A rect beyond the screen is clamped to it.
    w.camera->rect = {0.75f, 0.5f, 1, 1};
    // Starts at 0.75 * 800 = 600 and 0.5 * 400 = 200; the full size would end at 1400 and 600, and
    // the screen's edges leave 200 by 200.
    EXPECT_EQ(w.camera->pixelRect(), Rect(600, 200, 200, 200));
    w.camera->SetPixelRect({0, 0, 200, 100});
    // Setting pixels writes the normalised rect: 200 / 800 and 100 / 400.
    EXPECT_EQ(w.camera->rect, Rect(0, 0, 0.25f, 0.25f));
}

TEST(Camera, RayThroughTheCentreStartsOnTheNearPlane) {
    CameraWorld w;
    w.camera->transform()->SetEulerAngles({90, 0, 0});  // looking down
    const Ray ray = w.camera->ScreenPointToRay({400, 200, 0});
    // The near plane lies 0.3 in front of the camera, which is downwards here, so only y changes.
    ExpectNear(ray.origin, {0, -0.3f, -10});
    ExpectNear(ray.direction, {0, -1, 0});
    // Off centre: away from the camera's position.
    const Ray corner = w.camera->ScreenPointToRay({800, 400, 0});
    // The corner is 2 right, 1 up and 1 forward in the camera's space; after the turn, up is +z
    // and forward is -y.
    ExpectNear(corner.direction, Vector3(2, -1, 1).normalized());
    w.camera->orthographic = true;
    // Orthographic rays are parallel, so the corner looks straight down too.
    ExpectNear(w.camera->ScreenPointToRay({800, 400, 0}).direction, {0, -1, 0});
}

TEST(Camera, MainIsTheFirstEnabledTaggedCamera) {
    CameraWorld w;
    GameObject* other = w.world.CreateGameObject("Other");
    other->SetTag("MainCamera");
    Camera* second = other->AddComponent<Camera>();
    w.world.CreateGameObject("Untagged")->AddComponent<Camera>();
    EXPECT_EQ(Camera::main(), w.camera);
    w.camera->SetEnabled(false);
    EXPECT_EQ(Camera::main(), second);
    // Switching off the object counts like disabling the camera. The untagged camera is never
    // main, but it is the one still listed in allCameras.
    other->SetActive(false);
    EXPECT_EQ(Camera::main(), nullptr);
    EXPECT_EQ(Camera::allCameras().size(), 1u);
}

TEST(Camera, RenderClearsItsTargetAndRunsItsHooks) {
    CameraWorld w;
    RenderTexture target(4, 2);
    w.camera->targetTexture = &target;
    w.camera->clearFlags = CameraClearFlags::SolidColor;
    w.camera->backgroundColor = Color(1, 0, 0, 1);
    w.camera->rect = {0, 0, 0.5f, 1};
    int hooked = 0;
    // The painter covers the whole 4 pixel target, not just the camera's half, so the hook can
    // paint column 3.
    w.camera->onPostRender().Add([&](Camera& c, FramePainter& painter) {
        EXPECT_EQ(&c, w.camera);
        EXPECT_EQ(painter.width(), 4);
        painter.FillRect({3, 0, 1, 1}, Color(0, 0, 1, 1));
        ++hooked;
    });
    w.camera->Render();
    EXPECT_EQ(hooked, 1);
    EXPECT_EQ(target.frame.GetPixel(0, 0), Color32(255, 0, 0, 255));
    EXPECT_EQ(target.frame.GetPixel(1, 1), Color32(255, 0, 0, 255));
    // Outside the camera's rect the clear does not reach, so the pixel is still transparent black.
    EXPECT_EQ(target.frame.GetPixel(2, 1), Color32(0, 0, 0, 0));
    EXPECT_EQ(target.frame.GetPixel(3, 0), Color32(0, 0, 255, 255));
}

// The enter value is the signed distance along the ray, and it is expected for misses too.
struct PlaneCase {
    const char* name;
    Vector3 origin, direction;
    bool hit;
    float enter;
};

class PlaneRaycast : public ::testing::TestWithParam<PlaneCase> {};

TEST_P(PlaneRaycast, MeetsTheGroundPlane) {
    const PlaneCase& c = GetParam();
    const Plane ground(Vector3::up(), Vector3(0, 1, 0));
    // A value no case expects, so a Raycast that leaves it unwritten on a miss fails: parallel
    // must give 0, a plane behind -4.
    float enter = -99;
    // Slanted: the direction is normalised, so falling 3 units at 0.7071 a step takes 4.2426, not
    // 1.
    EXPECT_EQ(ground.Raycast(Ray(c.origin, c.direction), enter), c.hit);
    EXPECT_NEAR(enter, c.enter, 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(Cases, PlaneRaycast,
                         ::testing::Values(PlaneCase{"Hit", {0, 5, 0}, {0, -1, 0}, true, 4},
                                           PlaneCase{"Slanted", {0, 4, 0}, {3, -3, 0}, true, 4.2426405f},
                                           PlaneCase{"FromBelowUpwards", {0, -1, 0}, {0, 1, 0}, true, 2},
                                           PlaneCase{"Parallel", {0, 5, 0}, {1, 0, 0}, false, 0},
                                           PlaneCase{"PlaneBehind", {0, 5, 0}, {0, 1, 0}, false, -4}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Plane, DistanceToAPointIsSigned) {
    // The normal has length 2 and must be normalised, or the distances below would come out
    // doubled.
    const Plane p(Vector3(0, 2, 0), Vector3(0, 1, 0));
    EXPECT_FLOAT_EQ(p.GetDistanceToPoint({3, 4, 5}), 3);
    EXPECT_FLOAT_EQ(p.GetDistanceToPoint({3, -1, 5}), -2);
    EXPECT_TRUE(p.GetSide({0, 2, 0}));
    EXPECT_EQ(p.ClosestPointOnPlane({3, 4, 5}), Vector3(3, 1, 5));
}

}  // namespace
}  // namespace korv::engine
