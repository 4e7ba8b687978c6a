#pragma once
// The battle client's queue of everything that takes time on screen. It keeps
// two lists: the running logics (each the playback of one command or card use;
// all stepped together, in order, by one kind of game action) and the
// game-action queue (delayed calls, per-frame functions, timers, camera moves,
// messages and spawn shows), which runs in order, parallel actions side by
// side. It turns the events that card uses trigger and the rules' game events
// into queued work, keeps the delayed card request of a move that a melee
// overwatch interrupted, owns the camera input lock that logics take while
// they animate, and owns the scene's game-event handler.
//
// Positions in the action queue are indices of the live queue: -1 puts an
// action in front of the trailing always-last actions, 0 runs it next, 1 puts
// it directly behind the action at the head. What a step adds is seen by the
// rest of that step. The list owns the logics (a unit view's current logic
// shares its logic), the queue its actions; a received answer or event is
// kept while an event inside it is held or queued. Main thread only.

#include <any>
#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <vector>

#include "battle/GameEventsHandler.h"
#include "battle/GameLogicEvents.h"
#include "battle/logic/AbstractGameAction.h"
#include "battle/logic/AbstractLogic.h"
#include "battle/logic/GameActionResult.h"
#include "core/Dictionary.h"
#include "protocol/messages/AbstractGameEvent.h"
#include "rules/engine/GameEvents.h"

class CameraMovement;
class ILogicFactory;
class ILogicQueueController;

namespace KorvaneServer::Events {
class KillUnitsEvent;
class SpawnEvent;
class SpawnedUnitEvent;
class UnitTurnEvent;
}  // namespace KorvaneServer::Events

class LogicProcessor {
public:
    using CardData = KorvaneServer::GameData::CardData;
    using AbstractEvent = KorvaneServer::Events::AbstractEvent;
    using AbstractGameEvent = KorvaneServer::Events::AbstractGameEvent;
    using CardUsedEvent = KorvaneServer::Events::CardUsedEvent;
    using KillUnitsEvent = KorvaneServer::Events::KillUnitsEvent;
    using SpawnEvent = KorvaneServer::Events::SpawnEvent;
    using SpawnedUnitEvent = KorvaneServer::Events::SpawnedUnitEvent;
    using UnitTurnEvent = KorvaneServer::Events::UnitTurnEvent;
    using AbstractResponse = KorvaneServer::Operations::AbstractResponse;
    using GameEvent = KorvaneServer::GameEvents::GameEvent;
    using LogicPtr = std::shared_ptr<AbstractLogic>;
    using ActionPtr = std::shared_ptr<AbstractGameAction>;

    // Empty lists and a new game-event handler.
    LogicProcessor();
    LogicProcessor(const LogicProcessor&) = delete;
    LogicProcessor& operator=(const LogicProcessor&) = delete;

    // The factory of the logics (kept alive by the caller; null: none, and no logic can be made).
    void SetLogicFactory(ILogicFactory* logicFactory) { _logicFactory = logicFactory; }
    // The battle scene's controller (not owned; null: none, and what would go to it stays held).
    void SetController(ILogicQueueController* controller) { _controller = controller; }

    // ---- commands, replays, answers and events ----
    // A player's command: action 1 a move, 2 a use (an equipped card: index slot + 6),
    // 3 an equip and 4 a reload of the slot. "Can't create logic" when no logic fits.
    void Add(UnitHandle unit, const CardData* card, int32_t cardIndex, int32_t slotIndex, int32_t action);
    // The replay of a card-used event; a main replay waits its turn behind queued actions
    // unless it is called from the action that gives it that turn.
    void Add(std::shared_ptr<CardUsedEvent> cardUsedEvent, bool isMainLogic, bool callFromGameAction);
    // The start of a unit's turn: its triggered events are routed.
    void Add(std::shared_ptr<UnitTurnEvent> unitTurnEvent);
    // Queues an action at the position (-1, 0 or 1; at most the queue's length).
    // A missing action is an argument error, a position beyond the end an index error.
    void AddGameAction(ActionPtr gameAction, int32_t insertPosition);
    // An answer while a logic runs (ignored otherwise): a turn's or a card use's
    // triggered events, the delayed card request, then the current logic's turn.
    void OnServerResponse(std::shared_ptr<AbstractResponse> response);
    // A server event the battle controller does not handle itself: the current logic's.
    void OnServerEvent(std::shared_ptr<AbstractEvent> e);
    // A game event of the rules: handled now, or after its delay by a parallel action.
    void OnGameEvent(GameEvent& e);
    // A client battle event: a death replays the dying unit's stored death card
    // (Death's argument is the unit id, an int32_t); then every logic gets it.
    void OnEvent(GameLogicEvents eventId, const std::any& args);

    // The per-frame step; true only when the action queue had actions at its
    // start and has none at its end (the end of the current command).
    bool Update();

    // ---- the current logic ----
    // Clears the current logic only, then empties the logic list.
    void Clear();
    void Stop();
    // The first logic, or none.
    LogicPtr GetLogic() const { return _logics.empty() ? nullptr : _logics.front(); }
    bool HasLogic() const { return !_logics.empty(); }
    bool HasGameActions() const { return !_gameActions.empty(); }
    bool IsWorking() const { return HasLogic() || HasGameActions(); }
    bool CanBeCanceled() const;
    bool CanBeStopped() const;
    GameEventsHandler& GetGameEventsHandler() { return *_gameEventsHandler; }
    // The first move logic waits for the unit's change of direction.
    bool HasLogicThatWaitingForUnitChangeDirectionEvent() const;
    // Ends that move logic, if it waits.
    void ForceEndLogicThatWaitingForUnitChangeDirectionEvent();
    // The head action goes behind the passable actions that follow it, as always-last.
    void PassBackCurrentGameAction();
    // The camera input lock: taken by one logic at a time, given back after the
    // ended logics are removed. Logics call it through their SetLockInput.
    void SetCameraInputLock(AbstractLogic* logic, bool lockInput);
    // While a saved battle is replayed, game events skip their delays.
    void SetIsLoading(bool isLoading);
    void PrepareAfterLoading();

