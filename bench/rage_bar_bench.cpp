// The HUD's rage bar easing: one frame of a bar built as the sample's (slider,
// fill, head icon, percent and gain labels, fire mark, top highlight, a
// 0.6 s easing) that eases back and forth between 20 and full rage, under 2%
// of a 60 Hz frame.

#include <benchmark/benchmark.h>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "hud/RageBarUI.h"
#include "shell/SmoothValue.h"

namespace rage_bar_bench {

namespace engine = korv::engine;
using KorvaneCommon::UI::RageBarUI;

// Builds a rage bar by hand and times single frames while its value eases. The constructor wires
// the widget's fields, shows it and steps once, outside the timed loop. The loop then asks the bar
// whether its easing has ended; if so it sends the bar to the other target, and in either case it
// steps the world once. The full counter is raised by the bar's callback and read after the loop.
struct EasingBar {
    engine::World world;
    RageBarUI* bar = nullptr;
    int full = 0;

    engine::GameObject* Child(const char* name, engine::GameObject* parent) {
        engine::GameObject* o = world.CreateGameObject(name);
        o->AddComponent<engine::RectTransform>();
        o->transform()->SetParent(parent->transform(), false);
        return o;
    }
    EasingBar() {
        engine::GameObject* canvas = world.CreateGameObject("Canvas");
        canvas->AddComponent<engine::RectTransform>();
        canvas->AddComponent<engine::Canvas>();
        engine::GameObject* root = Child("RageBar", canvas);
        // The root stays inactive until the fields below are filled, so that its components don't
        // come alive with references missing.
        root->SetActive(false);
        root->AddComponent<SmoothValue>()->duration = 0.6f;
        engine::GameObject* sliderObject = Child("Slider", root);
        engine::GameObject* fill = Child("Fill", sliderObject);
        auto* slider = sliderObject->AddComponent<engine::Slider>();
        slider->minValue = 0;
        slider->maxValue = 100;
        slider->fillRect = fill->GetComponent<engine::RectTransform>();
        bar = root->AddComponent<RageBarUI>();
        bar->_rageSlider = slider;
        bar->_fill = fill->AddComponent<engine::Image>();
        bar->_rageHeadIcon = Child("Head", root)->AddComponent<engine::Image>();
        bar->_rageHeadSprite = "UI/Images/rage_head";
        bar->_fullRageHeadSprite = "UI/Images/rage_head_full";
        bar->_ragePercent = Child("Percent", root)->AddComponent<engine::Text>();
        bar->_ragePlus = Child("RagePlus", root)->AddComponent<engine::Text>();
        bar->_rageFire = Child("Fire", root);
        bar->_topFillingHighlight = Child("TopHighlight", fill);
        root->SetActive(true);
        // The callback holds the address of this object, so an EasingBar must not be copied or
        // moved.
        bar->SetOnMaxPercentReachCallback([this] { ++full; });
        bar->Show(false);
        world.Step(1.0f / 60);
    }
};

void BM_RageBarEasingFrame(benchmark::State& state) {
    EasingBar b;
    float target = 100;
    for (auto _ : state) {
        if (b.bar->GetSmoothValue()->IsEnd()) {
            // Comparing floats exactly works because target only holds 20 or 100. It starts at
            // 100, so the first request is 20, and at 0.6 s a leg takes about 36 frames.
            target = target == 100 ? 20 : 100;
            b.bar->SetRageProgress(target, false);
        }
        b.world.Step(1.0f / 60);
    }
    benchmark::DoNotOptimize(b.full);
}
BENCHMARK(BM_RageBarEasingFrame)->Unit(benchmark::kMicrosecond);

}  // namespace rage_bar_bench
