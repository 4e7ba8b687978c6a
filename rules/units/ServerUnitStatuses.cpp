// A unit's status list and its turn cycle.

#include <algorithm>
#include <optional>

#include "core/Exceptions.h"
#include "protocol/messages/events/CardUsedEvent.h"
#include "protocol/messages/operations/UseCardActionCodes.h"
#include "rules/board/CellData.h"
#include "rules/cards/UseCardProcessor.h"

#include "data/tables/CardData.h"
#include "protocol/messages/events/RemoveStatusEvent.h"
#include "rules/board/LevelData.h"
#include "rules/engine/ServerGameLogic.h"
#include "rules/cards/Status.h"
#include "rules/units/ServerUnit.h"
#include "rules/units/UnitEventsListener.h"

namespace KorvaneServer {

using Statuses::Status;
using Statuses::StatusType;

// Keeps the unit's statuses, applies them, and resets the per-turn state around them.
// CheckAndApplyStatuses walks _statuses with _statusesListIsUsed set; meanwhile AddStatus and
// RemoveStatus only queue, in _insideStatuses and _statusesToRemove, and the queues are worked off
// after the walk. _currentStatus names the status being applied, so that Damage can credit a death
// to its user. Events are gathered in a local list and given to the engine at the end. EndTurn
// restores the actions, and PrepareForTurn clears the overwatch state and shifts the used-card
// counters.
void ServerUnit::AddStatus(std::unique_ptr<Status> status) {
    if (!status || !status->GetCard() || CheckImmuneToStatus(status->GetStatusType())) return;
    for (const auto& held : _statuses) {
        if (!held->IsSameStatusEffect(status.get())) continue;
        if (held->IsMorePowerfulThan(status.get())) return;
        // The new status replaces an equal or weaker one of the same effect. The loop must stop
        // right after this, because removal may erase from the list it is walking.
        RemoveStatus(held->id);
        break;
    }
    status->SetUnit(this);
    if (status->GetCard()->HasCustomTag(CardData::CustomTag::HiddenStatus)) status->SetHidden(true);
    if (_statusesListIsUsed) {
        // A status gained during the walk is hidden and waits, so the listener is not told of it
        // and the list does not grow under the loop.
        status->SetHidden(true);
        _insideStatuses.push_back(std::move(status));
        return;
    }
    _statuses.push_back(std::move(status));
    if (!_statuses.back()->IsHidden() && _listener) _listener->OnStatusAdd(_statuses.back().get());
}

// An unknown id is ignored. During a walk the id is only queued, since erasing would shift the
// entries the loop is indexing.
void ServerUnit::RemoveStatus(int32_t statusId) {
    if (_statusesListIsUsed) {
        _statusesToRemove.push_back(statusId);
        return;
    }
    auto it = std::find_if(_statuses.begin(), _statuses.end(), [&](const auto& s) { return s->id == statusId; });
    if (it == _statuses.end()) return;
    // Taken out of the list before the erase, so the listener still receives a live status.
    std::unique_ptr<Status> removed = std::move(*it);
    _statuses.erase(it);
    if (!removed->IsHidden() && _listener) _listener->OnStatusRemove(removed.get());
}

// Adds up the blocks of all held StatusesBlock statuses: masks 4 and 8 combine to 12, which stops
// a type with value 8. The second and third parameters block all negative or all positive types
// when they are 1.
bool ServerUnit::CheckImmuneToStatus(StatusType statusType) const {
    int32_t blockedMask = 0;
    bool blocksNegative = false;
    bool blocksPositive = false;
    for (const auto& held : _statuses) {
        if (held->GetStatusType() != StatusType::StatusesBlock) continue;
        const auto& parameters = held->GetCard()->actionParameters;
        blockedMask |= parameters[0];
        blocksNegative = blocksNegative || parameters[1] == 1;
        blocksPositive = blocksPositive || parameters[2] == 1;
    }
    if (blocksNegative && Status::IsNegative(statusType)) return true;
    if (blocksPositive && Status::IsPositive(statusType)) return true;
    return (static_cast<int32_t>(statusType) & blockedMask) != 0;
}

void ServerUnit::ClearStatuses() {
    // The pointer would dangle once the statuses are destroyed at the end of this method.
    _currentStatus = nullptr;
    // Moved out first, so a listener called below finds the unit's list already empty.
    std::vector<std::unique_ptr<Status>> removed = std::move(_statuses);
    _statuses.clear();
    std::vector<std::unique_ptr<Events::AbstractGameEvent>> events;
    for (const auto& status : removed) {
        events.push_back(std::make_unique<Events::RemoveStatusEvent>(id, status->id, status->IsHidden()));
        if (_listener) _listener->OnStatusRemove(status.get());
    }
    if (ServerGameLogic* engine = _levelData ? _levelData->GetServerLogic() : nullptr)
        for (auto& e : events) engine->AddTriggeredEvent(std::move(e));
}

void ServerUnit::PrepareForTurn() {
    if (_levelData) {
        GameEvents::GameUnitEvent prepared(GameEvents::GameEventType::UnitPreparedForTurn, this);
        _levelData->SendGameEvent(prepared);
        // Set after the event has gone out, so its receivers still see the previous turn index.
        _turnIndex = _levelData->GetNextTurnIndex();
    }
    _overwatchUsed = _meleeOverwatchUsed = false;
    _overwatchUseCount = _meleeOverwatchUseCount = 0;
    _overwatchUseLastCheck = _meleeOverwatchUseLastCheck = 0;
    ForEachBuffAndTrait([](Buff& buff) { buff.PrepareForTurn(); });
    CheckAndApplyBuffs(Buff::EventType::UnitTurn);
    if (_rage <= 0) CheckAndApplyBuffs(Buff::EventType::RageChanged);
    // An empty hand counts as a change only after the first fill; before that it is merely not
    // dealt yet.
    if (!_firstFill && _hand.empty()) CheckAndApplyBuffs(Buff::EventType::HandChanged);
    // Shifted after the buff checks, so buffs run at the start of a turn still find last turn's
    // uses in _usedCardsInCurrentTurn.
    _usedCardsInLastTurn = _usedCardsInCurrentTurn;
    _usedCardsInCurrentTurn = 0;
    if (_listener) _listener->OnTurnPreparation(false);
}

void ServerUnit::EndTurn() {
    for (const auto& status : _statuses) status->DecreaseDuration();
    // Effort for a skipped turn is given only if no card was used and none were dropped.
    if (_usedCardsInCurrentTurn == 0 && !_droppedCards) AddEffort(SKIP_TURN_EFFORT);
    _actionsCount = GetActionsPerTurn();
    IsFirstTurnAction = true;
    _droppedCards = false;
    CheckAndApplyBuffs(Buff::EventType::UnitEndTurn);
    // Compared with the allowance just restored, not with the actions that were left: with 2
    // actions per turn, one used card lets the oozes act and two do not.
    if (_usedCardsInCurrentTurn < _actionsCount) CheckAndApplyOozes();
    if (_listener) _listener->OnTurnEnd();
}

// Not a pure query: it remembers the counts it has seen. With a count of 100 and no spent flag,
// the first call returns true and the next false until another shot is fired.
bool ServerUnit::IsOverwatchUsed() {
    if (_overwatchUsed || _meleeOverwatchUsed) return true;
    const bool fired =
        _overwatchUseCount > _overwatchUseLastCheck || _meleeOverwatchUseCount > _meleeOverwatchUseLastCheck;
    _overwatchUseLastCheck = _overwatchUseCount;
    _meleeOverwatchUseLastCheck = _meleeOverwatchUseCount;
    return fired;
}

}  // namespace KorvaneServer

