/*
 * Takes the game from one scene to the next by way of a loading scene. LoadScene and LoadPvpScene
 * store the target name and open a loading scene, where this component does the rest. Start
 * initialises the asset loader and shows a hint, while LateUpdate waits for that loader and then
 * runs ResourcesRoutine once. That routine fetches the scene's bundles, creates the shared objects
 * and starts the scene load, whose end LateUpdate watches for.
 */
#include "shell/UGUISceneLoaderLogic.h"

#include <vector>

#include "account/UtilitesAccount.h"
#include "core/LocalizationUtils.h"
#include "core/Log.h"
#include "core/TextFormat.h"
#include "data/tables/GameParameters.h"
#include "engine/ComponentType.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "engine/maths/Random.h"
#include "protocol/session/ServerRequest.h"
#include "shell/ApplicationWrapper.h"
#include "shell/AssetsLoader.h"
#include "shell/BundlesData.h"
#include "shell/HardwareButtonController.h"
#include "shell/PiggybankManager.h"
#include "shell/UGUIAssetBundlesDownloader.h"
#include "shell/UtilitesScene.h"

namespace engine = korv::engine;
using KorvaneServer::ServerRequest;
using KorvaneServer::GameData::AccountDataEnums;

namespace {

constexpr const char* kLobbyScene = "Lobby";
constexpr const char* kHintKey = "loading_hint_";

// Some active object of the loaded scenes (or the surviving ones) has this name.
bool ObjectNamedExists(const std::string& name) {
    bool found = false;
    engine::World::Current().ForEachSceneObject([&](engine::GameObject& object) {
        // The value is overwritten for each object, so the walk has to stop at a match; returning
        // false asks for that.
        found = object.name() == name;
        return !found;
    });
    return found;
}

}  // namespace

void UGUISceneLoaderLogic::LoadScene(const std::string& sceneName) {
    // Leaving the lobby resets the piggybank data, provided that system is switched on.
    if (ApplicationWrapper::loadedLevelName() == kLobbyScene && GameParameters::piggybanksSystemIsActivated != 0)
        PiggybankManager::ResetPiggybanksManagerData();
    // A way to the lobby is turned into a start of the mission newSecondTutorialMissionId when
    // FindLastMission gives that mission. No target name is stored in that case, and the loading
    // scene is not opened from here.
    if (sceneName == kLobbyScene && ServerRequest::account() &&
        UtilitesAccount::FindLastMission(*ServerRequest::account()) == GameParameters::newSecondTutorialMissionId) {
        ServerRequest::StartGame(GameParameters::newSecondTutorialMissionId, {}, AccountDataEnums::ArmorType::PowerArmor,
                                 false, {}, false, -1);
        return;
    }
    // Stored before the level change, because the loading scene's component reads it to know where
    // to go.
    _sceneNameToLoad = sceneName;
    ApplicationWrapper::LoadLevel(SCENE_NAME);
}

// Uses its own loading scene and makes neither of the lobby checks of LoadScene.
void UGUISceneLoaderLogic::LoadPvpScene(const std::string& sceneName) {
    _sceneNameToLoad = sceneName;
    ApplicationWrapper::LoadLevel(PVP_SCENE_NAME);
}

void UGUISceneLoaderLogic::Awake() { _maxHintId = LocalizationUtils::FindMaxLoadingHintId(); }

void UGUISceneLoaderLogic::Start() { StartCoroutine(StartRoutine()); }

engine::Routine UGUISceneLoaderLogic::StartRoutine() {
    co_await AssetsLoader::Instance()->Init();
    if (HardwareButtonController* router = HardwareButtonController::Instance()) router->Init();
    // Without a target there is nothing to load: disabling the component stops LateUpdate, though
    // the hint is still shown.
    if (_sceneNameToLoad.empty()) SetEnabled(false);
    ShowHint();
}

void UGUISceneLoaderLogic::ShowHint() {
    engine::Text* label = _hintLabel.get();
    if (!label) return;
    // -1 means that there are no hints, so the label is hidden.
    if (_maxHintId == -1) {
        label->gameObject()->SetActive(false);
        return;
    }
    // A highest id of 0 leaves one choice, "loading_hint_0", and needs no random draw.
    const int hint = _maxHintId == 0 ? 0 : engine::Random::Range(0, _maxHintId);
    label->SetText(LocalizationUtils::LocalizeText(kHintKey + std::to_string(hint)));
}

void UGUISceneLoaderLogic::LateUpdate() {
    if (!AssetsLoader::IsInited()) return;
    if (_sceneLoadStarted) {
        // A missing load operation counts as finished, so the component does not keep polling for
        // it.
        if (!_asyncLoading || _asyncLoading->isDone()) SetEnabled(false);
        return;
    }
    if (_isLoadingStarted) return;
    // Set before the call below, as the routine may start later and the following frames must not
    // request it again.
    _isLoadingStarted = true;
    UtilitesScene::RunWhenNoGlitches(gameObject(), [this] { StartCoroutine(ResourcesRoutine()); });
}

engine::Routine UGUISceneLoaderLogic::ResourcesRoutine() {
    Log::Debug("SCENE_LOADER: Check for scene resources");
    // The bundles come first, since the scene load at the end needs them; without a downloader in
    // the scene this step is skipped.
    if (UGUIAssetBundlesDownloader* downloader = UGUIAssetBundlesDownloader::Instance())
        co_await downloader->CheckForSceneBundles(_sceneNameToLoad);
    co_await PreloadAssets();
    StartSceneLoading();
}

engine::Routine UGUISceneLoaderLogic::PreloadAssets() {
    // A copy, so that the loop stays valid across its waits even if the shared list changes.
    const std::vector<BundleInfo> entries = BundlesData::Instance().preloadAssets;
    for (const BundleInfo& entry : entries) {
        if (!entry.prefabNames) continue;
        for (const std::string& name : *entry.prefabNames) {
            // For a prefab "Hud" an object named "Hud(Clone)" counts as already created. Such
            // objects outlive scene changes, so a later pass through the loading scene would
            // otherwise add a second one.
            if (ObjectNamedExists(name + "(Clone)")) continue;
            Log::Debug("SCENE_LOADER: Loading " + name);
            const float started = engine::Time::realtimeSinceStartup();
            co_await AssetsLoader::Instance()->InstantiateGameObjectAsync(
                entry.bundleName, name, [](engine::GameObject* created) {
                    if (created) engine::DontDestroyOnLoad(created);
                });
            Log::Debug(korv::Format("SCENE_LOADER: Loading {0} complete in {1} seconds", name,
                                    engine::Time::realtimeSinceStartup() - started));
        }
    }
}

void UGUISceneLoaderLogic::StartSceneLoading() {
    // From now on LateUpdate watches the load operation instead of starting the routine.
    _sceneLoadStarted = true;
    _asyncLoading = ApplicationWrapper::LoadLevelAsync(_sceneNameToLoad);
}

void UGUISceneLoaderLogic::RegisterType() {
    engine::ComponentTypes::Register<UGUISceneLoaderLogic>("UGUISceneLoaderLogic").Field("_hintLabel",
                                                                                        &UGUISceneLoaderLogic::_hintLabel);
}
