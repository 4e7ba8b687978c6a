#include "shell/UGUIAssetBundlesDownloader.h"

#include "account/AccountData.h"
#include "core/LocalizationUtils.h"
#include "core/Log.h"
#include "core/TextFormat.h"
#include "core/UtilitesCore.h"
#include "data/tables/GameParameters.h"
#include "data/tables/MissionsDB.h"
#include "engine/Time.h"
#include "engine/platform/SystemInfo.h"
#include "protocol/session/ServerRequest.h"
#include "shell/AnalyticsHelper.h"
#include "shell/AssetsLoader.h"
#include "shell/BundlesData.h"
#include "shell/ConnectionManager.h"
#include "shell/GlobalAssetBundlesDownloader.h"
#include "shell/LobbyServices.h"
#include "shell/UtilitesScene.h"

using AssetBundles::AssetBundleManager;
using korv::engine::Routine;
namespace engine = korv::engine;

namespace {

bool OnLocalAreaNetwork() {
    return engine::ApplicationInfo::internetReachability() == engine::NetworkReachability::ReachableViaLocalAreaNetwork;
}

// Removes one entry of `from` per entry of `removed` that comes from the scene's own lists (order kept).
std::vector<std::string> WithoutDownloaded(std::vector<std::string> from, const std::vector<std::string>& removed,
                                           const std::vector<std::string>& sceneLists) {
    for (const auto& name : removed) {
        if (std::find(sceneLists.begin(), sceneLists.end(), name) == sceneLists.end()) continue;
        auto it = std::find(from.begin(), from.end(), name);
        if (it != from.end()) from.erase(it);
    }
    return from;
}

}  // namespace

bool UGUIAssetBundlesDownloader::IsNeedSecondChapterBundles() {
    const auto* account = KorvaneServer::ServerRequest::account();
    if (!account) return false;
    return account->IsChallengeCompleted(GameParameters::missionLockChallenge) ||
           account->IsChallengeCompleted(GameParameters::deckLimitRewardSecondChallenge);
}

void UGUIAssetBundlesDownloader::Awake() {
    if (auto* parent = _progressParent.get()) parent->SetActive(false);
    if (auto* hint = _progressHint.get()) hint->SetActive(false);
}

bool UGUIAssetBundlesDownloader::OnTryToStartMission(int32_t missionId) {
    const std::string scene = KorvaneServer::GameData::MissionsDB::Get(missionId)->sceneName;
    GlobalAssetBundlesDownloader* global = GlobalAssetBundlesDownloader::Instance();
    if (global && global->IsInitialized()) global->StopDownload(false, true);
    if (IsDowloadingInProcess()) {
        AnalyticsHelper::OnBundlesDownloadEvent(scene, _filesToDownloadSize, BundlesDownloadEvent::Busy);
        LobbyServices::Current().ShowMessage(LocalizationUtils::LocalizeText("label_bundles_download_in_progress"),
                                             LocalizationUtils::LocalizeText("button_ok"), "", nullptr, nullptr);
        return false;
    }
    if (!NeedToDownloadBundlesForScene(scene)) {
        if (GameParameters::globalAssetBundlesDownloadEnabled == 1 && global) {
            if (global->IsInitialized())
                global->Resume();
            else if (OnLocalAreaNetwork())
                global->Init();
        }
        return true;
    }
    _filesToDownloadSize = GetBundlesToDownloadTotalSize(scene);
    AnalyticsHelper::OnBundlesDownloadEvent(scene, _filesToDownloadSize, BundlesDownloadEvent::Asked);
    const std::string size = UtilitesCore::BytesToMbString(_filesToDownloadSize);
    engine::Ref<UGUIAssetBundlesDownloader> self(this);
    const float total = _filesToDownloadSize;
    LobbyServices::Current().ShowMessage(
        LocalizationUtils::LocalizeText("label_bundles_download_dialog", {size}),
        LocalizationUtils::LocalizeText("button_ok"), LocalizationUtils::LocalizeText("button_cancel"),
        [self, scene, total] {
            AnalyticsHelper::OnBundlesDownloadEvent(scene, total, BundlesDownloadEvent::Confirmed);
            if (auto* downloader = self.get()) downloader->StartCoroutine(downloader->CheckForSceneBundles(scene));
        },
        nullptr);
    return false;
}

bool UGUIAssetBundlesDownloader::NeedToDownloadBundlesForScene(const std::string& sceneName) const {
    const auto bundles = AssetBundleManager::GetBundlesForSceneToLoad(sceneName, true, true);
    for (const auto& name : bundles) Log::Debug("BundleToDownload: " + name);
    return !bundles.empty();
}

float UGUIAssetBundlesDownloader::GetBundlesToDownloadTotalSize(const std::string& sceneName) const {
    float total = 0;
    for (const auto& name : AssetBundleManager::GetBundlesForSceneToLoad(sceneName, true, true))
        total += static_cast<float>(AssetBundleManager::GetBundleFileSize(name));
    return total;
}

