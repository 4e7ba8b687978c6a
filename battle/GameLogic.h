#pragma once
// The controller of one battle scene: it owns the client's copy of the rules
// state (the level), the AI brain, the unit views' registry and the logic
// queue. It listens to the server's (or the local engine's) answers and
// events, holds events back while the queue plays earlier ones (the event
// gate), hands turns to the player, to this client's AI or to nobody, and
// takes the player's commands, each of which only starts a logic.
//
// Without a HUD (`GameUI`), camera rig, sound (the music's choice) or effects
// in the scene every step that would reach them is skipped. The battle's end (the result, the end check,
// the revive) is its BattleEnd's. Main thread only.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "battle/GameLogicEvents.h"
#include "battle/end/BattleEnd.h"
#include "battle/logic/ILogicQueueController.h"
#include "battle/logic/LogicProcessor.h"
#include "core/Dictionary.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "protocol/messages/EventId.h"
#include "protocol/messages/IPhotonListener.h"
#include "protocol/messages/responses/SyncGameResponse.h"
#include "rules/board/GameLogic.h"
#include "rules/board/GameUtils.h"
#include "rules/engine/GameEvents.h"

class CameraMovement;
class Cell;
class CellMap;
class Spawner;
class Unit;
class ILogicFactory;

namespace KorvaneCommon::UI {
class RageBarUI;
}  // namespace KorvaneCommon::UI

namespace korv::engine {
class AsyncOperation;
class Camera;
class GameObject;
}  // namespace korv::engine

namespace KorvaneServer {
class ServerGameLogic;
class ServerUnit;
namespace AI {
class Brain;
}
namespace Events {
class CardUsedEvent;
class CardsDroppedEvent;
class RemoveStatusEvent;
class SpawnEvent;
class SpawnedUnitEvent;
class UnitChangedDirectionEvent;
class UnitTurnEvent;
class UnitsTurnQueueInitializationEvent;
}  // namespace Events
namespace GameData {
class LevelData;
}
}  // namespace KorvaneServer

namespace KorvaneClient {
class BattleEnemiesCounterController;
class TeamUnitBattlePanelsController;
class UnitsInitiativeBarController;
}

