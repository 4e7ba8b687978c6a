// The input script: bad text is refused with an error naming the line; what
// reads queues events no later than its last frame; played by a runner (waits,
// taps on objects and cells, pictures), it stops only at a wait, at its end or
// at a failure that names its file and line, and a wait it stands at is one
// of its lines.

#include <string_view>

#include "core/Exceptions.h"
#include "engine/input/InputScriptRunner.h"
#include "fuzz/FuzzSupport.h"

using korv::engine::InputQueue;
using korv::engine::InputScript;
using korv::engine::InputScriptHost;
using korv::engine::InputScriptRunner;
using korv::engine::Vector2;

namespace {

// Every third frame's HUD is ready; cells past 50 and objects named "x" are
// missing; a picture named "x" cannot be written.
struct FuzzHost : InputScriptHost {
    int frame = 0;
    bool HudReady() override { return frame % 3 == 0; }
    bool ObjectActive(const std::string& name) override { return frame % 2 == 0 && !name.empty(); }
    std::optional<Vector2> CellPoint(int i, int j, std::string& error) override {
        if (i > 50 || j > 50) return error = "no cell", std::nullopt;
        return Vector2{static_cast<float>(i), static_cast<float>(j)};
    }
    std::optional<Vector2> ObjectPoint(const std::string& name, int index, std::string& error) override {
        if (index > 20) return error = "no such object", std::nullopt;
        if (name == "x") return error = "no object", std::nullopt;
        return Vector2{1, 1};
    }
    bool Screenshot(const std::string& file, std::string& error) override {
        if (file == "x") return error = "cannot write", false;
        return true;
    }
};

constexpr int kMostFramesPlayed = 3000;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    korv::fuzz::QuietLog quiet;
    InputScript script;
    try {
        script = InputScript::Parse(std::string_view(reinterpret_cast<const char*>(data), size), "fuzz.input");
    } catch (const korv::InvalidDataException&) {
        return 0;
    }
    korv::fuzz::Expect(script.lastFrame() <= InputScript::kMaxFrame, "an event past the last frame");
    korv::fuzz::Expect((script.size() == 0) == (script.lastFrame() < 0), "events without a last frame");
    bool needsRunner = false;
    for (const InputScript::Action& a : script.actions()) needsRunner = needsRunner || a.NeedsRunner();
    if (!needsRunner) {
        InputQueue queue;
        script.Queue(queue);
        int frames = 0;
        while (!queue.Empty()) (void)queue.TakeFrame(), ++frames;
        korv::fuzz::Expect(frames == script.lastFrame() + 1, "queued frames other than the script's");
    }
    const size_t lines = script.size();
    FuzzHost host;
    InputScriptRunner runner(std::move(script), host);
    InputQueue queue;
    for (host.frame = 0; host.frame < kMostFramesPlayed && !runner.Finished() && runner.failure().empty(); ++host.frame) {
        runner.BeforeFrame(queue);
        (void)queue.TakeFrame();
        runner.AfterFrame();
    }
    if (!runner.failure().empty()) {
        korv::fuzz::Expect(runner.failure().rfind("fuzz.input:", 0) == 0, "a failure without its file");
        korv::fuzz::Expect(!runner.WaitingLine() && !runner.Finished(), "a failed script waiting or finished");
    }
    if (const std::optional<int> line = runner.WaitingLine())
        korv::fuzz::Expect(*line >= 1 && !runner.Finished() && lines > 0, "a wait at no line");
    return 0;
}
