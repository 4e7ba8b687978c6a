#pragma once
// The scene downloader of the older loading screen, on the sprite-atlas
// toolkit's slider and labels: the canvas downloader's scene download
// without any dealing with the background downloader.

#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/oldui/OldToolkit.h"
#include "shell/SceneBundlesDownload.h"
#include "shell/SceneSingleton.h"

class AssetBundlesDownloader : public SceneSingleton<AssetBundlesDownloader>, private ISceneBundlesView {
public:
    static constexpr const char* SINGLETON_NAME = "AssetBundlesDownloader";

    korv::engine::Ref<korv::engine::GameObject> progressParent;
    korv::engine::Ref<korv::engine::GameObject> progressHint;
    korv::engine::Ref<korv::engine::UISlider> progressBarUI;
    korv::engine::Ref<korv::engine::UILabel> downloadBundleName;
    korv::engine::Ref<korv::engine::UILabel> downloadProgressLabel;

    void Awake() override;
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

private:
    bool HasPanel() const override { return progressParent.get() != nullptr; }
    void ShowPanel(bool shown) override;
    void SetTitle(const std::string& text) override;
    void ShowProgress(float value, const std::string& percent) override;

    SceneBundlesDownload download_{*this};
};
