/*
 * Downloads content bundles, keeps them under a reference count and reports when one is usable
 * together with its dependencies. A load queues a download operation and notes the name as
 * downloading; UpdateOperations polls the queue, and ProcessFinishedOperation moves each finished
 * download into the loaded table or records its error. Asset, level and manifest operations wait
 * in the same queue. The manifest has to be requested first through Initialize, because hashes and
 * dependency lists come from it and LoadAssetBundle refuses other bundles without it.
 */
#include "shell/AssetBundleManager.h"

#include "core/Log.h"
#include "core/Preferences.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/bundle/BundleCache.h"

namespace AssetBundles {

namespace engine = korv::engine;

// A platform outside the switch has no name, which GetPlatformName turns into an empty string.
// Initialize uses the name as the default manifest bundle, so these spellings are also bundle
// names.
std::optional<std::string> Utility::GetPlatformForAssetBundles(engine::RuntimePlatform platform) {
    switch (platform) {
        case engine::RuntimePlatform::OSXPlayer: return "StandaloneOSX";
        case engine::RuntimePlatform::WindowsPlayer: return "StandaloneWindows";
        case engine::RuntimePlatform::IPhonePlayer: return "iOS";
        case engine::RuntimePlatform::Android: return "Android";
        case engine::RuntimePlatform::LinuxPlayer: return "StandaloneLinux64";
    }
    return std::nullopt;
}

std::string Utility::GetPlatformName() {
    return GetPlatformForAssetBundles(engine::ApplicationInfo::platform()).value_or("");
}

// Errors are written in every log mode, warnings and information only in LogMode::All.
void AssetBundleManager::Log(LogType logType, const std::string& text) {
    const std::string line = "[AssetBundleManager] " + text;
    // The leading :: reaches the global Log class, which this member function of the same name
    // hides.
    if (logType == LogType::Error)
        ::Log::Error(line);
    else if (m_LogMode == LogMode::All)
        logType == LogType::Warning ? ::Log::Warning(line) : ::Log::Debug(line);
}

std::string AssetBundleManager::ManifestMissingError() {
    return "Please initialize AssetBundleManifest by calling AssetBundleManager.Initialize()";
}

int AssetBundleManager::AddOverrideBaseDownloadingURL(OverrideBaseDownloadingURLDelegate handler) {
    std::lock_guard<std::mutex> guard(overridesLock);
    // The published list is not edited: a changed copy replaces it under the lock, so a reader
    // still holding the earlier pointer keeps a stable list.
    auto next = std::make_shared<Overrides>(*overrideBaseDownloadingURL);
    const int id = nextOverrideId++;
    next->emplace_back(id, std::move(handler));
    overrideBaseDownloadingURL = std::move(next);
    return id;
}

void AssetBundleManager::RemoveOverrideBaseDownloadingURL(int id) {
    std::lock_guard<std::mutex> guard(overridesLock);
    auto next = std::make_shared<Overrides>(*overrideBaseDownloadingURL);
    // An unknown id removes nothing, and an equal copy is published.
    std::erase_if(*next, [id](const auto& entry) { return entry.first == id; });
    overrideBaseDownloadingURL = std::move(next);
}

std::shared_ptr<AssetBundleLoadManifestOperation> AssetBundleManager::Initialize(const std::string& manifestAssetBundleName) {
    const std::string name = manifestAssetBundleName.empty() ? Utility::GetPlatformName() : manifestAssetBundleName;
    if (!m_Instance) {
        engine::World& world = engine::World::Current();
        engine::GameObject* object = world.CreateGameObject("AssetBundleManager");
        m_Instance = object->AddComponent<AssetBundleManager>();
        // The manager's object is created once and has to outlive scene changes.
        world.DontDestroyOnLoad(object);
    }
    LoadAssetBundle(name, true);
    auto operation = std::make_shared<AssetBundleLoadManifestOperation>(
        name, engine::kManifestAssetName, std::type_index(typeid(engine::AssetBundleManifest)));
    // Queued behind the manifest's download when one was just started, so within one
    // UpdateOperations pass the bundle is registered before this operation is polled.
    m_InProgressOperations.push_back(operation);
    return operation;
}

void AssetBundleManager::DropInitializationErrors() { DropBundleErrors(Utility::GetPlatformName()); }

void AssetBundleManager::DropBundleErrors(const std::string& assetBundleName) {
    ::Log::Debug("=============Drop errors of " + assetBundleName + "==================");
    // The cached copy is addressed by name and hash, and the hash is known only through the
    // manifest; without one, only the recorded error is dropped.
    if (m_AssetBundleManifest)
        engine::Caching::ClearCachedVersion(assetBundleName, m_AssetBundleManifest->GetAssetBundleHash(assetBundleName));
    // GetLoadedAssetBundle returns a recorded error even when the bundle is loaded, so a retry
    // needs the entry removed.
    m_DownloadingErrors.Remove(assetBundleName);
}

void AssetBundleManager::LoadAssetBundle(const std::string& assetBundleName, bool isLoadingAssetBundleManifest) {
    Log(LogType::Info, std::string("Loading Asset Bundle ") + (isLoadingAssetBundleManifest ? "Manifest: " : ": ") +
                           assetBundleName);
    // The manifest's own bundle is the one exception, as it has to load before a manifest exists.
    if (!isLoadingAssetBundleManifest && !m_AssetBundleManifest) {
        Log(LogType::Error, ManifestMissingError());
        return;
    }
    DownloadOperation started;
    const bool isAlreadyProcessed = LoadAssetBundleInternal(assetBundleName, isLoadingAssetBundleManifest, started);
    // Dependencies are requested only by the call that starts the download, and not for the
    // manifest bundle, whose content is what lists them.
    if (!isAlreadyProcessed && !isLoadingAssetBundleManifest) LoadDependencies(assetBundleName);
}

bool AssetBundleManager::IsDownloading(const std::string& assetBundleName) {
    for (const auto& name : m_DownloadingBundles)
        if (name == assetBundleName) return true;
    return false;
}

// True means nothing was started, because the bundle is loaded (and gains a reference) or its
// download is running; downloadOperation is then null. False means a new download was queued and
// is handed back through downloadOperation.
bool AssetBundleManager::LoadAssetBundleInternal(const std::string& assetBundleName, bool isLoadingAssetBundleManifest,
                                                 DownloadOperation& downloadOperation) {
    downloadOperation = nullptr;
    if (auto* loaded = m_LoadedAssetBundles.Find(assetBundleName)) {
        ++(*loaded)->m_ReferencedCount;
        return true;
    }
    if (IsDownloading(assetBundleName)) {
        ::Log::Debug("===============LoadAssetBundleInternal LOADING IN PROGRESS==================");
        return true;
    }
    std::string url = GetAssetBundleBaseDownloadingURL(assetBundleName);
    // Accepts a base with or without the final slash: "a/b" and "a/b/" both lead to "a/b/ui" for
    // the bundle "ui". The empty test comes first because back() on an empty string is undefined.
    if (url.empty() || url.back() != '/') url += "/";
    url += assetBundleName;
    std::unique_ptr<engine::BundleDownload> download;
    if (isLoadingAssetBundleManifest) {
        // The manifest is the source of the hashes and has none to be checked against, so it is
        // fetched without the cache.
        download = engine::BundleDownload::Get(url);
    } else {
        // Every bundle is checked against the manifest's hash before it is used or cached.
        const engine::Hash128 hash = m_AssetBundleManifest ? m_AssetBundleManifest->GetAssetBundleHash(assetBundleName)
                                                           : engine::Hash128{};
        download = engine::BundleDownload::GetCached(url, assetBundleName, hash);
    }
    download->Send();
    downloadOperation = std::make_shared<AssetBundleDownloadFromWebOperation>(assetBundleName, std::move(download));
    m_InProgressOperations.push_back(downloadOperation);
    m_DownloadingBundles.push_back(assetBundleName);
    return false;
}

// Handles this one bundle, without its dependencies and without LoadAssetBundle's manifest check.
// A null downloadOperation afterwards means there was nothing new to start.
void AssetBundleManager::DownloadAssetBundle(const std::string& assetBundleName, DownloadOperation& downloadOperation) {
    LoadAssetBundleInternal(assetBundleName, false, downloadOperation);
}

void AssetBundleManager::LoadDependencies(const std::string& assetBundleName) {
    if (!m_AssetBundleManifest) {
        Log(LogType::Error, ManifestMissingError());
        return;
    }
    std::vector<std::string> dependencies = m_AssetBundleManifest->GetAllDependencies(assetBundleName);
    if (dependencies.empty()) return;
    // Names are remapped before they are stored, so GetLoadedAssetBundle and UnloadDependencies
    // look up the same names that are loaded below.
    for (auto& dependency : dependencies) dependency = RemapVariantName(dependency);
    // The list is stored before the downloads start, so GetLoadedAssetBundle already waits for all
    // of them.
    m_Dependencies.Set(assetBundleName, dependencies);
    for (const auto& dependency : dependencies) {
        DownloadOperation ignored;
        // This call does not go on to the dependency's own dependencies, so the manifest's list
        // has to include the indirect ones.
        LoadAssetBundleInternal(dependency, false, ignored);
    }
}

// There are three outcomes: a pointer when the bundle and its dependencies are loaded, null with
// error set after a failed download, and null with error untouched while something is absent. The
// caller should pass an empty error to tell the last two apart.
LoadedAssetBundle* AssetBundleManager::GetLoadedAssetBundle(const std::string& assetBundleName, std::string& error) {
    if (const std::string* recorded = m_DownloadingErrors.Find(assetBundleName)) {
        error = *recorded;
        return nullptr;
    }
    auto* bundle = m_LoadedAssetBundles.Find(assetBundleName);
    if (!bundle) return nullptr;
    const auto* dependencies = m_Dependencies.Find(assetBundleName);
    if (!dependencies) return bundle->get();
    for (const auto& dependency : *dependencies) {
        if (const std::string* recorded = m_DownloadingErrors.Find(dependency)) {
            error = *recorded;
            return nullptr;
        }
        // If a bundle needs two others and only one has arrived, the answer stays null without an
        // error until the second is loaded.
        if (!m_LoadedAssetBundles.ContainsKey(dependency)) return nullptr;
    }
    return bundle->get();
}

// Speaks for the bundle alone; unlike GetLoadedAssetBundle it looks at neither dependencies nor
// recorded errors.
bool AssetBundleManager::IsAssetBundleLoaded(const std::string& assetBundleName) {
    return m_LoadedAssetBundles.ContainsKey(assetBundleName);
}

std::string AssetBundleManager::StartLoadFromBundle(const std::string& assetBundleName, const std::string& itemName) {
    Log(LogType::Info, "Loading " + itemName + " from " + assetBundleName + " bundle");
    std::string bundle = RemapVariantName(assetBundleName);
    LoadAssetBundle(bundle);
    // Returns the remapped name, because the waiting operation has to use the name under which the
    // bundle was requested.
    return bundle;
}

AssetBundleManager::AssetOperation AssetBundleManager::LoadAssetAsync(const std::string& assetBundleName,
                                                                      const std::string& assetName,
                                                                      std::type_index type) {
    const std::string bundle = StartLoadFromBundle(assetBundleName, assetName);
    auto operation = std::make_shared<AssetBundleLoadAssetOperationFull>(bundle, assetName, type);
    m_InProgressOperations.push_back(operation);
    // An operation comes back even when LoadAssetBundle refused for lack of a manifest, since that
    // call reports only to the log.
    return operation;
}

AssetBundleManager::Operation AssetBundleManager::LoadLevelAsync(const std::string& assetBundleName,
                                                                 const std::string& levelName, bool isAdditive) {
    const std::string bundle = StartLoadFromBundle(assetBundleName, levelName);
    auto operation = std::make_shared<AssetBundleLoadLevelOperation>(bundle, levelName, isAdditive);
    m_InProgressOperations.push_back(operation);
    return operation;
}

void AssetBundleManager::UnloadAssetBundle(const std::string& assetBundleName) {
    const std::string bundle = RemapVariantName(assetBundleName);
    // The bundle goes before its dependencies: the lookup inside needs them still loaded, and in
    // the other order it could return null and leave the bundle in place.
    UnloadAssetBundleInternal(bundle);
    UnloadDependencies(bundle);
}

void AssetBundleManager::UnloadDependencies(const std::string& assetBundleName) {
    const auto* dependencies = m_Dependencies.Find(assetBundleName);
    if (!dependencies) return;
    // The loop works on a copy, so it stays valid even if an unload on the way alters
    // m_Dependencies.
    const std::vector<std::string> copy = *dependencies;
    for (const auto& dependency : copy) UnloadAssetBundleInternal(dependency);
    m_Dependencies.Remove(assetBundleName);
}

void AssetBundleManager::UnloadAssetBundleInternal(const std::string& assetBundleName) {
    std::string error;
    LoadedAssetBundle* bundle = GetLoadedAssetBundle(assetBundleName, error);
    if (!bundle) return;
    // With a count of 2 the first call leaves 1 and the bundle stays; the next reaches 0 and
    // unloads it.
    if (--bundle->m_ReferencedCount == 0) {
        // This extra owner keeps the bundle alive through OnUnload and the removal of its table
        // entry.
        std::shared_ptr<LoadedAssetBundle> keep = m_LoadedAssetBundles.At(assetBundleName);
        keep->OnUnload();
        m_LoadedAssetBundles.Remove(assetBundleName);
        Log(LogType::Info, assetBundleName + " has been unloaded successfully");
    }
}

void AssetBundleManager::UpdateOperations() {
    for (size_t i = 0; i < m_InProgressOperations.size();) {
        // The copied pointer keeps the operation alive after its queue entry is erased, as it is
        // still processed below. An index is used instead of an iterator, so operations appended
        // during an update do no harm.
        Operation operation = m_InProgressOperations[i];
        if (operation->Update()) {
            ++i;
            continue;
        }
        // The index stays put after an erase: when the first of three operations finishes, the
        // second slides to position 0 and is polled next in the same pass.
        m_InProgressOperations.erase(m_InProgressOperations.begin() + static_cast<std::ptrdiff_t>(i));
        ProcessFinishedOperation(*operation);
    }
}

void AssetBundleManager::ProcessFinishedOperation(AssetBundleLoadOperation& operation) {
    auto* download = dynamic_cast<AssetBundleDownloadOperation*>(&operation);
    // Other operations carry no bundle to register, so leaving the queue is all they need.
    if (!download) return;
    const std::string& name = download->assetBundleName;
    if (download->error.empty()) {
        // An entry already in the table is kept together with its reference count.
        if (!m_LoadedAssetBundles.ContainsKey(name))
            m_LoadedAssetBundles.Add(name, std::shared_ptr<LoadedAssetBundle>(std::move(download->assetBundle)));
        bool cached = false;
        for (const auto& c : m_CachedAssetBundles) cached = cached || c == name;
        // Without a manifest there is no hash to record. The list of names limits the preference
        // write to the first finished download of each bundle.
        if (m_AssetBundleManifest && !cached) {
            m_CachedAssetBundles.push_back(name);
            korv::Preferences& preferences = korv::Preferences::Current();
            preferences.SetString(kPreferencePrefix + name, m_AssetBundleManifest->GetAssetBundleHash(name).ToString());
            preferences.Save();
        }
    } else {
        // The cast to a reference throws std::bad_cast on a mismatch, so a download that fails has
        // to be an AssetBundleDownloadFromWebOperation.
        m_DownloadingErrors.Set(name, "Failed downloading bundle " + name + " from " +
                                          dynamic_cast<AssetBundleDownloadFromWebOperation&>(operation).GetSourceURL() +
                                          ": " + download->error);
    }
    // Runs after success and failure alike. A name left here would make LoadAssetBundleInternal
    // report the bundle as in progress and start no new download.
    std::erase(m_DownloadingBundles, name);
}

std::optional<engine::SceneDescription> AssetBundleManager::FindSceneInLoadedBundles(const std::string& sceneName) {
    // The first match in table order wins, and entries whose bundle is absent or already unloaded
    // are skipped.
    for (const auto& [name, bundle] : m_LoadedAssetBundles)
        if (bundle->m_AssetBundle && !bundle->m_AssetBundle->isUnloaded())
            if (auto scene = bundle->m_AssetBundle->FindScene(sceneName)) return scene;
    return std::nullopt;
}

void AssetBundleManager::ResetForTests() {
    if (AssetBundleManager* instance = m_Instance.get()) engine::DestroyImmediate(instance->gameObject());
    m_Instance = nullptr;
    m_LogMode = LogMode::All;
    m_BaseDownloadingURL.clear();
    m_ActiveVariants.clear();
    m_AssetBundleManifest = nullptr;
    m_LoadedAssetBundles.Clear();
    m_DownloadingErrors.Clear();
    m_DownloadingBundles.clear();
    m_InProgressOperations.clear();
    m_Dependencies.Clear();
    m_CachedAssetBundles.clear();
    m_BundlesInfo.Clear();
    // The override list is the part guarded by this lock. The id counter is not reset, so an id
    // handed out earlier cannot remove a handler added later.
    std::lock_guard<std::mutex> guard(overridesLock);
    overrideBaseDownloadingURL = std::make_shared<const Overrides>();
}

}  // namespace AssetBundles
