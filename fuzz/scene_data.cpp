// A scene or template file as the scene loader reads it (nesting bounded), with every built-in
// component type known (the world registers them as the scene tool's world
// does): bad data is refused with an error, and what loads dumps a text that
// loads again and dumps the same text.

#include <string>

#include <nlohmann/json.hpp>

#include "engine/SceneData.h"
#include "engine/World.h"
#include "fuzz/FuzzSupport.h"

using korv::engine::SceneBuilder;
using korv::engine::World;
using nlohmann::json;

namespace {

bool IsTemplate(const json& data) { return data.is_object() && data.contains("template"); }

// Builds the data in a fresh world and returns its dump in the same shape.
json LoadAndDump(const json& data) {
    World world;
    if (IsTemplate(data))
        return json{{"template", SceneBuilder::DumpObject(*SceneBuilder::BuildTemplate(world, data, "fuzz.template.json"))}};
    return SceneBuilder::DumpObjects(SceneBuilder::BuildScene(world, data, "fuzz.scene.json"));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    korv::fuzz::QuietLog quiet;
    korv::fuzz::CheckJsonRoundTrip(std::span<const uint8_t>(data, size), "fuzz.scene.json", LoadAndDump, "scene");
    return 0;
}
