/*
 * Drives the loading screen's progress panel, which Awake hides and the SceneBundlesDownloader
 * overrides show, title and fill.
 */
#include "shell/AssetBundlesDownloader.h"

void AssetBundlesDownloader::Awake() { ShowPanel(false); }

void AssetBundlesDownloader::ShowPanel(bool shown) {
    // Each reference is tested on its own, so a screen lacking one object still updates the
    // others.
    if (auto* parent = progressParent.get()) parent->SetActive(shown);
    if (auto* hint = progressHint.get()) hint->SetActive(shown);
}

void AssetBundlesDownloader::SetTitle(const std::string& text) {
    if (auto* title = downloadBundleName.get()) title->SetText(text);
}

void AssetBundlesDownloader::ShowProgress(float value, const std::string& percent) {
    // A screen without the percentage label shows the bar alone.
    if (auto* label = downloadProgressLabel.get()) label->SetText(percent);
    if (auto* bar = progressBarUI.get()) bar->SetValue(value);
}
