// The older toolkit's heaviest layout and geometry steps: the geometry of a
// tiled sprite at its tile floor (about 10,000 quads) and one docking pass of
// 50 objects, each under 5% of a 60 Hz frame.

#include <benchmark/benchmark.h>

#include <vector>

#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/oldui/OldAtlas.h"
#include "engine/oldui/OldToolkit.h"
#include "engine/render/Texture.h"
#include "legacy/widgets/UIDockPanel.h"
#include "legacy/widgets/UITiledSlicedSprite.h"

namespace old_widgets_bench {

namespace engine = korv::engine;

void BM_OldTiledSpriteFill10000Quads(benchmark::State& state) {
    engine::World world;
    engine::Texture2D picture(64, 64);
    engine::UIAtlas atlas;
    atlas.SetTexture(&picture);
    // A sprite of one pixel tiled over 1000 x 1000 units: tiles below the floor, so 0.01 of each side.
    atlas.spriteList = {{"dot", 0, 0, 1, 1}};
    auto* sprite = world.CreateGameObject("Backdrop")->AddComponent<UITiledSlicedSprite>();
    sprite->mAtlas = &atlas;
    sprite->mSpriteName = "dot";
    sprite->mType = UITiledSlicedSprite::Type::Tiled;
    sprite->width = sprite->height = 1000;
    std::vector<engine::Vector3> verts;
    std::vector<engine::Vector2> uvs;
    std::vector<engine::Color32> cols;
    for (auto _ : state) {
        sprite->FillGeometry(verts, uvs, cols);
        benchmark::DoNotOptimize(verts.data());
    }
    state.counters["quads"] = static_cast<double>(verts.size() / 4);
}
BENCHMARK(BM_OldTiledSpriteFill10000Quads)->Unit(benchmark::kMicrosecond);

void BM_OldDockPass50Objects(benchmark::State& state) {
    engine::World world;
    engine::GameObject* panelObject = world.CreateGameObject("Dock");
    panelObject->SetActive(false);
    auto* panel = panelObject->AddComponent<UIDockPanel>();
    panel->mRect = {0, 0, 1280, 720};
    for (int i = 0; i < 50; ++i) {
        engine::GameObject* o = world.CreateGameObject("Docked");
        o->transform()->SetParent(panelObject->transform(), false);
        auto* docked = o->AddComponent<UIDockPanelObject>();
        docked->dock = static_cast<AligmentDock>(i % 9);
        docked->stretch = static_cast<StretchDock>(i % 3);
        docked->minSize = docked->size = {40, 12};
        docked->take = true;
        panel->objects.push_back(docked);
    }
    panelObject->SetActive(true);
    for (auto _ : state) {
        panel->SimpleReposition();
        benchmark::DoNotOptimize(panel->objectsTakes.data());
    }
}
BENCHMARK(BM_OldDockPass50Objects)->Unit(benchmark::kMicrosecond);

}  // namespace old_widgets_bench
