// A template of the rage quick-time event's parts as the template loader reads
// it: the manager (its fade curve, durations, clips), the rage screen and the
// camera's rage look (effects, lookup strips, cameras). Bad data (a curve's
// keys, a field's type, an asset path) is refused with an error, and what
// loads dumps a text that loads again and dumps the same text.

#include <string>

#include <nlohmann/json.hpp>

#include "engine/SceneData.h"
#include "engine/World.h"
#include "fuzz/FuzzSupport.h"
#include "shell/ClientProjectSettings.h"
#include "shell/ClientTypes.h"

using korv::engine::SceneBuilder;
using korv::engine::World;
using nlohmann::json;

namespace {

json LoadAndDump(const json& data) {
    World world(ClientProjectSettings());
    RegisterClientTypes();
    return json{{"template", SceneBuilder::DumpObject(*SceneBuilder::BuildTemplate(world, data, "fuzz.template.json"))}};
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    korv::fuzz::QuietLog quiet;
    korv::fuzz::CheckJsonRoundTrip(std::span<const uint8_t>(data, size), "fuzz.template.json", LoadAndDump, "template");
    return 0;
}
