// The effort clock, broadcasts, the delayed queue and the reactions to in-battle events.

#include <execinfo.h>

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <optional>

#include "account/AccountUtils.h"
#include "core/Exceptions.h"
#include "core/GameUtilsCore.h"
#include "core/Log.h"
#include "core/ThreadName.h"
#include "data/serialization/Serializer.h"
#include "data/tables/MissionsDB.h"
#include "protocol/messages/events/CardUsedEvent.h"
#include "protocol/messages/events/KillUnitsEvent.h"
#include "protocol/messages/events/TurnTimeEndedEvent.h"
#include "protocol/messages/events/UnitDiedEvent.h"
#include "protocol/messages/events/UnitPassedTurnEvent.h"
#include "protocol/messages/events/UnitTurnEvent.h"
#include "rules/board/CellData.h"
#include "rules/cards/ModifyParamAction.h"
#include "rules/cards/Status.h"
#include "rules/cards/UseCardProcessor.h"
#include "rules/engine/MessageCopy.h"
#include "rules/engine/ServerGameLogic.h"
#include "rules/engine/UseCardRequest.h"

namespace KorvaneServer {

using GameEvents::GameEventType;
using GameEvents::GameQuestObjectEvent;
using Operations::UseCardActionCodes;

namespace {

// Runs the turn order and everything that in-battle events set off. OnGameEvent handles kills and
// results at once but queues removals, spawns, damage and card inserts; RunDelayedWork works the
// queues off before a broadcast or an answer, so that the resulting events travel inside the
// message that caused them. ClearDelayedEvents then empties the queue and, if the current unit has
// died, passes the turn. PassTurn picks the next unit by effort and turn index. The queued work
// must not start itself again while it runs, which the test flag guards.
std::string CurrentStackTrace() {
    void* frames[64];
    const int count = backtrace(frames, 64);
    char** symbols = backtrace_symbols(frames, count);
    std::string text;
    // The symbols pointer is null when they could not be allocated, which gives an empty text. The
    // strings lie in the same block as the array, so the one free below releases them too.
    for (int n = 0; symbols && n < count; ++n) text += std::string(symbols[n]) + "\n";
    std::free(symbols);
    return text;
}

}  // namespace

void ServerGameLogic::PassTurn(bool isInternalCall) {
    if (!_level || _level->units.empty() || _isGameEnded) return;
    ServerUnit* previous = _currentUnit;
    if (previous) {
        // The time-out notice goes to the player whose turn was cut short, and not when the turn
        // passes because the unit died.
        if (_isPvpGame && isInternalCall && !previous->IsDead())
            SendEvent(previous->team, std::make_shared<Events::TurnTimeEndedEvent>());
        const bool previousIsAi = previous->IsControllerByAi();
        previous->EndTurn();
        // The unit is dropped before the broadcast, the user after it: Broadcast compares against
        // _currentUser to leave out a player who passed the turn himself.
        _currentUnit = nullptr;
        BroadcastEvent(std::make_shared<Events::UnitPassedTurnEvent>(), !(isInternalCall || previousIsAi));
        _currentUser = nullptr;
        // Ending the turn and the queued work run by the broadcast can finish the battle; no
        // further turn is started then.
        if (_isGameEnded) return;
    }
    // Listed anew in the engine's kept list: nothing below calls out until the list is done with.
    std::vector<ServerUnit*>& candidates = _turnCandidates;
    candidates.clear();
    // A unit that is not standing takes turns whether aggred or not: its behaviour is read before
    // the board's lookups.
    for (ServerUnit* unit : _level->units)
        if (unit->IsMovable() && !unit->IsBlind() &&
            (unit->aiBehavior != AI::Brain::BehaviorType::Standing || _level->IsUnitAggred(unit) ||
             _level->IsHuman(unit->team)))
            candidates.push_back(unit);
    // A previous unit still enraged keeps the turn for its rage attack. The enraged mark that put
    // it at the head of the queue was read (and cleared) as it jumped there during its turn; it
    // is still enraged while it heads the queue, no unit having jumped after it, and can use its
    // rage. As a unit that jumps the queue it starts from no effort, so the clock takes none from
    // the others.
    const bool stillEnraged = previous && !previous->IsDead() && previous->CanUseRage() &&
                              std::find(candidates.begin(), candidates.end(), previous) != candidates.end() &&
                              HeadsTheQueue(*previous);
    if (stillEnraged) previous->DecreaseEffort(previous->GetEffort(), false);
    int32_t minEffort = INT32_MAX;
    // Units of a team come in runs: a team found with a player is not looked up again for the next unit.
    std::optional<int32_t> teamWithPlayer;
    for (ServerUnit* unit : candidates) {
        // The lowest effort is the time the clock moves on. With efforts 30, 50 and 20 it is 20:
        // taking it from each candidate leaves 10, 30 and 0, the third unit acts, and the turn
        // event reports an effort change of 20.
        minEffort = std::min(minEffort, unit->GetEffort());
        if (unit->team == teamWithPlayer) continue;
        if (!_users.ContainsKey(unit->team))
            throw korv::InvalidOperationException("No player for team " + std::to_string(unit->team) +
                                                  ", unitId=" + std::to_string(unit->id));
        teamWithPlayer = unit->team;
    }
    if (candidates.empty())
        throw korv::InvalidOperationException("PassTurn: no unit on the board can take the turn");
    ServerUnit* chosen = stillEnraged ? previous : nullptr;
    // Equal efforts are settled by the lower turn index, so the order of the board's list does not
    // decide.
    if (!chosen)
        for (ServerUnit* unit : candidates)
            if (unit->GetEffort() == minEffort && (!chosen || unit->TurnIndex() < chosen->TurnIndex())) chosen = unit;
    for (ServerUnit* unit : candidates) unit->DecreaseEffort(minEffort, true);
    if (!chosen)
        for (ServerUnit* unit : candidates)
            if (unit->GetEffort() == 0) {
                chosen = unit;
                break;
            }
    // The chosen unit moves to the end of the board's list. It was picked from that list, so the
    // search finds it.
    auto& units = _level->units;
    units.erase(std::find(units.begin(), units.end(), chosen));
    units.push_back(chosen);
    _currentUnit = chosen;
    _level->CheckGrenades(chosen);
    _level->CheckMines();
    _currentUser = _users.At(chosen->team).get();
    const bool isAFK = _currentUser->isAFK;
    // The hand, the start-of-turn statuses and whatever they queue come before the turn event is
    // sent, so that it carries their results.
    chosen->PrepareForTurn();
    std::vector<int32_t> drawn = chosen->FillHand();
    CheckAndApplyStatuses(static_cast<uint8_t>(Statuses::Status::Type::UnitStartTurn), chosen);
    ++_unitTurnIndex;
    auto turn = std::make_shared<Events::UnitTurnEvent>();
    turn->unitId = chosen->id;
    turn->cardsDrawed = std::move(drawn);
    turn->effortChange = minEffort;
    turn->isAFK = isAFK;
    turn->unitTurnIndex = _unitTurnIndex;
    // The queue is cleared right after this broadcast: the turn's event takes the queued events.
    Broadcast(turn, false, QueuedEvents::HandedOver);
    // False holds a mission-ended event back for a later answer. If the unit died as its turn
    // began, this call passes the turn on at once.
    ClearDelayedEvents(false);
}

// A shared turn index is not enough: the unit's index must be strictly the lowest. A unit alone on
// the board heads the queue.
bool ServerGameLogic::HeadsTheQueue(const ServerUnit& unit) const {
    for (const ServerUnit* other : _level->units)
        if (other != &unit && other->TurnIndex() <= unit.TurnIndex()) return false;
    return true;
}

// The queue keeps its events here, so that the answer to the current request can still carry them.
void ServerGameLogic::BroadcastEvent(std::shared_ptr<Events::AbstractGameEvent> e, bool isFromCurrentUser) {
    Broadcast(e, isFromCurrentUser, QueuedEvents::Copied);
}

void ServerGameLogic::Broadcast(const std::shared_ptr<Events::AbstractGameEvent>& e, bool isFromCurrentUser,
                                QueuedEvents queued) {
    // Run before looking for receivers: the queued work has to happen even if the event reaches
    // nobody.
    const bool ran = RunDelayedWork();
    const auto receives = [&](int32_t team, const AbstractUser* user) {
        return !(isFromCurrentUser && user == _currentUser) && IsHuman(team);
    };
    // The queued events are copied only for an event that reaches someone: one that reaches no
    // one is dropped here, and its copies with it.
    auto receiver = std::find_if(_users.begin(), _users.end(),
                                 [&](const auto& entry) { return receives(entry.first, entry.second.get()); });
    if (receiver == _users.end()) return;
    // Without a board, or when called from inside a running queue, the event goes out with no
    // triggered events.
    if (!ran)
        e->triggeredEvents = std::nullopt;
    else
        e->triggeredEvents = queued == QueuedEvents::HandedOver ? TakeDelayedEvents() : CopyDelayedEvents();
    // The users before the first receiver receive nothing; each one after it is asked as its turn
    // comes, after the sends before it. A receiver is a human team's user: what SendEvent checks.
    receiver->second->SendServerEvent(e);
    for (++receiver; receiver != _users.end(); ++receiver)
        if (receives(receiver->first, receiver->second.get())) receiver->second->SendServerEvent(e);
}

void ServerGameLogic::BroadcastUserEvent(std::shared_ptr<Events::AbstractGameEvent> e) {
    BroadcastEvent(std::move(e), !_currentUnit || !_currentUnit->IsControllerByAi());
}

// The returned pointer stays good while the queue grows, since the event itself does not move. It
// must not be used once the queue has been cleared or handed out.
Events::AbstractGameEvent* ServerGameLogic::AddTriggeredEvent(std::unique_ptr<Events::AbstractGameEvent> e) {
    _delayedEvents.push_back(std::move(e));
    return _delayedEvents.back().get();
}

// Two lists because ownership differs: this one's processors are held by the engine until
// ClearDelayedEvents, while a death card's processor belongs to its queued event. The first list
// just gives the running order.
void ServerGameLogic::AddDelayedUseCardProcessor(std::unique_ptr<Utils::UseCardProcessor> processor) {
    _delayedUseCardProcessors.push_back(processor.get());
    _heldUseCardProcessors.push_back(std::move(processor));
}

std::string ServerGameLogic::RecursionMessage() const {
    const std::optional<std::string>& current = korv::CurrentThreadName();
    return "Attempt to recurcively process delayed events. First thread: " + testThreadName.value_or("null") +
           "\nSecond thread: " + current.value_or("null") + "\n\nStack trace:\n\n" + CurrentStackTrace();
}

// Leaves the queue filled: the caller gets copies, and a later answer can still send the
// originals.
ServerGameLogic::EventList ServerGameLogic::ProcessDelayedEvents() {
    if (!RunDelayedWork()) return std::nullopt;
    return CopyDelayedEvents();
}

ServerGameLogic::EventList ServerGameLogic::AnswerDelayedEvents() {
    // Taken before the clearing, which would empty the queue. Clearing with true then also sends
    // the mission-ended event, if one is waiting.
    EventList events = RunDelayedWork() ? TakeDelayedEvents() : std::nullopt;
    ClearDelayedEvents(true);
    return events;
}

// An empty queue gives no list at all rather than an empty one, as CopyDelayedEvents does too.
ServerGameLogic::EventList ServerGameLogic::TakeDelayedEvents() {
    if (_delayedEvents.empty()) return std::nullopt;
    return std::exchange(_delayedEvents, {});
}

ServerGameLogic::EventList ServerGameLogic::CopyDelayedEvents() const {
    if (_delayedEvents.empty()) return std::nullopt;
    std::vector<std::unique_ptr<Events::AbstractGameEvent>> copies;
    copies.reserve(_delayedEvents.size());
    for (const auto& e : _delayedEvents) copies.push_back(CopyMessage(*e));
    return copies;
}

// Inline: RunDelayedWork, its one caller, runs it on every broadcast and answer.
inline bool ServerGameLogic::HasDelayedWork() const {
    // Reads the isEnraged mark and not IsEnraged(), which would clear it before JumpEnragedUnits
    // sees it. The board must exist.
    return !_delayedUseCardProcessors.empty() || !_delayedDiedUnits.empty() || !_delayedSpawnEvents.empty() ||
           !_delayedDamageUnitEvents.empty() || !_delayedInsertCardEvents.empty() ||
           (_isGameEnded && _needGenerateGameEndedEvent) ||
           std::any_of(_level->units.begin(), _level->units.end(),
                       [](const ServerUnit* unit) { return unit->isEnraged; });
}

bool ServerGameLogic::HasQueuedWork() const { return _level && HasDelayedWork(); }

bool ServerGameLogic::RunDelayedWork() {
    if (!_level) return false;
    // The flag is up while RunQueuedWork is busy. A step that broadcasts, or a second thread, ends
    // up here: it is logged and refused instead of running the same queues twice.
    if (test.load()) {
        Log::Error(RecursionMessage());
        return false;
    }
    // Most runs find nothing queued and end here; the steps are out of line, so that this path
    // needs no stack frame of theirs.
    if (HasDelayedWork()) RunQueuedWork();
    return true;
}

void ServerGameLogic::RunQueuedWork() {
    test.store(true);
    testThreadName = korv::CurrentThreadName();
    // Released in a destructor so that a step that throws does not leave the flag up, which would
    // make the engine refuse later runs.
    struct GuardRelease {
        ServerGameLogic& engine;
        ~GuardRelease() {
            engine.testThreadName.reset();
            engine.test.store(false);
        }
    } release{*this};
    // Walked by index because a use can kill a unit whose death card adds another processor to
    // this list; iterators would not survive the growth, and the new entry is run as well.
    for (size_t n = 0; n < _delayedUseCardProcessors.size(); ++n) _delayedUseCardProcessors[n]->Use();
    _delayedUseCardProcessors.clear();
    // After the card uses, so that their dead are removed too. The list is not emptied here but in
    // ClearDelayedEvents, so a run before that asks for the same removals again.
    for (ServerUnit* unit : _delayedDiedUnits) _level->RemoveUnit(unit->id);
    // The list is detached before the loop, here and in the two below, so events queued meanwhile
    // wait for the next run and cannot disturb the iteration.
    for (const GameQuestObjectEvent& e : std::exchange(_delayedSpawnEvents, {}))
        for (auto& spawn : _level->SpawnUnits(e.questObjectId)) _delayedEvents.push_back(std::move(spawn));
    // Both handlers get the event, whichever of the two ids queued it: an object id of 12 hits the
    // units that carry 12 and the units inside zone 12.
    for (const GameQuestObjectEvent& e : std::exchange(_delayedDamageUnitEvents, {})) {
        OnDamageUnitsWithQuestObjectId(e);
        OnDamageUnitsInTriggerZone(e);
    }
    for (const GameQuestObjectEvent& e : std::exchange(_delayedInsertCardEvents, {})) {
        OnInsertCardInHandUnitsInTriggerZone(e);
        OnInsertCardInHandUnitsWithQuestObjectId(e);
    }
    JumpEnragedUnits();
    // Last, so that a battle ended by the steps above is reported in the same run. The flag drops
    // after the call because GameEndedGenerateEvent checks it.
    if (_isGameEnded && _needGenerateGameEndedEvent) {
        GameEndedGenerateEvent();
        _needGenerateGameEndedEvent = false;
    }
}

void ServerGameLogic::JumpEnragedUnits() {
    auto& units = _level->units;
    // Most runs find no unit enraged: the marks are read first, and the walk that clears them
    // starts at the first unit marked (those before it hold no mark to clear).
    const auto first =
        std::find_if(units.begin(), units.end(), [](const ServerUnit* unit) { return unit->isEnraged; });
    if (first == units.end()) return;
    std::vector<ServerUnit*> enraged;
    for (auto at = first; at != units.end(); ++at)
        if (ServerUnit* unit = *at; unit->IsEnraged()) {
            unit->DecreaseEffort(unit->GetEffort(), false);
            enraged.push_back(unit);
        }
    // The enraged units move to the front of the board's list in the order they had there. This
    // comes after the walk above, whose iterators the erase would spoil.
    for (ServerUnit* unit : enraged) units.erase(std::find(units.begin(), units.end(), unit));
    units.insert(units.begin(), enraged.begin(), enraged.end());
    std::stable_sort(enraged.begin(), enraged.end(), [this](const ServerUnit* a, const ServerUnit* b) {
        // The current unit sorts last and the others by falling turn index. Indexes are then
        // handed out in that order and a later one goes further ahead: with 5, 2 and a current
        // unit at 9, the current unit ends up first, then the former 2, then the former 5.
        if ((a == _currentUnit) != (b == _currentUnit)) return b == _currentUnit;
        return a->TurnIndex() > b->TurnIndex();
    });
    for (ServerUnit* unit : enraged) unit->SetTurnIndex(_level->GetTurnIndexForBecomingCurrentUnit());
}

void ServerGameLogic::ClearDelayedEvents(bool canSendGameEnded) {
    // These raw pointers are dropped before the two lists below free the processors behind them.
    _delayedUseCardProcessors.clear();
    _heldUseCardProcessors.clear();
    _delayedEvents.clear();
    _delayedDiedUnits.clear();
    // The queue is already empty here, so the new turn starts clean. PassTurn calls back into this
    // method, with false.
    if (_currentUnit && _currentUnit->IsDead()) PassTurn(true);
    if (_missionEndedEvent && canSendGameEnded) {
        // Moved out of the member before sending, so that a call made in response cannot send it a
        // second time.
        std::unique_ptr<GameEvents::GameMissionEndedEvent> ended = std::move(_missionEndedEvent);
        if (_level) _level->SendGameEvent(*ended);
    }
}

// The id decides which type the event is cast to, with no check at run time, so whoever raises an
// event must pair the two correctly.
void ServerGameLogic::OnGameEvent(GameEvent& e) {
    switch (e.id) {
        case GameEventType::UnitDied: {
            ServerUnit* unit = static_cast<GameEvents::GameUnitDiedEvent&>(e).unit;
            // The death card is queued first. The unit joins the removal list before the hero
            // check, because that check may take it out again.
            ApplyDeathCard(unit);
            _delayedDiedUnits.push_back(unit);
            CheckIsHeroDied(unit);
            break;
        }
        case GameEventType::MissionWon:
            GameEnded(static_cast<GameEvents::GameEventWithValue&>(e).value);
            break;
        case GameEventType::MissionLose:
            GameEnded(-1);
            break;
        case GameEventType::SpawnUnits:
            // Stored as a copy, since the work is done later and must not depend on the sender's
            // event.
            _delayedSpawnEvents.push_back(static_cast<GameQuestObjectEvent&>(e));
            break;
        case GameEventType::RewardCollected: {
            const int32_t rewardId = static_cast<GameEvents::GameRewardEvent&>(e).rewardId;
            // One entry per reward id; the mission rewards walk this list and pay out for each
            // key.
            if (std::find(_collectedRewards.begin(), _collectedRewards.end(), rewardId) == _collectedRewards.end())
                _collectedRewards.push_back(rewardId);
            break;
        }
        case GameEventType::KillUnitsInTriggerZone:
        case GameEventType::KillUnitsInTriggerZoneNoRevive:
        case GameEventType::KillUnitsInTriggerZoneInstantly:
            OnKillUnitsInTriggerZone(static_cast<GameQuestObjectEvent&>(e));
            break;
        case GameEventType::KillUnitsWithQuestObjectId:
        case GameEventType::KillUnitsWithQuestObjectIdNoRevive:
        case GameEventType::KillUnitsWithQuestObjectIdInstantly:
            OnKillUnitsWithQuestObjectId(static_cast<GameQuestObjectEvent&>(e));
            break;
        case GameEventType::DamageUnitsWithQuestObjectId:
        case GameEventType::DamageUnitsInTriggerZone:
            // Damage waits for the next run of the queue, while the kill orders above act
            // immediately.
            _delayedDamageUnitEvents.push_back(static_cast<GameQuestObjectEvent&>(e));
            break;
        case GameEventType::InsertCardInDeckInTriggerZone:
        case GameEventType::InsertCardInDeckWithObjectId:
            // Both ids speak of a deck, but the handlers put the card in the hand.
            _delayedInsertCardEvents.push_back(static_cast<GameQuestObjectEvent&>(e));
            break;
        case GameEventType::ChangeAccountRating: {
            auto& change = static_cast<GameEvents::GameChangeRatingEvent&>(e);
            // The change applies to team 0's account and is dropped when there is none.
            if (GameData::AccountData* account = GetAccountByTeam(0))
                GameData::AccountUtils::ChangeAccountRating(*account,
                                                  static_cast<GameData::AccountData::PlayerRating>(change.ratingId),
                                                  change.value);
            break;
        }
        default:
            break;
    }
}

void ServerGameLogic::ApplyDeathCard(ServerUnit* unit) {
    const GameData::CardData* card = unit->deathCard;
    if (!card) return;
    // The roll is made just for a chance condition without a trigger action. A chance of 30 lets a
    // roll of 29 through and stops 30; missing parameters count as 0.
    if (card->firstTriggerCondition == GameData::CardData::TriggerConditionType::Chance &&
        card->triggerAction == GameData::CardData::ActionType::None) {
        const int32_t chance = card->triggerParameters ? (*card->triggerParameters)[0] : 0;
        if (GameUtils::Random(100) >= chance) return;
    }
    std::optional<std::vector<int32_t>> extra;
    // A modifier of 0 means the card keeps its own first parameter; another value replaces it for
    // this use.
    if (unit->deathCardModifierVal != 0)
        extra = Actions::ModifyParamAction::CreateParameters(static_cast<int32_t>(Actions::ModifyParamAction::ParamName::Param1),
                                                             Actions::ModifyParamAction::ModifierType::Replace,
                                                             unit->deathCardModifierVal);
    GameData::CellData* cell = unit->GetCellForTrigger();
    const bool isGrenade = unit->IsGrenade();
    std::unique_ptr<Utils::UseCardProcessor> processor = GameOperations::UseCardRequest::UseCard(
        unit, card, -1, cell, this, -1, isGrenade, isGrenade, false, extra ? &*extra : nullptr);
    // A queued use runs at the next processing; the event holds it, so that it travels calculated.
    if (!isGrenade) _delayedUseCardProcessors.push_back(processor.get());
    // The event takes over the processor, which stays at the same address, so the pointer queued
    // above remains valid while the event is in the queue. Without a cell the position is sent as
    // 0, 0.
    auto used = std::make_unique<Events::CardUsedEvent>(unit->id, card->id, cell ? cell->i : 0, cell ? cell->j : 0,
                                                        std::move(processor), UseCardActionCodes::ACTION_USE, -1, -1,
                                                        0, false, false);
    AddTriggeredEvent(std::make_unique<Events::UnitDiedEvent>(std::move(used)));
}

// Returns a separate list, so callers can hurt or kill the units without disturbing their own
// loop. Units at health 0 or below are left out.
std::vector<ServerUnit*> ServerGameLogic::UnitsWithQuestObjectId(int32_t questObjectId) const {
    std::vector<ServerUnit*> found;
    for (ServerUnit* unit : _level->units)
        if (unit->questObjectId == questObjectId && unit->health > 0) found.push_back(unit);
    return found;
}

GameData::TriggerZoneData* ServerGameLogic::FindTriggerZone(int32_t questObjectId) const {
    if (!_level) return nullptr;
    for (GameData::TriggerZoneData& zone : _level->triggerZones)
        if (zone.questObjectId == questObjectId) return &zone;
    return nullptr;
}

void ServerGameLogic::KillUnitsForOrder(const std::vector<ServerUnit*>& units, bool noRevive) {
    std::vector<int32_t> killed;
    for (ServerUnit* unit : units) {
        if (unit->IsDead()) continue;
        // Marked before the kill, because the death leads to CheckIsHeroDied: with the mark
        // already set the hero is not recorded for a revive, and ReviveHero refuses.
        if (noRevive && unit->IsMainHero()) _isHeroRevived = true;
        unit->Kill(nullptr);
        killed.push_back(unit->id);
    }
    // Queued even when nobody was killed, with an empty list.
    AddTriggeredEvent(std::make_unique<Events::KillUnitsEvent>(std::move(killed), true));
}

void ServerGameLogic::OnKillUnitsInTriggerZone(const GameQuestObjectEvent& e) {
    GameData::TriggerZoneData* zone = FindTriggerZone(e.questObjectId);
    // A kill order names its zone directly, so a missing zone is an error here; the damage and
    // insert handlers pass over it.
    if (!zone)
        throw korv::InvalidOperationException("OnKillUnitsInTriggerZone: Can't find trigger zone with id " +
                                              std::to_string(e.questObjectId) + "; mission_id: " +
                                              std::to_string(MissionIdOrNone()) + ";");
    const std::vector<ServerUnit*> inZone = zone->GetUnitsInZone();
    // The instant variant also rules out a revive, just like the explicit one.
    KillUnitsForOrder(inZone, e.id == GameEventType::KillUnitsInTriggerZoneNoRevive ||
                                  e.id == GameEventType::KillUnitsInTriggerZoneInstantly);
}

void ServerGameLogic::OnKillUnitsWithQuestObjectId(const GameQuestObjectEvent& e) {
    KillUnitsForOrder(UnitsWithQuestObjectId(e.questObjectId),
                      e.id == GameEventType::KillUnitsWithQuestObjectIdNoRevive ||
                          e.id == GameEventType::KillUnitsWithQuestObjectIdInstantly);
}

void ServerGameLogic::OnDamageUnitsWithQuestObjectId(const GameQuestObjectEvent& e) {
    for (ServerUnit* unit : UnitsWithQuestObjectId(e.questObjectId)) unit->Damage(e.value, nullptr, nullptr, -1);
}

void ServerGameLogic::OnDamageUnitsInTriggerZone(const GameQuestObjectEvent& e) {
    // No zone is a normal case: the event also goes to the handler for object ids, and its id may
    // belong to units alone.
    if (GameData::TriggerZoneData* zone = FindTriggerZone(e.questObjectId)) {
        const std::vector<ServerUnit*> inZone = zone->GetUnitsInZone();
        for (ServerUnit* unit : inZone) unit->Damage(e.value, nullptr, nullptr, -1);
    }
}

void ServerGameLogic::OnInsertCardInHandUnitsInTriggerZone(const GameQuestObjectEvent& e) {
    // A missing zone is passed over here for the same reason as with damage.
    if (GameData::TriggerZoneData* zone = FindTriggerZone(e.questObjectId)) {
        const std::vector<ServerUnit*> inZone = zone->GetUnitsInZone();
        for (ServerUnit* unit : inZone) unit->InsertCardToHand(e.value);
    }
}

void ServerGameLogic::OnInsertCardInHandUnitsWithQuestObjectId(const GameQuestObjectEvent& e) {
    for (ServerUnit* unit : UnitsWithQuestObjectId(e.questObjectId)) unit->InsertCardToHand(e.value);
}

}  // namespace KorvaneServer
