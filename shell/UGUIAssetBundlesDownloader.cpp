/*
 * Decides whether a mission may start with the bundles at hand, and supplies the panel and
 * background-download hooks of the scene downloader it derives from. OnTryToStartMission stops the
 * background downloader, then refuses, allows or asks the player. The hooks show progress and
 * pause or continue the background work around a scene's download. Scene references that are not
 * set are skipped throughout.
 */
#include "shell/UGUIAssetBundlesDownloader.h"

#include "account/AccountData.h"
#include "core/LocalizationUtils.h"
#include "core/UtilitesCore.h"
#include "data/tables/GameParameters.h"
#include "data/tables/MissionsDB.h"
#include "engine/ComponentType.h"
#include "engine/platform/SystemInfo.h"
#include "protocol/session/ServerRequest.h"
#include "services/analytics/AnalyticsHelper.h"
#include "shell/GlobalAssetBundlesDownloader.h"
#include "shell/LobbyServices.h"

namespace engine = korv::engine;

namespace {

bool OnLocalAreaNetwork() {
    return engine::ApplicationInfo::internetReachability() == engine::NetworkReachability::ReachableViaLocalAreaNetwork;
}

// With the parameter on: resumes the background downloader when told, or starts it on a local network.
void ResumeOrStartBackground(bool resume) {
    if (GameParameters::globalAssetBundlesDownloadEnabled != 1) return;
    GlobalAssetBundlesDownloader* global = GlobalAssetBundlesDownloader::Instance();
    if (!global) return;
    // An initialised downloader is touched only when the caller asks for a resume; one not yet
    // initialised starts only on a local network, whatever the flag.
    if (global->IsInitialized()) {
        if (resume) global->Resume();
    } else if (OnLocalAreaNetwork()) {
        global->Init();
    }
}

}  // namespace

bool UGUIAssetBundlesDownloader::IsNeedSecondChapterBundles() {
    const auto* account = KorvaneServer::ServerRequest::account();
    if (!account) return false;
    return account->IsChallengeCompleted(GameParameters::missionLockChallenge) ||
           account->IsChallengeCompleted(GameParameters::deckLimitRewardSecondChallenge);
}

void UGUIAssetBundlesDownloader::Awake() {
    // Panel and hint stay hidden until ShowPanel turns them on.
    if (auto* parent = _progressParent.get()) parent->SetActive(false);
    if (auto* hint = _progressHint.get()) hint->SetActive(false);
}

bool UGUIAssetBundlesDownloader::OnTryToStartMission(int32_t missionId) {
    const std::string scene = KorvaneServer::GameData::MissionsDB::Get(missionId)->sceneName;
    GlobalAssetBundlesDownloader* global = GlobalAssetBundlesDownloader::Instance();
    // Stopped before the checks below, so that background loading does not go on beside a download
    // for this scene.
    if (global && global->IsInitialized()) global->StopDownload(false, true);
    // One download at a time: the player gets a message with a single button and the mission does
    // not start.
    if (IsDowloadingInProcess()) {
        if (AnalyticsHelper* analytics = AnalyticsHelper::Instance())
            analytics->OnBundlesDownloadEvent(scene, filesToDownloadSize(), BundlesDownloadEvent::Busy);
        LobbyServices::Current().ShowMessage(LocalizationUtils::LocalizeText("label_bundles_download_in_progress"),
                                             LocalizationUtils::LocalizeText("button_ok"), "", nullptr, nullptr);
        return false;
    }
    if (!NeedToDownloadBundlesForScene(scene)) {
        // Nothing is missing, so the background download stopped above is resumed and the mission
        // may start.
        ResumeOrStartBackground(true);
        return true;
    }
    download_._filesToDownloadSize = GetBundlesToDownloadTotalSize(scene);
    // A local copy, so the dialog and both analytics events give the same size even if the stored
    // one changes while the dialog is open.
    const float total = download_._filesToDownloadSize;
    if (AnalyticsHelper* analytics = AnalyticsHelper::Instance())
        analytics->OnBundlesDownloadEvent(scene, total, BundlesDownloadEvent::Asked);
    // The dialog may still be open when this component is gone. The reference then gives null, and
    // confirming sends the analytics event without starting a download.
    engine::Ref<UGUIAssetBundlesDownloader> self(this);
    LobbyServices::Current().ShowMessage(
        LocalizationUtils::LocalizeText("label_bundles_download_dialog", {UtilitesCore::BytesToMbString(total)}),
        LocalizationUtils::LocalizeText("button_ok"), LocalizationUtils::LocalizeText("button_cancel"),
        [self, scene, total] {
            if (AnalyticsHelper* analytics = AnalyticsHelper::Instance())
                analytics->OnBundlesDownloadEvent(scene, total, BundlesDownloadEvent::Confirmed);
            if (auto* downloader = self.get()) downloader->StartCoroutine(downloader->CheckForSceneBundles(scene));
        },
        nullptr);
    // Confirming only starts the download. The mission is not started from here, so the caller has
    // to try again once the bundles are there.
    return false;
}

void UGUIAssetBundlesDownloader::ShowPanel(bool shown) {
    if (auto* parent = _progressParent.get()) parent->SetActive(shown);
    if (auto* hint = _progressHint.get()) hint->SetActive(shown);
}

void UGUIAssetBundlesDownloader::SetTitle(const std::string& text) {
    if (auto* title = _downloadBundleName.get()) title->SetText(text);
}

void UGUIAssetBundlesDownloader::ShowProgress(float value, const std::string& percent) {
    if (auto* label = _downloadProgressLabel.get()) label->SetText(percent);
    if (auto* bar = _progressBarUI.get()) bar->SetValue(value);
}

// True only when an initialised background downloader was told to stop; without one there is
// nothing to resume later.
bool UGUIAssetBundlesDownloader::PauseBackground() {
    GlobalAssetBundlesDownloader* global = GlobalAssetBundlesDownloader::Instance();
    if (!global || !global->IsInitialized()) return false;
    global->StopDownload(false, true);
    return true;
}

// With false, an initialised downloader is left as it is, but one that was never initialised may
// still be started on a local network.
void UGUIAssetBundlesDownloader::AfterSceneDownload(bool pausedBackground) { ResumeOrStartBackground(pausedBackground); }

void UGUIAssetBundlesDownloader::RegisterType() {
    engine::ComponentTypes::Register<UGUIAssetBundlesDownloader>(SINGLETON_NAME)
        .Field("_progressParent", &UGUIAssetBundlesDownloader::_progressParent)
        .Field("_progressHint", &UGUIAssetBundlesDownloader::_progressHint)
        .Field("_progressBarUI", &UGUIAssetBundlesDownloader::_progressBarUI)
        .Field("_downloadBundleName", &UGUIAssetBundlesDownloader::_downloadBundleName)
        .Field("_downloadProgressLabel", &UGUIAssetBundlesDownloader::_downloadProgressLabel);
}