namespace korv::client {

class GameUI;

class GameLogic : public korv::engine::Behaviour,
                  public ::GameLogic,
                  public KorvaneServer::IPhotonListener,
                  public KorvaneServer::GameEvents::IGameEventsListener,
                  public ILogicQueueController,
                  public IBattleEndHost {
public:
    using Events = GameLogicEvents;
    using ServerUnit = KorvaneServer::ServerUnit;
    using LevelData = KorvaneServer::GameData::LevelData;
    using AbstractEvent = KorvaneServer::Events::AbstractEvent;
    using AbstractResponse = KorvaneServer::Operations::AbstractResponse;
    using EventId = KorvaneServer::Events::EventId;
    using UnitInfo = KorvaneServer::Operations::SyncGameResponse::UnitInfo;
    using CardData = KorvaneServer::GameData::CardData;

    static constexpr const char* TYPE_NAME = "GameLogic";
    // Seconds of idle frames before held-back server events are released.
    static constexpr float DELAY_TIME = 0.5f;
    // Seconds the mission-start phase lasts at least.
    static constexpr float MISSION_START_TIME = 1.0f;
    // The PvP start countdown, in seconds.
    static constexpr float PVP_START_DELAY = 5.0f;
    // Seconds after a restore before a died hero plays its death.
    static constexpr float DIED_HERO_DEATH_DELAY = 0.2f;
    // An equipped card's index in commands: slot + this.
    static constexpr int32_t EQUIP_INDEX_OFFSET = 6;

    // ---- set on the scene object ----
    // Pass the turn by itself when the own current unit has no actions left after a command.
    bool autoPassTurn = true;
    // An extra scene loaded beside the level (empty: none).
    std::string _groundSceneName;

    static void RegisterType();
    // The scene's controller, or none (no battle scene, or the rules' controller is another kind).
    static GameLogic* Get();

    GameLogic();
    ~GameLogic() override;

    // ---- life cycle ----
    // Creation: the session's team, the queue, the board, the level and its saved
    // battle or mission script, the brain. A missing level file throws "No level data found at ".
    void Awake() override;
    // Starts the start routine.
    void Start() override;
    // The frame's battle update with the frame's time.
    void Update() override;
    void Step(float frameSeconds);
    // After every frame's updates the units' shadows and rings lie flat on their cells.
    void LateUpdate() override;
    // Clears the connection's (and the session's) listener when they are this controller.
    void OnDestroy() override;
    // The quit notice: a local battle that stands at the start of a unit's turn is saved
    // (else the save of its last turn start stays), so that it goes on from there.
    void OnApplicationQuit() override;

    // ---- the rules' questions ----
    // The HUD's initiative bar once built; none before, or when it is switched off.
    IInitiativeBarService* InitiativeBarService() override;
    const std::vector<KorvaneServer::GameData::QuestObjectData*>& QuestObjects() const override;

    // ---- queries and utilities ----
    bool IsOurTeam(int32_t team) const { return team == _team; }
    int32_t Team() const override { return _team; }
    const std::vector<Unit*>& GetUnits() const { return _units; }
    std::vector<Unit*> GetUnits() override { return _units; }
    CellMap* Map() const { return _map; }
    // The scene's camera rig, found at creation; may be absent.
    CameraMovement* GetCameraMovement() const override;
    // The scene's HUD: looked up on first use and again after it was destroyed; none without one.
    GameUI* GetGameUI() const;
    // Lets the HUD show its next queued game message while the battle is idle (no turn awaited, no action).
    void UpdateGameMessages();
    // The HUD's rage bar; none without a HUD.
    KorvaneCommon::UI::RageBarUI* GetRageBar() const;
    LevelData* GetLevel() const override { return _level.get(); }
    LevelData* GetLevel() override { return _level.get(); }
    KorvaneServer::AI::Brain* GetBrain() const { return _brain.get(); }
    LogicProcessor& GetLogicProcessor() { return *_logicProcessor; }
    const LogicProcessor& GetLogicProcessor() const { return *_logicProcessor; }
    Unit* GetCurrentUnit() const { return _currentUnit; }
    Unit* DiedHero() const { return _diedHero; }
    Unit* DiedHero() override { return _diedHero; }
    void ForgetDiedHero() override { _diedHero = nullptr; }
    LogicProcessor::LogicPtr GetLogic() const { return _logicProcessor->GetLogic(); }
    bool LogicProcessorIsWorking() const { return _logicProcessor->HasLogic(); }
    bool IsWaitingForTurn() const { return _waitingForTurn; }
    bool IsMissionStarting() const override { return _isMissionStarting; }
    bool IsMissionStarted() const { return _isMissionStarted; }
    bool IsAiTurn() const { return _isAiTurn; }
    bool IsWaitingAiTurnEnd() const { return _waitingAiTurnEnd; }
    bool IsWaitingEndTurnResponse() const { return _isWaitingEndTurnResponse; }
    bool IsGameFromSave() const { return _savedData.has_value(); }
    bool IsGameFinished() const { return _battleEnd.GameFinished(); }
    bool MissionEnded() const { return _battleEnd.MissionEnded(); }
    const BattleEnd& End() const { return _battleEnd; }
    bool ErrorState() const { return _errorState; }
    // The start routine has run to its end (the scene is bound and the server told).
    bool IsStarted() const { return _started; }
    int32_t CardIndex() const { return _cardIndex; }
    bool CurrentLogicCanceled() const { return _currentLogicCanceled; }
    // The held-back server events, oldest first.
    const std::vector<std::shared_ptr<AbstractEvent>>& DelayedEvents() const { return _delayedEvents; }
    bool EventsLock() const { return _eventsLock; }
    const std::vector<Spawner*>& Spawners() const { return _spawners; }
    // A current unit exists and belongs to the local team.
    bool NeedShowControls() const;
    // In PvP with a HUD: its turn timer's answer (enough of the turn is left for a move); otherwise true.
    bool IsUnitAbleToMove() const;
    // A client battle event for the running logics.
    void SendEvent(Events eventId, const std::any& args) { _logicProcessor->OnEvent(eventId, args); }
    // Forced or not using an action: the rig moves at once; otherwise a camera action is queued.
    void CenterCameraOnObject(korv::engine::GameObject* obj, bool force, bool useAction, bool insertFirst,
                              bool playTurnEffect);
    void CenterCameraAtCurrentUnit();
    // The camera's first framing of the start routine.
    void FrameCameraAtStart();
    // With a HUD: shows or hides its revive button.
    void SetMainHeroCanRevive(bool canRevive) override;
    // With a HUD: its end screen of the result, and its end of an arena game.
    void ShowLevelEnd(bool victory) override;
    void OnEndArenaGame() override;
    // The HUD's speed control back to normal (skipped without a HUD).
    void ResetGameSpeed(bool withEffect, bool toOne);
    // With a HUD: its input lock.
    void SetLockUIInput(bool lockInput);
    void VisitTriggers(ServerUnit* unit, KorvaneServer::GameData::CellData* cell, bool isLastStep);
    bool VisitCell(ServerUnit* unit, KorvaneServer::GameData::CellData* cell, bool isLastStep);
    void AbortGame() { _battleEnd.AbortGame(); }
    // The seam of the logics in place of the scene's own factory (kept alive by the caller;
    // null: none, and a card use raises "Can't create logic").
    void SetLogicFactory(ILogicFactory* factory) { _logicProcessor->SetLogicFactory(factory); }

    // ---- turns and commands ----
    void PassTurn();
    void UseCard(int32_t cardIndex, bool move);
    void UseEquip(int32_t equipSlot);
    void EquipCard(int32_t cardIndex, int32_t slotIndex, bool reload);
    void DropCards(const std::vector<int32_t>& cardsToDrop);
    bool CancelCurrentLogic();
    bool StopCurrentLogic();
    // False without a HUD and when asked to show while no own unit is current; otherwise the
    // HUD's answer (whether its unit controls were shown before).
    bool SetUnitControlsVisible(bool visible, bool hideGameSpeedButton);
    // The main hero's rage on the HUD, for our main hero with rage.
    void UpdateRageProgress(Unit* unit);
    void OnGameEvent(KorvaneServer::GameEvents::GameEvent& e) override;
    // Makes the unit current and hands the turn to the player, the AI or nobody.
    void SetCurrentUnit(int32_t unitId);
    // The end of the current unit's turn (own pass, or the server's UnitPassedTurn).
    void OnEndTurn();

    // ---- server dialogue ----
    void OnServerEvent(std::shared_ptr<AbstractEvent> e) override;
    // With force the event is handled at once, past the gate.
    void OnServerEvent(std::shared_ptr<AbstractEvent> e, bool force) override;
    void OnServerResponse(std::shared_ptr<AbstractResponse> response) override;
    void OnPhotonStateChanged(KorvaneServer::PhotonClientState) override {}
    // The release of held-back events; true when the rest of the frame's update is skipped.
    bool UpdateDelayedEvents();
    // The client's units as snapshots, in list order.
    static korv::List<UnitInfo> Convert(const std::vector<Unit*>& units);

    // ---- unit registry ----
    Unit* GetUnitById(int32_t id) const override;
    Unit* FindUnit(const KorvaneServer::GameData::CellData* cell) const;
    Unit* FindUnitByDataId(int32_t dataId) const;
    // The board cell of the object under the pointer on the layer "Cell" (picked through the main
    // camera), found by its position; none without a board.
    Cell* GetCellUnderCursor() const;
    // The unit view on the object under the pointer on the layer "Unit", or none.
    Unit* GetUnitUnderCursor() const;
    // The camera of the scene's main camera object, or none.
    korv::engine::Camera* MainCamera() const;
    bool IsCompanionAlreadyExists(int32_t mateId) const;
    Spawner* FindSpawner(int32_t questObjectId) const override;
    void UpdateAllEffects();
    void SetUnitsStatsVisible(bool visible);
    void SetUnitsHighlightVisible(bool visible);
    // A died main hero stays (remembered as the died hero); any other view leaves the battle.
    void RemoveUnit(Unit* unit) override;
    void LogUnits() const;
    void UnitCreated(Unit* unit);
    // Builds the HUD's initiative bar from the units that take turns (a restored battle's
    // current unit first when it is about to act), and its information panel.
    void InitInitiativeBar(int32_t savedGameCurrentUnitId);
    // The level's units in the battle: movable, not blind, and aggroed, driven
    // by an AI behaviour other than standing, or of a human team; level order.
    std::vector<ServerUnit*> ParticipatingUnits() const;
    KorvaneClient::UnitsInitiativeBarController* InitiativeBar() const { return _initiativeBarService.get(); }
    KorvaneClient::TeamUnitBattlePanelsController* TeamUnitBattlePanelsService() const { return _teamUnitBattlePanelsService.get(); }
    KorvaneClient::BattleEnemiesCounterController* EnemiesCounterService() const { return _enemiesCounterService.get(); }
    // Binds spawners, cells and placed unit views to the rules state.
    void LinkGameObjects();

private:
    // A resumed battle shows the floor blood it had (when the scene has a blood manager).
    void LoadBloodSplatters();
    // ---- set-up ----
    korv::engine::Routine StartRoutine();
    void RestoreSavedBattle();
    void ReportFreshStart();
    void SendGameReadyEvent();

    // ---- turns ----
    bool UpdateMissionStarting();
    void UpdateWaitingForTurn();
    void OnCommandFinished();
    void CheckBattleTheme();
    // A local battle is saved as each turn of the player's team begins (once per turn).
    void SaveAtPlayerTurnStart();
    // Writes the command's play-log line; the current unit, or none.
    std::string CurrentIdText() const;
    // The current unit's id, or -1.
    int32_t CurrentIdOrMinusOne() const;

    // ---- dispatch ----
    void HandleServerEvent(std::shared_ptr<AbstractEvent> e);
    void OnUnitTurn(std::shared_ptr<KorvaneServer::Events::UnitTurnEvent> e);
    void OnSpawnedUnit(const KorvaneServer::Events::SpawnedUnitEvent& e);
    void OnSpawn(const KorvaneServer::Events::SpawnEvent& e);
    void OnUnitChangeDirection(std::shared_ptr<AbstractEvent> e);
    void OnCardUsed(std::shared_ptr<KorvaneServer::Events::CardUsedEvent> e);
    void OnCardsDropped(const KorvaneServer::Events::CardsDroppedEvent& e);
    void OnRemoveStatus(const KorvaneServer::Events::RemoveStatusEvent& e);
    void OnTurnQueueInitialization(const KorvaneServer::Events::UnitsTurnQueueInitializationEvent& e);
    void OnCardsDrawnAfterDrop(const AbstractResponse& response);
    void OnPlayerReadyForTurn(const AbstractResponse& response);
    void OnSyncGame(const KorvaneServer::Operations::SyncGameResponse* response);
    void SyncUnit(Unit& unit, const UnitInfo& snapshot);
    // Binds a new view to its rules unit and registers it.
    void BindSpawnedView(Unit& view, ServerUnit* unit);
    // The play log's error: the line, then sent, cleared and switched off.
    static void PlayLogError(const std::string& line);

    // ---- registry ----
    void BindRestoredUnits(std::vector<Unit*>& placed);

    korv::engine::GameObject* _mainCamera = nullptr;
    korv::engine::Ref<CameraMovement> _cameraMovement;
    mutable korv::engine::Ref<GameUI> _gameUi;
    std::unique_ptr<LevelData> _level;
    std::vector<Unit*> _units;
    std::vector<Unit*> _unitsHighlightVisibility;
    Unit* _currentUnit = nullptr;
    CellMap* _map = nullptr;
    // The scene's maker of logics, set on the queue (declared first: it outlives the queue).
    std::unique_ptr<ILogicFactory> _logicFactory;
    std::unique_ptr<LogicProcessor> _logicProcessor;
    const CardData* _card = nullptr;
    int32_t _cardIndex = -1;
    bool _currentLogicCanceled = false;
    std::vector<Spawner*> _spawners;
    bool _waitingForTurn = false;
    std::vector<std::shared_ptr<AbstractEvent>> _delayedEvents;
    std::vector<EventId> _delayableEvents;
    bool _eventsLock = false;
    std::vector<EventId> _lockEvents;
    float _delayedTimer = 0;
    // The time of the frame being updated.
    float _frameSeconds = 0;
    int32_t _team = -1;
    bool _isMissionStarting = false;
    bool _isMissionStarted = false;
    float _missionStartingTimer = 0;
    std::unique_ptr<KorvaneServer::AI::Brain> _brain;
    bool _isAiTurn = false;
    bool _waitingAiTurnEnd = false;
    Unit* _diedHero = nullptr;
    bool _cameraWasRotatedBySpawner = false;
    std::optional<::GameUtils::SavedGameData> _savedData;
    bool _firstUnitTurnArrived = false;
    bool _isWaitingEndTurnResponse = false;
    korv::engine::AsyncOperation* _groundSceneLoadingOperation = nullptr;
    bool _errorState = false;
    bool _started = false;
    // The local battle's turn whose start was last looked at for a save (engine, turn index).
    const KorvaneServer::ServerGameLogic* _turnSaveEngine = nullptr;
    int32_t _turnSaveIndex = -1;
    korv::HashSet<int64_t> _usedResponseCodes;
    // The result, the end check and the revive.
    BattleEnd _battleEnd{*this};
    // The scene's quest objects as the rules ask for them (the game-event handler's list).
    mutable std::vector<KorvaneServer::GameData::QuestObjectData*> _questObjects;
    // The HUD's battle panels (declared last: they let go of the units before the level goes).
    std::unique_ptr<KorvaneClient::UnitsInitiativeBarController> _initiativeBarService;
    std::unique_ptr<KorvaneClient::TeamUnitBattlePanelsController> _teamUnitBattlePanelsService;
    // Shared with the level's kill-count subscription, which holds it weakly.
    std::shared_ptr<KorvaneClient::BattleEnemiesCounterController> _enemiesCounterService;
    void MakeEnemiesCounter();
};

}  // namespace korv::client
