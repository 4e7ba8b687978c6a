#include "battle/logic/LogicProcessor.h"

#include "battle/logic/ILogicQueueController.h"

#include <algorithm>
#include <utility>

#include "battle/logic/CallFuncGameAction.h"
#include "battle/logic/ILogicFactory.h"
#include "battle/logic/UpdateFuncGameAction.h"
#include "battle/units/Unit.h"
#include "core/Exceptions.h"
#include "core/Log.h"
#include "data/tables/CardData.h"
#include "data/tables/CardsDB.h"
#include "protocol/messages/events/CardUsedEvent.h"
#include "protocol/messages/events/UnitTurnEvent.h"
#include "protocol/messages/operations/UseCardActionCodes.h"
#include "protocol/messages/responses/UseCardResponse.h"
#include "presentation/camera/CameraMovement.h"
#include "protocol/session/ServerRequest.h"
#include "rules/engine/UseCardRequest.h"

using KorvaneServer::GameData::CardData;
using KorvaneServer::Operations::OperationCodes;
using KorvaneServer::Operations::UseCardActionCodes;

namespace {

constexpr const char* CANT_CREATE_LOGIC = "Can't create logic";

}  // namespace

LogicProcessor::LogicProcessor() : _gameEventsHandler(std::make_unique<GameEventsHandler>()) {}

// ---- logics ----

ILogicFactory& LogicProcessor::Factory() const {
    if (!_logicFactory) throw korv::InvalidOperationException(CANT_CREATE_LOGIC);
    return *_logicFactory;
}

// The card's tests in this order; a card that no test fits (or none) gets no logic.
LogicProcessor::LogicPtr LogicProcessor::CreateLogic(const CardData* card, int32_t action, bool isIterruptable) {
    if (!card) throw korv::InvalidOperationException(CANT_CREATE_LOGIC);
    LogicPtr logic;
    if (((action == UseCardActionCodes::ACTION_MOVE || card->type == CardData::Type::Move) &&
         card->CanBeUsedAsMove()) ||
        card->IsJump())
        logic = Factory().CreateMoveLogic(card->IsJump(), card->IsTeleport(), isIterruptable);
    else if (action == UseCardActionCodes::ACTION_RELOAD)
        logic = Factory().CreateEquipOrReloadLogic();
    else if (action == UseCardActionCodes::ACTION_EQUIP && card->IsEquip())
        logic = Factory().CreateEquipOrReloadLogic();
    else if (action == UseCardActionCodes::ACTION_USE && (card->IsUse() || card->IsActiveEquip()))
        logic = Factory().CreateUseCardLogic();
    if (!logic) throw korv::InvalidOperationException(CANT_CREATE_LOGIC);
    return logic;
}

void LogicProcessor::Add(UnitHandle unit, const CardData* card, int32_t cardIndex, int32_t slotIndex, int32_t action) {
    LogicPtr logic = CreateLogic(card, action, false);
    logic->Prepare(unit, card, cardIndex, true);
    logic->SetSlotIndex(slotIndex, action == UseCardActionCodes::ACTION_RELOAD);
    _logics.push_back(logic);
    _unit = std::move(unit);
    _cardIndex = cardIndex;
    AddGameAction(NewUpdateLogicsAction(), -1);
}

void LogicProcessor::Add(std::shared_ptr<CardUsedEvent> e, bool isMainLogic, bool callFromGameAction) {
    if (!e) throw korv::ArgumentNullException("LogicProcessor.Add: the card-used event is null");
    if (!callFromGameAction && !_gameActions.empty() && isMainLogic) {
        AddGameAction(NewReplayAction(e, true, e->isInterruptor), -1);
        return;
    }
    const CardData* card = KorvaneServer::GameData::CardsDB::Get(e->cardId);
    switch (e->action) {
        case UseCardActionCodes::ACTION_MOVE: {
            LogicPtr logic = _savedMoveLogic;
            if (!logic) {
                logic = CreateLogic(card, UseCardActionCodes::ACTION_MOVE, e->isIterruptable);
                logic->Prepare(e, isMainLogic);
            }
            if (std::find(_logics.begin(), _logics.end(), logic) == _logics.end()) _logics.push_back(logic);
            _savedMoveLogic = nullptr;
            break;
        }
        case UseCardActionCodes::ACTION_USE:
        case UseCardActionCodes::ACTION_EQUIP:
        case UseCardActionCodes::ACTION_RELOAD: {
            LogicPtr logic = CreateLogic(card, e->action, false);
            logic->Prepare(e, isMainLogic);
            _logics.push_back(std::move(logic));
            break;
        }
        default:
            ParseTriggeredEvents(e, e->triggeredEvents);
            return;
    }
    // A non-main logic is stepped by the logic step of the main logic already running.
    if (isMainLogic) AddGameAction(NewUpdateLogicsAction(), callFromGameAction ? 1 : -1);
    ParseTriggeredEvents(e, e->triggeredEvents);
}

