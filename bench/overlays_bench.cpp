// The unit overlays of a full board: 30 stats panels of the sample template,
// each placed over its unit every frame and counting its health, effort and
// hand, with the tracker's off-screen rule: one frame under 2% of a 60 Hz frame
// (16.7 ms, so 0.33 ms).

#include <benchmark/benchmark.h>

#include <stdexcept>
#include <vector>

#include "battle/units/Health.h"
#include "battle/units/Unit.h"
#include "core/Files.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/World.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "hud/UnitStatValue.h"
#include "hud/UnitStatsUI.h"
#include "hud/UnitTracker.h"
#include "shell/ClientTypes.h"

namespace {

namespace engine = korv::engine;
using KorvaneCommon::UI::UnitStatsUI;
using KorvaneCommon::UI::UnitTracker;

// Builds a scene with a camera, a canvas, 30 units on a grid and a stats panel for each unit, then
// times single world steps of it. The setup sits in the constructor, outside the timed loop, and
// ends with one step, so the first frame isn't measured. Units and panels share an index in their
// two vectors, which Change relies on to give panel i the values of unit i. The pointers kept here
// are borrowed from the world and last only as long as it does.
struct Board {
    engine::World world;
    // Set up before the constructor body runs, because Resources::Load there needs the folders in
    // place.
    korv::Files::ScopedFolders folders{KORVANE_BINARY_DIR, KORVANE_BINARY_DIR};
    std::vector<UnitStatsUI*> panels;
    std::vector<Unit*> units;
    UnitTracker* tracker = nullptr;
    engine::RectTransform* canvasRect = nullptr;
    int round = 0;

    Board() {
        RegisterClientTypes();
        engine::GameObject* eye = world.CreateGameObject("Main Camera");
        eye->SetTag("MainCamera");
        eye->AddComponent<engine::Camera>();
        eye->transform()->SetPosition({0, 12, -14});
        eye->transform()->SetEulerAngles({40, 0, 0});
        engine::GameObject* canvas = world.CreateGameObject("Canvas");
        canvasRect = canvas->AddComponent<engine::RectTransform>();
        canvas->AddComponent<engine::Canvas>();
        const auto* original = engine::Resources::Load<engine::GameObject>("Prefabs/UI/SimpleUnitStats");
        // A missing prefab and a prefab without the widget both end as null here, so one check
        // covers them.
        const UnitStatsUI* widget = original ? original->GetComponent<UnitStatsUI>() : nullptr;
        if (!widget) throw std::runtime_error("no sample overlay template under " + korv::Files::ResourcesRoot());
        engine::GameObject* model = world.CreateTemplate("Soldier");
        model->AddComponent<Unit>();
        model->AddComponent<Health>();
        for (int i = 0; i < 30; ++i) {
            engine::GameObject* made = world.Instantiate(model);
            // Six columns and five rows, two apart: index 0 stands at x -5, z 0 and index 29 at x
            // 5, z 8.
            made->transform()->SetPosition({static_cast<float>(i % 6) * 2 - 5, 0, static_cast<float>(i / 6) * 2});
            Unit* unit = made->GetComponent<Unit>();
            UnitStatsUI* panel = world.Instantiate(widget, canvas->transform());
            panel->Init(unit, canvasRect);
            panel->Offset = {0, 2, 0};
            panel->SetIsEnemy(i % 2 == 1);
            units.push_back(unit);
            panels.push_back(panel);
        }
        engine::GameObject* marker = world.CreateGameObject("Tracker");
        marker->AddComponent<engine::RectTransform>()->SetSizeDelta({52, 52});
        marker->transform()->SetParent(canvas->transform(), false);
        engine::GameObject* holder = world.CreateGameObject("UnitTracker");
        holder->AddComponent<engine::RectTransform>();
        tracker = holder->AddComponent<UnitTracker>();
        tracker->_trackerObject = engine::AsRect(marker->transform());
        world.Step(1.0f / 60);
    }
    // New values for every panel: they count for the next half second.
    void Change() {
        ++round;
        for (size_t i = 0; i < panels.size(); ++i) {
            // The second value stays between 41 and 100, and the index shifts it per unit: in
            // round 1, unit 0 gets 93 and unit 29 gets 64.
            units[i]->GetHealth()->SetHealth(100, 100 - (round * 7 + static_cast<int>(i)) % 60);
            panels[i]->UpdateHealth();
            // Either stat may be absent from the template. The values wrap, effort within 0 to 8
            // and cards within 0 to 6.
            if (panels[i]->_effortStat) panels[i]->_effortStat->SetSmoothValue(static_cast<float>((round + i) % 9));
            if (panels[i]->_cardsStat) panels[i]->_cardsStat->SetSmoothValue(static_cast<float>((round * 3 + i) % 7));
        }
    }
};

void BM_UnitOverlaysFrame(benchmark::State& state) {
    Board b;
    b.Change();
    int frame = 0;
    const engine::Rect canvas = b.canvasRect->rect();
    for (auto _ : state) {
        // Frame 30 is the first to change values here; the call before the loop covers frames 1 to
        // 29.
        if (++frame % 30 == 0) b.Change();
        b.world.Step(1.0f / 60);
        // The tracker's rule for a unit off the left edge.
        const engine::Vector3 v{-0.4f, 0.3f + static_cast<float>(frame % 10) * 0.01f, 9};
        // The point lies at x -0.4, and its height cycles from 0.3 to 0.39 so that the inputs
        // differ between frames.
        b.tracker->_trackerObject->SetAnchoredPosition(b.tracker->TrackerPosition(v, {canvas.width, canvas.height}));
        benchmark::DoNotOptimize(UnitTracker::ArrowAngle(v, {canvas.width, canvas.height}));
    }
}
BENCHMARK(BM_UnitOverlaysFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
