#pragma once
// The process-wide keeper of content bundles. It reads the server's bundle
// manifest, downloads bundles through the platform's download cache (every
// bundle checked against its manifest hash; the manifest itself past the
// cache), keeps loaded bundles with their reference counts and dependencies,
// records in the preferences ("bundles/<name>" = hash text) which bundles lie
// in the cache, reads the size table of the bundle "info", and advances its
// asynchronous operations once a frame from the scene object
// "AssetBundleManager" that the first Initialize makes. All state is static.

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <typeindex>
#include <vector>

#include "core/Dictionary.h"
#include "engine/Component.h"
#include "engine/platform/SystemInfo.h"
#include "shell/AssetBundleOperations.h"

namespace AssetBundles {

enum class LogMode { All = 0, JustErrors = 1 };
enum class LogType { Info = 0, Warning = 1, Error = 2 };

struct Utility {
    static constexpr const char* AssetBundlesOutputPath = "AssetBundles";
    // The manifest bundle's name for a platform; nullopt for any other.
    static std::optional<std::string> GetPlatformForAssetBundles(korv::engine::RuntimePlatform platform);
    // The same for the running platform ("" when it has none).
    static std::string GetPlatformName();
};

class AssetBundleManager : public korv::engine::Behaviour {
public:
    using Operation = std::shared_ptr<AssetBundleLoadOperation>;
    using AssetOperation = std::shared_ptr<AssetBundleLoadAssetOperation>;
    using DownloadOperation = std::shared_ptr<AssetBundleDownloadFromWebOperation>;
    // A base-address override: the address for a bundle, or nullopt.
    using OverrideBaseDownloadingURLDelegate = std::function<std::optional<std::string>(const std::string& bundleName)>;

    static constexpr const char* kPreferencePrefix = "bundles/";
    static constexpr const char* kSizeTableBundle = "info";
    static constexpr const char* kSizeTableAsset = "AssetBundlesFileSize";

    static LogMode logMode() { return m_LogMode; }
    static void SetLogMode(LogMode mode) { m_LogMode = mode; }
    static const std::string& BaseDownloadingURL() { return m_BaseDownloadingURL; }
    static void SetBaseDownloadingURL(std::string url) { m_BaseDownloadingURL = std::move(url); }
    static const std::vector<std::string>& ActiveVariants() { return m_ActiveVariants; }
    static void SetActiveVariants(std::vector<std::string> variants) { m_ActiveVariants = std::move(variants); }
    static void SetAssetBundleManifestObject(korv::engine::AssetBundleManifest* manifest) { m_AssetBundleManifest = manifest; }
    static korv::engine::AssetBundleManifest* AssetBundleManifestObject() { return m_AssetBundleManifest.get(); }

    // Adds an override; returns its id for RemoveOverrideBaseDownloadingURL.
    static int AddOverrideBaseDownloadingURL(OverrideBaseDownloadingURLDelegate handler);
    static void RemoveOverrideBaseDownloadingURL(int id);

    // Starts reading the manifest of the named manifest bundle (empty: the platform's).
    static std::shared_ptr<AssetBundleLoadManifestOperation> Initialize(const std::string& manifestAssetBundleName = "");
    static void DropInitializationErrors();
    // Forgets the bundle's recorded error and its cached copy.
    static void DropBundleErrors(const std::string& assetBundleName);
    static void LoadAssetBundle(const std::string& assetBundleName, bool isLoadingAssetBundleManifest = false);
    // Starts a bundle's download without its dependencies; the operation is none when nothing new started.
    static void DownloadAssetBundle(const std::string& assetBundleName, DownloadOperation& downloadOperation);
    // The bundle when it and all its recorded dependencies are loaded and free of errors.
    static LoadedAssetBundle* GetLoadedAssetBundle(const std::string& assetBundleName, std::string& error);
    static bool IsAssetBundleLoaded(const std::string& assetBundleName);
    static bool IsAssetBundleDownloaded(const std::string& assetBundleName);
    static bool CheckCachedBundles();
    static AssetOperation LoadAssetAsync(const std::string& assetBundleName, const std::string& assetName,
                                         std::type_index type);
    static Operation LoadLevelAsync(const std::string& assetBundleName, const std::string& levelName, bool isAdditive);
    static void UnloadAssetBundle(const std::string& assetBundleName);
    static std::vector<std::string> GetBundlesForSceneToLoad(const std::string& sceneName, bool download,
                                                             bool includeFirstBundles);
    static void LoadBundlesInfo(const AssetBundleLoadAssetOperation* request);
    // Fills the size table from its text; false (logged) when a value is not a whole number.
    static bool ParseBundlesInfo(const std::string& text);
    static int64_t GetBundleFileSize(const std::string& assetBundleName);
    static std::string GetAssetBundleBaseDownloadingURL(const std::string& bundleName);
    static std::string RemapVariantName(const std::string& assetBundleName);
    static bool UsesExternalBundleVariantResolutionMechanism(const std::string&) { return false; }
    static std::string GetStreamingAssetsPath();
    static void SetSourceAssetBundleURL(std::string absolutePath, bool usePlatformName);
    static void SetSourceAssetBundleDirectory(const std::string& relativePath);
    static void SetDevelopmentAssetBundleServer();
    static void Log(LogType logType, const std::string& text);
    static void LogState();

