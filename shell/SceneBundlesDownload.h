#pragma once
// The scene download that both bundle downloaders run (the canvas one and its
// older twin on the sprite-atlas toolkit): of a scene's bundles, the missing
// ones are downloaded one by one with a progress panel, retried from the next
// base address and, once every address failed, after the connection dialog;
// then the cached ones are taken into memory. The owner shows the panel and
// deals with the background downloader.

#include <string>
#include <utility>
#include <vector>

#include "engine/Routine.h"
#include "engine/maths/Vector.h"
#include "shell/AssetBundleManager.h"
#include "shell/SceneSingleton.h"

class ISceneBundlesView {
public:
    virtual ~ISceneBundlesView() = default;
    virtual bool HasPanel() const = 0;
    // Shows or hides the panel and its hint.
    virtual void ShowPanel(bool shown) = 0;
    virtual void SetTitle(const std::string& text) = 0;
    // The bar's value and the percentage label's text.
    virtual void ShowProgress(float value, const std::string& percent) = 0;
    // Before a scene's missing bundles download: true when it paused the background downloader.
    virtual bool PauseBackground() { return false; }
    virtual void AfterSceneDownload(bool /*pausedBackground*/) {}
};

class SceneBundlesDownload {
public:
    explicit SceneBundlesDownload(ISceneBundlesView& view) : view_(view) {}

    korv::engine::Routine CheckForSceneBundles(std::string sceneName);
    korv::engine::Routine LoadSceneBundles(std::string sceneName, std::vector<std::string> bundles, bool download);
    static bool NeedToDownloadBundlesForScene(const std::string& sceneName);
    static float GetBundlesToDownloadTotalSize(const std::string& sceneName);
    bool IsDowloadingInProcess() const { return _downloadOperation != nullptr; }
    void SetProgressBarValue(float value);
    // The frame's progress display.
    void Update();
    void OnApplicationFocus(bool focus);

    float _filesToDownloadSize = 0;
    korv::engine::Vector2 _currentProgressBounds{0, 0};
    bool _updateProgress = false;
    AssetBundles::AssetBundleManager::DownloadOperation _downloadOperation;
    std::string _sceneName;
    float _currentProgress = 0;
    float _startTime = 0;

private:
    ISceneBundlesView& view_;
};

// The base of both bundle downloaders: a per-scene manager of type T that runs
// the scene download, showing it through T's view, and passes its calls on.
template <class T>
class SceneBundlesDownloader : public SceneSingleton<T>, private ISceneBundlesView {
public:
    void Update() override { download_.Update(); }
    void OnApplicationFocus(bool focus) override { download_.OnApplicationFocus(focus); }

    korv::engine::Routine CheckForSceneBundles(std::string sceneName) { return download_.CheckForSceneBundles(sceneName); }
    korv::engine::Routine LoadSceneBundles(std::string sceneName, std::vector<std::string> bundles, bool download) {
        return download_.LoadSceneBundles(std::move(sceneName), std::move(bundles), download);
    }
    bool NeedToDownloadBundlesForScene(const std::string& sceneName) const {
        return SceneBundlesDownload::NeedToDownloadBundlesForScene(sceneName);
    }
    float GetBundlesToDownloadTotalSize(const std::string& sceneName) const {
        return SceneBundlesDownload::GetBundlesToDownloadTotalSize(sceneName);
    }
    bool IsDowloadingInProcess() const { return download_.IsDowloadingInProcess(); }
    bool IsBusy() const { return IsDowloadingInProcess(); }
    void SetProgressBarValue(float value) { download_.SetProgressBarValue(value); }

protected:
    SceneBundlesDownloader() = default;

    SceneBundlesDownload download_{*this};
};
