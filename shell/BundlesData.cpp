/*
 * Reads the two configuration assets from JSON, checks their shape and answers which bundles a
 * scene or unit needs. Each asset lives in a process-wide slot that Instance fills on first use
 * and Install replaces. For BundlesData, Install also builds the name-to-bundle maps and registers
 * the address override for local bundles, so the lookups work only on installed data. Parsing
 * faults are thrown as InvalidDataException with the source and field in the text.
 */
#include "shell/BundlesData.h"

#include <memory>

#include "core/Exceptions.h"
#include "core/Log.h"
#include "engine/Resources.h"
#include "shell/AssetBundleManager.h"
#include "shell/UGUIAssetBundlesDownloader.h"

using korv::InvalidDataException;
using json = nlohmann::json;

namespace {

// Returns a reference into root, so root must outlive the result. Each key is tested with contains
// first because operator[] on a const json must not be given a missing key.
const json& Fields(const json& root, const char* type, const std::string& source) {
    const bool named = root.is_object() && root.contains("type") && root["type"].is_string() &&
                       root["type"].get<std::string>() == type;
    if (!named)
        throw InvalidDataException(source + ": not a " + type + " asset");
    if (!root.contains("fields") || !root["fields"].is_object()) throw InvalidDataException(source + ": missing \"fields\"");
    return root["fields"];
}

// A missing list counts as empty, but a null or any other non-list value throws.
std::vector<std::string> Texts(const json& object, const char* name, const std::string& where) {
    std::vector<std::string> out;
    if (!object.contains(name)) return out;
    const json& list = object[name];
    if (!list.is_array()) throw InvalidDataException(where + "." + name + ": not a list");
    for (const json& item : list) {
        if (!item.is_string()) throw InvalidDataException(where + "." + name + ": an entry is not a text");
        out.push_back(item.get<std::string>());
    }
    return out;
}

std::vector<BundleInfo> Infos(const json& object, const char* name, const std::string& where) {
    std::vector<BundleInfo> out;
    if (!object.contains(name)) return out;
    const json& list = object[name];
    if (!list.is_array()) throw InvalidDataException(where + "." + name + ": not a list");
    for (size_t i = 0; i < list.size(); ++i) {
        // Gives messages an exact place, such as "BundlesData.asset.json.unitBundles[2]", which
        // Texts extends with ".prefabNames".
        const std::string at = where + "." + name + "[" + std::to_string(i) + "]";
        const json& item = list[i];
        if (!item.is_object() || !item.contains("bundleName") || !item["bundleName"].is_string())
            throw InvalidDataException(at + ": missing the text \"bundleName\"");
        BundleInfo info(item["bundleName"].get<std::string>());
        // A missing or null list leaves prefabNames unset, which InitDictionary skips and
        // GetUnitsInScene reads as empty.
        if (item.contains("prefabNames") && !item["prefabNames"].is_null()) info.prefabNames = Texts(item, "prefabNames", at);
        out.push_back(std::move(info));
    }
    return out;
}

json ReadAsset(const char* name) {
    const std::string file = std::string(name) + ".asset.json";
    std::optional<json> root = korv::engine::ResourceStore::ReadJson(file);
    if (!root) throw InvalidDataException(file + ": the asset is missing from the resources");
    return *root;
}

// A function-local static is built at the first call, so use from another file's static
// initialiser does not depend on initialisation order.
std::unique_ptr<BuildSettings>& BuildSettingsSlot() {
    static std::unique_ptr<BuildSettings> slot;
    return slot;
}

std::unique_ptr<BundlesData>& BundlesDataSlot() {
    static std::unique_ptr<BundlesData> slot;
    return slot;
}

}  // namespace

BuildSettings BuildSettings::FromJson(const json& root, const std::string& source) {
    const json& fields = Fields(root, ASSET_NAME, source);
    BuildSettings settings;
    // The version code may be absent and then stays 0; BuildType below is required.
    if (fields.contains("BundlesVersionCode")) {
        if (!fields["BundlesVersionCode"].is_number_integer())
            throw InvalidDataException(source + ".BundlesVersionCode: not an integer");
        settings.BundlesVersionCode = fields["BundlesVersionCode"].get<int32_t>();
    }
    if (!fields.contains("BuildType") || !fields["BuildType"].is_string())
        throw InvalidDataException(source + ": missing the text \"BuildType\"");
    settings.BuildType = fields["BuildType"].get<std::string>();
    return settings;
}

const BuildSettings& BuildSettings::Instance() {
    auto& slot = BuildSettingsSlot();
    if (!slot) slot = std::make_unique<BuildSettings>(FromJson(ReadAsset(ASSET_NAME), std::string(ASSET_NAME) + ".asset.json"));
    return *slot;
}

// Destroys the previous settings, so references obtained earlier from Instance or Install must not
// be used afterwards.
const BuildSettings& BuildSettings::Install(BuildSettings settings) {
    BuildSettingsSlot() = std::make_unique<BuildSettings>(std::move(settings));
    return *BuildSettingsSlot();
}

void BuildSettings::ResetForTests() { BuildSettingsSlot().reset(); }

BundlesData BundlesData::FromJson(const json& root, const std::string& source) {
    const json& fields = Fields(root, ASSET_NAME, source);
    BundlesData data;
    data.sceneBundles = Infos(fields, "sceneBundles", source);
    data.unitBundles = Infos(fields, "unitBundles", source);
    data.unitsInScenes = Infos(fields, "unitsInScenes", source);
    data.firstLoadBundles = Texts(fields, "firstLoadBundles", source);
    data.secondChapterBundles = Texts(fields, "secondChapterBundles", source);
    data.mandatoryBundles = Texts(fields, "mandatoryBundles", source);
    data.preloadAssets = Infos(fields, "preloadAssets", source);
    data.localBundles = Texts(fields, "localBundles", source);
    return data;
}

