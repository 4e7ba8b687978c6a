// A material asset as Resources reads it ("<path>.material.json"): bytes that
// are not a material are refused with an error naming the file; what reads is
// named, its render queue is -1 or above, and its data form reads back to an
// equal material.

#include <string>

#include "core/Exceptions.h"
#include "engine/render/MaterialAsset.h"
#include "fuzz/FuzzSupport.h"

using korv::engine::Material;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    const std::string file = "Materials/fuzz.material.json";
    std::unique_ptr<Material> material;
    try {
        material = korv::engine::ReadMaterialAsset(bytes, file, "fuzz");
    } catch (const korv::InvalidDataException& e) {
        korv::fuzz::Expect(std::string(e.what()).starts_with(file), "an error that does not name the file");
        return 0;
    }
    korv::fuzz::Expect(!material->name.empty(), "a material without a name");
    korv::fuzz::Expect(material->renderQueue() >= 0, "a render queue below 0");
    const nlohmann::json written = material->ToJson();
    std::unique_ptr<Material> again = Material::FromJson(written, file);
    korv::fuzz::Expect(again->ToJson() == written, "a material's data form reads back otherwise");
    korv::fuzz::Expect(again->name == material->name && again->renderQueue() == material->renderQueue() &&
                           again->shaderKeywords() == material->shaderKeywords(),
                       "a material's data form reads back to another material");
    return 0;
}
