// One 1280x720 frame of the software renderer: 500 canvas elements (100 of
// them texts, in a grid of panels with images) over 200 lit cubes under a
// perspective camera; rendering alone, and with PNG encoding.

#include <benchmark/benchmark.h>

#include <string>

#include "engine/World.h"
#include "engine/input/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Renderer.h"
#include "engine/render/SoftwareRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace korv::engine {
namespace {

// Builds one still scene and times drawing it. The constructor sets the screen size, places
// camera, light and cubes, lays the canvas elements over them through Ui, and steps the world
// once. The benchmarks don't step it again, so their iterations draw the same picture. The first
// times drawing alone and the second adds encoding, so the gap between the two is roughly the cost
// of the PNG.
struct Frame {
    World world;
    // The cubes' renderers get the address of this one material, so a Frame must stay where it was
    // built.
    Material material;

    // Anchors a child to its parent's lower left corner, from which at is measured. Without a
    // parent, as for the canvas, at isn't used and only the size is set.
    GameObject* Ui(const std::string& name, GameObject* parent, Vector2 at, Vector2 size) {
        GameObject* o = world.CreateGameObject(name);
        auto* rect = o->AddComponent<RectTransform>();
        if (parent) {
            o->transform()->SetParent(parent->transform(), false);
            rect->SetAnchorMin({0, 0});
            rect->SetAnchorMax({0, 0});
            rect->SetAnchoredPosition(at);
        }
        rect->SetSizeDelta(size);
        return o;
    }

    Frame() {
        Screen::SetResolution(1280, 720);
        GameObject* eye = world.CreateGameObject("Camera");
        eye->AddComponent<Camera>()->clearFlags = CameraClearFlags::SolidColor;
        eye->transform()->SetPosition({0, 12, -22});
        eye->transform()->LookAt({0, 0, 0});
        world.CreateGameObject("Sun")->AddComponent<Light>()->transform()->SetEulerAngles({50, -30, 0});
        material.SetColor(Color(0.8f, 0.5f, 0.3f, 1));
        for (int i = 0; i < 200; ++i) {
            GameObject* cube = world.CreateGameObject("Cube" + std::to_string(i));
            cube->AddComponent<MeshFilter>()->sharedMesh = Mesh::Cube();
            cube->AddComponent<MeshRenderer>()->SetSharedMaterial(&material);
            // Twenty columns and ten rows, two apart: x runs from -19 to 19 and z from -9 to 9.
            cube->transform()->SetPosition({-19.0f + 2.0f * static_cast<float>(i % 20), 0, -9.0f + 2.0f * static_cast<float>(i / 20)});
            cube->transform()->SetEulerAngles({0, 9.0f * static_cast<float>(i), 0});
        }
        GameObject* canvas = Ui("Canvas", nullptr, {}, {});
        canvas->AddComponent<Canvas>();
        // 100 panels of five elements: a panel image, two icons, a bar and a text.
        for (int i = 0; i < 100; ++i) {
            // Ten by ten cells of 128 x 72 fill 1280 x 720 exactly. Panel 0 is at 64, 36 and panel
            // 99 at 1216, 684, and a size of 120 x 64 leaves a gap of 8.
            const Vector2 at{64.0f + 128.0f * static_cast<float>(i % 10), 36.0f + 72.0f * static_cast<float>(i / 10)};
            GameObject* panel = Ui("Panel" + std::to_string(i), canvas, at, {120, 64});
            panel->AddComponent<Image>()->color = Color(0.1f, 0.1f, 0.15f, 0.6f);
            Ui("Icon", panel, {16, 48}, {24, 24})->AddComponent<Image>()->color = Color(0.9f, 0.7f, 0.2f, 1);
            Ui("Badge", panel, {44, 48}, {24, 24})->AddComponent<Image>()->color = Color(0.3f, 0.7f, 0.9f, 1);
            auto* bar = Ui("Bar", panel, {60, 10}, {110, 8})->AddComponent<Image>();
            bar->type = Image::Type::Filled;
            bar->fillMethod = Image::FillMethod::Horizontal;
            bar->SetFillAmount(0.01f * static_cast<float>(i));
            Ui("Label", panel, {60, 30}, {110, 24})->AddComponent<Text>()->SetText("Unit " + std::to_string(i));
        }
        world.Step(0.02f);
    }
};

void BM_RenderFrame(benchmark::State& state) {
    Frame frame;
    // The frame is a temporary that lives to the end of this statement, so the pointer is valid
    // while it is used.
    for (auto _ : state) benchmark::DoNotOptimize(RenderFrame(frame.world).argb.data());
}
BENCHMARK(BM_RenderFrame)->Unit(benchmark::kMillisecond);

void BM_RenderFrameToPng(benchmark::State& state) {
    Frame frame;
    size_t bytes = 0;
    // Overwritten, not summed, so the counter gives the size of one image.
    for (auto _ : state) bytes = EncodePng(RenderFrame(frame.world)).size();
    state.counters["png_bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_RenderFrameToPng)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace korv::engine
