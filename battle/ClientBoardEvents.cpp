// What the client board does with each answer and event: the controller's
// dispatch, the logic queue's routing of triggered and game events, and the
// logics' changes to the board (moves cell by cell, uses, equips, kills).

#include <algorithm>

#include "battle/ClientBoard.h"
#include "battle/ExactClassCast.h"
#include "battle/WireCopy.h"
#include "core/Exceptions.h"
#include "core/TextFormat.h"
#include "data/tables/ArmorTraitsDB.h"
#include "data/tables/CardsDB.h"
#include "protocol/messages/AbstractResponse.h"
#include "protocol/messages/events/CardUsedEvent.h"
#include "protocol/messages/events/CardsDroppedEvent.h"
#include "protocol/messages/events/KillUnitsEvent.h"
#include "protocol/messages/events/OverwatchUsedEvent.h"
#include "protocol/messages/events/RemoveStatusEvent.h"
#include "protocol/messages/events/SpawnEvent.h"
#include "protocol/messages/events/SpawnedUnitEvent.h"
#include "protocol/messages/events/UnitChangedDirectionEvent.h"
#include "protocol/messages/events/UnitDiedEvent.h"
#include "protocol/messages/events/UnitTurnEvent.h"
#include "protocol/messages/events/UnitsTurnQueueInitializationEvent.h"
#include "protocol/messages/operations/UseCardActionCodes.h"
#include "protocol/messages/responses/DropCardsResponse.h"
#include "protocol/messages/responses/UseCardResponse.h"
#include "rules/board/CellData.h"
#include "rules/board/GameUtils.h"
#include "rules/board/PathFinder.h"
#include "rules/cards/Status.h"
#include "rules/cards/UseCardProcessor.h"

