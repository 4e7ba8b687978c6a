#pragma once
// The background bundle downloader, a process-wide manager. Started on a
// local-area network when the game parameter allows it, it downloads the
// mandatory bundles and then those of every scene that has a bundle of its
// own, one scene at a time; it pauses while a scene download of the canvas
// downloader runs, and gives a scene up at its first failed bundle.

#include <deque>
#include <string>
#include <vector>

#include "engine/Routine.h"
#include "shell/AssetBundleManager.h"
#include "shell/SingletonCrossScene.h"

class GlobalAssetBundlesDownloader : public SingletonCrossScene<GlobalAssetBundlesDownloader> {
public:
    static constexpr const char* SINGLETON_NAME = "GlobalAssetBundlesDownloader";
    static constexpr const char* SECOND_BUNDLES_PACK = "mandatory_bundles";

    bool IsInitialized() const { return _isInitialized; }
    void Init();
    void DownloadBundles(const std::string& sceneName);
    void CheckDownloadQueue();
    void StopDownload(bool clearQueue, bool setPause);
    void Resume();
    korv::engine::Routine LoadSceneBundles(std::string sceneName, std::vector<std::string> bundles);

    bool isPaused() const { return _isPaused; }
    const std::string& currentSceneDownload() const { return _currentSceneDownload; }
    const std::deque<std::string>& downloadQueue() const { return _downloadQueue; }
    static const std::vector<std::string>& loadedBundles() { return _loadedBundles; }
    static void ResetForTests() { _loadedBundles.clear(); }

private:
    korv::engine::Routine InitRoutine();
    void EndSceneDownload();

    bool _isInitialized = false;
    korv::engine::Coroutine _downloadCoroutine;
    AssetBundles::AssetBundleManager::DownloadOperation _downloadOperation;
    std::deque<std::string> _downloadQueue;
    static inline std::vector<std::string> _loadedBundles;
    std::string _currentSceneDownload;
    bool _isPaused = false;
};
