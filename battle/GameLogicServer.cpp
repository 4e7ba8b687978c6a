// The battle controller as the server's partner: which answers it takes, the
// repeat filter, the event gate and its release, and what each event does to
// the client's turns and units.

#include <algorithm>
#include <cmath>

#include "battle/GameLogic.h"

#include "presentation/camera/CameraMovement.h"
#include "battle/logic/CallFuncGameAction.h"
#include "battle/scene/Spawner.h"
#include "battle/scene/UnitsManager.h"
#include "battle/units/CellMap.h"
#include "battle/units/Health.h"
#include "battle/units/Unit.h"
#include "battle/units/UnitHUD.h"
#include "battle/BattleHud.h"
#include "core/Exceptions.h"
#include "core/GameUtilsCore.h"
#include "core/Log.h"
#include "core/TextFormat.h"
#include "data/tables/ArmorTraitsDB.h"
#include "data/tables/CardsDB.h"
#include "data/tables/GameParameters.h"
#include "engine/GameObject.h"
#include "presentation/effects/EffectsManager.h"
#include "protocol/messages/AbstractResponse.h"
#include "protocol/messages/events/CardUsedEvent.h"
#include "protocol/messages/events/CardsDroppedEvent.h"
#include "protocol/messages/events/GameEndedEvent.h"
#include "protocol/messages/events/MissionCompletedEvent.h"
#include "protocol/messages/events/RemoveStatusEvent.h"
#include "protocol/messages/events/SpawnEvent.h"
#include "protocol/messages/events/SpawnedUnitEvent.h"
#include "protocol/messages/events/UnitChangedDirectionEvent.h"
#include "protocol/messages/events/UnitTurnEvent.h"
#include "protocol/messages/events/UnitsTurnQueueInitializationEvent.h"
#include "protocol/messages/responses/DropCardsResponse.h"
#include "protocol/messages/responses/PlayerReadyForTurnResponse.h"
#include "protocol/session/Logger.h"
#include "protocol/session/ServerRequest.h"
#include "rules/board/LevelData.h"
#include "rules/cards/Status.h"
#include "services/analytics/AnalyticsHelper.h"

