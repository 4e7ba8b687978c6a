// A bundle manifest's JSON: bad data is refused with an error; what is read
// writes JSON that reads back to the same bundles.

#include <nlohmann/json.hpp>

#include "core/Exceptions.h"
#include "engine/bundle/BundleIndex.h"
#include "fuzz/FuzzSupport.h"

using korv::engine::ManifestData;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    nlohmann::json json = nlohmann::json::parse(data, data + size, nullptr, false);
    if (json.is_discarded()) return 0;
    ManifestData manifest;
    try {
        manifest = ManifestData::FromJson(json, "manifest");
    } catch (const korv::InvalidDataException&) {
        return 0;
    }
    ManifestData again = ManifestData::FromJson(manifest.ToJson(), "written manifest");
    korv::fuzz::Expect(again.ToJson() == manifest.ToJson(), "a manifest written as JSON reads back otherwise");
    return 0;
}
