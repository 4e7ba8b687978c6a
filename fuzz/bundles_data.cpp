// The shipped bundle configuration assets (BundlesData, BuildSettings): bad
// data is refused with an error naming it, never a crash.

#include <nlohmann/json.hpp>

#include "core/Exceptions.h"
#include "fuzz/FuzzSupport.h"
#include "shell/BundlesData.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // With exceptions switched off by the last argument, malformed text comes back as a discarded
    // value instead of throwing.
    nlohmann::json json = nlohmann::json::parse(data, data + size, nullptr, false);
    if (json.is_discarded()) return 0;
    // Each reader has its own try block, so JSON refused as settings is still read as bundles.
    try {
        BuildSettings::FromJson(json, "settings");
    } catch (const korv::InvalidDataException&) {
    }
    try {
        BundlesData bundles = BundlesData::FromJson(json, "bundles");
        korv::Dictionary<std::string, std::string> map;
        BundlesData::InitDictionary(bundles.sceneBundles, map);
        // An entry may have no name list at all. Only the key's presence is checked, so a name
        // listed by two entries passes whichever bundle it maps to.
        for (const auto& entry : bundles.sceneBundles)
            if (entry.prefabNames)
                for (const auto& name : *entry.prefabNames)
                    korv::fuzz::Expect(map.ContainsKey(name), "a listed scene lost its bundle");
    } catch (const korv::InvalidDataException&) {
    }
    return 0;
}
