#pragma once
// The configuration assets of the content bundles shipped in the package:
// BuildSettings (the build type) and BundlesData (which bundle holds each
// scene and unit model, which units each scene needs, the bundles every scene
// or the first load needs, what the loading screen places ahead, and the
// bundles that come with the package). Both are read from the resources
// ("<name>.asset.json") on first use and kept for the process.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/Dictionary.h"

struct BuildSettings {
    static constexpr const char* ASSET_NAME = "BuildSettings";
    int32_t BundlesVersionCode = 0;
    std::string BuildType;

    // Loaded on first use; throws InvalidDataException naming the fault of a bad or missing asset.
    static const BuildSettings& Instance();
    static BuildSettings FromJson(const nlohmann::json& root, const std::string& source);
    // Installs settings in place of the asset (tests, tools).
    static const BuildSettings& Install(BuildSettings settings);
    static void ResetForTests();
};

struct BundleInfo {
    std::string bundleName;
    std::optional<std::vector<std::string>> prefabNames;
    BundleInfo() = default;
    explicit BundleInfo(std::string name) : bundleName(std::move(name)) {}
    BundleInfo(std::string name, std::vector<std::string> prefabs) : bundleName(std::move(name)), prefabNames(std::move(prefabs)) {}
};

class BundlesData {
public:
    static constexpr const char* ASSET_NAME = "BundlesData";
    static constexpr const char* MANDATORY_BUNDLES_SCENE = "mandatory_bundles";

    std::vector<BundleInfo> sceneBundles;
    std::vector<BundleInfo> unitBundles;
    std::vector<BundleInfo> unitsInScenes;
    std::vector<std::string> firstLoadBundles;
    std::vector<std::string> secondChapterBundles;
    std::vector<std::string> mandatoryBundles;
    std::vector<BundleInfo> preloadAssets;
    std::vector<std::string> localBundles;

    // Loaded and prepared on first use (maps built, base-address override
    // registered); throws InvalidDataException for a bad asset or a name listed twice.
    static BundlesData& Instance();
    // Installs prepared data in place of the asset (tests, tools).
    static BundlesData& Install(BundlesData data);
    static BundlesData FromJson(const nlohmann::json& root, const std::string& source);
    static void ResetForTests();

    std::string GetSceneBundleName(const std::string& scene) const { return GetBundleName(scene, _scenesDictionary); }
    std::string GetUnitBundleName(const std::string& unit) const { return GetBundleName(unit, _unitsDictionary); }
    static std::string GetBundleName(const std::string& name, const korv::Dictionary<std::string, std::string>& map);
    std::vector<std::string> GetUnitsInScene(const std::string& scene) const;
    std::vector<std::string> GetBundlesForScene(const std::string& scene, bool includeStartingBundles) const;
    bool IsLocalBundle(const std::string& bundle) const;
    std::optional<std::string> GetBaseDownloadingURLForBundle(const std::string& bundle) const;
    // Every name of an entry's list maps to the entry's bundle; a name twice throws InvalidDataException.
    static void InitDictionary(const std::vector<BundleInfo>& entries, korv::Dictionary<std::string, std::string>& map);
    void InitDataBase();
    void InitLocalBundles();

private:
    korv::Dictionary<std::string, std::string> _scenesDictionary;
    korv::Dictionary<std::string, std::string> _unitsDictionary;
    std::string _localBundlesPath;
    int _overrideId = 0;
};
