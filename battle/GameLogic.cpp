// The battle controller's creation, its start routine, teardown and the small
// queries the other battle parts call.

#include "battle/GameLogic.h"

#include "presentation/camera/CameraMovement.h"

#include "account/AccountUtils.h"
#include "battle/logic/CameraGameAction.h"
#include "battle/logic/LogicFactory.h"
#include "battle/scene/Spawner.h"
#include "engine/GameObject.h"
#include "battle/units/CellMap.h"
#include "battle/units/Unit.h"
#include "core/Exceptions.h"
#include "core/LoadedScene.h"
#include "core/Log.h"
#include "core/Stream.h"
#include "core/UtilitesFiles.h"
#include "data/tables/GameDataManager.h"
#include "data/tables/MissionsDB.h"
#include "engine/ComponentType.h"
#include "engine/Resources.h"
#include "engine/SceneManager.h"
#include "engine/World.h"
#include "engine/render/Camera.h"
#include "battle/BattleHud.h"
#include "protocol/session/ConnectionLogic.h"
#include "protocol/session/Logger.h"
#include "protocol/session/ServerRequest.h"
#include "rules/ai/Brain.h"
#include "rules/board/LevelData.h"
#include "rules/mission/QuestEffect.h"
#include "rules/mission/QuestEvent.h"
#include "rules/mission/QuestEventManager.h"
#include "services/analytics/AnalyticsHelper.h"
#include "shell/ApplicationWrapper.h"
#include "shell/AssetsLoader.h"
#include "presentation/effects/UnitsBloodManager.h"
#include "shell/InAppsManager.h"
#include "hud/BattleEnemiesCounter.h"
#include "hud/TeamUnitBattlePanelsController.h"
#include "hud/UnitsInitiativeBarController.h"
#include "shell/MissionParams.h"
#include "ui/UIUtils.h"
#include "shell/UGUISceneLoaderLogic.h"
#include "shell/UtilitesPlatform.h"
#include "shell/UtilitesScene.h"

