/*
 * Fetches the asset bundles a scene needs and shows the progress. CheckForSceneBundles is the
 * entry: it makes one pass over the bundles to download, with panel and analytics, and a second
 * over those that only need loading. LoadSceneBundles handles one bundle at a time, publishing the
 * running operation and its share of the bar in members. Update and OnApplicationFocus read these
 * between the coroutine's steps, so they must be set before it suspends.
 */
#include "shell/SceneBundlesDownload.h"

#include <algorithm>
#include <memory>

#include "core/LocalizationUtils.h"
#include "core/Log.h"
#include "core/TextFormat.h"
#include "core/UtilitesCore.h"
#include "engine/Time.h"
#include "services/analytics/AnalyticsHelper.h"
#include "shell/AssetsLoader.h"
#include "shell/BundlesData.h"
#include "shell/ConnectionManager.h"

using AssetBundles::AssetBundleManager;
using korv::engine::Routine;
namespace engine = korv::engine;

namespace {

// `from` without, per entry of `removed` that comes from the scene's own
// lists, its first equal entry (order kept): bundles added as manifest
// dependencies are never removed, so they are looked up in memory as well.
std::vector<std::string> WithoutDownloaded(std::vector<std::string> from, const std::vector<std::string>& removed,
                                           const std::vector<std::string>& sceneLists) {
    // Each name removes one entry at most: {a, b, b} without {b} leaves {a, b} if b is in the
    // scene's lists, and stays whole if it is not.
    for (const auto& name : removed) {
        if (std::find(sceneLists.begin(), sceneLists.end(), name) == sceneLists.end()) continue;
        auto it = std::find(from.begin(), from.end(), name);
        if (it != from.end()) from.erase(it);
    }
    return from;
}

}  // namespace

bool SceneBundlesDownload::NeedToDownloadBundlesForScene(const std::string& sceneName) {
    const auto bundles = AssetBundleManager::GetBundlesForSceneToLoad(sceneName, true, true);
    for (const auto& name : bundles) Log::Debug("BundleToDownload: " + name);
    return !bundles.empty();
}

float SceneBundlesDownload::GetBundlesToDownloadTotalSize(const std::string& sceneName) {
    float total = 0;
    // Sums the scene's current download list, so the result shrinks as bundles arrive;
    // LoadSceneBundles therefore takes it once, before its loop.
    for (const auto& name : AssetBundleManager::GetBundlesForSceneToLoad(sceneName, true, true))
        total += static_cast<float>(AssetBundleManager::GetBundleFileSize(name));
    return total;
}

// The name is taken by value because the coroutine goes on using it after suspending, when a
// caller's string might be gone.
Routine SceneBundlesDownload::CheckForSceneBundles(std::string sceneName) {
    Log::Debug("ASSET_BUNDLES_DOWNLOADER: Check for scene resources: " + sceneName);
    _sceneName = sceneName;
    // Both lists are taken before anything is fetched, so the second pass works from the state at
    // the start.
    const auto notLoaded = AssetBundleManager::GetBundlesForSceneToLoad(sceneName, false, true);
    const auto toDownload = AssetBundleManager::GetBundlesForSceneToLoad(sceneName, true, true);
    const auto bundlesToUnpack =
        WithoutDownloaded(notLoaded, toDownload, BundlesData::Instance().GetBundlesForScene(sceneName, true));
    _startTime = engine::Time::realtimeSinceStartup();
    // Stays false when nothing has to be downloaded; AfterSceneDownload is thus told whether this
    // call paused the background.
    bool pausedHere = false;
    if (!toDownload.empty()) {
        std::string text = "Downloading bundles: \n";
        for (const auto& name : toDownload) text += name + ";";
        Log::Debug(text);
        pausedHere = view_.PauseBackground();
    }
    co_await LoadSceneBundles(sceneName, toDownload, true);
    // Runs after the downloads have finished and without panel or start and end events.
    co_await LoadSceneBundles(sceneName, bundlesToUnpack, false);
    view_.AfterSceneDownload(pausedHere);
}