    // The last use-card answer carried a delayed request that has not been re-sent yet.
    bool IsWaitingDelayedCardResponse() const { return _isWaitingDelayedCardResponse; }

    // ---- what is queued and held (read-only) ----
    const std::vector<LogicPtr>& Logics() const { return _logics; }
    const std::vector<ActionPtr>& GameActions() const { return _gameActions; }
    const korv::Dictionary<int32_t, std::shared_ptr<CardUsedEvent>>& DiedUnitsEvents() const {
        return _diedUnitsEvents;
    }
    const korv::Dictionary<int32_t, std::shared_ptr<SpawnedUnitEvent>>& SpawnedUnitsEvents() const {
        return _spawnedUnitsEvents;
    }
    const std::vector<std::shared_ptr<SpawnEvent>>& SpawnedUnits() const { return _spawnedUnits; }
    const std::deque<std::shared_ptr<KillUnitsEvent>>& KilledUnitsEvents() const { return _killedUnitsEvents; }
    const std::vector<std::shared_ptr<KillUnitsEvent>>& InvalidKilledUnitsEvents() const {
        return _invalidKilledUnitsEvents;
    }
    const std::vector<UnitHandle>& UnitsToRemove() const { return _unitsToRemove; }

private:
    using TriggeredEvents = std::vector<std::unique_ptr<AbstractGameEvent>>;

    // The scene's camera rig (the controller's), or none.
    CameraMovement* CameraRig() const;
    LogicPtr CreateLogic(const CardData* card, int32_t action, bool isIterruptable);
    ILogicFactory& Factory() const;
    // The first logic that is a move logic, or none.
    LogicPtr FirstMoveLogic() const;
    // The step of every logic-step action: steps the logics, removes the ended ones.
    GameActionResult UpdateLogics();
    ActionPtr NewUpdateLogicsAction();
    void RemoveLogic(const AbstractLogic* logic);
    void DropSavedMoveLogic();
    void OnUseCardResponse(const std::shared_ptr<AbstractResponse>& response);
    // A use answered without a delayed request: the unit counts the card of the command's index.
    void CompleteCardUse(int32_t actions);
    void RemoveDeadUnits();
    void RetryInvalidKilledUnitsEvents();
    void StepGameActions();
    void MovePausersToFront();
    void RemoveGameAction(const AbstractGameAction* action);

    // ---- routing of triggered and game events ----
    // The owner keeps the events alive while they are held or queued.
    void ParseTriggeredEvents(const std::shared_ptr<const void>& owner, std::optional<TriggeredEvents>& triggeredEvents);
    void ParseTriggeredEvent(const std::shared_ptr<const void>& owner, AbstractGameEvent& e);
    void ParseOverwatch(const std::shared_ptr<const void>& owner, CardUsedEvent* cardUsedEvent, bool melee,
                        int32_t equipSlotIndex, int32_t currentAmmoCapacity);
    // The overwatching unit's slot takes the ammunition left at once.
    void SetOverwatchAmmo(int32_t unitId, int32_t equipSlotIndex, int32_t ammoCapacity);
    ActionPtr NewReplayAction(std::shared_ptr<CardUsedEvent> e, bool isMainLogic, bool isInterruptor);
    ActionPtr NewOverwatchPopupAction();
    void HandleGameEvent(GameEvent& e);
    void QueueHeldSpawns(const KorvaneServer::GameEvents::GameQuestObjectEvent& e);
    // The scene's spawner of the spawn's level spawner places units at the start.
    bool SpawnsOnStart(const SpawnEvent& spawn) const;
    void AddGameMessage(const GameEvent& e);
    void ProcessKillUnitsGameEvent(GameEvent& e);
    ActionPtr NewDamageAction(int32_t questObjectId, int32_t value, bool inTriggerZone);
    void AddKillUnitsLogic(std::shared_ptr<KillUnitsEvent> killUnitEvent, bool callFromAction, bool isMainLogic,
                           bool needRestoreCameraPosition, int32_t weaponId, bool isValidated);

    std::vector<LogicPtr> _logics;
    int32_t _cardIndex = 0;
    UnitHandle _unit;
    std::unique_ptr<GameEventsHandler> _gameEventsHandler;
    korv::Dictionary<int32_t, std::shared_ptr<CardUsedEvent>> _diedUnitsEvents;
    korv::Dictionary<int32_t, std::shared_ptr<SpawnedUnitEvent>> _spawnedUnitsEvents;
    std::vector<std::shared_ptr<SpawnEvent>> _spawnedUnits;
    std::deque<std::shared_ptr<KillUnitsEvent>> _killedUnitsEvents;
    std::vector<std::shared_ptr<KillUnitsEvent>> _invalidKilledUnitsEvents;
    std::vector<UnitHandle> _unitsToRemove;
    std::vector<int32_t> _removedDeadUnitIds;  // views taken out of the scene after their death
    std::vector<ActionPtr> _gameActions;
    bool _ignoreGameEventsDelay = false;
    bool _cameraInputLockPrevState = false;
    bool _cameraInputLockWasSet = false;
    bool _needUnlcokCameraInput = false;
    bool _isWaitingDelayedCardResponse = false;
    LogicPtr _savedMoveLogic;
    ActionPtr _delayedGameAction;
    ILogicFactory* _logicFactory = nullptr;
    ILogicQueueController* _controller = nullptr;
};
