// The costs that grow with a file's or a text's size: reading a scene file
// (its JSON checked and parsed, its objects built, as `korvane-scene check`
// does) by how deep its objects nest, and laying out a long text (one long
// line, or many short ones).

#include <benchmark/benchmark.h>

#include <string>

#include "core/Exceptions.h"
#include "core/JsonText.h"
#include "engine/SceneData.h"
#include "engine/World.h"
#include "engine/ui/TextLayout.h"

namespace {

using namespace korv::engine;

// `objects` objects in chains `depth` deep, as scene file text.
std::string ChainsText(int objects, int depth) {
    std::string chain;
    for (int level = 1; level < depth; ++level) chain += R"({"name": "o", "children": [)";
    chain += R"({"name": "o"})";
    for (int level = 1; level < depth; ++level) chain += "]}";
    std::string text = R"({"objects": [)";
    for (int c = 0; c < objects / depth; ++c) text += (c ? ", " : "") + chain;
    return text + "]}";
}

// What the scene tool's check does: the text read as the loader reads it, then
// built (a file nested too deep is refused on the way, as the check refuses it).
void CheckScene(benchmark::State& state, const std::string& text) {
    World world;
    for (auto _ : state) {
        try {
            const nlohmann::json data = korv::ParseJsonText(text, "bench.scene.json");
            for (GameObject* root : SceneBuilder::BuildScene(world, data, "bench.scene.json")) world.DestroyImmediate(root);
        } catch (const korv::InvalidDataException&) {
        }
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(text.size()));
}

// One chain as deep as the argument: 10 and 64 load; 100 and 1,000 are refused at level 64.
void BM_SceneCheckNested(benchmark::State& state) {
    const int depth = static_cast<int>(state.range(0));
    CheckScene(state, ChainsText(depth, depth));
}
BENCHMARK(BM_SceneCheckNested)->Arg(10)->Arg(64)->Arg(100)->Arg(1000);

// 1,280 objects, in chains of the argument's depth: linear reading costs the same for every depth.
void BM_SceneCheck1280Objects(benchmark::State& state) { CheckScene(state, ChainsText(1280, static_cast<int>(state.range(0)))); }
BENCHMARK(BM_SceneCheck1280Objects)->Arg(5)->Arg(64);

// A text of the argument's bytes (words of 9 letters and a space, a run of 300
// letters without one every 4 KB) measured uncached at a 600-pixel width.
void BM_TextLayoutLong(benchmark::State& state) {
    const size_t bytes = static_cast<size_t>(state.range(0));
    std::string text;
    while (text.size() < bytes) text += text.size() % 4096 < 10 ? std::string(300, 'w') + " " : "abcdefghi ";
    text.resize(bytes);
    TextLayoutEngine& engine = TextLayoutEngine::Instance();
    const size_t bound = engine.MaxTextLength();
    engine.SetMaxTextLength(bytes);
    engine.SetCacheEnabled(false);
    TextSettings s;
    s.text = text;
    s.wrapWidth = 600;
    for (auto _ : state) benchmark::DoNotOptimize(engine.Measure(s));
    engine.SetCacheEnabled(true);
    engine.SetMaxTextLength(bound);
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(bytes));
}
BENCHMARK(BM_TextLayoutLong)->Arg(10 << 10)->Arg(100 << 10)->Unit(benchmark::kMillisecond);

// A text of the argument's bytes in lines of 15 (the status label's kind), up to the default bound.
void BM_TextLayoutShortLines(benchmark::State& state) {
    const size_t bytes = static_cast<size_t>(state.range(0));
    std::string text;
    while (text.size() < bytes) text += "abcde fghij kl\n";
    text.resize(bytes);
    TextLayoutEngine& engine = TextLayoutEngine::Instance();
    engine.SetCacheEnabled(false);
    TextSettings s;
    s.text = text;
    s.wrapWidth = 600;
    for (auto _ : state) benchmark::DoNotOptimize(engine.Measure(s));
    engine.SetCacheEnabled(true);
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(bytes));
}
BENCHMARK(BM_TextLayoutShortLines)->Arg(16 << 10)->Arg(64 << 10)->Unit(benchmark::kMillisecond);

}  // namespace
