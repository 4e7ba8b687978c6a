/*
 * Works through a first-in, first-out queue of scene names with at most one scene in
 * _currentSceneDownload. DownloadBundles adds names, CheckDownloadQueue starts a coroutine for the
 * next one, and EndSceneDownload clears the finished scene and checks the queue again. The
 * coroutine handle doubles as the busy flag. The list of loaded scenes is static, so it is shared
 * by all instances.
 */
#include "shell/GlobalAssetBundlesDownloader.h"

#include <algorithm>

#include "core/Log.h"
#include "shell/AssetsLoader.h"
#include "shell/BundlesData.h"

using AssetBundles::AssetBundleManager;
using korv::engine::Routine;

void GlobalAssetBundlesDownloader::Init() {
    if (_isInitialized) return;
    _isInitialized = true;
    StartCoroutine(InitRoutine());
}

Routine GlobalAssetBundlesDownloader::InitRoutine() {
    co_await AssetsLoader::Instance()->Init();
    _downloadQueue.clear();
    Log::Debug("GLOBAL_BUNDLE_MANAGER: initialized");
    // Queued first so that the mandatory pack precedes the scenes' own bundles.
    DownloadBundles(SECOND_BUNDLES_PACK);
    for (const auto& entry : BundlesData::Instance().sceneBundles)
        if (entry.prefabNames && !entry.prefabNames->empty()) DownloadBundles(entry.prefabNames->front());
}

void GlobalAssetBundlesDownloader::DownloadBundles(const std::string& sceneName) {
    // A scene that is current, queued or already loaded is not added again. A failed scene is in
    // none of these, so it can be requested anew.
    if (sceneName.empty() || sceneName == _currentSceneDownload) return;
    if (std::find(_downloadQueue.begin(), _downloadQueue.end(), sceneName) != _downloadQueue.end()) return;
    if (std::find(_loadedBundles.begin(), _loadedBundles.end(), sceneName) != _loadedBundles.end()) return;
    _downloadQueue.push_back(sceneName);
    if (!_downloadCoroutine) CheckDownloadQueue();
}

void GlobalAssetBundlesDownloader::CheckDownloadQueue() {
    if (_isPaused) return;
    // Drops a running coroutine but keeps the current scene and the queue, so an interrupted scene
    // is started again before the next name is taken.
    StopDownload(false, false);
    if (_currentSceneDownload.empty() && !_downloadQueue.empty()) {
        _currentSceneDownload = _downloadQueue.front();
        _downloadQueue.pop_front();
    }
    if (_currentSceneDownload.empty()) return;
    Log::Debug("GLOBAL_BUNDLE_MANAGER: Try to download bundles for " + _currentSceneDownload);
    auto bundles = AssetBundleManager::GetBundlesForSceneToLoad(_currentSceneDownload, true, false);
    _downloadCoroutine = StartCoroutine(LoadSceneBundles(_currentSceneDownload, std::move(bundles)));
}

void GlobalAssetBundlesDownloader::EndSceneDownload() {
    _downloadOperation = nullptr;
    _currentSceneDownload.clear();
    // This runs inside the download coroutine itself. The handle is cleared first, or the
    // StopDownload in CheckDownloadQueue would stop the very coroutine that is executing.
    _downloadCoroutine = {};
    CheckDownloadQueue();
}

Routine GlobalAssetBundlesDownloader::LoadSceneBundles(std::string sceneName, std::vector<std::string> bundles) {
    for (const auto& bundle : bundles) {
        // Reset so that the previous bundle's operation is not taken for this one's if the call
        // sets none.
        _downloadOperation = nullptr;
        AssetBundleManager::DownloadAssetBundle(bundle, _downloadOperation);
        const auto operation = _downloadOperation;
        if (!operation) continue;
        if (!operation->IsDone()) co_await *operation;
        if (!operation->error.empty()) {
            Log::Debug("GLOBAL_BUNDLE_MANAGER: Error with global bundles downloading: " + operation->error);
            EndSceneDownload();
            co_return;
        }
    }
    // Reached only when no bundle reported an error; bundles without an operation are passed over.
    _loadedBundles.push_back(sceneName);
    EndSceneDownload();
}

void GlobalAssetBundlesDownloader::StopDownload(bool clearQueue, bool setPause) {
    if (_downloadCoroutine) StopCoroutine(_downloadCoroutine);
    _downloadCoroutine = {};
    _downloadOperation = nullptr;
    // Assigned, not just raised: stopping with setPause false also lifts an earlier pause.
    _isPaused = setPause;
    if (setPause) Log::Debug("GLOBAL_BUNDLE_MANAGER: Paused");
    if (clearQueue) {
        _currentSceneDownload.clear();
        _downloadQueue.clear();
    }
}

void GlobalAssetBundlesDownloader::Resume() {
    _isPaused = false;
    if (!_downloadCoroutine) CheckDownloadQueue();
}
