// A template of the animation-event runner and the dissolves as the template
// loader reads it: bad data (an entry's fields, a shader name, a material
// path) is refused with an error, and what loads dumps a text that loads
// again and dumps the same text.

#include <string>

#include <nlohmann/json.hpp>

#include "engine/SceneData.h"
#include "engine/World.h"
#include "fuzz/FuzzSupport.h"
#include "presentation/animation/AnimationTypes.h"
#include "presentation/effects/Disappear.h"

using korv::engine::SceneBuilder;
using korv::engine::World;
using nlohmann::json;

namespace {

json LoadAndDump(const json& data) {
    World world;
    RegisterAnimationTypes();
    Disappear::RegisterType();
    return json{{"template", SceneBuilder::DumpObject(*SceneBuilder::BuildTemplate(world, data, "fuzz.template.json"))}};
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    korv::fuzz::QuietLog quiet;
    korv::fuzz::CheckJsonRoundTrip(std::span<const uint8_t>(data, size), "fuzz.template.json", LoadAndDump, "template");
    return 0;
}
