#pragma once
// The scene downloader of the older loading screen, on the sprite-atlas
// toolkit's slider and labels: the canvas downloader's scene download
// without any dealing with the background downloader.

#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/oldui/OldToolkit.h"
#include "shell/SceneBundlesDownload.h"

class AssetBundlesDownloader : public SceneBundlesDownloader<AssetBundlesDownloader> {
public:
    static constexpr const char* SINGLETON_NAME = "AssetBundlesDownloader";

    korv::engine::Ref<korv::engine::GameObject> progressParent;
    korv::engine::Ref<korv::engine::GameObject> progressHint;
    korv::engine::Ref<korv::engine::UISlider> progressBarUI;
    korv::engine::Ref<korv::engine::UILabel> downloadBundleName;
    korv::engine::Ref<korv::engine::UILabel> downloadProgressLabel;

    void Awake() override;

private:
    bool HasPanel() const override { return progressParent.get() != nullptr; }
    void ShowPanel(bool shown) override;
    void SetTitle(const std::string& text) override;
    void ShowProgress(float value, const std::string& percent) override;
};