Routine SceneBundlesDownload::LoadSceneBundles(std::string sceneName, std::vector<std::string> bundles, bool download) {
    if (bundles.empty()) co_return;
    if (download) {
        // The total comes from the scene, not from the bundles argument, so a download pass must
        // be given the scene's own download list for the shares to add up.
        _filesToDownloadSize = GetBundlesToDownloadTotalSize(sceneName);
        if (AnalyticsHelper* analytics = AnalyticsHelper::Instance())
            analytics->OnBundlesDownloadEvent(sceneName, _filesToDownloadSize, BundlesDownloadEvent::Start);
        if (view_.HasPanel()) {
            view_.ShowPanel(true);
            view_.SetTitle(LocalizationUtils::LocalizeText("label_downloading",
                                                           {UtilitesCore::BytesToMbString(_filesToDownloadSize)}));
            SetProgressBarValue(0);
            _updateProgress = true;
        }
    }
    // Where the bar stands after the bundles done so far: each bundle's share starts exactly
    // where the one before ended (a share computed afresh from the bytes done could round below it).
    float done = 0;
    size_t i = 0;
    while (i < bundles.size()) {
        _downloadOperation = nullptr;
        AssetBundleManager::DownloadAssetBundle(bundles[i], _downloadOperation);
        // No operation, or one already finished, means there is nothing to wait for. The bundle is
        // passed over and its size is not added to the bar.
        if (!_downloadOperation || _downloadOperation->downloadIsDone()) {
            ++i;
            continue;
        }
        const float current = static_cast<float>(AssetBundleManager::GetBundleFileSize(bundles[i]));
        // With no byte total the bar shows 0 until the scene's last bundle ends.
        float start = 0, span = 0;
        if (_filesToDownloadSize > 0) {
            start = done;
            span = current / _filesToDownloadSize;
            // Keeps the bar from passing 1 through rounding or differing sizes. With bundles of 4
            // and 6 out of 10, the bounds are {0, 0.4} and then {0.4, 0.6}.
            if (start + span > 1) span = 1 - start;
        }
        _currentProgressBounds = {start, span};
        // The local copy holds on to the awaited operation, whose error is read after the
        // suspension, independently of the member.
        const auto operation = _downloadOperation;
        co_await *operation;
        if (operation->error.empty()) {
            // Only a success moves the bar's base and the index. After a failure both stay, so the
            // next round requests the same bundle again and its share starts from the same point.
            done = start + span;
            ++i;
            continue;
        }
        // The download's own words (bundle, address, cause) stay in the log; the player sees the dialog's.
        Log::Warning(korv::Format("Failed downloading bundle {0} from {1}: {2}", bundles[i], operation->GetSourceURL(),
                                  operation->error));
        // True leads to the connection dialog and a wait for the player; false drops the bundle's
        // errors and tries again at once.
        if (AssetsLoader::ToggleAssetBundleURLWithError()) {
            AnalyticsHelper::OnApplicationLoadBundleError(bundles[i]);
            // Flag and name are captured by value, the flag through shared ownership, so the
            // callback stays valid even if it outlives this coroutine.
            auto retry = std::make_shared<bool>(false);
            const std::string bundle = bundles[i];
            ConnectionManager::SetErrorMessageCallback([retry, bundle] {
                // The errors are dropped before the flag is raised, so they are gone when the loop
                // wakes and asks for the bundle again.
                AssetBundleManager::DropBundleErrors(bundle);
                *retry = true;
            });
            ConnectionManager::ShowDialog();
            while (!*retry) co_await engine::WaitForNextFrame{};
        } else {
            AssetBundleManager::DropBundleErrors(bundles[i]);
        }
    }
    // Cleared once the loop is through, so Update and OnApplicationFocus do nothing between
    // passes.
    _downloadOperation = nullptr;
    if (download) {
        if (AnalyticsHelper* analytics = AnalyticsHelper::Instance())
            analytics->OnBundlesDownloadEvent(sceneName, _filesToDownloadSize, BundlesDownloadEvent::End);
        if (view_.HasPanel()) {
            view_.ShowPanel(false);
            _updateProgress = false;
            SetProgressBarValue(1);
        }
    }
}

void SceneBundlesDownload::Update() {
    // Updating is switched on only in a download pass with a panel, so the loading pass does not
    // move the bar.
    if (!_downloadOperation || !_updateProgress) return;
    // Maps the bundle's own progress into its share: with bounds {0.4, 0.6} and a bundle half
    // done, the bar shows 0.7.
    const float value = _currentProgressBounds.x + _currentProgressBounds.y * _downloadOperation->progress();
    _currentProgress = value;
    SetProgressBarValue(value);
}

void SceneBundlesDownload::SetProgressBarValue(float value) { view_.ShowProgress(value, korv::Format("{0:P}", value)); }

void SceneBundlesDownload::OnApplicationFocus(bool focus) {
    // Focus changes are reported only while an operation is current, in either pass. The elapsed
    // time counts from the start of CheckForSceneBundles, not from the current bundle.
    if (!_downloadOperation) return;
    AnalyticsHelper::OnApplicationFocusWhileLoadingBundles(_sceneName, _filesToDownloadSize, _currentProgress, focus,
                                                           engine::Time::realtimeSinceStartup() - _startTime);
}