BundlesData& BundlesData::Instance() {
    if (BundlesDataSlot()) return *BundlesDataSlot();
    const std::string file = std::string(ASSET_NAME) + ".asset.json";
    std::optional<json> root = korv::engine::ResourceStore::ReadJson(file);
    if (!root) {
        // A package without bundles: no scene or unit lies in one.
        Log::Warning(file + " is missing from the resources; no content bundles are listed");
        // Installing empty data fills the slot, so later calls return at the top and the warning
        // is not repeated.
        return Install(BundlesData());
    }
    return Install(FromJson(*root, file));
}

// The order matters. The old data goes first, because its id is needed to remove its override. The
// maps are built before the override is registered, so a name listed twice throws with nothing new
// registered. The slot is filled last and stays empty after such a throw. References to the
// earlier data become invalid.
BundlesData& BundlesData::Install(BundlesData data) {
    ResetForTests();
    auto made = std::make_unique<BundlesData>(std::move(data));
    made->InitDataBase();
    made->InitLocalBundles();
    BundlesDataSlot() = std::move(made);
    return *BundlesDataSlot();
}

void BundlesData::ResetForTests() {
    auto& slot = BundlesDataSlot();
    if (slot && slot->_overrideId) AssetBundles::AssetBundleManager::RemoveOverrideBaseDownloadingURL(slot->_overrideId);
    slot.reset();
}

std::string BundlesData::GetBundleName(const std::string& name, const korv::Dictionary<std::string, std::string>& map) {
    return map.GetValueOrDefault(name, "");
}

std::vector<std::string> BundlesData::GetUnitsInScene(const std::string& scene) const {
    // In unitsInScenes, bundleName holds the scene's name and prefabNames its units. The first
    // matching entry wins.
    for (const auto& entry : unitsInScenes)
        if (entry.bundleName == scene) return entry.prefabNames.value_or(std::vector<std::string>{});
    return {};
}

// Only the units' bundles are freed of duplicates; the other lists are appended as they stand.
// Units in bundles u1, u2, u1 with scene bundle s and mandatory bundle m give u1, u2, s, m when
// neither optional list is added.
std::vector<std::string> BundlesData::GetBundlesForScene(const std::string& scene, bool includeStartingBundles) const {
    if (scene == MANDATORY_BUNDLES_SCENE) return mandatoryBundles;
    std::vector<std::string> out;
    for (const auto& unit : GetUnitsInScene(scene)) {
        const std::string bundle = GetUnitBundleName(unit);
        if (bundle.empty() || std::find(out.begin(), out.end(), bundle) != out.end()) continue;
        out.push_back(bundle);
    }
    if (includeStartingBundles) out.insert(out.end(), firstLoadBundles.begin(), firstLoadBundles.end());
    if (UGUIAssetBundlesDownloader::IsNeedSecondChapterBundles())
        out.insert(out.end(), secondChapterBundles.begin(), secondChapterBundles.end());
    const std::string own = GetSceneBundleName(scene);
    // A scene that lies in no bundle gets no mandatory bundles either, only what was gathered so
    // far.
    if (own.empty()) return out;
    out.push_back(own);
    out.insert(out.end(), mandatoryBundles.begin(), mandatoryBundles.end());
    return out;
}

bool BundlesData::IsLocalBundle(const std::string& bundle) const {
    return std::find(localBundles.begin(), localBundles.end(), bundle) != localBundles.end();
}

// An empty result means that this data sets no address of its own for the bundle.
std::optional<std::string> BundlesData::GetBaseDownloadingURLForBundle(const std::string& bundle) const {
    std::optional<std::string> url;
    if (IsLocalBundle(bundle)) url = _localBundlesPath;
    Log::Debug("BUNDLES_DATA: url for bundle: " + bundle + " = " + url.value_or("null"));
    return url;
}

// Clearing first lets the map be rebuilt. A repeat throws even within one entry or with the same
// bundle, and the message names the bundle that was stored first.
void BundlesData::InitDictionary(const std::vector<BundleInfo>& entries, korv::Dictionary<std::string, std::string>& map) {
    map.Clear();
    for (const auto& entry : entries) {
        if (!entry.prefabNames) continue;
        for (const auto& name : *entry.prefabNames)
            if (!map.TryAdd(name, entry.bundleName))
                throw InvalidDataException("BundlesData: \"" + name + "\" is listed twice (in " + map.At(name) +
                                           " and " + entry.bundleName + ")");
    }
}

void BundlesData::InitDataBase() {
    InitDictionary(sceneBundles, _scenesDictionary);
    InitDictionary(unitBundles, _unitsDictionary);
}

void BundlesData::InitLocalBundles() {
    // Id 0 means that no override is registered, so a second call adds none. The callback goes
    // through Instance rather than capturing this, and so holds no pointer to data that Install
    // may replace.
    if (!_overrideId)
        _overrideId = AssetBundles::AssetBundleManager::AddOverrideBaseDownloadingURL(
            [](const std::string& bundle) { return BundlesData::Instance().GetBaseDownloadingURLForBundle(bundle); });
    _localBundlesPath = AssetBundles::AssetBundleManager::GetStreamingAssetsPath() + "/AssetBundles";
}