namespace KorvaneServer {

// Applies one status and returns whether the unit survived it. An event is recorded only when the
// status yields a processor.
bool ServerUnit::ApplyWalkedStatus(Status& status, uint8_t statusKind,
                                   std::vector<std::unique_ptr<Events::AbstractGameEvent>>& events) {
    // Set before the status acts, because Damage reads it to decide which team gets the kill.
    _currentStatus = &status;
    if (std::unique_ptr<Utils::UseCardProcessor> use = status.CheckAndApply(statusKind)) {
        const CellData* cell = GetCell();
        events.push_back(std::make_unique<Events::CardUsedEvent>(
            id, status.GetCard()->id, cell ? cell->i : 0, cell ? cell->j : 0, std::move(use),
            Operations::UseCardActionCodes::ACTION_USE, -1, -1, 0, false, false));
    }
    return health > 0;
}

// Needs an engine and a living unit. Statuses are applied in list order, then those gained on the
// way, and removals come last.
void ServerUnit::CheckAndApplyStatuses(uint8_t statusKind) {
    ServerGameLogic* engine = _levelData ? _levelData->GetServerLogic() : nullptr;
    if (!engine || IsDead()) return;
    _currentStatus = nullptr;
    // Most units hold no status: with nothing to walk, nothing queued inside and nothing to remove,
    // the walk below would only set its flag and clear the current status, as here.
    if (_statuses.empty() && _insideStatuses.empty() && _statusesToRemove.empty()) {
        _statusesListIsUsed = false;
        return;
    }
    std::vector<std::unique_ptr<Events::AbstractGameEvent>> events;
    auto queuedForRemoval = [this](int32_t statusId) {
        return std::find(_statusesToRemove.begin(), _statusesToRemove.end(), statusId) != _statusesToRemove.end();
    };
    _statusesListIsUsed = true;
    // Walks by index and skips ids queued for removal, so a status removed by an earlier one in
    // the same walk no longer acts.
    for (size_t n = 0; n < _statuses.size(); ++n) {
        Status& status = *_statuses[n];
        if (queuedForRemoval(status.id)) continue;
        if (status.IsEnd()) {
            events.push_back(std::make_unique<Events::RemoveStatusEvent>(id, status.id, status.IsHidden()));
            _statusesToRemove.push_back(status.id);
        } else if (!ApplyWalkedStatus(status, statusKind, events)) {
            // A dead unit gets no further statuses applied.
            break;
        }
    }
    // Must be cleared before the removals below, or RemoveStatus would queue the ids again instead
    // of erasing them.
    _statusesListIsUsed = false;
    std::vector<std::unique_ptr<Status>> inside = std::move(_insideStatuses);
    _insideStatuses.clear();
    for (auto& status : inside) {
        if (!status || status->IsEnd() || queuedForRemoval(status->id)) continue;
        const bool alive = ApplyWalkedStatus(*status, statusKind, events);
        // If the unit dies here, this status and those after it never join the list. They live in
        // the local vector until the method ends, so _currentStatus can still be read below.
        if (!alive) break;
        _statuses.push_back(std::move(status));
    }
    for (auto& e : events) engine->AddTriggeredEvent(std::move(e));
    // Taken into a local list and cleared, so the queue starts empty for the next walk.
    const std::vector<int32_t> removals = std::move(_statusesToRemove);
    _statusesToRemove.clear();
    for (int32_t statusId : removals) RemoveStatus(statusId);
    // When a status was fatal, its user, if still alive, gets the buffs for killing a unit.
    if (IsDead() && _currentStatus) {
        ServerUnit* user = _levelData->GetUnitById(_currentStatus->userId());
        if (user && !user->IsDead()) user->CheckAndApplyKillUnitsBuffs(nullptr, {this}, false, false);
    }
    _currentStatus = nullptr;
}

}  // namespace KorvaneServer
