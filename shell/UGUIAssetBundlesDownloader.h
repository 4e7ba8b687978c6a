#pragma once
// The canvas UI's bundle downloader, a per-scene manager. Before a mission it
// checks whether the mission's scene lacks bundles and asks the player to
// confirm their download; on the loading screen it downloads the missing
// bundles of the target scene with a progress bar, then loads the cached ones
// into memory. It also holds the second-chapter test of the bundle lists.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Routine.h"
#include "engine/maths/Vector.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "shell/AssetBundleManager.h"
#include "shell/SceneSingleton.h"

class UGUIAssetBundlesDownloader : public SceneSingleton<UGUIAssetBundlesDownloader> {
public:
    static constexpr const char* SINGLETON_NAME = "UGUIAssetBundlesDownloader";

    // Set in the scene: the panel, its hint, the bar and the two labels.
    korv::engine::Ref<korv::engine::GameObject> _progressParent;
    korv::engine::Ref<korv::engine::GameObject> _progressHint;
    korv::engine::Ref<korv::engine::Slider> _progressBarUI;
    korv::engine::Ref<korv::engine::Text> _downloadBundleName;
    korv::engine::Ref<korv::engine::Text> _downloadProgressLabel;

    void Awake() override;
    void Update() override;
    void OnApplicationFocus(bool focus) override;

    // The mission may start now; otherwise a message or the download dialog is shown.
    bool OnTryToStartMission(int32_t missionId);
    korv::engine::Routine CheckForSceneBundles(std::string sceneName);
    korv::engine::Routine LoadSceneBundles(std::string sceneName, std::vector<std::string> bundles, bool download);
    bool NeedToDownloadBundlesForScene(const std::string& sceneName) const;
    float GetBundlesToDownloadTotalSize(const std::string& sceneName) const;
    // The signed-in account has completed the challenge `missionLockChallenge`
    // or `deckLimitRewardSecondChallenge` (false without an account).
    static bool IsNeedSecondChapterBundles();
    bool IsDowloadingInProcess() const { return _downloadOperation != nullptr; }
    bool IsBusy() const { return IsDowloadingInProcess(); }
    void SetProgressBarValue(float value);

    float filesToDownloadSize() const { return _filesToDownloadSize; }
    korv::engine::Vector2 currentProgressBounds() const { return _currentProgressBounds; }
    float currentProgress() const { return _currentProgress; }

private:
    float _filesToDownloadSize = 0;
    korv::engine::Vector2 _currentProgressBounds{0, 0};
    bool _updateProgress = false;
    AssetBundles::AssetBundleManager::DownloadOperation _downloadOperation;
    std::string _sceneName;
    float _currentProgress = 0;
    float _startTime = 0;
};
