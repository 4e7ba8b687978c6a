/*
 * Carries out the frame-by-frame steps of bundle work: a finished download is turned into a
 * LoadedAssetBundle, and scene and asset loads start once the manager hands over their bundle.
 * Update does the work and returns true while it wants another frame; IsDone answers those who
 * wait. The manager's lookup writes its error into the operation's own text, which ends the wait
 * and is logged once. The manifest load builds on the asset load and installs its result in the
 * manager.
 */
#include "shell/AssetBundleOperations.h"

#include <utility>

#include "core/Exceptions.h"
#include "core/Log.h"
#include "engine/World.h"
#include "shell/AssetBundleManager.h"
#include "shell/ConnectionManager.h"

namespace AssetBundles {

namespace engine = korv::engine;

namespace {

// Scenes of the manager's loaded bundles, for the scene manager of a world.
class LoadedBundlesSceneSource : public engine::ISceneSource {
public:
    std::optional<engine::SceneDescription> Find(const std::string& name, const std::string&) override {
        return AssetBundleManager::FindSceneInLoadedBundles(name);
    }
};

struct LoadedBundlesScenes : engine::WorldService {
    // Registering in the constructor adds the source once per service instance, not once per scene
    // load.
    explicit LoadedBundlesScenes(engine::World& world) {
        world.sceneManager().AddSource(std::make_unique<LoadedBundlesSceneSource>());
    }
};

}  // namespace

void LoadedAssetBundle::OnUnload() {
    if (m_AssetBundle) m_AssetBundle->Unload(false);
    if (unload) unload();
}

bool AssetBundleDownloadOperation::Update() {
    if (!done && downloadIsDone()) {
        FinishDownload();
        done = true;
    }
    return !done;
}

AssetBundleDownloadFromWebOperation::AssetBundleDownloadFromWebOperation(std::string bundleName,
                                                                         std::unique_ptr<engine::BundleDownload> www)
    : AssetBundleDownloadOperation(std::move(bundleName)), m_WWW(std::move(www)) {
    if (!m_WWW) throw korv::ArgumentNullException("www");
    // Copied because a successful FinishDownload drops the request, while GetSourceURL must still
    // answer afterwards.
    m_Url = m_WWW->url();
}

void AssetBundleDownloadFromWebOperation::FinishDownload() {
    error = m_WWW->error();
    if (!error.empty()) return;
    std::unique_ptr<engine::AssetBundle> bundle = m_WWW->TakeAssetBundle();
    if (!bundle)
        error = assetBundleName + " is not a valid asset bundle.";
    else
        assetBundle = std::make_unique<LoadedAssetBundle>(std::move(bundle));
    m_WWW.reset();
}

bool AssetBundleLoadLevelOperation::Update() {
    // Once the scene load is requested no more updates are needed; IsDone follows the request
    // itself.
    if (m_Request) return false;
    LoadedAssetBundle* bundle = AssetBundleManager::GetLoadedAssetBundle(m_AssetBundleName, m_DownloadingError);
    if (!bundle) return true;
    engine::World& world = engine::World::Current();
    // The service has to exist before the load below, or the scene manager could not find scenes
    // that live in loaded bundles.
    world.Service<LoadedBundlesScenes>();
    m_Request = world.sceneManager().LoadSceneAsync(
        m_LevelName, m_IsAdditive ? engine::LoadSceneMode::Additive : engine::LoadSceneMode::Single);
    if (!m_Request) m_DownloadingError = "The scene " + m_LevelName + " is not in the bundle " + m_AssetBundleName;
    return false;
}

bool AssetBundleLoadLevelOperation::IsDone() const {
    if (m_Request) return m_Request->isDone();
    if (!m_DownloadingError.empty()) {
        if (!std::exchange(m_ErrorReported, true)) ::Log::Error(m_DownloadingError);
        return true;
    }
    return false;
}

// Starts the load and repeats it when it completes without an object. Empty results after attempts
// 1 and 2 fall through to a new request; after the third, kMaxLoadAttempts is reached and the
// error is set.
bool AssetBundleLoadAssetOperationFull::Update() {
    if (RequestAlive() && m_Request->isDone() && m_Request->asset()) return false;
    if (m_Attempts >= kMaxLoadAttempts && RequestAlive() && m_Request->isDone()) {
        m_DownloadingError = m_AssetName + " not found in bundle " + m_AssetBundleName;
        // With the request dropped, RequestAlive is false and IsDone gets to the error text;
        // otherwise it would answer false forever.
        m_Request = nullptr;
        m_RequestBundle = nullptr;
        return false;
    }
    if (RequestAlive() && !m_Request->isDone()) return true;
    LoadedAssetBundle* bundle = AssetBundleManager::GetLoadedAssetBundle(m_AssetBundleName, m_DownloadingError);
    if (bundle && bundle->m_AssetBundle) {
        m_Request = bundle->m_AssetBundle->LoadAssetAsync(m_AssetName, m_Type, kLoadPriority);
        m_RequestBundle = bundle->m_AssetBundle.get();
        ++m_Attempts;
    }
    return true;
}

bool AssetBundleLoadAssetOperationFull::IsDone() const {
    // A load that completed without an object is started again by the next update.
    if (RequestAlive()) return m_Request->isDone() && m_Request->asset();
    if (!m_DownloadingError.empty()) {
        if (!std::exchange(m_ErrorReported, true)) {
            ::Log::Error(m_DownloadingError);
            ConnectionManager::OnBundleDownloadError(m_AssetBundleName);
        }
        return true;
    }
    return false;
}

engine::Object* AssetBundleLoadAssetOperationFull::GetAssetObject() const {
    if (RequestAlive() && m_Request->isDone()) return m_Request->asset();
    return nullptr;
}

bool AssetBundleLoadManifestOperation::Update() {
    AssetBundleLoadAssetOperationFull::Update();
    if (RequestAlive() && m_Request->isDone() && m_Request->asset()) {
        AssetBundleManager::SetAssetBundleManifestObject(GetAsset<engine::AssetBundleManifest>());
        return false;
    }
    // IsDone is also true once an error text is set, so a failed manifest load stops being updated
    // too.
    return !IsDone();
}

}  // namespace AssetBundles
