// A content bundle's bytes as downloads and files give them: a bad archive or
// index is refused with an error; what opens loads each asset it lists (its
// pictures within the pixel limit), or logs why not, and reads its scenes.

#include <vector>

#include "core/Exceptions.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/World.h"
#include "engine/bundle/AssetBundle.h"
#include "engine/render/Texture.h"
#include "fuzz/FuzzSupport.h"

using namespace korv::engine;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    korv::fuzz::QuietLog quiet;
    std::unique_ptr<AssetBundle> bundle;
    try {
        bundle = AssetBundle::LoadFromMemory(korv::Bytes(data, data + size));
    } catch (const korv::InvalidDataException&) {
        return 0;
    }
    World world;
    for (const auto& asset : bundle->index().assets) {
        korv::fuzz::Expect(bundle->Contains(asset.name), "a listed asset is not contained");
        if (asset.type == "TextAsset") bundle->LoadAsset<TextAsset>(asset.name);
        if (asset.type == "GameObject") bundle->LoadAsset<GameObject>(asset.name);
        if (asset.type == "Texture2D") bundle->LoadAsset<Texture2D>(asset.name);
        if (asset.type == kManifestAssetName) bundle->LoadAsset<AssetBundleManifest>(asset.name);
    }
    for (const std::string& scene : bundle->GetAllScenePaths()) bundle->FindScene(scene);
    bundle->Unload(true);
    return 0;
}