namespace korv::client {

using KorvaneServer::Logger;
using KorvaneServer::ServerRequest;
using KorvaneServer::Operations::OperationCodes;
namespace ServerEvents = KorvaneServer::Events;

namespace {

// Log text for a unit that may be null, so the log lines below can name _currentUnit without a
// check of their own.
std::string UnitIdOrNull(const Unit* unit) { return unit ? std::to_string(unit->id()) : "null"; }

// Puts a bar after each value, the last one included: {3, 7} gives "3|7|", and an empty list gives
// an empty string.
std::string PipeList(const std::vector<int32_t>& values) {
    std::string text;
    for (int32_t value : values) text += std::to_string(value) + "|";
    return text;
}

// The answers a battle takes; any other is an error while in game.
bool IsAcceptedInBattle(OperationCodes code) {
    const int32_t value = static_cast<int32_t>(code);
    // Codes below 11 pass without being listed. A code from 11 up has to stand in the list, or
    // OnServerResponse logs an error and drops its answer.
    if (value < 11) return true;
    static constexpr int32_t accepted[] = {14, 18, 22, 38, 39, 40, 41, 42, 43, 45, 46, 47, 56, 65, 80, 81, 82, 95, 104};
    return std::find(std::begin(accepted), std::end(accepted), value) != std::end(accepted);
}

// These answers leave before the accepted check and before the AI branch, so they neither log an
// error nor count as the answer an AI step is waiting for.
bool IsDroppedSilently(OperationCodes code) {
    return code == OperationCodes::ClientReady || code == OperationCodes::ReceiveAchievement ||
           code == OperationCodes::LogEvent;
}

template <class E>
std::shared_ptr<E> EventAs(const std::shared_ptr<ServerEvents::AbstractEvent>& e) {
    // The cast gives null when the object's class doesn't match the one expected for its id. The
    // callers test for that and skip the event instead of reading a wrong type.
    return std::dynamic_pointer_cast<E>(e);
}

// The event's text form in the spawn failure.
std::string SpawnText(const ServerEvents::AbstractEvent& e, int32_t unitId) {
    return korv::EnumToString(e.id) + "{unitId:" + std::to_string(unitId) + "}";
}

}  // namespace

// Ends the log on an error: the line is added, the log is sent, then cleared and turned off.
// Sending has to come before clearing, or the collected lines would be lost. The caller isn't
// stopped by this; each one decides for itself whether to return or carry on.
void GameLogic::PlayLogError(const std::string& line) {
    Logger::Add(line);
    Logger::CR();
    Logger::Send();
    Logger::Clear();
    Logger::Off();
}

// ---- answers ----

void GameLogic::OnServerResponse(std::shared_ptr<AbstractResponse> response) {
    if (!response) return;
    // The repeat filter works on the packet counter, not on the operation code, so two different
    // answers with the same code both pass. Add returns false for a counter it already holds, and
    // that answer is dropped before it can change anything. Offline play skips the filter.
    if (GameParameters::isCheckResponses == 1 && !ServerRequest::isOfflinePlay) {
        if (!_usedResponseCodes.Add(response->globalPacketCounter)) return;
    }
    const OperationCodes code = response->code();
    if (IsDroppedSilently(code)) return;
    if (!IsAcceptedInBattle(code)) {
        Log::Error("Invalid operation response while in game: " + korv::EnumToString(code));
        return;
    }
    Logger::Add("[OnServerResponse],code=" + korv::EnumToString(code));
    Logger::CR();
    // During an AI turn an accepted answer serves as the receipt for the AI's last step and
    // doesn't reach the switch below. Clearing _waitingAiTurnEnd lets UpdateWaitingForTurn ask the
    // brain for its next step. A hero's revival is the exception: it is handled at once and leaves
    // the flag as it was.
    if (_waitingForTurn && _isAiTurn) {
        if (code == OperationCodes::ReviveMainHero) {
            _battleEnd.OnHeroRevived();
            return;
        }
        _waitingAiTurnEnd = false;
        Logger::Add("aiTurn,ret");
        Logger::CR();
        return;
    }
    switch (code) {
        case OperationCodes::AbortGame:
        case OperationCodes::RestartGame:
            break;
        case OperationCodes::PlayerReadyForTurn:
            OnPlayerReadyForTurn(*response);
            break;
        case OperationCodes::DropCards:
            OnCardsDrawnAfterDrop(*response);
            break;
        case OperationCodes::EndTurn:
            // Step does no battle work while this flag is set, so this answer is what lets delayed
            // events and game actions move again after a passed turn.
            _isWaitingEndTurnResponse = false;
            break;
        case OperationCodes::ReviveMainHero:
            _battleEnd.OnHeroRevived();
            break;
        case OperationCodes::SyncGame:
            // The cast may give null; OnSyncGame takes a pointer for that reason and handles the
            // null itself.
            OnSyncGame(dynamic_cast<const KorvaneServer::Operations::SyncGameResponse*>(response.get()));
            break;
        case OperationCodes::EndArenaGame:
            if (!_level || !_level->IsSkullsArena()) OnEndArenaGame();
            break;
        default:
            // Other accepted answers belong to the logic now running. With none running they are
            // dropped, and just the purchase answer is reported as an error.
            if (_logicProcessor->HasLogic()) _logicProcessor->OnServerResponse(response);
            else if (code == OperationCodes::BuyRewardForCash)
                Log::Error("No current logic to handle response: " + korv::EnumToString(code));
            break;
    }
}

// Second half of a card drop: DropCards has already taken the cards out of the hand and sent the
// request, and this answer brings the cards drawn in their place. The hand is updated for
// whichever unit the answer names, but the HUD is refreshed just for the current one.
void GameLogic::OnCardsDrawnAfterDrop(const AbstractResponse& response) {
    const auto* drop = dynamic_cast<const KorvaneServer::Operations::DropCardsResponse*>(&response);
    if (!drop) return;
    Unit* unit = GetUnitById(drop->unitId);
    Logger::Add("cardsDrawed,uid=" + std::to_string(drop->unitId) + ",currUid=" + UnitIdOrNull(_currentUnit) +
                ",cards=" + PipeList(drop->cardsDrawed));
    Logger::CR();
    if (!unit) {
        // The steps of PlayLogError are written out here because the unit list from LogUnits must
        // enter the log before it is sent.
        Logger::Add("ERR:unit_is_null");
        Logger::CR();
        LogUnits();
        Logger::Send();
        Logger::Clear();
        Logger::Off();
        AnalyticsHelper::OnDropCardsError("OnServerResp:unit_is_null", CurrentIdOrMinusOne(), drop->unitId);
        return;
    }
    // The cards are added before the check for the current unit, so a late answer still fills the
    // right unit's hand; the mismatch is then reported.
    unit->AddCards(drop->cardsDrawed);
    if (unit != _currentUnit) {
        PlayLogError("ERR:unit_is_not_curr");
        AnalyticsHelper::OnDropCardsError("OnServerResp:unit_is_not_current", CurrentIdOrMinusOne(), drop->unitId);
    } else if (!drop->cardsDrawed.empty()) {
        Logger::Add("After OnServerResponse->AddCards:");
        Logger::CR();
        LogUnits();
    }
    AnalyticsHelper::OnUnitHandChangedCheckErrors(unit, "GameLogic:OnServerResponse:DropCards:AddCards",
                                                  static_cast<int32_t>(drop->cardsDrawed.size()), 0);
    GameUI* hud = GetGameUI();
    // The HUD shows the current unit's hand, so cards drawn for another unit must not be counted
    // into it.
    if (!hud || unit != _currentUnit) return;
    hud->ResetUnitUI();
    hud->CardsAdded(static_cast<int32_t>(drop->cardsDrawed.size()));
    hud->EnableEndTurn();
}

// ---- the gate ----

void GameLogic::OnServerEvent(std::shared_ptr<AbstractEvent> e, bool force) {
    // With force set, the event skips the gate and the queue and goes straight to dispatch, even
    // past events that are still waiting. Dispatch reads the event's id at once, so a forced event
    // must not be null.
    Logger::Add("[OnServerEvent(f)]");
    Logger::CR();
    if (!force) {
        OnServerEvent(std::move(e));
        return;
    }
    HandleServerEvent(std::move(e));
}

void GameLogic::OnServerEvent(std::shared_ptr<AbstractEvent> e) {
    if (!e) return;
    Logger::Add("[OnServerEvent],id=" + korv::EnumToString(e->id));
    // An interrupted game makes the waiting events pointless, so they are thrown away. The
    // interruption itself still goes through the gate below and may be queued.
    if (e->id == EventId::GameInterrupted) _delayedEvents.clear();
    // In PvP a logic may be waiting for the unit to turn. If another event comes instead, that
    // wait is ended by force, since the logic would otherwise keep the processor busy and hold
    // back what follows.
    if (ServerRequest::IsPvp() && e->id != EventId::UnitChangedDirection &&
        _logicProcessor->HasLogicThatWaitingForUnitChangeDirectionEvent())
        _logicProcessor->ForceEndLogicThatWaitingForUnitChangeDirectionEvent();
    const bool delayable = std::find(_delayableEvents.begin(), _delayableEvents.end(), e->id) != _delayableEvents.end();
    // An event is handled at once if no end-turn answer is awaited, no lock is set, nothing is
    // queued ahead of it, and the processor is idle or the event isn't delayable. The empty-queue
    // condition keeps the order: even an event that needn't wait for the processor must not
    // overtake an older one.
    if (!_isWaitingEndTurnResponse && !_eventsLock && _delayedEvents.empty() &&
        (!_logicProcessor->IsWorking() || !delayable)) {
        Logger::CR();
        HandleServerEvent(std::move(e));
        return;
    }
    _delayedEvents.push_back(std::move(e));
    Logger::Add(",delayed");
    Logger::CR();
}

// Releases queued events once the processor is idle. The result tells Step whether this phase
// takes up the frame: true while events wait for the timer and after a batch has been released,
// false when the processor is working or the queue is empty, so that Step goes on to its other
// work.
bool GameLogic::UpdateDelayedEvents() {
    if (_logicProcessor->IsWorking()) return false;
    // An idle processor means the work behind the last locking event is done, so the lock is
    // lifted here, even when the queue is empty. Otherwise new events would go on being queued.
    _eventsLock = false;
    if (_delayedEvents.empty()) return false;
    _delayedTimer += _frameSeconds;
    // The timer grows just on idle frames with something queued, and the release needs a total
    // above DELAY_TIME. One wait covers the whole batch, not each event.
    if (_delayedTimer <= DELAY_TIME) return true;
    _delayedTimer = 0;
    // The batch ends early when a handled event sets the lock or starts work that a delayable
    // event must wait for. With a locking event A ahead of B, A is handled and sets _eventsLock,
    // the loop stops, and B waits for an idle processor and a new DELAY_TIME.
    while (!_delayedEvents.empty() && !_eventsLock) {
        const EventId front = _delayedEvents.front()->id;
        const bool delayable = std::find(_delayableEvents.begin(), _delayableEvents.end(), front) != _delayableEvents.end();
        if (_logicProcessor->IsWorking() && delayable) break;
        // The event leaves the queue before it is handled, because its handler may itself change
        // _delayedEvents.
        std::shared_ptr<AbstractEvent> e = std::move(_delayedEvents.front());
        _delayedEvents.erase(_delayedEvents.begin());
        HandleServerEvent(std::move(e));
    }
    return true;
}

// ---- dispatch ----

void GameLogic::HandleServerEvent(std::shared_ptr<AbstractEvent> e) {
    // The lock is set before dispatch, so an event that arrives while this one is being handled is
    // already queued behind it.
    if (std::find(_lockEvents.begin(), _lockEvents.end(), e->id) != _lockEvents.end()) _eventsLock = true;
    Logger::Add("[HandleServerEvent],id=" + korv::EnumToString(e->id));
    Logger::CR();
    // Whatever the event, the prepare effect from an earlier PlayerReservedQteTime ends here; if
    // this event is another one, its case below starts the effect anew.
    if (EffectsManager::IsExists()) EffectsManager::Instance()->StopPrepareQteEffectOnObject();
    switch (e->id) {
        case EventId::SpawnedUnit:
            if (auto spawned = EventAs<ServerEvents::SpawnedUnitEvent>(e)) OnSpawnedUnit(*spawned);
            break;
        case EventId::Spawn:
            if (auto spawn = EventAs<ServerEvents::SpawnEvent>(e)) OnSpawn(*spawn);
            break;
        case EventId::UnitTurn:
            if (auto turn = EventAs<ServerEvents::UnitTurnEvent>(e)) OnUnitTurn(std::move(turn));
            break;
        case EventId::UnitChangedDirection:
            OnUnitChangeDirection(std::move(e));
            break;
        case EventId::CardUsed:
            if (auto used = EventAs<ServerEvents::CardUsedEvent>(e)) OnCardUsed(std::move(used));
            break;
        case EventId::CardsDropped:
            if (auto dropped = EventAs<ServerEvents::CardsDroppedEvent>(e)) OnCardsDropped(*dropped);
            break;
        case EventId::UnitPassedTurn:
            // The server says the turn is over, so just the local side is closed. PassTurn does
            // the same and also sends the request.
            OnEndTurn();
            break;
        case EventId::MissionCompleted:
            if (auto completed = EventAs<ServerEvents::MissionCompletedEvent>(e)) _battleEnd.OnMissionComplete(*completed);
            break;
        case EventId::GameEnded:
            if (auto ended = EventAs<ServerEvents::GameEndedEvent>(e)) _battleEnd.OnGameEnded(*ended);
            break;
        case EventId::RemoveStatus:
            if (auto removal = EventAs<ServerEvents::RemoveStatusEvent>(e)) OnRemoveStatus(*removal);
            break;
        case EventId::HeroRevived:
            break;
        case EventId::TurnTimeEnded:
            // When the time is up, a logic that can be cancelled is dropped, and the input is
            // locked whether or not that succeeded.
            CancelCurrentLogic();
            if (GameUI* hud = GetGameUI()) hud->SetLockInput(true);
            break;
        case EventId::TurnTimerStarted:
            if (GameUI* hud = GetGameUI(); hud && ServerRequest::IsPvp()) hud->StartTimer(0);
            break;
        case EventId::PlayerReservedQteTime:
            if (_currentUnit && EffectsManager::IsExists())
                EffectsManager::Instance()->PlayPrepareQteEffectOnObject(_currentUnit->gameObject());
            break;
        case EventId::UnitsTurnQueueInitialization:
            if (auto queue = EventAs<ServerEvents::UnitsTurnQueueInitializationEvent>(e)) OnTurnQueueInitialization(*queue);
            break;
        default:
            Logger::Add("logicPrc.OnSrvEv");
            Logger::CR();
            // Events without a case of their own are left to the processor, which hands them to
            // the logic concerned.
            _logicProcessor->OnServerEvent(std::move(e));
            break;
    }
}

// The turn timer of the player's own turn, from the server's count of the time
// already gone plus half the round trip of the request.
void GameLogic::OnPlayerReadyForTurn(const AbstractResponse& response) {
    GameUI* hud = GetGameUI();
    if (!hud) return;
    const auto* ready = dynamic_cast<const KorvaneServer::Operations::PlayerReadyForTurnResponse*>(&response);
    const int64_t elapsed = ready ? ready->currentTimerValueMs : 0;
    // Half the round trip stands for the way back, during which the server's clock ran on. With a
    // request stamped 1000, a present time of 1200 and a count of 3000, the correction is 100 and
    // the timer starts at 3100. Without a client stamp the correction is zero.
    const int64_t correction = ready && ready->clientTime > 0 ? (GameUtilsCore::CurrentTime() - ready->clientTime) / 2 : 0;
    // A count below 1 means the turn has just begun, so the timer starts at zero and the
    // correction is left out.
    hud->StartTimer(elapsed < 1 ? 0 : elapsed + correction);
}

// Moves the turn to another unit. The old unit gives up its mark first, then the new one is looked
// up, efforts are lowered, the drawn cards are added, and for the player's own unit the controls
// are left to an action at the end of the processor's list.
void GameLogic::OnUnitTurn(std::shared_ptr<ServerEvents::UnitTurnEvent> e) {
    Logger::Add("[OnUnitTurn],uid=" + std::to_string(e->unitId) + ",crdDrawed=" + PipeList(e->cardsDrawed));
    Logger::CR();
    if (IsGameFinished() && _errorState) {
        Log::Error("Get OnUnitTurn while in error state!");
        return;
    }
    ServerRequest::unitTurnIndex = e->unitTurnIndex;
    if (_currentUnit) {
        _currentUnit->SetIsCurrentUnit(false);
        _currentUnit = nullptr;
    }
    _logicProcessor->Add(e);
    // OnGameEvent sets _isMissionStarted when the rules report the start, so later turns skip this
    // call.
    if (!_isMissionStarted) _level->StartMission();
    // SetCurrentUnit also decides whether the AI plays this turn, so it has to run before
    // _isAiTurn is read below. It leaves _currentUnit null if the id is unknown.
    SetCurrentUnit(e->unitId);
    // The loop runs over a copy, so a change to _units during the calls can't invalidate it. The
    // new current unit is lowered along with the others.
    for (Unit* unit : std::vector<Unit*>(_units)) unit->DecreaseEffort(e->effortChange, true);
    if (_currentUnit) {
        // A unit with full rage gets a turn index from the level for becoming current, and its
        // whole remaining effort is taken away: with 4 left, it is lowered by 4.
        if (_currentUnit->IsRageFull()) {
            if (ServerUnit* rules = _currentUnit->GetServerUnit())
                rules->SetTurnIndex(_level->GetTurnIndexForBecomingCurrentUnit());
            _currentUnit->DecreaseEffort(_currentUnit->GetEffort(), false);
        }
        _currentUnit->AddCards(e->cardsDrawed);
        Logger::Add("After OnUnitTurn->AddCards:");
        Logger::CR();
        LogUnits();
        AnalyticsHelper::OnUnitHandChangedCheckErrors(_currentUnit, "GameLogic:OnUnitTurn:AddCards",
                                                      static_cast<int32_t>(e->cardsDrawed.size()), 0);
        _currentUnit->PrepareForTurn();
        if (GameUI* hud = GetGameUI(); hud && ServerRequest::IsPvp()) hud->PrepareTimer(e->isAFK);
        // Turns of another team and turns played by the AI stop here: they need no controls and
        // send no ready message.
        if (_currentUnit->team != _team || _isAiTurn) return;
    }
    const int32_t unitId = e->unitId;
    const int32_t drawn = static_cast<int32_t>(e->cardsDrawed.size());
    auto setUpTurn = std::make_shared<CallFuncGameAction>(
        [this, unitId, drawn] {
            // The action runs later, so the state is checked again. By then another unit may have
            // the turn or the mission may have ended, and showing controls or reporting ready
            // would be wrong. This is why the id is captured and not the pointer.
            if (!_currentUnit || _currentUnit->id() != unitId || MissionEnded()) return;
            if (GameUI* hud = GetGameUI()) {
                hud->SetControlsVisible(true, false);
                hud->CardsAdded(drawn);
            }
            // The server's answer to this comes back to OnPlayerReadyForTurn, which starts the
            // turn timer. Sending it from the action keeps the timer from starting before the
            // actions ahead of it are done.
            ServerRequest::PlayerReadyForTurn();
        },
        0.0f, false);
    // The action is appended and also marked to stay last, so that actions added afterwards still
    // run before the controls appear.
    setUpTurn->SetAlwaysLast(true);
    _logicProcessor->AddGameAction(std::move(setUpTurn), static_cast<int32_t>(_logicProcessor->GameActions().size()));
}

// Shared end of both spawn paths. The view must have its rules unit before the HUD reads the cards
// and before UnitCreated makes it known to the battle; the spawn animation comes last. HUD and
// animation may be absent.
void GameLogic::BindSpawnedView(Unit& view, ServerUnit* unit) {
    view.SetUnit(unit, false);
    if (UnitHUD* hud = view.GetHUD()) hud->UpdateCards();
    UnitCreated(&view);
    if (UnitAnimation* animation = view.GetAnimation()) animation->Spawn();
}

void GameLogic::OnSpawnedUnit(const ServerEvents::SpawnedUnitEvent& e) {
    Unit* view = nullptr;
    if (UnitsManager* pool = UnitsManager::IsExists() ? UnitsManager::Instance() : nullptr)
        view = pool->GetUnit(static_cast<UnitsTypes::DataType>(e.unitDataId));
    // The view is checked before its model id is read for the rules unit.
    if (!view) throw korv::InvalidOperationException("Can't spawn unit for " + SpawnText(e, e.unitId));
    // The unit whose turn it is counts as the summoner; with no current unit the level is given
    // null.
    ServerUnit* summoner = _currentUnit ? _currentUnit->GetServerUnit() : nullptr;
    ServerUnit* unit = _level->OnSpawnUnit(summoner, e.unitId, e.unitDataId, e.cellI, e.cellJ, e.deckId, e.unitLevel,
                                           e.team, static_cast<ServerUnit::Direction>(e.direction), e.turnIndex,
                                           view->prefabId, view);
    BindSpawnedView(*view, unit);
}

void GameLogic::OnSpawn(const ServerEvents::SpawnEvent& e) {
    // The spawner id comes from the server and is used as an index, so both ends are checked. With
    // three spawners, 0 to 2 are valid, and -1 or 3 gives no spawner, which ends in the exception
    // below.
    Spawner* spawner = e.spawnerId >= 0 && static_cast<size_t>(e.spawnerId) < _spawners.size()
                           ? _spawners[static_cast<size_t>(e.spawnerId)]
                           : nullptr;
    Unit* view = spawner ? spawner->Spawn(e.unitIndex, e.unitId, e.cellIndex, e.cellI, e.cellJ) : nullptr;
    Log::Debug("Unit spawned: " + std::to_string(e.unitId));
    if (!view) throw korv::InvalidOperationException("Can't spawn unit for " + SpawnText(e, e.unitId));
    using Armor = KorvaneServer::GameData::AccountDataEnums::ArmorType;
    // These defaults stay in force if there is no account to read from: power armor and no
    // upgrades.
    Armor armor = Armor::PowerArmor;
    std::vector<int32_t> upgrades;
    // Our own team's units take armor and upgrades from the account. So do the other team's when
    // there is no opponent data; otherwise theirs come from the opponent.
    if (spawner->team == _team || !ServerRequest::opponentData) {
        if (const auto* account = ServerRequest::account()) {
            armor = account->selectedArmor;
            upgrades = account->upgrades;
        }
    } else {
        armor = ServerRequest::opponentData->selectedArmor;
        upgrades = ServerRequest::opponentData->upgrades;
    }
    ServerUnit* unit = _level->OnSpawnUnit(
        e.unitId, e.spawnerId, e.cellIndex, e.unitIndex, e.deckId, e.unitLevel, view, armor, upgrades,
        KorvaneServer::GameData::ArmorTraitsDB::GetTraitUpgradesByArmor(armor), e.turnIndex, view->prefabId, e.cellI,
        e.cellJ);
    BindSpawnedView(*view, unit);
    // The camera is turned once per battle controller, by the first player spawner of our team
    // that has a rotation. The flag is set just when a camera is there, so without one a later
    // spawn can still do it.
    if (spawner->spawnPlayer && spawner->team == _team && !_cameraWasRotatedBySpawner && spawner->HasCameraRotation()) {
        if (CameraMovement* rig = _cameraMovement.get()) {
            rig->Rotate(spawner->GetCameraRotationAngle(), false, true);
            _cameraWasRotatedBySpawner = true;
        }
    }
}

void GameLogic::OnUnitChangeDirection(std::shared_ptr<AbstractEvent> e) {
    auto change = EventAs<ServerEvents::UnitChangedDirectionEvent>(e);
    Logger::Add("[OnUnitChangeDirection],curr.uid=" + UnitIdOrNull(_currentUnit) +
                ",e.dir=" + (change ? korv::EnumToString(change->direction) : std::string()));
    Logger::CR();
    // A running logic gets the event itself, since it may be waiting for the turn. With none
    // running, the direction is set on the current unit and its model is rotated to match.
    if (_logicProcessor->HasLogic()) {
        _logicProcessor->OnServerEvent(std::move(e));
    } else if (_currentUnit && change) {
        _currentUnit->SetDirection(change->direction);
        _currentUnit->RotateByCurrentDirection();
    }
}

void GameLogic::OnCardUsed(std::shared_ptr<ServerEvents::CardUsedEvent> e) {
    Logger::Add(korv::Format("[OnCardUsed],uid={0},cardId={1},cardIdx={2},action={3},trgIJ={4},{5}", e->unitId,
                             e->cardId, e->cardIndex, static_cast<int32_t>(e->action), e->targetI, e->targetJ));
    Logger::CR();
    // The user is looked up before anything is changed, so an unknown unit leaves hand, effort and
    // processor untouched.
    if (!GetUnitById(e->unitId)) {
        PlayLogError("ERR:no uid");
        Log::Error("ERROR: OnCardUsed: Can't find card user unit with id=" + std::to_string(e->unitId));
        return;
    }
    const CardData* card = KorvaneServer::GameData::CardsDB::Get(e->cardId);
    // Action 0 doesn't touch the hand or the rules unit; the event is just passed to the
    // processor.
    const bool acts = e->action != 0;
    if (acts && _currentUnit) {
        // Index -1 names no card in the hand, so none can be removed. The card's effort is added
        // to the unit instead, provided the card is known.
        if (e->cardIndex == -1) {
            PlayLogError("ERR:no cardIdx");
            Log::Error("ERROR: OnCardUsed: cardIndex = -1.");
            if (card) _currentUnit->AddEffort(card->effort);
        } else {
            _currentUnit->CardUsed(e->cardIndex, e->action);
        }
    }
    // Both values are copied because the event is moved into the processor on the next step and
    // can't be read afterwards.
    const int32_t cardId = e->cardId;
    const int32_t action = e->action;
    _logicProcessor->Add(std::move(e), true, false);
    if (!acts) return;
    if (_currentUnit && _currentUnit->GetServerUnit()) {
        _currentUnit->GetServerUnit()->SendUnitUseCard(cardId, action);
    } else {
        PlayLogError("ERR:no srvUnit");
        Log::Error("ERROR: OnCardUsed: Server unit is null!");
    }
}

void GameLogic::OnCardsDropped(const ServerEvents::CardsDroppedEvent& e) {
    Logger::Add("[OnCardsDropped],uid=" + std::to_string(e.unitId) + ",crdDrawed=" + PipeList(e.cardsDrawed) +
                ",crdDroppedIdx=" + PipeList(e.cardsDroppedIndexes));
    Logger::CR();
    Unit* unit = GetUnitById(e.unitId);
    if (!unit) {
        PlayLogError("ERR:no uid");
        AnalyticsHelper::OnDropCardsError("OnCardsDropped:unit_is_null", CurrentIdOrMinusOne(), e.unitId);
        return;
    }
    // A unit that isn't current is reported, but the hand is still changed, so that it keeps in
    // step with the server.
    if (unit != _currentUnit) {
        PlayLogError("ERR:uid!=curr.uid(" + UnitIdOrNull(_currentUnit) + ")");
        AnalyticsHelper::OnDropCardsError("OnCardsDropped:unit_is_not_current", CurrentIdOrMinusOne(), e.unitId);
    }
    const int32_t drawn = static_cast<int32_t>(e.cardsDrawed.size());
    const int32_t dropped = static_cast<int32_t>(e.cardsDroppedIndexes.size());
    // Cards are dropped before new ones are added, so the server's indexes are applied to the hand
    // as it was before the draw.
    unit->DropCards(e.cardsDroppedIndexes);
    if (!e.cardsDroppedIndexes.empty()) {
        Logger::Add("After OnCardsDropped->DropCards:");
        Logger::CR();
        LogUnits();
    }
    AnalyticsHelper::OnUnitHandChangedCheckErrors(unit, "GameLogic:OnCardsDropped:DropCards", drawn, dropped);
    unit->AddCards(e.cardsDrawed);
    if (!e.cardsDrawed.empty()) {
        Logger::Add("After OnCardsDropped->AddCards:");
        Logger::CR();
        LogUnits();
    }
    AnalyticsHelper::OnUnitHandChangedCheckErrors(unit, "GameLogic:OnCardsDropped:AddCards", drawn, dropped);
}

void GameLogic::OnRemoveStatus(const ServerEvents::RemoveStatusEvent& e) {
    Unit* unit = GetUnitById(e.unitId);
    if (!unit) {
        Log::Error("Can't find card user unit with id=" + std::to_string(e.unitId));
        return;
    }
    // The hidden flag is put on the rules unit's matching statuses before the removal, so it is
    // already in place when RemoveStatus runs. Empty entries are skipped.
    if (ServerUnit* rules = unit->GetServerUnit())
        for (const auto& status : rules->GetStatuses())
            if (status && status->id == e.statusId) status->SetHidden(e.isHidden);
    unit->RemoveStatus(e.statusId);
}

void GameLogic::OnTurnQueueInitialization(const ServerEvents::UnitsTurnQueueInitializationEvent& e) {
    // Units whose id isn't in the server's table keep their turn index. The initiative bar is
    // built afterwards, so that it sees the new order.
    if (!_level->units.empty())
        for (ServerUnit* unit : _level->units)
            if (int64_t turnIndex = 0; e.unitTurnIndexes.TryGetValue(unit->id, turnIndex)) unit->SetTurnIndex(turnIndex);
    InitInitiativeBar(-1);
}

// ---- synchronisation ----

void GameLogic::OnSyncGame(const KorvaneServer::Operations::SyncGameResponse* response) {
    if (!response) {
        Log::Debug("SYNC_GAME: it seems we use old server version.");
        return;
    }
    // An empty list must end the sync here: the removal loop below would otherwise find no unit
    // known to the server and remove them all.
    if (response->units.empty()) return;
    for (const UnitInfo& snapshot : response->units) {
        // Units on both sides are brought into line. One that just the server knows is reported
        // and not created here.
        if (Unit* unit = GetUnitById(snapshot.id)) SyncUnit(*unit, snapshot);
        else Log::Error("SYNC_GAME: Error. unit not found: id:" + std::to_string(snapshot.id));
    }
    // Removes units the server doesn't list: with 1, 2 and 3 here and 1 and 3 in the answer, unit
    // 2 goes. The copy is needed because RemoveUnit may change _units during the loop.
    for (Unit* unit : std::vector<Unit*>(_units)) {
        const int32_t id = unit->id();
        const bool known = std::any_of(response->units.begin(), response->units.end(),
                                       [id](const UnitInfo& snapshot) { return snapshot.id == id; });
        if (known) continue;
        Log::Debug("!!! SYNC_GAME: Removed zombie unit #" + std::to_string(id));
        RemoveUnit(unit);
    }
}

// Brings one unit to the server's state, field by field. A field is logged and written just when
// it differs, so a unit already in step causes no calls that change it.
void GameLogic::SyncUnit(Unit& unit, const UnitInfo& snapshot) {
    ServerUnit* rules = unit.GetServerUnit();
    if (!rules) return;
    const std::string prefix = "!!! SYNC_GAME: Updated unit #" + std::to_string(unit.id());
    auto note = [&](const std::string& field, const std::string& before, const std::string& after) {
        Log::Debug(prefix + field + before + " --> " + after);
    };
    // The shown health is the view's; the rules unit's follows the battle's own results.
    Health* health = unit.GetHealth();
    const int32_t shownHealth = health ? health->health : rules->health;
    if (shownHealth != snapshot.health) {
        note(" health: ", std::to_string(shownHealth), std::to_string(snapshot.health));
        if (health) health->SetHealth(rules->maxHealth, snapshot.health);
    }
    const int32_t effort = unit.GetEffort();
    if (effort != snapshot.effort) {
        note(" effort: ", std::to_string(effort), std::to_string(snapshot.effort));
        // Effort is changed by a positive amount in one direction or the other: from 5 to 3 it is
        // lowered by 2, from 3 to 5 raised by 2.
        if (snapshot.effort - effort < 1) unit.DecreaseEffort(effort - snapshot.effort, false);
        else unit.AddEffort(snapshot.effort - effort);
    }
    const auto* cell = rules->GetCell();
    // A unit without a cell counts as standing at (-1,-1), so it matches a snapshot with those
    // values and isn't moved.
    const int32_t cellI = cell ? cell->i : -1;
    const int32_t cellJ = cell ? cell->j : -1;
    if (cellI != snapshot.cellI || cellJ != snapshot.cellJ) {
        note(" cell: ", korv::Format("({0},{1})", cellI, cellJ), korv::Format("({0},{1})", snapshot.cellI, snapshot.cellJ));
        unit.SetCell(_map ? _map->GetCell(snapshot.cellI, snapshot.cellJ) : nullptr);
    }
    if (rules->defencePoints != snapshot.defence) {
        note(" defence: ", std::to_string(rules->defencePoints), std::to_string(snapshot.defence));
        // Same scheme as for effort: from 4 to 7 the defence is increased by 3, from 7 to 4
        // decreased by 3.
        const int32_t difference = snapshot.defence - rules->defencePoints;
        if (difference < 1) rules->DecreaseDefence(-difference, true);
        else rules->IncreaseDefence(difference, true);
    }
    const float rage = unit.GetRagePercent();
    // Rage is a float, so tiny rounding differences are let through instead of being corrected at
    // each sync.
    if (std::abs(rage - snapshot.rage) > 1e-6f) {
        note(" rage: ", korv::Format("{0}", rage), korv::Format("{0}", snapshot.rage));
        rules->AddRage(snapshot.rage - rage);
    }
    if (rules->direction != snapshot.direction) {
        note(" direction: ", korv::EnumToString(rules->direction), korv::EnumToString(snapshot.direction));
        unit.SetDirection(snapshot.direction);
        unit.RotateByCurrentDirection();
    }
    if (rules->TurnIndex() != snapshot.turnIndex) {
        note(" turnIndex: ", std::to_string(rules->TurnIndex()), std::to_string(snapshot.turnIndex));
        rules->SetTurnIndex(snapshot.turnIndex);
    }
}

// Takes the snapshots that OnCommandFinished sends with its sync request. Null entries and units
// without a rules unit are left out, so the result may be shorter than the input.
korv::List<GameLogic::UnitInfo> GameLogic::Convert(const std::vector<Unit*>& units) {
    korv::List<UnitInfo> snapshots;
    for (const Unit* unit : units)
        if (const ServerUnit* rules = unit ? unit->GetServerUnit() : nullptr) snapshots.push_back(UnitInfo(*rules));
    return snapshots;
}

}  // namespace korv::client
