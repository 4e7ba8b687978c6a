/*
 * Runs the launch scene as a small state machine driven by OnFadeFinished. Start makes the first
 * call itself, and after that each finished show or hide of the fade object makes the next one,
 * with _index and _isVisible holding the place between calls. When the logos run out,
 * FinishSlideShow either stops at the apology or opens the next scene. The offline build without a
 * passed tutorial goes on through StartOfflineTutorial and PlayOfflineTutorial, which put the
 * account and the session flags in place before a scene loads.
 */
#include "shell/ShowLogoLogic.h"

#include <memory>
#include <string>
#include <utility>

#include "account/UtilitesAccount.h"
#include "core/Log.h"
#include "data/tables/Constants.h"
#include "data/tables/GameDataManager.h"
#include "data/tables/GameParameters.h"
#include "data/tables/MissionsDB.h"
#include "engine/ComponentType.h"
#include "engine/FieldCodecList.h"
#include "engine/platform/SystemInfo.h"
#include "protocol/session/ConnectionLogic.h"
#include "protocol/session/ServerRequest.h"
#include "services/analytics/AnalyticsHelper.h"
#include "shell/ApplicationWrapper.h"
#include "shell/DeviceInfo.h"
#include "shell/FaultAlert.h"
#include "shell/Notifications.h"
#include "shell/StartupSteps.h"
#include "shell/UGUISceneLoaderLogic.h"
#include "ui/UILocalize.h"
#include "ui/UIUtils.h"

namespace engine = korv::engine;
using KorvaneServer::ServerRequest;

void ShowLogoLogic::Start() {
    StartupSteps::CheckBuildVersion();
    GameDataManager::CheckDataIsLoaded();
    // The callback is empty, so the result of the check changes nothing here and the logos don't
    // wait for it.
    StartCoroutine(DeviceInfo::CheckInternetConnection([](DeviceInfo::InternetStatus, const std::string&) {}));
    Notifications::Instance();
    // With _isVisible false, this direct call counts as a finished hide: it shows the first logo,
    // or ends the slide show at once when there are no textures.
    _isVisible = false;
    OnFadeFinished();
    if (AnalyticsHelper* analytics = AnalyticsHelper::Instance()) analytics->OnAppLaunch();
}

// Every logo takes two calls, and one more ends the show. With two logos, call 1 shows logo 0,
// call 2 hides it and moves _index to 1, call 3 shows logo 1, call 4 hides it and moves _index to
// 2, and call 5 reaches FinishSlideShow.
void ShowLogoLogic::OnFadeFinished() {
    if (_isVisible) {
        ++_index;
        _isVisible = false;
        UIUtils::SetActive(screen.get(), false);
        return;
    }
    if (_index < static_cast<int>(texturesToShow.size())) {
        UIUtils::SetActive(loadingScreen.get(), false);
        if (engine::RawImage* image = texture.get()) {
            // The texture is set before the screen is activated below, so the fade-in starts with
            // the new logo and not the previous one.
            image->texture = texturesToShow[_index];
            UIUtils::SetActive(image->gameObject(), true);
        }
        _isVisible = true;
        UIUtils::SetActive(screen.get(), true);
        return;
    }
    FinishSlideShow();
}

void ShowLogoLogic::FinishSlideShow() {
    if (engine::CanvasGroup* group = _loadingCanvasGroup.get()) {
        group->alpha = 1;
        UIUtils::SetActive(group->gameObject(), true);
    }
    // The text key is set before the memory check, so the label has its key by the time the
    // apology is activated.
    if (engine::GameObject* apology = apologise.get()) {
        if (auto* localize = apology->GetComponentInChildren<KorvaneCommon::UI::UILocalize>(true)) localize->SetKey(APOLOGISE_KEY);
    }
    // The limit itself counts as too little: 768 gets the apology, 769 goes on. The return comes
    // before any scene load, so such a device stays in this scene.
    if (engine::SystemInfo::systemMemorySize() <= APOLOGY_MEMORY_MB) {
        if (engine::RawImage* image = texture.get()) UIUtils::SetActive(image->gameObject(), false);
        UIUtils::SetActive(apologise.get(), true);
        return;
    }
    UIUtils::SetActive(loadingScreen.get(), true);
    UIUtils::SetActive(loadingScreenAnimation.get(), true);
    if (!Constants::IS_OFFLINE_BUILD)
        ApplicationWrapper::LoadConnectionScene();
    else if (KorvaneServer::ConnectionLogic::IsTutorialPassed())
        UGUISceneLoaderLogic::LoadScene("Lobby");
    else
        StartOfflineTutorial();
}

void ShowLogoLogic::StartOfflineTutorial() {
    GameDataManager::CheckDataIsLoaded();
    // Both flags are set before the account is read and stay set while the damage alert is open;
    // isTutorial is taken back only if no tutorial mission is found.
    ServerRequest::isTutorial = true;
    ServerRequest::isOfflinePlay = true;
    UtilitesAccount::LocalAccount local = UtilitesAccount::ReadLocalAccount();
    if (!local.damage) {
        PlayOfflineTutorial(std::move(local.account));
        return;
    }
    // The player learns what became of their account before playing on with the shipped one.
    auto account = std::make_shared<std::unique_ptr<KorvaneServer::GameData::AccountData>>(std::move(local.account));
    // A lambda that held the unique_ptr itself could not be copied, as std::function requires; the
    // shared_ptr around it makes that possible. The account is moved out on the first run, so a
    // second run would pass null and end in the files-damaged alert.
    ShowAccountDamagedAlert(*local.damage, local.keptAs, [account] { PlayOfflineTutorial(std::move(*account)); });
}

void ShowLogoLogic::PlayOfflineTutorial(std::unique_ptr<KorvaneServer::GameData::AccountData> account) {
    const auto* mission = KorvaneServer::GameData::MissionsDB::TryGet(GameParameters::tutorialMissionId);
    if (!account) {
        // Not even the shipped account: nothing can be played.
        Log::Error("Offline start: no local account to play the tutorial with");
        ShowFilesDamagedAlert();
        return;
    }
    // Ownership passes to ServerRequest before either scene below is loaded, so the session
    // already has its account when the lobby or the mission starts.
    ServerRequest::SetAccount(std::move(account));
    if (!mission) {
        // Data without a tutorial: the player goes on to the lobby.
        Log::Warning("Offline start: no tutorial mission " + std::to_string(GameParameters::tutorialMissionId) +
                     " in the missions table; going on to the lobby");
        // Only the tutorial flag is taken back; isOfflinePlay stays true for the lobby.
        ServerRequest::isTutorial = false;
        UGUISceneLoaderLogic::LoadScene("Lobby");
        return;
    }
    UGUISceneLoaderLogic::LoadScene(mission->sceneName);
}

void ShowLogoLogic::RegisterType() {
    engine::ComponentTypes::Register<ShowLogoLogic>("ShowLogoLogic")
        .Field("_loadingCanvasGroup", &ShowLogoLogic::_loadingCanvasGroup)
        .Field("screen", &ShowLogoLogic::screen)
        .Field("texture", &ShowLogoLogic::texture)
        .Field("texturesToShow", &ShowLogoLogic::texturesToShow)
        .Field("loadingScreen", &ShowLogoLogic::loadingScreen)
        .Field("loadingScreenAnimation", &ShowLogoLogic::loadingScreenAnimation)
        .Field("apologise", &ShowLogoLogic::apologise)
        .Message("OnFadeFinished", &ShowLogoLogic::OnFadeFinished);
}
