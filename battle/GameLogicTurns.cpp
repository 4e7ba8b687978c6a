// The battle controller's turn engine: the frame's update, the mission-start
// phase, the AI's waiting step, making a unit current, passing the turn, the
// player's commands and the rules' game events.

#include "battle/GameLogic.h"

#include "presentation/audio/SoundManager.h"
#include "presentation/camera/CameraMovement.h"
#include "battle/units/CellMap.h"
#include "battle/units/Unit.h"
#include "core/Log.h"
#include "core/TextFormat.h"
#include "engine/Time.h"
#include "battle/BattleHud.h"
#include "rules/engine/UseCardRequest.h"
#include "protocol/session/Logger.h"
#include "protocol/session/ServerRequest.h"
#include "rules/engine/ServerGameLogic.h"
#include "rules/ai/Brain.h"
#include "rules/board/LevelData.h"
#include "services/analytics/AnalyticsHelper.h"

namespace korv::client {

using KorvaneServer::Logger;
using KorvaneServer::ServerRequest;
using KorvaneServer::GameEvents::GameEventType;

namespace {

// Log text for a unit that may be null; CurrentIdText relies on it to work without a current unit.
std::string IdOrNull(const Unit* unit) { return unit ? std::to_string(unit->id()) : "null"; }

}  // namespace

std::string GameLogic::CurrentIdText() const { return IdOrNull(_currentUnit); }

// Gives -1 for "no current unit", so the error reports can be sent without a check first.
int32_t GameLogic::CurrentIdOrMinusOne() const { return _currentUnit ? _currentUnit->id() : -1; }

void GameLogic::Update() { Step(korv::engine::Time::deltaTime()); }

// One frame of the battle. The order decides priority: an awaited end-turn answer blocks
// everything below it, then come delayed events and the mission start, each of which can take the
// whole frame, and last the waiting branch or the player's command.
void GameLogic::Step(float frameSeconds) {
    _frameSeconds = frameSeconds;
    // The local side is updated before the early returns; were it placed after them, an awaited
    // end-turn answer would stop it too.
    ServerRequest::LocalUpdate();
    SaveAtPlayerTurnStart();
    if (IsGameFinished() || _isWaitingEndTurnResponse) return;
    if (UpdateDelayedEvents()) return;
    if (UpdateMissionStarting()) return;
    if (ServerRequest::IsPvp() && !_logicProcessor->IsWorking()) _battleEnd.CheckGameEnded(false);
    if (_waitingForTurn) {
        UpdateWaitingForTurn();
        return;
    }
    // A true result means a command has just finished, and OnCommandFinished then cleans up after
    // it.
    if (!_logicProcessor->Update()) return;
    OnCommandFinished();
}

void GameLogic::SaveAtPlayerTurnStart() {
    if (!ServerRequest::isOfflinePlay || !_started || IsGameFinished()) return;
    const KorvaneServer::ServerGameLogic* engine = ServerRequest::LocalGame();
    // Saves once per unit turn. The engine is compared along with the index, because a new local
    // game can show the same turn index as the one before it.
    if (!engine || (engine == _turnSaveEngine && engine->UnitTurnIndex() == _turnSaveIndex)) return;
    _turnSaveEngine = engine;
    _turnSaveIndex = engine->UnitTurnIndex();
    ServerRequest::SaveGameAtTurnStart(_team);
}

// The battle theme while a living enemy is aggroed, the location's ambience otherwise.
void GameLogic::CheckBattleTheme() {
    if (!SoundManager::IsExists() || !_brain || IsGameFinished()) return;
    bool fighting = false;
    for (const Unit* unit : _units) {
        if (unit && unit->IsEnemy() && !unit->IsDead() && _level && _level->IsUnitAggred(unit->GetServerUnit())) {
            fighting = true;
            break;
        }
    }
    if (fighting)
        SoundManager::Instance()->PlayBattleTheme();
    else
        SoundManager::Instance()->PlayAmbient();
}

// Cleans up after a finished command: resets the HUD, checks for the battle's end, then either
// passes the turn or syncs with the server. After a cancelled command the HUD reset and the sync
// are left out.
void GameLogic::OnCommandFinished() {
    const bool noActionsLeft = _currentUnit && !_currentUnit->IsDead() && _currentUnit->GetActionsLeft() == 0;
    // With an automatic pass due, the controls aren't shown again, since PassTurn below would hide
    // them at once.
    const bool passNow = noActionsLeft && autoPassTurn;
    const bool wasCanceled = _currentLogicCanceled;
    if (GameUI* hud = GetGameUI(); hud && !wasCanceled) {
        hud->LogicEnded();
        if (_currentUnit && !passNow && !_currentUnit->IsDead()) {
            hud->SetControlsVisible(true, false);
            hud->CardRemoved(_cardIndex);
        }
        _cardIndex = -1;
        _currentLogicCanceled = false;
    }
    _battleEnd.CheckGameEnded(false);
    CheckBattleTheme();
    // The end check above may have finished the game, so the state is asked again before a turn is
    // passed.
    if (passNow && !IsGameFinished()) {
        PassTurn();
        return;
    }
    if (!IsGameFinished() && _currentUnit && !wasCanceled) {
        CenterCameraOnObject(_currentUnit->gameObject(), false, false, false, false);
        // Sends our view of the units; the answer goes to OnSyncGame, which corrects what differs.
        ServerRequest::SendSyncGameRequest(Convert(_units));
        if (_map) _map->UpdateGrid();
    }
}

// Returns true while the start phase holds the frame. It lasts until MISSION_START_TIME has passed
// and the first unit has its turn. A new PvP battle also waits out PVP_START_DELAY, while one with
// saved data doesn't.
bool GameLogic::UpdateMissionStarting() {
    if (!_isMissionStarting) return false;
    _missionStartingTimer += _frameSeconds;
    const bool ready = _missionStartingTimer > MISSION_START_TIME && _firstUnitTurnArrived;
    if (GameUI* hud = GetGameUI(); ready && hud && ServerRequest::IsPvp() && !_savedData && !hud->IsPvpStartTimerWasActivated())
        hud->ShowPvpStartTimer(PVP_START_DELAY);
    const bool goesOn = !(ready && (!ServerRequest::IsPvp() || _missionStartingTimer > MISSION_START_TIME + PVP_START_DELAY ||
                                    _savedData.has_value()));
    if (goesOn) return true;
    _isMissionStarting = false;
    if (GameUI* hud = GetGameUI(); hud && ServerRequest::IsPvp()) hud->HidePvpStartTimer();
    // If game actions are waiting, the controls are left to the set-up action from OnUnitTurn,
    // which shows them when its place in the list comes.
    if (!_logicProcessor->HasGameActions()) SetUnitControlsVisible(true, false);
    return false;
}

void GameLogic::UpdateWaitingForTurn() {
    if (_logicProcessor->Update()) {
        _battleEnd.CheckGameEnded(false);
        CheckBattleTheme();
        return;
    }
    // The brain is asked for a step just when no actions are left to play, the AI has the turn and
    // its previous step has been answered. This keeps it from deciding on a board that is still
    // changing.
    if (_logicProcessor->HasGameActions() || !_isAiTurn || _waitingAiTurnEnd) return;
    Logger::Add("[UpdateWaitingForTurn],AI.Think,");
    std::shared_ptr<KorvaneServer::GameOperations::AbstractGameOperation> operation = _brain->Think(false);
    if (!operation) {
        // No operation means the AI is done. _isAiTurn is cleared before the request, because
        // OnServerResponse would otherwise take the end-turn answer for a step's receipt and leave
        // _isWaitingEndTurnResponse set, which would halt Step.
        _isAiTurn = false;
        Logger::Add("botAction=null");
        Logger::CR();
        _isWaitingEndTurnResponse = true;
        ServerRequest::EndTurn();
        return;
    }
    Logger::Add("botAction=" + korv::EnumToString(operation->operationCode()));
    if (const auto* use = dynamic_cast<const KorvaneServer::GameOperations::UseCardRequest*>(operation.get()))
        Logger::Add(korv::Format(",card={0},cardIdx={1},trgIJ={2},{3},act={4}", use->cardId, use->cardIndex,
                                 use->targetCellI, use->targetCellJ, static_cast<int32_t>(use->action)));
    Logger::CR();
    // Set before the call, so an answer that comes back during it can clear the flag and isn't
    // overwritten afterwards.
    _waitingAiTurnEnd = true;
    ServerRequest::ExecuteGameOperation(std::move(operation));
}

void GameLogic::SetCurrentUnit(int32_t unitId) {
    Logger::Add("[SetCurrentUnit](" + std::to_string(unitId));
    Logger::Add("),before=" + CurrentIdText());
    _currentUnit = GetUnitById(unitId);
    Logger::Add(",after=" + CurrentIdText());
    Logger::CR();
    // Without the unit the turn can't go on: the unit list is logged and sent, and the session is
    // told of a critical error. _firstUnitTurnArrived stays unset, so this can't end the start
    // phase.
    if (!_currentUnit) {
        Logger::Add("ERR:currUnit=null");
        Logger::CR();
        LogUnits();
        Logger::Send();
        Logger::Clear();
        Log::Error("OnUnitTurn: unit with id=" + std::to_string(unitId) + " not found");
        ServerRequest::OnCriticalError();
        return;
    }
    _firstUnitTurnArrived = true;
    _currentUnit->SetIsCurrentUnit(true);
    const bool pvp = ServerRequest::IsPvp();
    const bool force = (!pvp || _savedData.has_value()) && _isMissionStarting;
    CenterCameraOnObject(_currentUnit->gameObject(), force, true, false, pvp);
    CameraMovement* rig = _cameraMovement.get();
    if (pvp && rig) rig->SetLockInput(false);
    // A unit of our team that we steer ourselves ends the waiting state, so Step goes on to the
    // player's commands. Our units under AI control fall through to the AI branch.
    if (_currentUnit->team == _team && !_currentUnit->IsControllerByAi()) {
        if (GameUI* hud = GetGameUI()) hud->SetUnit(_currentUnit);
        _waitingForTurn = false;
        _cardIndex = -1;
        if (rig) rig->SetLockInput(false);
        return;
    }
    // A human opponent's unit matches neither branch: no brain is set, and the client just plays
    // the events it receives.
    if (!_level->IsHuman(_currentUnit->team) || _currentUnit->IsControllerByAi()) {
        _brain->SetUnit(_currentUnit->GetServerUnit());
        _isAiTurn = true;
    }
}

void GameLogic::PassTurn() {
    // The flag goes up before the request, so that the answer can't come before it and be undone.
    _isWaitingEndTurnResponse = true;
    OnEndTurn();
    ServerRequest::EndTurn();
}

// Closes the turn locally and returns to the waiting state. _currentUnit isn't cleared here;
// OnUnitTurn does that when the next turn comes.
void GameLogic::OnEndTurn() {
    Logger::Add("[OnEndTurn],currUid=" + CurrentIdText());
    Logger::CR();
    if (_currentUnit) _currentUnit->EndTurn();
    _isAiTurn = false;
    _waitingForTurn = true;
    if (GameUI* hud = GetGameUI()) hud->StopTimer();
    SetUnitControlsVisible(false, false);
    if (CameraMovement* rig = _cameraMovement.get()) rig->SetLockInput(true);
}

bool GameLogic::SetUnitControlsVisible(bool visible, bool hideGameSpeedButton) {
    GameUI* hud = GetGameUI();
    // Hiding needs just a HUD, while showing also needs NeedShowControls to agree. False comes
    // back if either is refused.
    if (!hud || (visible && !NeedShowControls())) return false;
    Log::Debug(korv::Format("GameUI is {0}", visible ? "enabled" : "disabled"));
    return hud->SetControlsVisible(visible, hideGameSpeedButton);
}

void GameLogic::UpdateRageProgress(Unit* unit) {
    if (!unit || !unit->IsMainHero() || unit->team != _team || !unit->IsRageAvailible()) return;
    if (GameUI* hud = GetGameUI()) hud->SetRageProgress(unit->GetRagePercent());
}

bool GameLogic::IsUnitAbleToMove() const {
    // The HUD is asked just in PvP. In other modes, or without a HUD, the answer is true.
    const GameUI* hud = ServerRequest::IsPvp() ? GetGameUI() : nullptr;
    return !hud || hud->IsUnitAbleToMove();
}

void GameLogic::ResetGameSpeed(bool withEffect, bool toOne) {
    if (GameUI* hud = GetGameUI()) hud->ResetSpeed(withEffect, toOne);
}

void GameLogic::SetLockUIInput(bool lockInput) {
    if (GameUI* hud = GetGameUI()) hud->SetLockInput(lockInput);
}

// ---- the player's commands ----

void GameLogic::UseCard(int32_t cardIndex, bool move) {
    Logger::Add("[UseCard],uid=" + CurrentIdText() + "," + ",cardIdx=" + std::to_string(cardIndex) +
                ",move=" + (move ? "1" : "0"));
    Logger::CR();
    if (!_currentUnit) return;
    _card = _currentUnit->GetCardFromHand(cardIndex);
    // Clears the mark of an earlier cancellation, or OnCommandFinished would treat this command as
    // cancelled too. The index is kept so that the HUD can remove the right card at the end.
    _currentLogicCanceled = false;
    _cardIndex = cardIndex;
    _logicProcessor->Add(UnitHandle(_currentUnit), _card, cardIndex, -1, move ? 1 : 2);
}

void GameLogic::UseEquip(int32_t equipSlot) {
    Logger::Add("[UseEquip],uid=" + CurrentIdText() + "," + ",eqSlot=" + std::to_string(equipSlot));
    Logger::CR();
    if (!_currentUnit) return;
    _card = _currentUnit->GetCardFromEquipment(equipSlot);
    _currentLogicCanceled = false;
    // The offset tells equipment slots from hand indexes in the one field: slot 1 is kept as
    // EQUIP_INDEX_OFFSET + 1.
    _cardIndex = equipSlot + EQUIP_INDEX_OFFSET;
    _logicProcessor->Add(UnitHandle(_currentUnit), _card, _cardIndex, -1, 2);
}

void GameLogic::EquipCard(int32_t cardIndex, int32_t slotIndex, bool reload) {
    Logger::Add("[EquipCard],currUid=" + CurrentIdText() + ",cardIdx=" + std::to_string(cardIndex) +
                ",slotIdx=" + std::to_string(slotIndex) + ",reload=" + (reload ? "1" : "0"));
    Logger::CR();
    if (!_currentUnit) return;
    _card = _currentUnit->GetCardFromHand(cardIndex);
    _currentLogicCanceled = false;
    _cardIndex = cardIndex;
    _logicProcessor->Add(UnitHandle(_currentUnit), _card, cardIndex, slotIndex, reload ? 4 : 3);
}

void GameLogic::DropCards(const std::vector<int32_t>& cardsToDrop) {
    std::string indexes;
    for (int32_t index : cardsToDrop) indexes += std::to_string(index) + "|";
    Logger::Add("[DropCards],curr.uid=" + CurrentIdText() + ",crdToDrop=" + indexes);
    Logger::CR();
    if (!_currentUnit) return;
    // The cards leave the hand before the server answers. The cards drawn for them come with the
    // DropCards answer, in OnCardsDrawnAfterDrop.
    _currentUnit->DropCards(cardsToDrop);
    if (!cardsToDrop.empty()) {
        Logger::Add("After DropCards->DropCards:");
        Logger::CR();
        LogUnits();
    }
    AnalyticsHelper::OnUnitHandChangedCheckErrors(_currentUnit, "GameLogic:DropCards:DropCards", 0,
                                                  static_cast<int32_t>(cardsToDrop.size()));
    ServerRequest::DropCards(_currentUnit->id(), cardsToDrop);
}

// Drops the running logic if it allows that, and marks it as cancelled so that OnCommandFinished
// skips the HUD reset and the sync. False means nothing was changed.
bool GameLogic::CancelCurrentLogic() {
    if (!_logicProcessor->CanBeCanceled()) return false;
    _logicProcessor->Clear();
    _cardIndex = -1;
    _currentLogicCanceled = true;
    return true;
}

bool GameLogic::StopCurrentLogic() {
    if (!_logicProcessor->CanBeStopped()) return false;
    // Unlike a cancellation, a stop keeps the card index and sets no mark, so the command's end is
    // handled in the normal way.
    _logicProcessor->Stop();
    return true;
}

void GameLogic::OnGameEvent(KorvaneServer::GameEvents::GameEvent& e) {
    switch (e.id) {
        case GameEventType::MissionStart:
            // Opens the phase that UpdateMissionStarting closes. The other flag stays set and
            // keeps OnUnitTurn from starting the mission again.
            _isMissionStarting = true;
            _isMissionStarted = true;
            break;
        case GameEventType::UnitActionPointsAdded:
            // Points are shown just for the unit whose turn it is, found by comparing rules units,
            // since the event carries no view.
            if (const auto* added = dynamic_cast<const KorvaneServer::GameEvents::GameUnitEventWithValue*>(&e);
                added && _currentUnit && _currentUnit->GetServerUnit() == added->unit)
                if (GameUI* hud = GetGameUI()) hud->UnitReceivedActionPoints(added->value);
            break;
        default:
            _logicProcessor->OnGameEvent(e);
            break;
    }
}

}  // namespace korv::client