void LogicProcessor::Add(std::shared_ptr<UnitTurnEvent> unitTurnEvent) {
    if (!unitTurnEvent) throw korv::ArgumentNullException("LogicProcessor.Add: the unit-turn event is null");
    ParseTriggeredEvents(unitTurnEvent, unitTurnEvent->triggeredEvents);
}

LogicProcessor::ActionPtr LogicProcessor::NewUpdateLogicsAction() {
    return std::make_shared<UpdateFuncGameAction>([this] { return UpdateLogics(); });
}

void LogicProcessor::RemoveLogic(const AbstractLogic* logic) {
    auto found = std::find_if(_logics.begin(), _logics.end(), [logic](const LogicPtr& l) { return l.get() == logic; });
    if (found != _logics.end()) _logics.erase(found);
}

// The saved move is given up: stopped, cleared, out of the list, forgotten.
void LogicProcessor::DropSavedMoveLogic() {
    LogicPtr saved = std::exchange(_savedMoveLogic, nullptr);
    if (!saved) return;
    saved->Stop();
    saved->Clear();
    RemoveLogic(saved.get());
}

GameActionResult LogicProcessor::UpdateLogics() {
    if (_logics.empty()) return GameActionResult(false, false);
    bool paused = false;
    // By index, so that logics added meanwhile are stepped too and a cancel
    // (which empties the list) ends the walk; each is held while it steps.
    for (size_t i = 0; i < _logics.size(); ++i) {
        LogicPtr logic = _logics[i];
        logic->Update();
        if (logic->IsPaused()) {
            logic->SetIsPaused(false);
            paused = true;
        }
    }
    if (!_unitsToRemove.empty()) {
        // Ended logics wait while dead units wait to leave the scene; a move
        // saved for a delayed request is given up.
        if (_savedMoveLogic) {
            DropSavedMoveLogic();
            _isWaitingDelayedCardResponse = false;
            _delayedGameAction = nullptr;
        }
        return GameActionResult(true, paused);
    }
    for (size_t i = 0; i < _logics.size();) {
        LogicPtr logic = _logics[i];
        if (!logic->IsEnd()) {
            ++i;
            continue;
        }
        logic->Clear();
        RemoveLogic(logic.get());
    }
    if (_needUnlcokCameraInput) {
        _cameraInputLockWasSet = false;
        _needUnlcokCameraInput = false;
        if (CameraMovement* rig = CameraRig()) rig->SetLockInput(_cameraInputLockPrevState);
        _cameraInputLockPrevState = false;
    }
    if (_logics.size() <= 1 && _isWaitingDelayedCardResponse && _delayedGameAction) {
        AddGameAction(std::exchange(_delayedGameAction, nullptr), 0);
        _isWaitingDelayedCardResponse = false;
    }
    return GameActionResult(!_logics.empty(), paused);
}

void LogicProcessor::Clear() {
    if (LogicPtr current = GetLogic()) current->Clear();
    _logics.clear();
}

void LogicProcessor::Stop() {
    if (LogicPtr current = GetLogic()) current->Stop();
}

bool LogicProcessor::CanBeCanceled() const { return HasLogic() && _logics.front()->CanBeCanceled(); }

bool LogicProcessor::CanBeStopped() const { return HasLogic() && _logics.front()->CanBeStopped(); }

LogicProcessor::LogicPtr LogicProcessor::FirstMoveLogic() const {
    if (_logicFactory)
        for (const LogicPtr& logic : _logics)
            if (_logicFactory->IsMoveLogic(*logic)) return logic;
    return nullptr;
}

bool LogicProcessor::HasLogicThatWaitingForUnitChangeDirectionEvent() const {
    const LogicPtr move = FirstMoveLogic();
    return move && _logicFactory->IsWaitingForUnitChangeDirection(*move);
}

void LogicProcessor::ForceEndLogicThatWaitingForUnitChangeDirectionEvent() {
    if (HasLogicThatWaitingForUnitChangeDirectionEvent()) FirstMoveLogic()->ForceEnd();
}

