#pragma once
// What a content bundle holds, as its index entry "bundle.index.json":
//   {"name": "units", "variant": "hd",
//    "assets": [{"name": "Door", "type": "GameObject", "file": "door.template.json"}],
//    "scenes": [{"name": "Arena", "file": "arena.scene.json"}]}
// Asset types: "TextAsset" (the file's bytes), "GameObject" (a template, see
// SceneData.h), "Texture2D" (a PNG picture) and "AssetBundleManifest" (see
// AssetBundleManifest.h).
// And the manifest's data:
//   {"bundles": [{"name": "units.hd", "variant": "hd", "hash": "<32 hex digits>",
//                 "dependencies": ["shared"], "allDependencies": ["shared"]}]}

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/Dictionary.h"
#include "engine/bundle/Hash128.h"

namespace korv::engine {

inline constexpr const char* kBundleIndexEntry = "bundle.index.json";
inline constexpr const char* kManifestAssetName = "AssetBundleManifest";
// No entry of a bundle may inflate past this.
inline constexpr size_t kMaxBundleEntryBytes = size_t{64} << 20;

struct BundleIndex {
    struct Asset {
        std::string name;
        std::string type;
        std::string file;
    };
    struct SceneEntry {
        std::string name;
        std::string file;
    };
    std::string name;
    std::string variant;
    std::vector<Asset> assets;
    std::vector<SceneEntry> scenes;

    // Throws InvalidDataException naming `where` and the fault.
    static BundleIndex FromJson(const nlohmann::json& data, const std::string& where);
    nlohmann::json ToJson() const;
    static bool IsKnownAssetType(const std::string& type);
};

struct ManifestEntry {
    std::string name;
    std::string variant;
    Hash128 hash;
    std::vector<std::string> dependencies;
    std::vector<std::string> allDependencies;
};

struct ManifestData {
    std::vector<ManifestEntry> bundles;
    // Throws InvalidDataException naming `where` and the fault (a bad hash, a
    // dependency on a bundle the manifest lacks, a name twice).
    static ManifestData FromJson(const nlohmann::json& data, const std::string& where);
    nlohmann::json ToJson() const;
};

// The file name of a bundle: its name, then "." and its variant when it has one.
std::string BundleFileName(const std::string& name, const std::string& variant);

}  // namespace korv::engine