namespace korv::client {

using KorvaneServer::Events::EventId;
using KorvaneServer::GameData::CardData;
using KorvaneServer::GameEvents::GameEventType;
using KorvaneServer::Operations::OperationCodes;
using Codes = KorvaneServer::Operations::UseCardActionCodes;
namespace Events = KorvaneServer::Events;
namespace GameEvents = KorvaneServer::GameEvents;

// ---- entry points ----

namespace {

// Whether the controller's dispatch (Dispatch below, whose cases this follows) reads
// more of the event than its id: an event taken by its id alone (a turn's pass) or
// left alone is not copied.
bool DispatchReadsEvent(EventId id) {
    // This list is also the gate to Dispatch for events that come straight from the server:
    // HandleServerEvent passes on only what is named here. A new case in Dispatch that reads its
    // event needs its id here too, or the event is left alone when it arrives by itself and is
    // seen only inside a triggered list.
    switch (id) {
        case EventId::SpawnedUnit:
        case EventId::Spawn:
        case EventId::UnitTurn:
        case EventId::UnitChangedDirection:
        case EventId::CardUsed:
        case EventId::CardsDropped:
        case EventId::RemoveStatus:
        case EventId::UnitsTurnQueueInitialization:
            return true;
        default:
            return false;
    }
}

// Whether the board reads the answer of the code (its own use, facing or drop); it is
// copied only then.
bool ReadsAnswer(OperationCodes code) {
    // Keep these codes in step with the cases of Apply. An answer with another code is neither
    // copied nor applied, so its triggered events are not read; it only lets the queue run.
    return code == OperationCodes::UseCard || code == OperationCodes::ChangeUnitDirection ||
           code == OperationCodes::DropCards;
}

}  // namespace

// An event is copied, dispatched and then played out: Dispatch changes the board at once or queues
// work, Drain plays that work to its end, and only then may the copies go. Releasing before Drain
// would free events that queued steps still point into.
void ClientBoard::HandleServerEvent(const AbstractEvent& received) {
    if (DispatchReadsEvent(received.id)) {
        // The copy goes into the owning list before it is dispatched, because the handlers keep
        // raw pointers to its parts. The list holds unique_ptrs, so the event stays at its address
        // when the list grows.
        _receivedEvents.push_back(WireCopy(received));
        Dispatch(*_receivedEvents.back());
    } else if (received.id == EventId::UnitPassedTurn) {
        EndCurrentTurn();
    }
    Drain();
    ReleaseUnusedCopies();
}

void ClientBoard::OnServerResponse(const AbstractResponse& received) {
    if (ReadsAnswer(received.code())) Apply(*_receivedAnswers.emplace_back(WireCopy(received)));
    Drain();
    ReleaseUnusedCopies();
}

// Applies an answer with what this side recorded when it sent the command. UseCard and
// SetUnitDirection must therefore be called before their answer arrives. Each record is dropped
// after its answer, so it cannot be applied to a later one.
void ClientBoard::Apply(AbstractResponse& answer) {
    switch (answer.code()) {
        case OperationCodes::UseCard:
            ApplyOwnUse(answer);
            _ownUse.reset();
            break;
        case OperationCodes::ChangeUnitDirection:
            ParseTriggeredEvents(answer.triggeredEvents ? &*answer.triggeredEvents : nullptr);
            // The recorded facing is set after the triggered events, so the player's choice stands
            // even when one of them turned the current unit.
            if (_ownDirection && _currentUnit) _currentUnit->SetDirection(*_ownDirection);
            _ownDirection.reset();
            break;
        case OperationCodes::DropCards:
            // The dropped cards left the hand when DropCards was called, so the answer only adds
            // the drawn ones. The CardsDropped event in Dispatch does both, as nothing was dropped
            // here beforehand.
            if (const auto* drop = korv::ClassCast<KorvaneServer::Operations::DropCardsResponse>(&answer))
                if (ServerUnit* unit = GetUnitById(drop->unitId)) AddCards(unit, drop->cardsDrawed);
            break;
        default:
            break;
    }
}

void ClientBoard::ReleaseUnusedCopies() {
    // Once nothing waits here (no queued work, no held event, no death card), no
    // part of the copies is pointed at any more. With no copy kept (an answer or
    // event that needed none) there is nothing to free.
    if (_receivedEvents.empty() && _receivedAnswers.empty()) return;
    // IsIdle does not look at the death cards, so they are checked here as well; they too point
    // into the copies. The copies are freed all together or not at all: one held spawn keeps each
    // of them alive.
    if (_draining || !IsIdle() || !_diedUnitsEvents.empty()) return;
    _receivedEvents.clear();
    _receivedAnswers.clear();
}

void ClientBoard::UseCard(int32_t unitId, int32_t cardIndex, int32_t targetI, int32_t targetJ, uint8_t action,
                          int32_t slotIndex) {
    // There is room for one use only: a second call before the answer replaces the first. Nothing
    // on the board changes yet; the card is charged and its effect queued in ApplyOwnUse.
    _ownUse = OwnUse{unitId, cardIndex, targetI, targetJ, action, slotIndex};
}

void ClientBoard::SetUnitDirection(ServerUnit::Direction direction) { _ownDirection = direction; }

void ClientBoard::DropCards(int32_t unitId, const std::vector<int32_t>& cardIndexes) {
    if (ServerUnit* unit = GetUnitById(unitId)) unit->DropCards(&cardIndexes);
}

// ---- the controller's dispatch ----

void ClientBoard::Dispatch(AbstractEvent& e) {
    // Serves events straight from the server and those triggered events that ParseTriggeredEvents
    // does not route itself. The static casts rely on the id telling the event's class, so a case
    // must cast to the class that carries its id.
    switch (e.id) {
        case EventId::SpawnedUnit:
            OnSpawnedUnit(static_cast<const Events::SpawnedUnitEvent&>(e));
            break;
        case EventId::Spawn:
            OnSpawn(static_cast<const Events::SpawnEvent&>(e));
            break;
        case EventId::UnitTurn:
            OnUnitTurn(static_cast<const Events::UnitTurnEvent&>(e));
            break;
        case EventId::UnitChangedDirection:
            OnUnitChangedDirection(static_cast<const Events::UnitChangedDirectionEvent&>(e).direction);
            break;
        case EventId::CardUsed:
            OnCardUsed(static_cast<Events::CardUsedEvent&>(e));
            break;
        case EventId::CardsDropped: {
            const auto& d = static_cast<const Events::CardsDroppedEvent&>(e);
            ServerUnit* unit = GetUnitById(d.unitId);
            if (!unit) break;
            unit->DropCards(&d.cardsDroppedIndexes);
            AddCards(unit, d.cardsDrawed);
            break;
        }
        // HandleServerEvent ends the turn itself for a pass that comes alone, so this case serves
        // a pass inside a triggered list. EndCurrentTurn ignores a second pass in the same turn.
        case EventId::UnitPassedTurn:
            EndCurrentTurn();
            break;
        case EventId::RemoveStatus: {
            const auto& r = static_cast<const Events::RemoveStatusEvent&>(e);
            ServerUnit* unit = GetUnitById(r.unitId);
            if (!unit) break;
            // The hidden flag is set while the status is still in the unit's list, before
            // RemoveStatus is called for it.
            for (const auto& status : unit->GetStatuses())
                if (status->id == r.statusId) status->SetHidden(r.isHidden);
            unit->RemoveStatus(r.statusId);
            break;
        }
        case EventId::UnitsTurnQueueInitialization:
            // This walks the level's units, not the views. A unit whose id is missing from the
            // event keeps the turn index it has.
            if (!_level->units.empty())
                for (ServerUnit* unit : _level->units)
                    if (const int64_t* index =
                            static_cast<const Events::UnitsTurnQueueInitializationEvent&>(e).unitTurnIndexes.Find(unit->id))
                        unit->SetTurnIndex(*index);
            break;
        default:
            // Deaths, kills and overwatch shots outside a triggered list have no logic of their own.
            break;
    }
}

// The order matters. Units of the battle's start are spawned by the triggered events, and
// SetCurrentUnit throws for a unit that has no view, so the events come first. StartMission runs
// only until the MissionStart game event, or a restored battle, has set the flag. Cards are added
// once the unit is current and the effort has been lowered.
void ClientBoard::OnUnitTurn(const Events::UnitTurnEvent& e) {
    // With no current unit, a facing event among the triggered events turns nobody: the unit of
    // the last turn keeps its facing.
    _currentUnit = nullptr;
    // The turn's triggered events first (the spawns of the battle's start among them).
    auto& triggered = const_cast<Events::UnitTurnEvent&>(e).triggeredEvents;
    ParseTriggeredEvents(triggered ? &*triggered : nullptr);
    if (!_isMissionStarted) _level->StartMission();
    SetCurrentUnit(e.unitId);
    for (ServerUnit* unit : _units) unit->DecreaseEffort(e.effortChange, true);
    // A unit that starts its turn with full rage gets a new turn index from the level and is
    // lowered by its whole effort: with effort 7 left after the common decrease, it is decreased
    // by 7 more.
    if (_currentUnit->IsRageFull()) {
        _currentUnit->SetTurnIndex(_level->GetTurnIndexForBecomingCurrentUnit());
        _currentUnit->DecreaseEffort(_currentUnit->GetEffort(), false);
    }
    AddCards(_currentUnit, e.cardsDrawed);
    _currentUnit->PrepareForTurn();
}

// The charge for the card is taken at once, while its effect waits in the queue as a replay. The
// user named by the event must have a view, but the charge goes to the current unit.
void ClientBoard::OnCardUsed(Events::CardUsedEvent& e) {
    ServerUnit* user = GetUnitById(e.unitId);
    if (!user) throw korv::InvalidOperationException(
        korv::Format("OnCardUsed: Can't find card user unit with id={0}", e.unitId));
    const CardData* card = KorvaneServer::GameData::CardsDB::Get(e.cardId);
    if (e.action != Codes::EMPTY_ACTION) {
        if (!_currentUnit) throw korv::InvalidOperationException("OnCardUsed: no current unit");
        // Index -1 means that the card is not taken from the hand: only the effort of the card's
        // table entry is added. Any other index goes to CardUsed with the action.
        if (e.cardIndex == -1) _currentUnit->AddEffort(card->effort);
        else _currentUnit->CardUsed(e.cardIndex, e.action);
    }
    // The replay is queued before the use is announced, so whatever the announcement appends to
    // the queue plays after it.
    Append(ReplayWork{&e});
    if (e.action != Codes::EMPTY_ACTION) _currentUnit->SendUnitUseCard(card->id, e.action);
}

void ClientBoard::OnSpawn(const Events::SpawnEvent& e) {
    // The player's squad has the local account's armour and upgrades; so has every
    // spawn when the session knows no opponent.
    const auto armor = _account ? _account->selectedArmor : KorvaneServer::GameData::AccountData::ArmorType::PowerArmor;
    // An empty list that has to outlive the reference below. Binding to it avoids copying the
    // account's upgrades and lets a board without an account take the same path.
    const std::vector<int32_t> noUpgrades;
    const std::vector<int32_t>& upgrades = _account ? _account->upgrades : noUpgrades;
    ServerUnit* unit = _level->OnSpawnUnit(e.unitId, e.spawnerId, e.cellIndex, e.unitIndex, e.deckId, e.unitLevel,
                                           nullptr, armor, upgrades,
                                           KorvaneServer::GameData::ArmorTraitsDB::GetTraitUpgradesByArmor(armor),
                                           e.turnIndex, 0, e.cellI, e.cellJ);
    UnitCreated(unit);
}

void ClientBoard::OnSpawnedUnit(const Events::SpawnedUnitEvent& e) {
    // The summoner is whoever is current when the summon is played, which may be later than when
    // it was received: a triggered summon is held until the SpawnedUnit game event. There may be
    // no current unit, and the level then gets null.
    ServerUnit* summoner = _currentUnit;
    ServerUnit* unit = _level->OnSpawnUnit(summoner, e.unitId, e.unitDataId, e.cellI, e.cellJ, e.deckId, e.unitLevel,
                                           e.team, static_cast<ServerUnit::Direction>(e.direction), e.turnIndex, 0,
                                           nullptr);
    UnitCreated(unit);
}

void ClientBoard::OnUnitChangedDirection(ServerUnit::Direction direction) {
    if (_currentUnit) _currentUnit->SetDirection(direction);
}

// ---- the logic queue ----

void ClientBoard::Drain() {
    // A call from inside a running step returns at once, since the outer loop will reach the new
    // work anyway. The flag has a second reader: ParseTriggeredEvents holds each spawn while it is
    // set. It must be cleared on an exception too, or no later call would play anything.
    if (_draining) return;
    _draining = true;
    try {
        for (;;) {
            while (!_work.Empty()) {
                // The step leaves the queue before it is played, so the step may itself append or
                // prepend work. What it prepends plays next; what it appends waits behind the
                // rest.
                Work work = _work.TakeFirst();
                std::visit([this](auto& step) { Play(step); }, work);
            }
            // Removing the dead can lead to new work, so the outer loop returns to the queue and
            // ends only when both the queue and the list are empty.
            if (_unitsToRemove.empty()) break;
            // The dead leave the board once no replay runs.
            std::vector<ServerUnit*> dead = std::exchange(_unitsToRemove, {});
            // A unit can be listed twice. The search compares pointers only, so a unit that the
            // first entry took off the board is skipped without being touched.
            for (ServerUnit* unit : dead)
                if (std::find(_units.begin(), _units.end(), unit) != _units.end()) RemoveUnit(unit);
        }
    } catch (...) {
        _draining = false;
        throw;
    }
    _draining = false;
}

void ClientBoard::Play(ReplayWork& work) { Replay(*work.used); }

void ClientBoard::Play(OwnMoveWork& work) { Move(work.unit, *work.card, work.targetI, work.targetJ); }

void ClientBoard::Play(OwnEquipWork& work) { EquipOrReload(work.unit, *work.card, work.slot, work.reload); }

void ClientBoard::Play(OwnUseWork& work) {
    ResetRageOfRageAttack(work.unit, *work.card);
    ApplyUse(work.processor);
}

void ClientBoard::Play(KillWork& work) { KillUnits(work.kill->unitIds); }

void ClientBoard::Play(DamageWork& work) {
    if (!work.inTriggerZone) {
        // The list is copied because the damage raises game events whose handling may change the
        // level's own list. Units that die here keep their views until Drain has emptied the
        // queue.
        const std::vector<ServerUnit*> units = _level->units;
        for (ServerUnit* unit : units)
            if (unit->questObjectId == work.questObjectId && !unit->IsDead())
                unit->Damage(work.damage, nullptr, nullptr, -1);
        return;
    }
    for (auto& zone : _level->triggerZones) {
        if (zone.questObjectId != work.questObjectId) continue;
        const std::vector<ServerUnit*> inZone = zone.GetUnitsInZone();
        for (ServerUnit* unit : inZone) unit->Damage(work.damage, nullptr, nullptr, -1);
        break;
    }
}

void ClientBoard::Play(SpawnWork&) {
    // A batch is pushed just before its step is appended, so there is one to take here. It leaves
    // the list before its units are spawned, so that the next step finds its own batch in front.
    const std::vector<const Events::SpawnEvent*> held = std::move(_heldSpawnBatches.front());
    _heldSpawnBatches.pop_front();
    for (const Events::SpawnEvent* s : held) OnSpawn(*s);
}

// The first match wins. A jump card makes a move whatever the action is, and a UseNoMove card does
// not make one unless it is a jump. Reload needs no particular card, while equip and use also ask
// the card. A pair that fits none, such as the equip action with a card that is neither equip,
// move nor jump, throws.
ClientBoard::LogicKind ClientBoard::KindOf(const CardData& card, int32_t action) {
    if (((action == Codes::ACTION_MOVE || card.IsMove()) && card.type != CardData::Type::UseNoMove) || card.IsJump())
        return LogicKind::Move;
    if (action == Codes::ACTION_RELOAD || (action == Codes::ACTION_EQUIP && card.IsEquip())) return LogicKind::EquipOrReload;
    if (action == Codes::ACTION_USE && (card.IsUse() || card.IsActiveEquip())) return LogicKind::Use;
    throw korv::InvalidOperationException("Can't create logic");
}

void ClientBoard::Replay(Events::CardUsedEvent& e) {
    const CardData* card = KorvaneServer::GameData::CardsDB::Get(e.cardId);
    // The triggered events are routed first: a death the use causes finds its death card.
    ParseTriggeredEvents(e.triggeredEvents ? &*e.triggeredEvents : nullptr, GetUnitById(e.unitId));
    // With an action outside this range the event has no logic of its own; only its triggered
    // events count. Inside it, the logic runs right here, before the steps that the triggered
    // events have just queued.
    if (e.action >= Codes::ACTION_MOVE && e.action <= Codes::ACTION_RELOAD) {
        ServerUnit* unit = GetUnitById(e.unitId);
        switch (KindOf(*card, e.action)) {
            case LogicKind::Move:
                if (unit) Move(unit, *card, e.targetI, e.targetJ);
                break;
            case LogicKind::EquipOrReload:
                if (unit) EquipOrReload(unit, *card, e.equipSlotIndex, e.action == Codes::ACTION_RELOAD);
                break;
            case LogicKind::Use:
                // A replayed rage attack is one the server was told of (a percent was sent).
                if (unit && e.qtePercent != -1) ResetRageOfRageAttack(unit, *card);
                ApplyUse(e.useCardProcessor.get());
                break;
        }
    }
}

void ClientBoard::ResetRageOfRageAttack(ServerUnit* unit, const CardData& card) {
    // A unit with full rage attacks with its rage, which is spent as the attack starts.
    if (unit->IsRageFull() && card.IsWeapon()) unit->ResetRage();
}

// Applies the answer to this side's recorded use: charge the card, route the triggered events,
// then put the use itself at the front of the queue. Without a recorded use, or with an answer of
// another class, only the triggered events are taken.
void ClientBoard::ApplyOwnUse(AbstractResponse& received) {
    auto* answer = ExactClassCast<KorvaneServer::Operations::UseCardResponse>(&received);
    if (!answer || !_ownUse) {
        ParseTriggeredEvents(received.triggeredEvents ? &*received.triggeredEvents : nullptr);
        return;
    }
    const OwnUse use = *_ownUse;
    ServerUnit* unit = GetUnitById(use.unitId);
    // The card is looked up before CardUsed is called, because the recorded index refers to the
    // hand as it was when the command was sent. The queued step keeps this pointer, not the index.
    const CardData* card = unit ? unit->GetCard(use.cardIndex) : nullptr;
    if (!unit || !card) throw korv::InvalidOperationException(
        korv::Format("UseCard answer: unit {0} has no card at index {1}", use.unitId, use.cardIndex));
    // A delayed use is not charged here. Apply drops the record after this answer too, so the
    // repeat has to be recorded by a new call of UseCard.
    const bool complete = !answer->delayedRequest;
    if (complete) {
        unit->CardUsed(use.cardIndex, answer->actions);
        unit->SendUnitUseCard(card->id, answer->actions);
    }
    ParseTriggeredEvents(answer->triggeredEvents ? &*answer->triggeredEvents : nullptr, unit);
    // A use that an overwatch interrupted waits for its repeat; this side plays only the shots.
    if (!complete) return;
    // The use is prepended after the routing, so it plays before everything it triggered. If the
    // triggered events queued a melee shot M and a ranged shot R, the queue stood at M, R and
    // becomes use, M, R.
    switch (KindOf(*card, use.action)) {
        case LogicKind::Move:
            Prepend(OwnMoveWork{unit, card, use.targetI, use.targetJ});
            break;
        case LogicKind::EquipOrReload:
            Prepend(OwnEquipWork{unit, card, use.slotIndex, use.action == Codes::ACTION_RELOAD});
            break;
        case LogicKind::Use: {
            Prepend(OwnUseWork{unit, card, answer->useCardProcessor.get()});
            break;
        }
    }
}

// Sorts each triggered event into one of three ways: held until a game event asks for it (summons,
// most spawns, some kills, death cards), queued as a step, or applied at once. Held and queued
// entries are raw pointers into the list, so its owner has to stay in the received copies. A null
// list or entry is skipped.
void ClientBoard::ParseTriggeredEvents(std::vector<std::unique_ptr<Events::AbstractGameEvent>>* events,
                                       ServerUnit* logicUnit) {
    if (!events) return;
    for (auto& owned : *events) {
        if (!owned) continue;
        Events::AbstractGameEvent* e = owned.get();
        switch (e->id) {
            case EventId::SpawnedUnit: {
                const auto* s = static_cast<const Events::SpawnedUnitEvent*>(e);
                _spawnedUnitsEvents[s->unitId] = s;
                break;
            }
            case EventId::Spawn: {
                const auto* s = static_cast<const Events::SpawnEvent*>(e);
                // The spawner id serves as an index here, while SpawnHeldUnits compares it with
                // the spawner's id, so the two have to agree. An id outside the list throws, a
                // negative one included, since the cast makes it huge.
                const auto& spawner = _level->spawners.at(static_cast<size_t>(s->spawnerId));
                // The player's squad is spawned with the battle's start, whatever its
                // spawner's own flag says (no game event ever spawns it).
                const bool atStart = spawner.spawnOnStart || spawner.isPlayerSpawn;
                // Only a start spawn that arrives outside Drain is placed at once, so that the
                // turn that follows finds its unit. Each other spawn waits for the SpawnUnits game
                // event of its spawner's quest object.
                if (_draining || !atStart) _spawnedUnits.push_back(s);
                else OnSpawn(*s);
                break;
            }
            case EventId::CardUsed: {
                auto* used = static_cast<Events::CardUsedEvent*>(e);
                Append(ReplayWork{used});
                break;
            }
            case EventId::UnitDied: {
                auto* died = static_cast<Events::UnitDiedEvent*>(e);
                // The card is stored under the id of the unit that plays it and waits for that
                // unit's UnitDied game event. A second card for the same unit replaces the first.
                if (died->cardUsedEvent) _diedUnitsEvents[died->cardUsedEvent->unitId] = died->cardUsedEvent.get();
                break;
            }
            case EventId::OverwatchUsed:
            case EventId::MeleeOverwatchUsed: {
                const bool melee = e->id == EventId::MeleeOverwatchUsed;
                Events::CardUsedEvent* shot;
                int32_t slot, ammo;
                if (melee) {
                    auto* o = static_cast<Events::MeleeOverwatchUsedEvent*>(e);
                    shot = o->cardUsedEvent.get(), slot = o->equipSlotIndex, ammo = o->currentAmmoCapacity;
                } else {
                    auto* o = static_cast<Events::OverwatchUsedEvent*>(e);
                    shot = o->cardUsedEvent.get(), slot = o->equipSlotIndex, ammo = o->currentAmmoCapacity;
                }
                if (!shot) break;
                // A melee shot goes ahead of the work already waiting, a ranged one behind it.
                if (melee) Prepend(ReplayWork{shot});
                else Append(ReplayWork{shot});
                // The ammunition is set now, not when the shot is replayed. The event carries the
                // count itself rather than a difference, so the slot simply takes it; a slot
                // outside the equipment is ignored.
                if (ServerUnit* shooter = GetUnitById(shot->unitId))
                    if (slot >= 0 && slot < ServerUnit::EQUIPMENT_SIZE)
                        shooter->GetEquipment()[static_cast<size_t>(slot)].ammoCapacity = ammo;
                break;
            }
            case EventId::KillUnits: {
                const auto* kill = static_cast<const Events::KillUnitsEvent*>(e);
                // Kills for a game event are kept in arrival order, and ProcessKillUnitsGameEvent
                // takes the oldest. They are matched by order alone, not by quest object.
                if (kill->forGameEvent) _killedUnitsEvents.push_back(kill);
                else Append(KillWork{kill});
                break;
            }
            case EventId::UnitChangedDirection:
                // The facing a move's logic waits for is its own unit's, even when
                // another unit became current meanwhile (the mover died on its way).
                if (ServerUnit* unit = logicUnit ? logicUnit : _currentUnit)
                    unit->SetDirection(static_cast<const Events::UnitChangedDirectionEvent*>(e)->direction);
                break;
            default:
                // Handed to the controller at once.
                Dispatch(*e);
                break;
        }
    }
}

void ClientBoard::KillUnits(const std::vector<int32_t>& unitIds) {
    // An id without a view is skipped. Killing does not shorten the list of views here, as the
    // dead are removed only by Drain.
    for (int32_t id : unitIds)
        if (ServerUnit* unit = GetUnitById(id)) unit->Kill(unit);
}

// The level calls this in the middle of a change, for example while a unit is being damaged or
// walks into a zone. Work that should wait for the running step is therefore queued; only spawning
// a summon and the instant kills change units directly.
void ClientBoard::OnGameEvent(GameEvents::GameEvent& e) {
    switch (e.id) {
        case GameEventType::MissionStart:
            _isMissionStarted = true;
            break;
        case GameEventType::UnitDied: {
            ServerUnit* unit = static_cast<GameEvents::GameUnitDiedEvent&>(e).unit;
            if (!unit || !GetUnitById(unit->id)) break;
            // The unit is only noted here. It stays on the board until the queue is empty, so the
            // death card prepended below still finds it, and so do steps that hold a pointer to
            // it.
            _unitsToRemove.push_back(unit);
            // Its death plays its death card.
            auto found = _diedUnitsEvents.find(unit->id);
            if (found != _diedUnitsEvents.end()) {
                Events::CardUsedEvent* death = found->second;
                _diedUnitsEvents.erase(found);
                Prepend(ReplayWork{death});
            }
            break;
        }
        case GameEventType::SpawnUnits:
            SpawnHeldUnits(static_cast<GameEvents::GameQuestObjectEvent&>(e).questObjectId);
            break;
        case GameEventType::SpawnedUnit: {
            auto found = _spawnedUnitsEvents.find(static_cast<GameEvents::GameUnitSpawnEvent&>(e).unitId);
            if (found == _spawnedUnitsEvents.end()) break;
            const Events::SpawnedUnitEvent* spawned = found->second;
            // The entry is erased before the summon is played, so a further game event for the
            // same unit cannot spawn it again. A summon that was not held is ignored.
            _spawnedUnitsEvents.erase(found);
            OnSpawnedUnit(*spawned);
            break;
        }
        case GameEventType::KillUnitsInTriggerZone:
        case GameEventType::KillUnitsWithQuestObjectId:
        case GameEventType::KillUnitsWithQuestObjectIdNoRevive:
        case GameEventType::KillUnitsInTriggerZoneNoRevive:
        case GameEventType::KillUnitsInTriggerZoneInstantly:
        case GameEventType::KillUnitsWithQuestObjectIdInstantly:
            ProcessKillUnitsGameEvent(e);
            break;
        case GameEventType::DamageUnitsWithQuestObjectId: {
            const auto& damage = static_cast<GameEvents::GameQuestObjectEvent&>(e);
            Append(DamageWork{damage.questObjectId, damage.value, false});
            break;
        }
        case GameEventType::DamageUnitsInTriggerZone: {
            const auto& damage = static_cast<GameEvents::GameQuestObjectEvent&>(e);
            Append(DamageWork{damage.questObjectId, damage.value, true});
            break;
        }
        default:
            // Messages, rewards, ratings (the account is the session's) and the end have no board state.
            break;
    }
}

void ClientBoard::ProcessKillUnitsGameEvent(GameEvents::GameEvent& e) {
    if (_killedUnitsEvents.empty()) return;
    const Events::KillUnitsEvent* kill = _killedUnitsEvents.front();
    _killedUnitsEvents.pop_front();
    // The instant kinds kill inside the step that raised the event; the others wait at the end of
    // the queue. With no kill held, the game event changes nothing.
    if (e.id == GameEventType::KillUnitsInTriggerZoneInstantly || e.id == GameEventType::KillUnitsWithQuestObjectIdInstantly)
        KillUnits(kill->unitIds);
    else
        Append(KillWork{kill});
}

void ClientBoard::SpawnHeldUnits(int32_t questObjectId) {
    const KorvaneServer::GameData::SpawnerData* spawner = nullptr;
    // Only the first spawner with this quest object id is served. Its held spawns move together
    // into one batch, and those of other spawners stay held.
    for (const auto& s : _level->spawners)
        if (s.questObjectId == questObjectId) {
            spawner = &s;
            break;
        }
    if (!spawner) return;
    std::vector<const Events::SpawnEvent*> held;
    std::erase_if(_spawnedUnits, [&](const Events::SpawnEvent* s) {
        if (s->spawnerId != spawner->id) return false;
        held.push_back(s);
        return true;
    });
    if (held.empty()) {
        // Having nothing to spawn is accepted when each cell of the spawner is busy or null, or
        // when it has no cells. If a cell is free, units were expected, and the missing spawns are
        // reported by an exception.
        const bool free = std::any_of(spawner->cells.begin(), spawner->cells.end(),
                                      [](const auto* cell) { return cell && !cell->isBusy(); });
        if (free)
            throw korv::InvalidOperationException("GameEvent for Spawner " + std::to_string(questObjectId) +
                                                  " can't find spawned units");
        return;
    }
    _heldSpawnBatches.push_back(std::move(held));
    Append(SpawnWork{});
}

// ---- the logics' changes ----

void ClientBoard::Move(ServerUnit* unit, const CardData& card, int32_t targetI, int32_t targetJ) {
    using KorvaneServer::GameData::CellData;
    CellData* start = unit->GetCell();
    CellData* end = _level->GetCell(targetI, targetJ);
    if (!start || !end || end == start) return;
    const bool isJump = card.IsJump();
    const int32_t movePoints = card.GetMovePointsOrJumpRange(*unit);
    KorvaneServer::PathFind::CellPath::Ptr path = KorvaneServer::PathFind::PathFinder::FindPath(
        *_level, unit, start, end, isJump, movePoints, card.IsTeleport());
    std::vector<CellData*> waypoints = path ? path->Cells() : std::vector<CellData*>{};
    // The first waypoint is the start, so a unit with 3 move points keeps at most 4 cells. A path
    // of 6 cells is cut to its first 4, and the unit ends on the last of them. A path of fewer
    // than 2 cells moves nobody.
    if (waypoints.size() > static_cast<size_t>(movePoints) + 1) waypoints.resize(static_cast<size_t>(movePoints) + 1);
    if (waypoints.size() < 2) return;
    if (isJump) {
        // A jump touches the trigger zones of each cell on its way, with the last one marked as
        // the end, but visits only the cell it lands on. If that visit stops the unit, it faces
        // along the whole jump, from the start cell to the landing cell.
        for (size_t n = 1; n < waypoints.size(); ++n) _level->VisitTriggers(unit, waypoints[n], n + 1 == waypoints.size());
        CellData* destination = waypoints.back();
        const bool stopped = _level->VisitCell(unit, destination, true, false);
        unit->SetCell(destination);
        if (stopped) unit->SetDirection(::GameUtils::GetDirection(start, destination));
        return;
    }
    for (size_t n = 1; n < waypoints.size(); ++n) {
        CellData* previous = unit->GetCell();
        CellData* cell = waypoints[n];
        const bool last = n + 1 == waypoints.size();
        // A walking unit stands on the cell before the cell and its zones are visited. The
        // previous cell is read first, since the facing after a stop needs it.
        unit->SetCell(cell);
        const bool stopped = _level->VisitCell(unit, cell, last, false);
        // A stop faces as the battle's rules face it: from the cell walked from.
        if (stopped) unit->SetDirection(::GameUtils::GetDirection(previous, cell));
        // A stop ends the walk early, so its zones are visited as those of a final cell, although
        // the path went on.
        if (stopped || last) {
            _level->VisitTriggers(unit, cell, true);
            return;
        }
        _level->VisitTriggers(unit, cell, false);
    }
}

void ClientBoard::EquipOrReload(ServerUnit* unit, const CardData& card, int32_t slot, bool reload) {
    if (reload) {
        unit->Reload(&card, slot);
        return;
    }
    // A card for both hands is not equipped itself. Its two actions name the cards for slots 0 and
    // 1, and the given slot is not used. With parameters 12 and 0, card 12 goes into slot 0 and
    // slot 1 is left as it is.
    if (card.handType == CardData::HandType::PairHanded) {
        if (card.actionType == CardData::ActionType::UseCard && card.actionParameters[0] != 0)
            Equip(unit, KorvaneServer::GameData::CardsDB::Get(card.actionParameters[0]), 0);
        if (card.additionalActionType == CardData::ActionType::UseCard && card.additionalActionParameters[0] != 0)
            Equip(unit, KorvaneServer::GameData::CardsDB::Get(card.additionalActionParameters[0]), 1);
        return;
    }
    Equip(unit, &card, slot);
}

void ClientBoard::Equip(ServerUnit* unit, const CardData* card, int32_t slot) {
    if (card) unit->Equip(card, slot);
}

void ClientBoard::ApplyUse(KorvaneServer::Utils::UseCardProcessor* processor) {
    if (!processor) return;
    // The processor came with the received copy, so it has to be tied to this board's level before
    // it is used. Enraged units are moved afterwards, since the use may be what enraged them.
    processor->Setup(_level.get());
    processor->Use();
    JumpEnragedUnits();
}

void ClientBoard::JumpEnragedUnits() {
    std::vector<ServerUnit*> enraged;
    for (ServerUnit* unit : _units)
        if (unit->IsEnraged()) enraged.push_back(unit);
    if (enraged.empty()) return;
    // Each unit handled below gets an index under all the others, so the last one handled acts
    // first. Sorting from high to low with the current unit last keeps the order among them. With
    // A at 10, B at 7 and the current unit C at 5, A gets 4, B gets 3 and C gets 2.
    std::stable_sort(enraged.begin(), enraged.end(), [this](const ServerUnit* a, const ServerUnit* b) {
        if ((a == _currentUnit) != (b == _currentUnit)) return b == _currentUnit;
        return a->TurnIndex() > b->TurnIndex();
    });
    for (ServerUnit* unit : enraged) {
        unit->SetTurnIndex(TurnIndexForBecomingCurrentUnit());
        unit->DecreaseEffort(unit->GetEffort(), false);
    }
}

int64_t ClientBoard::TurnIndexForBecomingCurrentUnit() const {
    // The battle takes the units that died off its board before the enraged jump ahead, so
    // the dead that wait here for the queue to end count no more (the hero stays, as there).
    std::optional<int64_t> smallest;
    for (const ServerUnit* unit : _level->units) {
        const bool leaving = !unit->IsMainHero() &&
                             std::find(_unitsToRemove.begin(), _unitsToRemove.end(), unit) != _unitsToRemove.end();
        if (!leaving) smallest = std::min(smallest.value_or(unit->TurnIndex()), unit->TurnIndex());
    }
    // One below the smallest index that stays: with units at 3, 5 and 8, where the unit at 3 is
    // waiting to be removed, the result is 4. If no unit stays, the level's own rule decides.
    return smallest ? *smallest - 1 : _level->GetTurnIndexForBecomingCurrentUnit();
}

}  // namespace korv::client