    // The per-frame update of the running operations.
    static void UpdateOperations();
    void Update() override { UpdateOperations(); }

    // Read access for the downloaders, the loader and tests.
    static bool HasDownloadError(const std::string& assetBundleName) { return m_DownloadingErrors.ContainsKey(assetBundleName); }
    static bool IsDownloading(const std::string& assetBundleName);
    static const std::vector<std::string>& CachedAssetBundles() { return m_CachedAssetBundles; }
    static size_t InProgressOperationCount() { return m_InProgressOperations.size(); }
    static AssetBundleManager* DrivingObject() { return m_Instance.get(); }
    // A scene of a loaded bundle, for the scene manager's bundle source.
    static std::optional<korv::engine::SceneDescription> FindSceneInLoadedBundles(const std::string& sceneName);
    // Back to the state before the first Initialize (the driving object is destroyed).
    static void ResetForTests();

private:
    static bool LoadAssetBundleInternal(const std::string& assetBundleName, bool isLoadingAssetBundleManifest,
                                        DownloadOperation& downloadOperation);
    static void LoadDependencies(const std::string& assetBundleName);
    static void UnloadDependencies(const std::string& assetBundleName);
    // Logs the load of the item, loads its bundle (variant remapped) and
    // returns the bundle's name.
    static std::string StartLoadFromBundle(const std::string& assetBundleName, const std::string& itemName);
    static void UnloadAssetBundleInternal(const std::string& assetBundleName);
    static void ProcessFinishedOperation(AssetBundleLoadOperation& operation);
    static void AppendDependencies(const std::string& bundle, std::vector<std::string>& list,
                                   korv::HashSet<std::string>& listed);
    static std::string ManifestMissingError();

    static inline LogMode m_LogMode = LogMode::All;
    static inline std::string m_BaseDownloadingURL;
    static inline std::vector<std::string> m_ActiveVariants;
    static inline korv::engine::Ref<korv::engine::AssetBundleManifest> m_AssetBundleManifest;
    static inline korv::Dictionary<std::string, std::shared_ptr<LoadedAssetBundle>> m_LoadedAssetBundles;
    static inline korv::Dictionary<std::string, std::string> m_DownloadingErrors;
    static inline std::vector<std::string> m_DownloadingBundles;
    static inline std::vector<Operation> m_InProgressOperations;
    static inline korv::Dictionary<std::string, std::vector<std::string>> m_Dependencies;
    static inline std::vector<std::string> m_CachedAssetBundles;
    static inline korv::Dictionary<std::string, int64_t> m_BundlesInfo;
    static inline korv::engine::Ref<AssetBundleManager> m_Instance;
    // Replaced whole under the lock, so that a registration never loses another.
    using Overrides = std::vector<std::pair<int, OverrideBaseDownloadingURLDelegate>>;
    static inline std::shared_ptr<const Overrides> overrideBaseDownloadingURL = std::make_shared<const Overrides>();
    static inline std::mutex overridesLock;
    static inline int nextOverrideId = 1;
};

}  // namespace AssetBundles
