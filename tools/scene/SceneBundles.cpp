/*
 * Points the client's bundle loading at the given addresses and gives it a throwaway cache folder
 * for as long as the object lives. The constructor installs the addresses first, then build
 * settings if the resources folder has none, and last the cache folder. These are process-wide
 * settings, so the object has to exist before bundles are loaded and outlive their use.
 */
#include "SceneBundles.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "core/Exceptions.h"
#include "core/Files.h"
#include "core/JsonText.h"
#include "core/Stream.h"
#include "shell/AssetsLoader.h"
#include "shell/BundlesData.h"

namespace fs = std::filesystem;

namespace korv::engine::tool {

SceneBundles::SceneBundles(const std::vector<std::string>& urls, const std::string& resourcesFolder,
                           const std::string& dataFolder) {
    // The list must not be empty. A single address fills both places, since front and back are
    // then the same element.
    AssetsLoader::SetAssetBundlesURLS({urls.front(), urls.back()});
    std::error_code ec;
    const std::string asset = std::string(BuildSettings::ASSET_NAME) + ".asset.json";
    if (!fs::exists(fs::path(resourcesFolder) / asset, ec) && !dataFolder.empty()) {
        // Made absolute first, because a bare relative name such as "data" has an empty parent
        // path.
        const fs::path beside = fs::absolute(dataFolder).lexically_normal().parent_path() / asset;
        std::optional<korv::Bytes> bytes = korv::ReadFileIfExists(beside.string());
        if (!bytes) throw korv::IOException(beside.string() + ": no build settings for the bundles' path");
        BuildSettings::Install(BuildSettings::FromJson(korv::ParseJsonText(*bytes, beside.string()), beside.string()));
    }
    std::string pattern = (fs::temp_directory_path() / "korvane-scene-XXXXXX").string();
    // mkdtemp writes the final name over the X's in place, so pattern holds the real folder path
    // afterwards.
    if (!mkdtemp(pattern.data())) throw korv::IOException("no temporary folder for the bundle cache");
    persistent_ = pattern;
    korv::Files::SetPersistentDataPath(persistent_);
}

SceneBundles::~SceneBundles() {
    std::error_code ec;
    // The error_code overload reports a failed removal without throwing out of the destructor.
    fs::remove_all(persistent_, ec);
}

}  // namespace korv::engine::tool
