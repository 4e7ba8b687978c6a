// The scene tool's input script: bad text is refused with an error naming the
// line; what reads queues events no later than its last frame.

#include <string_view>

#include "core/Exceptions.h"
#include "engine/input/InputScript.h"
#include "fuzz/FuzzSupport.h"

using korv::engine::InputQueue;
using korv::engine::InputScript;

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
    InputQueue queue;
    script.Queue(queue);
    int frames = 0;
    while (!queue.Empty()) (void)queue.TakeFrame(), ++frames;
    korv::fuzz::Expect(frames == script.lastFrame() + 1, "queued frames other than the script's");
    return 0;
}
