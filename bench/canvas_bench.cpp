// Canvas layout of 500 elements (100 rows of an image, a text, a button and a
// nested horizontal group, in a vertical list), in full and after one text
// change; and text measurement with and without the layout cache.

#include <benchmark/benchmark.h>

#include <string>

#include "engine/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/LayoutSystem.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

namespace korv::engine {
namespace {

// Owns the world and builds the whole list in its constructor. The two pointers lead to objects in
// that world and are valid only as long as the List is.
struct List {
    World world;
    RectTransform* root = nullptr;
    Text* firstText = nullptr;

    // Creates an object with a RectTransform and hangs it under the parent; a null parent leaves
    // it at the top level, as for the canvas.
    GameObject* Ui(const std::string& name, GameObject* parent) {
        GameObject* o = world.CreateGameObject(name);
        o->AddComponent<RectTransform>();
        if (parent) o->transform()->SetParent(parent->transform(), false);
        return o;
    }

    List() {
        GameObject* canvas = Ui("Canvas", nullptr);
        canvas->AddComponent<Canvas>();
        root = canvas->GetComponent<RectTransform>();
        GameObject* list = Ui("List", canvas);
        list->AddComponent<VerticalLayoutGroup>()->spacing = 2;
        // Each row is five objects, itself and four children, so 100 rows make the 500; the canvas
        // and the list come on top.
        for (int i = 0; i < 100; ++i) {
            GameObject* row = Ui("Row" + std::to_string(i), list);
            row->AddComponent<HorizontalLayoutGroup>()->spacing = 4;
            Ui("Icon", row)->AddComponent<Image>();
            auto* text = Ui("Label", row)->AddComponent<Text>();
            text->SetText("Row number " + std::to_string(i) + " of the list");
            // Only the first row's label is kept, as the one text that the change benchmark edits.
            if (!firstText) firstText = text;
            GameObject* button = Ui("Button", row);
            button->AddComponent<Image>();
            button->AddComponent<Button>();
            GameObject* nested = Ui("Nested", row);
            nested->AddComponent<HorizontalLayoutGroup>();
        }
    }
};

void BM_CanvasLayoutFull(benchmark::State& state) {
    List list;
    for (auto _ : state) {
        // Called directly on the root, so the layout is timed without the rest of a world frame.
        LayoutRebuilder::ForceRebuildLayoutImmediate(list.root);
        benchmark::DoNotOptimize(list.root->rect());
    }
}
BENCHMARK(BM_CanvasLayoutFull);

void BM_CanvasLayoutAfterOneTextChange(benchmark::State& state) {
    List list;
    // The first layout of all the rows happens here, untimed; without it the first pass would
    // include it.
    list.world.Step(0.02f);
    int n = 0;
    for (auto _ : state) {
        // Four texts in turn, so each pass sets one that differs from the last, while the same
        // strings keep coming back.
        list.firstText->SetText("Changed " + std::to_string(n++ % 4));
        list.world.Step(0.02f);
    }
}
BENCHMARK(BM_CanvasLayoutAfterOneTextChange);

void MeasureTexts(benchmark::State& state, bool cached) {
    TextLayoutEngine& engine = TextLayoutEngine::Instance();
    // The text engine is one shared instance, so this switch outlasts the function; the cache is
    // turned on again after the loop for whatever runs next.
    engine.SetCacheEnabled(cached);
    TextSettings settings;
    settings.fontSize = 18;
    settings.wrapWidth = 200;
    int n = 0;
    for (auto _ : state) {
        // Fifty different texts in rotation: with the cache on, passes after the first fifty ask
        // for texts already measured. Building the string is timed in both variants, so it adds
        // the same cost to each.
        settings.text = "A <b>card</b> with some rules text, number " + std::to_string(n++ % 50);
        benchmark::DoNotOptimize(engine.Measure(settings));
    }
    engine.SetCacheEnabled(true);
}

void BM_TextMeasureCached(benchmark::State& state) { MeasureTexts(state, true); }
void BM_TextMeasureUncached(benchmark::State& state) { MeasureTexts(state, false); }
BENCHMARK(BM_TextMeasureCached);
BENCHMARK(BM_TextMeasureUncached);

}  // namespace
}  // namespace korv::engine