Routine UGUIAssetBundlesDownloader::CheckForSceneBundles(std::string sceneName) {
    Log::Debug("ASSET_BUNDLES_DOWNLOADER: Check for scene resources: " + sceneName);
    _sceneName = sceneName;
    const auto notLoaded = AssetBundleManager::GetBundlesForSceneToLoad(sceneName, false, true);
    const auto toDownload = AssetBundleManager::GetBundlesForSceneToLoad(sceneName, true, true);
    const auto bundlesToUnpack =
        WithoutDownloaded(notLoaded, toDownload, BundlesData::Instance().GetBundlesForScene(sceneName, true));
    _startTime = engine::Time::realtimeSinceStartup();
    bool pausedHere = false;
    if (!toDownload.empty()) {
        std::string text = "Downloading bundles: \n";
        for (const auto& name : toDownload) text += name + ";";
        Log::Debug(text);
        GlobalAssetBundlesDownloader* global = GlobalAssetBundlesDownloader::Instance();
        if (global && global->IsInitialized()) {
            global->StopDownload(false, true);
            pausedHere = true;
        }
    }
    co_await LoadSceneBundles(sceneName, toDownload, true);
    co_await LoadSceneBundles(sceneName, bundlesToUnpack, false);
    if (GameParameters::globalAssetBundlesDownloadEnabled != 1) co_return;
    GlobalAssetBundlesDownloader* global = GlobalAssetBundlesDownloader::Instance();
    if (!global) co_return;
    if (pausedHere && global->IsInitialized())
        global->Resume();
    else if (!global->IsInitialized() && OnLocalAreaNetwork())
        global->Init();
}

Routine UGUIAssetBundlesDownloader::LoadSceneBundles(std::string sceneName, std::vector<std::string> bundles,
                                                     bool download) {
    if (bundles.empty()) co_return;
    if (download) {
        _filesToDownloadSize = GetBundlesToDownloadTotalSize(sceneName);
        AnalyticsHelper::OnBundlesDownloadEvent(sceneName, _filesToDownloadSize, BundlesDownloadEvent::Start);
        if (auto* parent = _progressParent.get()) {
            parent->SetActive(true);
            if (auto* hint = _progressHint.get()) hint->SetActive(true);
            if (auto* title = _downloadBundleName.get())
                title->SetText(LocalizationUtils::LocalizeText(
                    "label_downloading", {UtilitesCore::BytesToMbString(_filesToDownloadSize)}));
            SetProgressBarValue(0);
            _updateProgress = true;
        }
    }
    float loaded = 0;
    size_t i = 0;
    while (i < bundles.size()) {
        _downloadOperation = nullptr;
        AssetBundleManager::DownloadAssetBundle(bundles[i], _downloadOperation);
        if (!_downloadOperation || _downloadOperation->downloadIsDone()) {
            ++i;
            continue;
        }
        const float current = static_cast<float>(AssetBundleManager::GetBundleFileSize(bundles[i]));
        float start = 0, span = 0;
        if (_filesToDownloadSize > 0) {
            start = loaded / _filesToDownloadSize;
            span = current / _filesToDownloadSize;
            if (start + span > 1) span = 1 - start;
        }
        _currentProgressBounds = {start, span};
        const auto operation = _downloadOperation;
        co_await *operation;
        if (operation->error.empty()) {
            loaded += current;
            ++i;
            continue;
        }
        if (AssetsLoader::ToggleAssetBundleURLWithError()) {
            AnalyticsHelper::OnApplicationLoadBundleError(bundles[i]);
            auto retry = std::make_shared<bool>(false);
            const std::string bundle = bundles[i];
            ConnectionManager::SetErrorMessageCallback([retry, bundle] {
                AssetBundleManager::DropBundleErrors(bundle);
                *retry = true;
            });
            ConnectionManager::ShowDialog();
            while (!*retry) co_await engine::WaitForNextFrame{};
        } else {
            AssetBundleManager::DropBundleErrors(bundles[i]);
        }
    }
    _downloadOperation = nullptr;
    if (download) {
        AnalyticsHelper::OnBundlesDownloadEvent(sceneName, _filesToDownloadSize, BundlesDownloadEvent::End);
        if (auto* parent = _progressParent.get()) {
            parent->SetActive(false);
            if (auto* hint = _progressHint.get()) hint->SetActive(false);
            _updateProgress = false;
            SetProgressBarValue(1);
        }
    }
}

void UGUIAssetBundlesDownloader::Update() {
    if (!_downloadOperation || !_updateProgress) return;
    // With no byte total the bar shows 0 until the scene's last bundle ends.
    const float value = _currentProgressBounds.x + _currentProgressBounds.y * _downloadOperation->progress();
    _currentProgress = value;
    SetProgressBarValue(value);
}

void UGUIAssetBundlesDownloader::SetProgressBarValue(float value) {
    if (auto* label = _downloadProgressLabel.get()) label->SetText(korv::Format("{0:P}", value));
    if (auto* bar = _progressBarUI.get()) bar->SetValue(value);
}

void UGUIAssetBundlesDownloader::OnApplicationFocus(bool focus) {
    if (!_downloadOperation) return;
    AnalyticsHelper::OnApplicationFocusWhileLoadingBundles(_sceneName, _filesToDownloadSize, _currentProgress, focus,
                                                           engine::Time::realtimeSinceStartup() - _startTime);
}
