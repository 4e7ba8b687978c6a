// The manager's answers: addresses, variants, the cached-bundle check, a
// scene's bundle list, the size table and the state report.

#include <charconv>

#include "core/Files.h"
#include "core/Log.h"
#include "core/Preferences.h"
#include "core/TextUtils.h"
#include "engine/Resources.h"
#include "shell/AssetBundleManager.h"
#include "shell/BundlesData.h"

namespace AssetBundles {

namespace engine = korv::engine;

namespace {

// One below INT32_MAX, the starting rank in RemapVariantName, so an inactive variant still beats
// having no candidate and loses to a listed one.
constexpr int32_t kUnrankedVariant = 2147483646;

// Cuts at the first dot: "hero.hd" gives "hero". Without a dot, find returns npos and substr keeps
// the whole name.
std::string BaseName(const std::string& name) { return name.substr(0, name.find('.')); }

// A decimal 64-bit integer with an optional sign; nullopt for anything else.
std::optional<int64_t> ParseInt64(const std::string& text) {
    const char* begin = text.data();
    const char* end = begin + text.size();
    // from_chars accepts a leading minus but no plus, so the plus is stepped over here.
    if (begin != end && *begin == '+') ++begin;
    int64_t value = 0;
    auto [at, error] = std::from_chars(begin, end, value);
    // The check of the end position turns down trailing text such as "12kb"; a number beyond 64
    // bits comes back as an error code.
    if (error != std::errc() || at != end || begin == end) return std::nullopt;
    return value;
}

}  // namespace

std::string AssetBundleManager::GetAssetBundleBaseDownloadingURL(const std::string& bundleName) {
    std::shared_ptr<const Overrides> overrides;
    {
        // Only the pointer is copied under the lock. The handlers run after its release, so one of
        // them may add or remove overrides without a deadlock, and the snapshot keeps the list
        // being walked alive.
        std::lock_guard<std::mutex> guard(overridesLock);
        overrides = overrideBaseDownloadingURL;
    }
    // The first handler in list order that gives a value wins. Only nullopt passes the question
    // on; an empty string counts as an answer.
    for (const auto& [id, handler] : *overrides)
        if (std::optional<std::string> url = handler(bundleName)) {
            ::Log::Debug("ASSET_BUNDLE_MANAGER: BaseDownloadingURL for " + bundleName + " = " + *url);
            return *url;
        }
    ::Log::Debug("ASSET_BUNDLE_MANAGER: BaseDownloadingURL for " + bundleName + " = " + m_BaseDownloadingURL);
    return m_BaseDownloadingURL;
}

std::string AssetBundleManager::RemapVariantName(const std::string& assetBundleName) {
    if (!m_AssetBundleManifest) return assetBundleName;
    const std::string base = BaseName(assetBundleName);
    int32_t bestRank = INT32_MAX;
    const engine::ManifestEntry* best = nullptr;
    for (const auto& entry : m_AssetBundleManifest->data().bundles) {
        if (entry.variant.empty() || BaseName(entry.name) != base) continue;
        int32_t rank = kUnrankedVariant;
        for (size_t i = 0; i < m_ActiveVariants.size(); ++i)
            if (m_ActiveVariants[i] == entry.variant) {
                rank = static_cast<int32_t>(i);
                break;
            }
        // The strict comparison lets the earlier manifest entry win a tie, for instance when
        // several variants are all unranked.
        if (rank < bestRank) {
            bestRank = rank;
            best = &entry;
        }
    }
    // No entry with a variant shares the base name, so the bundle is a plain one and keeps its
    // name.
    if (!best) return assetBundleName;
    if (bestRank == kUnrankedVariant)
        Log(LogType::Warning,
            "Ambigious asset bundle variant chosen because there was no matching active variant: " + best->name);
    return best->name;
}

bool AssetBundleManager::IsAssetBundleDownloaded(const std::string& assetBundleName) {
    for (const auto& name : m_CachedAssetBundles)
        if (name == assetBundleName) return true;
    return BundlesData::Instance().IsLocalBundle(assetBundleName);
}

// Needs the manifest, since a bundle counts as cached only while the hash text in the preferences
// equals the manifest's current one; a changed hash leaves the bundle out. The result tells
// whether the check could run, not whether it found anything.
bool AssetBundleManager::CheckCachedBundles() {
    ::Log::Debug("===ABM: Check Cached Versions===");
    if (!m_AssetBundleManifest) {
        ::Log::Debug("===ABM: Manifest is null!===");
        return false;
    }
    const std::vector<engine::ManifestEntry>& bundles = m_AssetBundleManifest->data().bundles;
    ::Log::Debug("===ABM: Bundles length = " + std::to_string(bundles.size()) + "===");
    korv::Preferences& preferences = korv::Preferences::Current();
    for (const auto& entry : bundles)
        if (preferences.GetString(kPreferencePrefix + entry.name, "") == entry.hash.ToString())
            m_CachedAssetBundles.push_back(entry.name);
    ::Log::Debug("===ABM: Cached count = " + std::to_string(m_CachedAssetBundles.size()) + "===");
    return true;
}

// Walks depth first, placing a dependency before its own dependencies. It uses the manifest
// without a check, so the caller must have made sure there is one.
void AssetBundleManager::AppendDependencies(const std::string& bundle, std::vector<std::string>& list,
                                            korv::HashSet<std::string>& listed) {
    for (const auto& dependency : m_AssetBundleManifest->GetAllDependencies(bundle)) {
        // A name already listed is not descended into again, which removes duplicates and ends the
        // recursion if bundles depend on each other in a circle.
        if (!listed.Add(dependency)) continue;
        list.push_back(dependency);
        AppendDependencies(dependency, list, listed);
    }
}

std::vector<std::string> AssetBundleManager::GetBundlesForSceneToLoad(const std::string& sceneName, bool download,
                                                                      bool includeFirstBundles) {
    const std::vector<std::string> scene = BundlesData::Instance().GetBundlesForScene(sceneName, includeFirstBundles);
    std::vector<std::string> all = scene;
    if (m_AssetBundleManifest) {
        korv::HashSet<std::string> listed;
        // All scene bundles are entered before the first walk; otherwise a scene bundle that
        // another one depends on would appear twice in the result.
        for (const auto& name : scene) listed.Add(name);
        for (const auto& name : scene) AppendDependencies(name, all, listed);
    }
    std::vector<std::string> out;
    // With download set, the list keeps what is not yet stored locally; without it, what is not
    // yet in memory.
    for (const auto& name : all)
        if (download ? !IsAssetBundleDownloaded(name) : !IsAssetBundleLoaded(name)) out.push_back(name);
    return out;
}

bool AssetBundleManager::ParseBundlesInfo(const std::string& text) {
    // The old table goes first, so after a failure the table holds just the rows read before the
    // bad line.
    m_BundlesInfo.Clear();
    size_t at = 0;
    while (at < text.size()) {
        while (at < text.size() && static_cast<unsigned char>(text[at]) <= ' ') ++at;
        if (at >= text.size()) break;
        size_t end = text.find_first_of("\r\n", at);
        if (end == std::string::npos) end = text.size();
        const std::string line = text.substr(at, end - at);
        // The position stays on the line break, which the whitespace skip of the next round
        // consumes together with blank lines and indentation.
        at = end;
        if (line.starts_with("//")) continue;
        // The split is at the first equals sign: "a = 10" stores 10 under "a", while "a=b=3"
        // leaves the value "b=3" and fails. Lines without a sign, a name or a value are passed
        // over.
        const size_t equals = line.find('=');
        if (equals == std::string::npos) continue;
        const std::string name = korv::TrimWhiteSpace(line.substr(0, equals));
        const std::string value = korv::TrimWhiteSpace(line.substr(equals + 1));
        if (name.empty() || value.empty()) continue;
        std::optional<int64_t> size = ParseInt64(value);
        if (!size) {
            Log(LogType::Error, "The size table " + std::string(kSizeTableAsset) + " has a size that is not a whole number: \"" +
                                    line + "\"; the sizes after it are not read");
            return false;
        }
        m_BundlesInfo.Set(name, *size);
    }
    return true;
}

// A request that ended in an error is done too, but yields no text asset, so the existing table
// stays untouched.
void AssetBundleManager::LoadBundlesInfo(const AssetBundleLoadAssetOperation* request) {
    if (!request || !request->IsDone()) return;
    if (const auto* text = request->GetAsset<engine::TextAsset>()) ParseBundlesInfo(text->text());
}

// Gives -1 for a name that is not in the table, which is also the answer for all names before a
// table has been read.
int64_t AssetBundleManager::GetBundleFileSize(const std::string& assetBundleName) {
    return m_BundlesInfo.GetValueOrDefault(assetBundleName, -1);
}

std::string AssetBundleManager::GetStreamingAssetsPath() { return "file://" + korv::Files::ResourcesRoot() + "/StreamingAssets"; }

void AssetBundleManager::SetSourceAssetBundleURL(std::string absolutePath, bool usePlatformName) {
    // Bundle addresses are built on a base that ends in a slash: "root" becomes "root/", and with
    // a platform name P "root/P/".
    if (absolutePath.empty() || absolutePath.back() != '/') absolutePath += "/";
    if (usePlatformName) absolutePath += Utility::GetPlatformName() + "/";
    m_BaseDownloadingURL = std::move(absolutePath);
}

// Joins the two parts as they are: the path has to bring its own leading slash, and no closing one
// is added, unlike in SetSourceAssetBundleURL.
void AssetBundleManager::SetSourceAssetBundleDirectory(const std::string& relativePath) {
    m_BaseDownloadingURL = GetStreamingAssetsPath() + relativePath;
}

void AssetBundleManager::SetDevelopmentAssetBundleServer() {
    const auto* resource = engine::Resources::Load<engine::TextAsset>("AssetBundleServerURL");
    // Trimming drops a line break at the end of the text, which would otherwise land in the middle
    // of the address. A missing or blank resource leaves the current base address in force.
    const std::string url = resource ? korv::TrimWhiteSpace(resource->text()) : "";
    if (url.empty()) {
        Log(LogType::Error, "Development Server URL could not be found.");
        return;
    }
    SetSourceAssetBundleURL(url, true);
}

void AssetBundleManager::LogState() {
    std::string text = "==== Manager State ====";
    text += "\nLoadedAssetBundles: " + std::to_string(m_LoadedAssetBundles.size());
    text += "\nDownloadingErrors: " + std::to_string(m_DownloadingErrors.size());
    for (const auto& [name, error] : m_DownloadingErrors) text += "\n" + name + "\n" + error + "\n";
    text += "\nDownloadingBundles: " + std::to_string(m_DownloadingBundles.size());
    text += "\nInProgressOps: " + std::to_string(m_InProgressOperations.size());
    // Prints each operation's error flag straight after the count: two operations, the second
    // failed, read "InProgressOps: 2FalseTrue".
    for (const auto& operation : m_InProgressOperations) text += operation->Error() ? "True" : "False";
    text += "\nDependencies: " + std::to_string(m_Dependencies.size());
    text += "\nCachedAssetBundles: " + std::to_string(m_CachedAssetBundles.size());
    text += "\nBundlesInfo: " + std::to_string(m_BundlesInfo.size());
    text += "\n=======";
    Log(LogType::Info, text);
}

}  // namespace AssetBundles
