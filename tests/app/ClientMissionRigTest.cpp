// `korvane --mission 1` in-process, headless: once the squad's first turn has
// begun, a mouse drag, the wheel and the space key go through the engine's
// input queue (as a window forwards them) and reach the level scene's camera
// rig: the drag pans the pivot, the wheel zooms the camera, space turns the
// pivot a quarter. The wall before the squad is faded by then.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <sstream>
#include <string>

#include "app/ClientHost.h"
#include "app/ClientOptions.h"
#include "app/ClientProcess.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/input/Input.h"
#include "engine/input/InputScript.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "presentation/camera/CameraMovement.h"
#include "support/TempDir.h"

namespace {

namespace engine = korv::engine;

class ClientMissionRigTest : public ::testing::Test {
protected:
    void SetUp() override {
        setenv("KORVANE_DATA", dir.File("data").c_str(), 1);
        setenv("KORVANE_DEVICE_ID", app_test::kDeviceId, 1);
        std::string error;
        const auto options = korv::app::ParseClientOptions(
            {"--headless", "--mission", "1", "--bundles", std::string("file://") + KORVANE_BINARY_DIR + "/bundles",
             "--frames", "100000"},
            error);
        ASSERT_TRUE(options) << error;
        host = std::make_unique<korv::app::ClientHost>(*options, KORVANE_BINARY_DIR, out);
        host->Start();
    }
    void TearDown() override {
        host.reset();
        unsetenv("KORVANE_DATA");
        unsetenv("KORVANE_DEVICE_ID");
    }

    CameraMovement* Rig() { return host->world().FindObjectOfType<CameraMovement>(); }
    void Frames(int n) {
        for (int k = 0; k < n; ++k) host->Frame();
    }
    // Frames until the rig is in the scene, free for input and still; false when it never is.
    bool UntilRigFree(int most) {
        for (int k = 0; k < most; ++k) {
            CameraMovement* rig = Rig();
            if (rig && !rig->IsInputLocked() && !rig->IsMove() && !rig->IsRotate() && !rig->IsZoomMove() &&
                !rig->IsRestores())
                return true;
            host->Frame();
        }
        return false;
    }
    void Play(const std::string& script) { engine::InputScript::Parse(script, "rig input").Queue(engine::Input::queue()); }

    korv::test::TempDir dir;
    std::ostringstream out;
    std::unique_ptr<korv::app::ClientHost> host;
};

TEST_F(ClientMissionRigTest, DragWheelAndSpaceReachTheFirstMissionsCameraRig) {
    // The battle's start: the scene loaded and the squad's first turn under way.
    Frames(300);
    ASSERT_NE(out.str().find("scene loaded: SampleChapter1_Mission1"), std::string::npos) << out.str();
    // The mission's opening line shows: a tap on the hero dialog closes it.
    Play("0 tap 0 640 600\n");
    Frames(5);
    ASSERT_TRUE(UntilRigFree(1200)) << out.str();
    CameraMovement* rig = Rig();
    engine::Transform* pivot = rig->rootTransform.get();
    engine::Transform* camera = rig->mainCamera ? rig->mainCamera->transform() : nullptr;
    ASSERT_NE(pivot, nullptr);
    ASSERT_NE(camera, nullptr);
    // The squad stands behind the low wall on the layer "CameraHide": it is faded.
    engine::GameObject* wall = engine::GameObject::Find("CameraHideWall");
    ASSERT_NE(wall, nullptr);
    auto* wallRenderer = wall->GetComponent<engine::Renderer>();
    ASSERT_NE(wallRenderer, nullptr);
    EXPECT_FLOAT_EQ(wallRenderer->materials().at(0)->color().a, 0.2f);

    // A drag of 200 px to the left pans the pivot.
    const engine::Vector3 before = pivot->position();
    Play("0 drag 0 740 360 700 360 660 360 620 360 580 360 540 360\n");
    Frames(90);
    const engine::Vector3 panned = pivot->position();
    EXPECT_GT(std::hypot(panned.x - before.x, panned.z - before.z), 0.5f);

    // Three notches of the wheel bring the camera nearer the pivot.
    const float height = camera->localPosition().y;
    Play("0 scroll 640 360 3\n");
    Frames(60);
    EXPECT_LT(camera->localPosition().y, height - 0.5f);
    EXPECT_EQ(pivot->position().x, panned.x);

    // Space turns the pivot a quarter.
    const float yaw = pivot->eulerAngles().y;
    Play("0 key space\n");
    Frames(60);
    const float turned = std::fmod(pivot->eulerAngles().y - yaw + 360.0f, 360.0f);
    EXPECT_NEAR(turned, 90.0f, 0.5f);
}

}  // namespace