void LogicProcessor::SetCameraInputLock(AbstractLogic* logic, bool lockInput) {
    if (!logic) {
        Log::Error("Trying lock camera not from working logic, or logic is null");
        return;
    }
    CameraMovement* rig = CameraRig();
    if (!rig || (lockInput && _cameraInputLockWasSet)) return;
    if (lockInput) {
        _cameraInputLockWasSet = true;
        _needUnlcokCameraInput = false;
        _cameraInputLockPrevState = rig->IsInputLocked();
        rig->SetLockInput(true);
    } else {
        _needUnlcokCameraInput = true;
    }
}

CameraMovement* LogicProcessor::CameraRig() const { return _controller ? _controller->GetCameraMovement() : nullptr; }

void LogicProcessor::SetIsLoading(bool isLoading) {
    _gameEventsHandler->SetIsLoading(isLoading);
    _ignoreGameEventsDelay = isLoading;
}

void LogicProcessor::PrepareAfterLoading() { _gameEventsHandler->PrepareAfterLoading(); }

// ---- answers and events ----

void LogicProcessor::OnServerResponse(std::shared_ptr<AbstractResponse> response) {
    if (!response || !HasLogic()) return;
    if (response->code() == OperationCodes::ChangeUnitDirection)
        ParseTriggeredEvents(response, response->triggeredEvents);
    else if (response->code() == OperationCodes::UseCard)
        OnUseCardResponse(response);
    if (LogicPtr current = GetLogic()) current->OnServerResponse(response, _isWaitingDelayedCardResponse);
}

// An answer without a delayed request completes the use (the unit view counts
// the used card); one with a delayed request keeps it, and the move it
// interrupted, for the call that re-sends it once the overwatch replays end.
void LogicProcessor::OnUseCardResponse(const std::shared_ptr<AbstractResponse>& response) {
    auto* useCard = dynamic_cast<KorvaneServer::Operations::UseCardResponse*>(response.get());
    if (!useCard || !useCard->delayedRequest) {
        _isWaitingDelayedCardResponse = false;
        if (useCard) CompleteCardUse(useCard->actions);
    } else {
        _isWaitingDelayedCardResponse = true;
        // The request lives in the answer, which the call keeps.
        std::shared_ptr<KorvaneServer::GameOperations::UseCardRequest> request(response,
                                                                               useCard->delayedRequest.get());
        request->isAutoRepeat = true;
        request->ReGenerateUID();
        _savedMoveLogic = FirstMoveLogic();
        _delayedGameAction = std::make_shared<CallFuncGameAction>(
            [this, request, unit = _unit] {
                // Sent again only while the unit it was made for is in the scene,
                // alive, and still the current command's unit (by id).
                if (unit && _unit && unit->id() == _unit->id() && !unit->IsDead())
                    KorvaneServer::ServerRequest::ExecuteGameOperation(request);
                else DropSavedMoveLogic();
            },
            0.0f, false);
    }
    ParseTriggeredEvents(response, response->triggeredEvents);
}

// The card is read before the view counts its use (a hand card then leaves
// the hand); the rules unit then tells its buffs.
void LogicProcessor::CompleteCardUse(int32_t actions) {
    ::Unit* unit = _unit.get();
    KorvaneServer::ServerUnit* serverUnit = unit ? unit->GetServerUnit() : nullptr;
    if (!serverUnit) return;
    const CardData* card = serverUnit->GetCard(_cardIndex);
    unit->CardUsed(_cardIndex, actions);
    if (card) serverUnit->SendUnitUseCard(card->id, actions);
}

void LogicProcessor::OnServerEvent(std::shared_ptr<AbstractEvent> e) {
    if (LogicPtr current = GetLogic()) current->OnServerEvent(std::move(e));
}

void LogicProcessor::OnEvent(GameLogicEvents eventId, const std::any& args) {
    if (eventId == GameLogicEvents::Death) {
        if (const int32_t* unitId = std::any_cast<int32_t>(&args)) {
            if (std::shared_ptr<CardUsedEvent>* stored = _diedUnitsEvents.Find(*unitId)) {
                std::shared_ptr<CardUsedEvent> e = std::move(*stored);
                _diedUnitsEvents.Remove(*unitId);
                Add(std::move(e), false, false);
            }
        }
    }
    for (size_t i = 0; i < _logics.size(); ++i) {
        LogicPtr logic = _logics[i];
        logic->OnEvent(eventId, args);
    }
}

// ---- the action queue ----

