// Lines: their points and widths, and the band the world pass draws; a shader
// that names the colour property drawn.

#include <gtest/gtest.h>

#include "engine/World.h"
#include "engine/input/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/SoftwareRenderer.h"

namespace korv::engine {
namespace {

TEST(Lines, PointsWidthsAndBounds) {
    World world;
    auto* line = world.CreateGameObject("Beam")->AddComponent<LineRenderer>();
    line->SetPositionCount(3);
    line->SetPosition(1, {2, 0, 0});
    line->SetPosition(2, {2, 4, 0});
    line->SetPosition(3, {9, 9, 9});  // outside: nothing
    EXPECT_EQ(line->positionCount(), 3);
    EXPECT_EQ(line->GetPosition(3), Vector3::zero());
    line->startWidth = 1;
    line->endWidth = 0;
    EXPECT_FLOAT_EQ(line->WidthAt(1), 0.5f);
    EXPECT_EQ(line->bounds().center, Vector3(1, 2, 0));
    line->useWorldSpace = false;
    line->transform()->SetPosition({1, 0, 0});
    EXPECT_EQ(line->WorldPoint(2), Vector3(3, 4, 0));
}

// A top-down camera over a red band from x -2 to 2 and a cube whose shader draws "_Tint".
TEST(Lines, TheWorldPassDrawsTheBandAndTheShadersDrawnColour) {
    Shader::Declare(nlohmann::json::parse(R"([{"name": "Test/Tinted", "color": "_Tint",
        "properties": {"_Tint": {"type": "color", "default": "#00FF00FF"}}}])"),
                    "test shaders");
    World world;
    Screen::SetResolution(100, 100);
    GameObject* eye = world.CreateGameObject("Camera");
    auto* camera = eye->AddComponent<Camera>();
    camera->clearFlags = CameraClearFlags::SolidColor;
    camera->backgroundColor = Color(0, 0, 0, 1);
    camera->orthographic = true;
    camera->orthographicSize = 5;
    eye->transform()->SetPosition({0, 10, 0});
    eye->transform()->SetEulerAngles({90, 0, 0});
    auto* line = world.CreateGameObject("Beam")->AddComponent<LineRenderer>();
    line->SetPositions({{-2, 0, 2}, {2, 0, 2}});
    line->startWidth = line->endWidth = 1;
    Material red;
    red.SetColor(Color(1, 0, 0, 1));
    line->SetSharedMaterial(&red);
    GameObject* cube = world.CreateGameObject("Cube");
    cube->AddComponent<MeshFilter>()->sharedMesh = Mesh::Cube();
    Material tinted(Shader::Find("Test/Tinted"));
    cube->AddComponent<MeshRenderer>()->SetSharedMaterial(&tinted);
    cube->transform()->SetPosition({0, 0, -2});
    world.Step(0.02f);
    const PixelFrame& frame = RenderFrame(world);
    const Color32 band = frame.GetPixel(50, 70);  // world (0, 2)
    EXPECT_EQ(band.r, 255);
    EXPECT_EQ(band.g, 0);
    EXPECT_EQ(frame.GetPixel(50, 80).r, 0);  // beyond the band's half width
    EXPECT_EQ(frame.GetPixel(10, 70).r, 0);  // beyond its end
    EXPECT_EQ(frame.GetPixel(50, 30).g, 255);  // the cube, in its tint
    EXPECT_EQ(tinted.drawnColor(), Color(0, 1, 0, 1));
    EXPECT_EQ(red.drawnColor(), Color(1, 0, 0, 1));
}

}  // namespace
}  // namespace korv::engine
