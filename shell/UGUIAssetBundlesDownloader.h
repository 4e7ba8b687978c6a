#pragma once
// The canvas UI's bundle downloader, a per-scene manager. Before a mission it
// checks whether the mission's scene lacks bundles and asks the player to
// confirm their download; on the loading screen it downloads the missing
// bundles of the target scene with a progress bar (pausing the background
// downloader meanwhile), then loads the cached ones into memory. It also
// holds the second-chapter test of the bundle lists.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Routine.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "shell/SceneBundlesDownload.h"

class UGUIAssetBundlesDownloader : public SceneBundlesDownloader<UGUIAssetBundlesDownloader> {
public:
    static constexpr const char* SINGLETON_NAME = "UGUIAssetBundlesDownloader";

    // Set in the scene: the panel, its hint, the bar and the two labels.
    korv::engine::Ref<korv::engine::GameObject> _progressParent;
    korv::engine::Ref<korv::engine::GameObject> _progressHint;
    korv::engine::Ref<korv::engine::Slider> _progressBarUI;
    korv::engine::Ref<korv::engine::Text> _downloadBundleName;
    korv::engine::Ref<korv::engine::Text> _downloadProgressLabel;

    void Awake() override;

    // The mission may start now; otherwise a message or the download dialog is shown.
    bool OnTryToStartMission(int32_t missionId);
    // The signed-in account has completed the challenge `missionLockChallenge`
    // or `deckLimitRewardSecondChallenge` (false without an account).
    static bool IsNeedSecondChapterBundles();

    static void RegisterType();

    float filesToDownloadSize() const { return download_._filesToDownloadSize; }
    korv::engine::Vector2 currentProgressBounds() const { return download_._currentProgressBounds; }
    float currentProgress() const { return download_._currentProgress; }

private:
    bool HasPanel() const override { return _progressParent.get() != nullptr; }
    void ShowPanel(bool shown) override;
    void SetTitle(const std::string& text) override;
    void ShowProgress(float value, const std::string& percent) override;
    bool PauseBackground() override;
    void AfterSceneDownload(bool pausedBackground) override;
};
