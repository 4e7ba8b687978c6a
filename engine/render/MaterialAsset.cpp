/*
 * Turns JSON material files into Material objects for the resource store. The registered loader
 * finds the file, reads it whole and passes its text to ReadMaterialAsset. A file that is not
 * found or cannot be opened yields an empty LoadedAsset, while malformed contents throw.
 */
#include "engine/render/MaterialAsset.h"

#include <fstream>
#include <sstream>
#include <typeindex>

#include "core/Exceptions.h"
#include "core/Files.h"
#include "engine/Resources.h"

namespace korv::engine {

std::unique_ptr<Material> ReadMaterialAsset(const std::string& bytes, const std::string& file,
                                            const std::string& defaultName) {
    // Parsing with exceptions off gives a discarded value on bad input, so the error thrown can
    // name the file.
    const nlohmann::json json = nlohmann::json::parse(bytes, nullptr, false);
    if (json.is_discarded()) throw InvalidDataException(file + ": not valid JSON");
    std::unique_ptr<Material> material = Material::FromJson(json, file);
    if (material->name.empty()) material->name = defaultName;
    return material;
}

void RegisterMaterialAssets() {
    static bool done = false;
    if (done) return;
    done = true;
    ResourceStore::RegisterLoader(std::type_index(typeid(Material)), [](World&, const std::string& path) {
        LoadedAsset out;
        const std::string file = path + ".material.json";
        auto found = Files::ResourceFile(file);
        if (!found) return out;
        std::ifstream in(*found, std::ios::binary);
        if (!in) return out;
        std::ostringstream bytes;
        bytes << in.rdbuf();
        // The fallback name is the last part of the path: "Effects/Red" gives "Red", and a path
        // without a slash is used whole.
        const auto slash = path.find_last_of('/');
        out.owned = ReadMaterialAsset(bytes.str(), file, slash == std::string::npos ? path : path.substr(slash + 1));
        out.asset = out.owned.get();
        return out;
    });
}

}  // namespace korv::engine