void LogicProcessor::AddGameAction(ActionPtr gameAction, int32_t insertPosition) {
    if (!gameAction) throw korv::ArgumentNullException("LogicProcessor.AddGameAction: the action is null");
    if (insertPosition == -1) {
        size_t position = _gameActions.size();
        while (position > 0 && _gameActions[position - 1]->alwaysLast()) --position;
        _gameActions.insert(_gameActions.begin() + static_cast<std::ptrdiff_t>(position), std::move(gameAction));
        return;
    }
    if (_gameActions.empty()) {
        _gameActions.push_back(std::move(gameAction));
        return;
    }
    if (insertPosition < 0 || static_cast<size_t>(insertPosition) > _gameActions.size())
        throw korv::ArgumentOutOfRangeException("LogicProcessor.AddGameAction: insert position " +
                                                std::to_string(insertPosition) + " outside the queue of " +
                                                std::to_string(_gameActions.size()));
    _gameActions.insert(_gameActions.begin() + insertPosition, std::move(gameAction));
}

void LogicProcessor::PassBackCurrentGameAction() {
    if (_gameActions.size() < 2) return;
    _gameActions.front()->SetAlwaysLast(true);
    for (size_t i = 0; i + 1 < _gameActions.size() && _gameActions[i + 1]->isPassable(); ++i)
        std::swap(_gameActions[i], _gameActions[i + 1]);
}

bool LogicProcessor::Update() {
    RetryInvalidKilledUnitsEvents();
    RemoveDeadUnits();
    if (_gameActions.empty()) return false;
    StepGameActions();
    return _gameActions.empty();
}

// Once no logic runs, a dead unit whose death is over, or whose object is
// off (an instant kill), leaves the list and the battle controller takes it
// out of the scene.
void LogicProcessor::RemoveDeadUnits() {
    if (_unitsToRemove.empty()) return;
    if (!std::all_of(_logics.begin(), _logics.end(), [](const LogicPtr& logic) { return logic->IsEnd(); })) return;
    std::vector<UnitHandle> removed;
    std::erase_if(_unitsToRemove, [&removed](const UnitHandle& unit) {
        const bool leaves = !unit || unit->IsAfterDeath() || !unit->gameObject()->activeSelf();
        if (leaves && unit) removed.push_back(unit);
        return leaves;
    });
    if (!_controller) return;
    for (const UnitHandle& unit : removed) {
        if (!unit) continue;
        const KorvaneServer::ServerUnit* rules = unit->GetServerUnit();
        const int32_t id = rules ? rules->id : -1;
        _controller->RemoveUnit(unit.get());
        // The main hero's view stays in the scene after its death.
        if (rules && !_controller->GetUnitById(id)) _removedDeadUnitIds.push_back(id);
    }
}

void LogicProcessor::RetryInvalidKilledUnitsEvents() {
    if (!_logicFactory) return;
    for (size_t i = 0; i < _invalidKilledUnitsEvents.size();) {
        std::shared_ptr<KillUnitsEvent> e = _invalidKilledUnitsEvents[i];
        if (!_logicFactory->IsKillUnitsEventValid(*e)) {
            ++i;
            continue;
        }
        _invalidKilledUnitsEvents.erase(_invalidKilledUnitsEvents.begin() + static_cast<std::ptrdiff_t>(i));
        AddKillUnitsLogic(std::move(e), true, true, false, -1, true);
    }
}

void LogicProcessor::RemoveGameAction(const AbstractGameAction* action) {
    auto found = std::find_if(_gameActions.begin(), _gameActions.end(),
                              [action](const ActionPtr& a) { return a.get() == action; });
    if (found != _gameActions.end()) _gameActions.erase(found);
}

// Running parallel actions at the head run side by side; once one of them
// runs, later parallel actions run too and sequential ones wait, up to the
// first always-last action. A finished action gives its place to the next one
// in the same frame. The walk reads the live queue: an action that a step adds
// in front of the index has moved the others on by one.
void LogicProcessor::StepGameActions() {
    bool parallelPassed = false;
    for (size_t index = 0; index < _gameActions.size();) {
        ActionPtr action = _gameActions[index];
        if (parallelPassed && action->alwaysLast()) break;
        if (parallelPassed && !action->isParallel()) {
            ++index;
            continue;
        }
        if (!action->Update()) {
            RemoveGameAction(action.get());
            continue;
        }
        if (action->isParallel()) {
            parallelPassed = true;
            ++index;
            continue;
        }
        if (action->IsPaused()) MovePausersToFront();
        break;
    }
}

void LogicProcessor::MovePausersToFront() {
    const bool anyPauser = std::any_of(_gameActions.begin(), _gameActions.end(),
                                       [](const ActionPtr& a) { return a->IsPauser(); });
    if (anyPauser)
        std::stable_partition(_gameActions.begin(), _gameActions.end(),
                              [](const ActionPtr& a) { return a->IsPauser(); });
}
