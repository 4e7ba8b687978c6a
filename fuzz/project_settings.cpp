// The project's settings file, input axes included: bad data is refused with an
// error; what loads holds 1 to 32 layers, a positive finite fixed step and
// named input axes, and answers its look-ups.

#include <cmath>
#include <string>

#include <nlohmann/json.hpp>

#include "core/Exceptions.h"
#include "engine/ProjectSettings.h"
#include "fuzz/FuzzSupport.h"

using korv::engine::ProjectSettings;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    korv::fuzz::QuietLog quiet;
    const nlohmann::json input = nlohmann::json::parse(data, data + size, nullptr, false);
    if (input.is_discarded()) return 0;
    ProjectSettings settings;
    try {
        settings = ProjectSettings::FromJson(input, "fuzz.settings.json");
    } catch (const korv::InvalidDataException&) {
        return 0;
    }
    korv::fuzz::Expect(!settings.layers.empty() && settings.layers.size() <= 32, "layers out of 1 to 32");
    korv::fuzz::Expect(std::isfinite(settings.fixedTimeStep) && settings.fixedTimeStep > 0, "a fixed step that is not a positive number");
    for (const auto& axis : settings.input) korv::fuzz::Expect(!axis.name.empty(), "an unnamed input axis");
    for (size_t i = 0; i < settings.layers.size(); ++i) {
        const std::string& name = settings.layers[i];
        if (name.empty()) continue;
        const int layer = settings.NameToLayer(name);
        korv::fuzz::Expect(layer >= 0 && layer <= static_cast<int>(i) && settings.LayerToName(layer) == name, "a layer name not found back");
    }
    (void)settings.GetMask(settings.layers);
    for (const auto& scene : settings.scenes)
        korv::fuzz::Expect(settings.SceneBuildIndex(scene) >= 0, "a build scene without a build index");
    return 0;
}