namespace korv::client {

using KorvaneServer::Logger;
using KorvaneServer::ServerRequest;
using KorvaneServer::Events::EventId;

void GameLogic::RegisterType() {
    korv::engine::ComponentTypes::Register<GameLogic>(TYPE_NAME)
        .Field("autoPassTurn", &GameLogic::autoPassTurn)
        .Field("_groundSceneName", &GameLogic::_groundSceneName);
}

// Gives null both when no controller instance exists and when the instance is of another class, so
// callers test the result, as GameEventsHandler::PlayActionEffectOnUnit does.
GameLogic* GameLogic::Get() {
    return ::GameLogic::IsExists() ? dynamic_cast<GameLogic*>(::GameLogic::Instance()) : nullptr;
}

GameLogic::GameLogic() = default;

// Undoes the registration made in Awake. The body runs before the members are destroyed, so the
// level is still alive here; it is null when Awake never ran or threw before creating it.
GameLogic::~GameLogic() {
    if (_level) _level->RemoveGameEventsListener(this);
}

// Builds what the battle needs without waiting: the logic queue, the level, then the saved battle
// or the mission script, then the brain. Whatever needs the ground scene or the assets is left to
// StartRoutine. A missing level file ends it with an IOException, before the level is initialised.
void GameLogic::Awake() {
    // The scene's controller as the rules and the views find it.
    if (!::GameLogic::IsExists()) ::GameLogic::SetInstance(this);
    if (korv::engine::Camera* camera = korv::engine::Camera::main()) _mainCamera = camera->gameObject();
    UtilitesPlatform::UpdateTargetFPS();
    _team = ServerRequest::recievedTeam;
    _logicProcessor = std::make_unique<LogicProcessor>();
    _logicProcessor->SetController(this);
    _logicFactory = std::make_unique<LogicFactory>(*this);
    // The processor gets a bare pointer while _logicFactory keeps the ownership, so the factory
    // must not be replaced or released while the processor may still use it.
    _logicProcessor->SetLogicFactory(_logicFactory.get());
    _units.clear();
    _map = korv::engine::FindObjectOfType<CellMap>();
    // The HUD shows again once the start routine has bound the scene.
    if (GameUI* hud = GetGameUI()) UIUtils::SetActive(hud->gameObject(), false, false);
    _cameraMovement = korv::engine::FindObjectOfType<CameraMovement>();
    // StartRoutine reads this flag when it shows the HUD: while it is still set, the unit controls
    // are hidden.
    _waitingForTurn = true;
    _delayedEvents.clear();
    _delayableEvents = {EventId::UnitTurn,    EventId::UnitPassedTurn, EventId::Spawn,
                        EventId::CardUsed,    EventId::CardsDropped,   EventId::PlayerReservedQteTime};
    _lockEvents = {EventId::UnitChangedDirection};

    GameDataManager::CheckDataIsLoaded();
    // A local battle has to be set up before the level is built, because the LevelData constructor
    // below takes the account and the mission data from ServerRequest. A scene object without a
    // MissionParams component gets default parameters.
    if (ServerRequest::isOfflinePlay) {
        const ::MissionParams* params = GetComponent<::MissionParams>();
        ServerRequest::CheckLocalGameCreated(params ? params->Params() : KorvaneServer::MissionParams());
    }

    _level = std::make_unique<LevelData>(ServerRequest::account(), ServerRequest::missionData.get(), nullptr, -1);
    _level->SetTeamsHumanity(ServerRequest::recievedTeamsHumanity);

    const std::string scene = LoadedScene::Name();
    // The path follows the loaded scene's name: a scene called Cave reads /Export/Cave. A scene
    // renamed without its exported file therefore fails at the throw below.
    const std::string levelPath = "/Export/" + scene;
    std::unique_ptr<korv::MemoryStream> levelFile = UtilitesFiles::LoadBinary(levelPath);
    if (!levelFile) throw korv::IOException("No level data found at " + levelPath);

    if (ServerRequest::isOfflinePlay) {
        // The scene's saved battle as the local battle's set-up read and checked it.
        savedGame = ServerRequest::TakeCheckedSavedGame();
        if (!savedGame.empty()) Log::Debug("Saved Game " + std::to_string(savedGame.size()));
        Logger::Add("game from local save: ");
        Logger::Add(savedGame.empty() ? "null" : "ok");
        Logger::CR();
        ServerRequest::SetPhotonListener(this);
    }

    const bool hasSavedGame = !savedGame.empty();
    // The level file is read for fresh and restored battles alike; the flag tells Init that a
    // saved battle will be loaded on top of it.
    _level->Init(*levelFile, hasSavedGame);
    levelFile->Close();

    // Either the saved battle or the mission script is loaded here, never both. With neither, the
    // quest event manager gets nothing from this method.
    if (hasSavedGame) {
        Log::Debug("Loading saved game");
        korv::MemoryStream stream(std::move(savedGame));
        // A moved-from container is valid but its contents are unspecified; clearing makes it
        // surely empty.
        savedGame.clear();
        _savedData = ::GameUtils::LoadSavedGame(stream, *_level);
        LoadBloodSplatters();
    } else if (std::unique_ptr<korv::MemoryStream> script = UtilitesFiles::GetMissionQuestData(scene)) {
        korv::MemoryStream bytes(script->ReadToEnd());
        // An empty script file counts as no script, so Load is not given zero bytes. The challenge
        // rewards are computed after Load because they depend on the events it brings in.
        if (bytes.Length() > 0) {
            _level->GetQuestEventManager()->Load(bytes);
            _level->GetQuestEventManager()->PrecalculateChallengeRewards();
        }
        script->Close();
    }

    _brain = std::make_unique<KorvaneServer::AI::Brain>(_level.get());
    _level->AddGameEventsListener(this);

    // Only begins the loading; StartRoutine waits for its end. With no ground scene name the
    // operation stays null and that wait is skipped.
    if (!_groundSceneName.empty())
        _groundSceneLoadingOperation = ApplicationWrapper::LoadLevelAdditiveAsync(_groundSceneName);
    // Carries the level's wave over to ServerRequest. A value of 3 is copied, while 0 or less
    // leaves the value there as it was.
    if (_level->SelectedWave >= 1) {
        ServerRequest::SelectedWave() = _level->SelectedWave;
        Log::Error("SW = " + std::to_string(_level->SelectedWave));
    }
}

void GameLogic::Start() { StartCoroutine(StartRoutine()); }

// A coroutine, so it can wait for the assets and the ground scene across frames. The order after
// the waits matters: scene objects are linked before the ready event is sent, errors are checked
// before anything is restored, and the camera is framed after the restore.
korv::engine::Routine GameLogic::StartRoutine() {
    if (!AssetsLoader::IsInited()) co_await AssetsLoader::Instance()->Init();
    if (_groundSceneLoadingOperation) {
        co_await korv::engine::WaitUntil{[this] { return _groundSceneLoadingOperation->isDone(); }};
        // Cleared once done, and the scene is made active only now, since it is looked up by name
        // among the scenes already loaded.
        _groundSceneLoadingOperation = nullptr;
        korv::engine::SceneManager& scenes = korv::engine::World::Current().sceneManager();
        scenes.SetActiveScene(scenes.GetSceneByName(_groundSceneName));
    }

    // Reset just before the linking, so the check further down sees only errors raised from here
    // on.
    _errorState = false;
    LinkGameObjects();
    if (_savedData) InitInitiativeBar(_savedData->currentUnitId);
    if (GameUI* hud = GetGameUI()) {
        UIUtils::SetActive(hud->gameObject(), true, false);
        if (_waitingForTurn) SetUnitControlsVisible(false, true);
    }

    // The listener is set before the ready event goes out, so that an answer to it finds this
    // controller.
    KorvaneServer::ConnectionLogic::SetPhotonListener(this);
    SendGameReadyEvent();
    SetMainHeroCanRevive(false);

    // Leaves before _started is set, so quitting afterwards does not make OnApplicationQuit save
    // the broken battle.
    if (_errorState) {
        // A restored battle the scene cannot show is a damaged saved battle: set aside, not lost with the abort.
        if (_savedData) ServerRequest::SetSavedGameAside("a restored unit has no spawner or unit data in the scene");
        AbortGame();
        ServerRequest::AbortGame();
        UGUISceneLoaderLogic::LoadScene("Lobby");
        co_return;
    }
    // Has to come before the camera framing: it fills _diedHero, which FrameCameraAtStart prefers
    // to the spawner.
    if (_savedData) RestoreSavedBattle();
    FrameCameraAtStart();
    MakeEnemiesCounter();

    korv::engine::Resources::UnloadUnusedAssets();
    InAppsManager::Init();
    // A restored battle was counted when it first began; reporting it again would count the same
    // match twice.
    if (!_savedData) ReportFreshStart();
    if (GameUI* hud = GetGameUI(); hud && !_savedData && ServerRequest::IsPvp()) hud->ShowWaitingOpponentDialog();
    if (!_savedData) Logger::Clear();
    const std::string sceneName = ServerRequest::missionData ? ServerRequest::missionData->sceneName : LoadedScene::Name();
    // For a fresh battle in a scene called Cave the entry reads [Start],Lvl=Cave,fSave=0; a
    // restored one ends in 1.
    Logger::Add("[Start],Lvl=" + sceneName + ",fSave=" + (_savedData ? "1" : "0"));
    Logger::CR();
    LogUnits();
    // Set at the very end, so a quit during loading writes no save over a half-built battle.
    _started = true;
}

// Brings the scene in line with the loaded data by applying the quest object switches of completed
// events again. It reads _savedData without a check, so it may be called only for a restored
// battle, and after the scene objects are linked.
void GameLogic::RestoreSavedBattle() {
    _logicProcessor->SetIsLoading(true);
    KorvaneServer::QuestEvents::QuestEventManager* quests = _level->GetQuestEventManager();
    std::vector<KorvaneServer::QuestEvents::QuestEvent*> completed;
    // Order matters, as the last switch wins: if one event activates object 7 and a later one
    // deactivates it, replaying them the other way round would leave it active. Data below version
    // 15 is replayed in the order of the event list, version 15 and up in the manager's own
    // completion order.
    if (quests->GetVersion() < 15) {
        for (const auto& e : quests->GetEvents())
            if (e && e->IsComplete()) completed.push_back(e.get());
    } else {
        completed = quests->GetOrderedCompletedEvents();
    }
    using EffectType = KorvaneServer::QuestEvents::QuestEffect::Type;
    // Effects of other kinds are passed over, so they are not applied a second time.
    for (KorvaneServer::QuestEvents::QuestEvent* e : completed)
        for (const auto& effect : e->GetEffects())
            if (effect && (effect->type() == EffectType::ActivateQuestObject ||
                           effect->type() == EffectType::DeactivateQuestObject))
                effect->Apply(_level.get());
    // Loading mode must end before play goes on: while GameEventsHandler is in it, an activation
    // stops at the first camera track of its id and the objects after that stay unswitched.
    _logicProcessor->SetIsLoading(false);
    _logicProcessor->PrepareAfterLoading();

    // An id of 0 means that no unit was on turn; the same holds for the died hero below.
    if (_savedData->currentUnitId != 0) {
        _isMissionStarting = true;
        SetCurrentUnit(_savedData->currentUnitId);
    }
    if (_savedData->diedHeroId != 0) {
        _diedHero = GetUnitById(_savedData->diedHeroId);
        if (Unit* hero = _diedHero) hero->Invoke("ForceDeathAnim", DIED_HERO_DEATH_DELAY);
    }
    if (_savedData->isHeroRevived) SetMainHeroCanRevive(false);
    if (_savedData->isGameEnded) {
        _battleEnd.RestoreEnded(_savedData->winnerTeam);
    }
    _isMissionStarted = true;
    CheckBattleTheme();
    if (GameUI* hud = GetGameUI(); hud && ServerRequest::IsPvp()) hud->StartTimer(0);
}

void GameLogic::ReportFreshStart() {
    const bool isCampaign = ServerRequest::missionData && ServerRequest::missionData->IsCampaignMission();
    if (AnalyticsHelper* analytics = AnalyticsHelper::Instance()) analytics->OnLevelStart(isCampaign, ServerRequest::account());
    using Rating = KorvaneServer::GameData::AccountData::PlayerRating;
    // The first match decides: a duel counts as a PvP match even on an arena level, and arena
    // comes before the PvE default. The same rating is then raised by 1 in the local account, if
    // there is one, and through ServerRequest.
    const Rating rating = ServerRequest::IsPvp()   ? Rating::PvPMatches
                          : _level->IsArena()      ? Rating::SurvivalMatches
                                                   : Rating::PvEMatches;
    if (KorvaneServer::GameData::AccountData* account = ServerRequest::account())
        KorvaneServer::GameData::AccountUtils::ChangeAccountRating(*account, rating, 1);
    ServerRequest::IncrementPlayerRating(static_cast<int32_t>(rating), 1, {});
    AnalyticsHelper::OnMissionStart(rating,
                                    ServerRequest::missionData ? ServerRequest::missionData->sceneName : LoadedScene::Name(),
                                    _level->GetQuestEventManager());
}

void GameLogic::SendGameReadyEvent() {
    if (!ServerRequest::IsPvp()) {
        ServerRequest::SendGameReady();
        return;
    }
    // In a duel the event may go out later than this call. The lambda captures nothing, so it does
    // not depend on this controller still being there.
    UtilitesScene::RunWhenNoGlitches(gameObject(), [] { ServerRequest::SendGameReady(); });
}

void GameLogic::OnDestroy() {
    KorvaneServer::ConnectionLogic::SetPhotonListener(nullptr);
    // The session of a local battle would otherwise call a controller that is gone.
    if (ServerRequest::PhotonListener() == this) ServerRequest::SetPhotonListener(nullptr);
}

void GameLogic::OnApplicationQuit() {
    if (ServerRequest::isOfflinePlay && _started && !IsGameFinished()) ServerRequest::SaveGameAtTurnStart();
}

// Rebuilds one shared list on each call, so the returned reference shows new contents after the
// next call and must not be walked across one. Objects that are gone are left out, which shifts
// the positions of those after them. Before Awake the list is empty.
const std::vector<KorvaneServer::GameData::QuestObjectData*>& GameLogic::QuestObjects() const {
    _questObjects.clear();
    if (_logicProcessor)
        for (const auto& object : _logicProcessor->GetGameEventsHandler().GetQuestObjects())
            if (QuestObjects::QuestObject* live = object.get()) _questObjects.push_back(live);
    return _questObjects;
}

GameUI* GameLogic::GetGameUI() const {
    // Searches again until a HUD is found, then keeps it. The result can be null, hence the checks
    // in the callers.
    if (!_gameUi) _gameUi = korv::engine::FindObjectOfType<GameUI>();
    return _gameUi.get();
}

KorvaneCommon::UI::RageBarUI* GameLogic::GetRageBar() const {
    GameUI* hud = GetGameUI();
    return hud ? hud->RageBar() : nullptr;
}

void GameLogic::SetMainHeroCanRevive(bool canRevive) {
    if (GameUI* hud = GetGameUI()) hud->SetReviveButtonVisible(canRevive);
}

void GameLogic::ShowLevelEnd(bool victory) {
    if (GameUI* hud = GetGameUI()) hud->ShowLevelEnd(victory);
}

void GameLogic::OnEndArenaGame() {
    if (GameUI* hud = GetGameUI()) hud->OnEndArenaGame();
}

// False between turns too, when there is no current unit.
bool GameLogic::NeedShowControls() const { return _currentUnit && _currentUnit->team == _team; }

// There are two ways: a direct move of the camera rig, or a CameraGameAction queued behind the
// battle's other actions. force wins over useAction, so with both set the camera moves at once.
// insertFirst and playTurnEffect matter only for the queued way, where insertFirst gives position
// 0 instead of -1 and a null object queues nothing.
void GameLogic::CenterCameraOnObject(korv::engine::GameObject* obj, bool force, bool useAction, bool insertFirst,
                                     bool playTurnEffect) {
    if (!useAction || force) {
        if (CameraMovement* rig = _cameraMovement.get()) rig->MoveTo(obj, force, true);
        return;
    }
    if (!obj) return;
    _logicProcessor->AddGameAction(std::make_shared<CameraGameAction>(obj, playTurnEffect), insertFirst ? 0 : -1);
}

// The first framing: the died hero of a restored battle, else the player's
// spawner (its first child when it has one) of a fresh battle; in a duel the
// view also turns to the spawner's heading.
void GameLogic::FrameCameraAtStart() {
    Spawner* playerSpawner = nullptr;
    // Takes the first spawner in list order that spawns the player for the own team; later matches
    // are ignored.
    for (Spawner* spawner : _spawners)
        if (spawner && spawner->spawnPlayer && spawner->team == _team) {
            playerSpawner = spawner;
            break;
        }
    CameraMovement* rig = _cameraMovement.get();
    if ((!playerSpawner && !_diedHero) || !rig) return;
    if (_diedHero) {
        // Forced, so the first view is not held up in the action queue. A restored battle without
        // a died hero is not centred here, but in a duel it is still turned below.
        CenterCameraOnObject(_diedHero->gameObject(), true, false, false, false);
    } else if (!_savedData && playerSpawner) {
        korv::engine::Transform* spawnerTransform = playerSpawner->transform();
        korv::engine::GameObject* target = spawnerTransform->childCount() > 0
                                               ? spawnerTransform->GetChild(0)->gameObject()
                                               : playerSpawner->gameObject();
        CenterCameraOnObject(target, true, false, false, false);
    }
    if (ServerRequest::IsPvp() && playerSpawner) {
        rig->Rotate(playerSpawner->GetCameraRotationAngle(), false, true);
        _cameraWasRotatedBySpawner = true;
    }
}

CameraMovement* GameLogic::GetCameraMovement() const { return _cameraMovement.get(); }

void GameLogic::CenterCameraAtCurrentUnit() {
    if (_currentUnit) CenterCameraOnObject(_currentUnit->gameObject(), false, false, false, false);
}

void GameLogic::VisitTriggers(ServerUnit* unit, KorvaneServer::GameData::CellData* cell, bool isLastStep) {
    _level->VisitTriggers(unit, cell, isLastStep);
}

bool GameLogic::VisitCell(ServerUnit* unit, KorvaneServer::GameData::CellData* cell, bool isLastStep) {
    return _level->VisitCell(unit, cell, isLastStep, false);
}

void GameLogic::LoadBloodSplatters() {
    if (UnitsBloodManager::IsExists()) UnitsBloodManager::Instance()->LoadBloodSplatters();
}

}  // namespace korv::client
