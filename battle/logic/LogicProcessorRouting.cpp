// The routing half of the logic queue: the events that a card use, a move or
// the start of a turn triggered, and the rules' game events, turned into the
// queue's work (replays and pop-ups as call actions, held spawns and kills,
// kill logics, message and spawn actions), each game event ending in the
// scene's game-event handler.

#include <algorithm>
#include <typeinfo>
#include <utility>

#include "battle/BattleHud.h"
#include "battle/GameLogic.h"
#include "battle/logic/CallFuncGameAction.h"
#include "battle/logic/GameMessageGameAction.h"
#include "battle/logic/ILogicFactory.h"
#include "battle/logic/ILogicQueueController.h"
#include "battle/logic/LogicProcessor.h"
#include "battle/logic/SpawnerSpawnUnitsGameAction.h"
#include "battle/scene/Spawner.h"
#include "battle/units/Unit.h"
#include "account/AccountUtils.h"
#include "core/Exceptions.h"
#include "core/Log.h"
#include "protocol/messages/BattleSession.h"
#include "protocol/messages/events/CardUsedEvent.h"
#include "protocol/messages/events/KillUnitsEvent.h"
#include "protocol/messages/events/OverwatchUsedEvent.h"
#include "protocol/messages/events/SpawnEvent.h"
#include "protocol/messages/events/SpawnedUnitEvent.h"
#include "protocol/messages/events/UnitDiedEvent.h"
#include "rules/board/CellData.h"
#include "rules/board/LevelData.h"
#include "rules/board/TriggerZoneData.h"

using KorvaneServer::Events::EventId;
using KorvaneServer::GameEvents::GameEventType;
namespace GameEvents = KorvaneServer::GameEvents;

namespace {

// An event inside a received message, sharing the message's life.
template <class T>
std::shared_ptr<T> Sharing(const std::shared_ptr<const void>& owner, T* inner) {
    return std::shared_ptr<T>(owner, inner);
}

bool IsKillType(GameEventType type) {
    switch (type) {
        case GameEventType::KillUnitsInTriggerZone:
        case GameEventType::KillUnitsWithQuestObjectId:
        case GameEventType::KillUnitsWithQuestObjectIdNoRevive:
        case GameEventType::KillUnitsInTriggerZoneNoRevive:
        case GameEventType::KillUnitsInTriggerZoneInstantly:
        case GameEventType::KillUnitsWithQuestObjectIdInstantly:
            return true;
        default:
            return false;
    }
}

bool IsInstantKillType(GameEventType type);

bool IsNoReviveKillType(GameEventType type) {
    return type == GameEventType::KillUnitsWithQuestObjectIdNoRevive ||
           type == GameEventType::KillUnitsInTriggerZoneNoRevive || IsInstantKillType(type);
}

bool IsInstantKillType(GameEventType type) {
    return type == GameEventType::KillUnitsInTriggerZoneInstantly ||
           type == GameEventType::KillUnitsWithQuestObjectIdInstantly;
}

}  // namespace

// ---- triggered events ----

void LogicProcessor::ParseTriggeredEvents(const std::shared_ptr<const void>& owner,
                                          std::optional<TriggeredEvents>& triggeredEvents) {
    if (!triggeredEvents) return;
    // By index: the list is the message's own and stays as it is.
    for (size_t i = 0; i < triggeredEvents->size(); ++i)
        if (AbstractGameEvent* e = (*triggeredEvents)[i].get()) ParseTriggeredEvent(owner, *e);
}

// Each event is taken by its class (an id that does not match its class is
// handed on as any other event is).
void LogicProcessor::ParseTriggeredEvent(const std::shared_ptr<const void>& owner, AbstractGameEvent& e) {
    using namespace KorvaneServer::Events;
    switch (e.id) {
        case EventId::SpawnedUnit:
            if (auto* spawned = dynamic_cast<SpawnedUnitEvent*>(&e)) {
                // Waits for its SpawnedUnit game event; a later one of the same unit replaces it.
                _spawnedUnitsEvents.Set(spawned->unitId, Sharing(owner, spawned));
                return;
            }
            break;
        case EventId::Spawn:
            if (auto* spawn = dynamic_cast<SpawnEvent*>(&e)) {
                // Held for the spawner's SpawnUnits game event while a logic runs, while
                // the mission starts or when the spawner does not spawn at the start;
                // otherwise placed now through the controller's gate.
                std::shared_ptr<SpawnEvent> held = Sharing(owner, spawn);
                if (HasLogic() || !_controller || _controller->IsMissionStarting() || !SpawnsOnStart(*spawn))
                    _spawnedUnits.push_back(std::move(held));
                else
                    _controller->OnServerEvent(std::move(held), false);
                return;
            }
            break;
        case EventId::CardUsed:
            if (auto* cardUsed = dynamic_cast<CardUsedEvent*>(&e)) {
                AddGameAction(NewReplayAction(Sharing(owner, cardUsed), true, cardUsed->isInterruptor), -1);
                return;
            }
            break;
        case EventId::UnitDied:
            if (auto* died = dynamic_cast<UnitDiedEvent*>(&e)) {
                // Replayed when the dying unit's death animation reports Death.
                if (died->cardUsedEvent)
                    _diedUnitsEvents.Set(died->cardUsedEvent->unitId, Sharing(owner, died->cardUsedEvent.get()));
                else Log::Error("Triggered event UnitDied without its card use: skipped");
                return;
            }
            break;
        case EventId::OverwatchUsed:
            if (auto* overwatch = dynamic_cast<OverwatchUsedEvent*>(&e)) {
                ParseOverwatch(owner, overwatch->cardUsedEvent.get(), false, overwatch->equipSlotIndex,
                               overwatch->currentAmmoCapacity);
                return;
            }
            break;
        case EventId::MeleeOverwatchUsed:
            if (auto* overwatch = dynamic_cast<MeleeOverwatchUsedEvent*>(&e)) {
                ParseOverwatch(owner, overwatch->cardUsedEvent.get(), true, overwatch->equipSlotIndex,
                               overwatch->currentAmmoCapacity);
                return;
            }
            break;
        case EventId::KillUnits:
            if (auto* kill = dynamic_cast<KillUnitsEvent*>(&e)) {
                std::shared_ptr<KillUnitsEvent> held = Sharing(owner, kill);
                if (kill->forGameEvent) {
                    _killedUnitsEvents.push_back(std::move(held));
                } else {
                    AddGameAction(std::make_shared<CallFuncGameAction>(
                                      [this, held] { AddKillUnitsLogic(held, true, true, false, -1, false); }, 0.0f,
                                      false),
                                  -1);
                }
                return;
            }
            break;
        default:
            break;
    }
    // The battle controller handles it at once, past its event gate.
    Log::Warning("Sending forced triggered event: " + korv::EnumToString(e.id));
    if (_controller) _controller->OnServerEvent(Sharing(owner, static_cast<AbstractEvent*>(&e)), true);
}

// The held spawns of the event's spawner are placed by one show; none while a
// cell of the spawner is free is a fault of the battle.
void LogicProcessor::QueueHeldSpawns(const GameEvents::GameQuestObjectEvent& e) {
    const KorvaneServer::GameData::LevelData* level = _controller ? _controller->GetLevel() : nullptr;
    if (!level) return;
    const KorvaneServer::GameData::SpawnerData* data = nullptr;
    for (const auto& spawner : level->spawners)
        if (spawner.questObjectId == e.questObjectId) {
            data = &spawner;
            break;
        }
    if (!data) return;
    std::vector<std::shared_ptr<SpawnEvent>> taken;
    std::erase_if(_spawnedUnits, [&](const std::shared_ptr<SpawnEvent>& spawn) {
        if (spawn->spawnerId != data->id) return false;
        taken.push_back(spawn);
        return true;
    });
    if (taken.empty()) {
        const bool hasFreeCell = std::any_of(data->cells.begin(), data->cells.end(),
                                             [](const auto* cell) { return cell && !cell->isBusy(); });
        if (hasFreeCell)
            throw korv::InvalidOperationException("GameEvent for Spawner " + std::to_string(e.questObjectId) +
                                                  " can't find spawned units");
        return;
    }
    auto show = std::make_shared<SpawnerSpawnUnitsGameAction>(std::move(taken), _controller);
    show->SetIsParallel(e.delay() > 0);
    AddGameAction(std::move(show), -1);
}

bool LogicProcessor::SpawnsOnStart(const SpawnEvent& spawn) const {
    const KorvaneServer::GameData::LevelData* level = _controller->GetLevel();
    if (!level || spawn.spawnerId < 0 || static_cast<size_t>(spawn.spawnerId) >= level->spawners.size()) return false;
    const Spawner* spawner = _controller->FindSpawner(level->spawners[static_cast<size_t>(spawn.spawnerId)].questObjectId);
    return spawner && spawner->spawnOnStart;
}

// An overwatch shot plays after everything queued: its pop-up, then its replay.
// A melee overwatch plays first, ahead of everything: the pop-up, then the
// replay, beside the logic that runs now (the move it interrupted) if there is
// one. The overwatching unit's slot takes the ammunition left at once, on its view.
void LogicProcessor::ParseOverwatch(const std::shared_ptr<const void>& owner, CardUsedEvent* cardUsedEvent,
                                    bool melee, int32_t equipSlotIndex, int32_t currentAmmoCapacity) {
    if (!cardUsedEvent) {
        Log::Error(std::string("Triggered event ") + (melee ? "MeleeOverwatchUsed" : "OverwatchUsed") +
                   " without its card use: skipped");
        return;
    }
    std::shared_ptr<CardUsedEvent> shot = Sharing(owner, cardUsedEvent);
    if (melee) {
        const bool needToUpdateLogic = _logics.empty();
        AddGameAction(NewReplayAction(std::move(shot), needToUpdateLogic, false), 0);
        AddGameAction(NewOverwatchPopupAction(), 0);
    } else {
        AddGameAction(NewOverwatchPopupAction(), -1);
        AddGameAction(NewReplayAction(std::move(shot), true, false), -1);
    }
    SetOverwatchAmmo(cardUsedEvent->unitId, equipSlotIndex, currentAmmoCapacity);
}

void LogicProcessor::SetOverwatchAmmo(int32_t unitId, int32_t equipSlotIndex, int32_t ammoCapacity) {
    Unit* view = _controller ? _controller->GetUnitById(unitId) : nullptr;
    if (!view || !view->GetServerUnit()) {
        Log::Error("LogicProcessor: no unit with id " + std::to_string(unitId) + " for the overwatch's ammunition");
        return;
    }
    auto& equipment = view->GetEquipment();
    if (equipSlotIndex < 0 || static_cast<size_t>(equipSlotIndex) >= equipment.size()) {
        Log::Error("LogicProcessor: no equipment slot " + std::to_string(equipSlotIndex) +
                   " for the overwatch's ammunition");
        return;
    }
    equipment[static_cast<size_t>(equipSlotIndex)].ammoCapacity = ammoCapacity;
}

LogicProcessor::ActionPtr LogicProcessor::NewReplayAction(std::shared_ptr<CardUsedEvent> e, bool isMainLogic,
                                                           bool isInterruptor) {
    return std::make_shared<CallFuncGameAction>([this, e = std::move(e), isMainLogic] { Add(e, isMainLogic, true); },
                                                0.0f, isInterruptor);
}

// The HUD's overwatch pop-up, without an end callback, and one overwatch's
// extra time for the PvP turn timer.
LogicProcessor::ActionPtr LogicProcessor::NewOverwatchPopupAction() {
    return std::make_shared<CallFuncGameAction>(
        [] {
            korv::client::GameLogic* battle = korv::client::GameLogic::Get();
            if (korv::client::GameUI* hud = battle ? battle->GetGameUI() : nullptr) {
                hud->ShowPopupOverwatchFx(nullptr);
                hud->UnitReceivedOverwatchTime(1);
            }
        },
        0.0f, false);
}

// ---- game events ----

void LogicProcessor::OnGameEvent(GameEvent& e) {
    if (e.delay() <= 0 || _ignoreGameEventsDelay) {
        HandleGameEvent(e);
        return;
    }
    std::shared_ptr<GameEvent> held = e.Clone();
    auto action =
        std::make_shared<CallFuncGameAction>([this, held] { HandleGameEvent(*held); }, e.delay(), false);
    action->SetIsParallel(true);
    action->SetPassable(true);
    AddGameAction(std::move(action), -1);
}

void LogicProcessor::HandleGameEvent(GameEvent& e) {
    switch (e.id) {
        case GameEventType::UnitDied:
            // The dead unit's view waits for its removal once its death is over.
            if (auto* died = dynamic_cast<GameEvents::GameUnitEvent*>(&e); died && died->unit && _controller) {
                if (Unit* view = _controller->GetUnitById(died->unit->id)) _unitsToRemove.push_back(view);
                else Log::Error("GameLogic: Can't find unit with id " + std::to_string(died->unit->id));
            }
            break;
        case GameEventType::GameMessage:
            AddGameMessage(e);
            break;
        case GameEventType::MissionWon:
        case GameEventType::MissionLose:
            for (const LogicPtr& logic : _logics) logic->SetReceivedGameEndedEvent(true);
            break;
        case GameEventType::SpawnUnits:
            if (auto* spawn = dynamic_cast<GameEvents::GameQuestObjectEvent*>(&e)) QueueHeldSpawns(*spawn);
            break;
        case GameEventType::SpawnedUnit:
            if (auto* spawned = dynamic_cast<GameEvents::GameUnitSpawnEvent*>(&e)) {
                // Handed to the battle controller through its gate.
                std::shared_ptr<SpawnedUnitEvent> held;
                if (!_spawnedUnitsEvents.TryGetValue(spawned->unitId, held)) {
                    Log::Error("LogicProcessor: no held SpawnedUnit event for the unit with id " +
                               std::to_string(spawned->unitId));
                    return;
                }
                _spawnedUnitsEvents.Remove(spawned->unitId);
                if (_controller) _controller->OnServerEvent(std::move(held), false);
            }
            break;
        case GameEventType::RewardCollected:
        case GameEventType::ChallengeComplete:
            if (auto* reward = dynamic_cast<GameEvents::GameRewardEvent*>(&e)) {
                auto message = std::make_shared<GameEvents::GameRewardMessageEvent>(reward->rewardId,
                                                                                   reward->challengeId,
                                                                                   reward->rewardsList);
                AddGameAction(std::make_shared<GameMessageGameAction>(std::move(message)), 0);
            }
            break;
        case GameEventType::DamageUnitsWithQuestObjectId:
        case GameEventType::DamageUnitsInTriggerZone:
            if (auto* damage = dynamic_cast<GameEvents::GameQuestObjectEvent*>(&e))
                AddGameAction(NewDamageAction(damage->questObjectId, damage->value,
                                              e.id == GameEventType::DamageUnitsInTriggerZone),
                              -1);
            break;
        case GameEventType::GamePopupMessage:
        case GameEventType::GameCurrentWaveMessage:
            AddGameAction(std::make_shared<GameMessageGameAction>(e.Clone()), -1);
            break;
        case GameEventType::ChangeAccountRating:
            if (auto* rating = dynamic_cast<GameEvents::GameChangeRatingEvent*>(&e))
                if (KorvaneServer::GameData::AccountData* account = KorvaneServer::BattleSession::account())
                    KorvaneServer::GameData::AccountUtils::ChangeAccountRating(
                        *account, static_cast<KorvaneServer::GameData::AccountData::PlayerRating>(rating->ratingId),
                        rating->value);
            break;
        default:
            if (IsKillType(e.id)) ProcessKillUnitsGameEvent(e);
            break;
    }
    _gameEventsHandler->OnGameEvent(e);
}

// A message joins the message action at the end of the queue, else starts one.
void LogicProcessor::AddGameMessage(const GameEvent& e) {
    if (!_gameActions.empty()) {
        AbstractGameAction& last = *_gameActions.back();
        if (typeid(last) == typeid(GameMessageGameAction)) {
            static_cast<GameMessageGameAction&>(last).AddMessage(e.Clone());
            return;
        }
    }
    AddGameAction(std::make_shared<GameMessageGameAction>(e.Clone()), -1);
}

// Kill game events take the waiting kill events first in, first out. The
// main hero's revival (no-revive kinds) and the instant kills go through the
// unit views; the other kinds get a kill logic from a call action, the main
// logic unless the event was delayed.
void LogicProcessor::ProcessKillUnitsGameEvent(GameEvent& e) {
    if (_killedUnitsEvents.empty()) return;
    std::shared_ptr<KillUnitsEvent> killEvent = std::move(_killedUnitsEvents.front());
    _killedUnitsEvents.pop_front();
    if (IsNoReviveKillType(e.id) && _controller)
        for (int32_t id : killEvent->unitIds)
            if (const Unit* view = _controller->GetUnitById(id); view && view->IsMainHero()) {
                _controller->SetMainHeroCanRevive(false);
                break;
            }
    if (IsInstantKillType(e.id)) {
        // Killed at once, without a logic: the rules unit by itself, the view hidden.
        for (int32_t id : killEvent->unitIds) {
            Unit* view = _controller ? _controller->GetUnitById(id) : nullptr;
            if (!view) continue;
            if (KorvaneServer::ServerUnit* rules = view->GetServerUnit()) rules->Kill(rules);
            view->gameObject()->SetActive(false);
        }
        return;
    }
    const bool delayed = e.delay() > 0;
    const auto* questObjectEvent = dynamic_cast<const GameEvents::GameQuestObjectEvent*>(&e);
    const int32_t weaponId = questObjectEvent ? questObjectEvent->value : -1;
    auto action = std::make_shared<CallFuncGameAction>(
        [this, killEvent, delayed, weaponId] { AddKillUnitsLogic(killEvent, true, !delayed, true, weaponId, false); },
        0.0f, false);
    action->SetIsParallel(delayed);
    AddGameAction(std::move(action), -1);
}

void LogicProcessor::AddKillUnitsLogic(std::shared_ptr<KillUnitsEvent> killUnitEvent, bool callFromAction,
                                       bool isMainLogic, bool needRestoreCameraPosition, int32_t weaponId,
                                       bool isValidated) {
    if (!callFromAction)
        throw korv::InvalidOperationException("You should call Add(KillUnitEvent) only from gameAction");
    if (!killUnitEvent) throw korv::ArgumentNullException("LogicProcessor.AddKillUnitsLogic: the kill event is null");
    ILogicFactory& factory = Factory();
    if (!isValidated) {
        // A unit whose death this scene has played out and whose view has left it
        // is not killed again: waiting for its view would hold the kill for good.
        auto left = [this](int32_t id) {
            return std::find(_removedDeadUnitIds.begin(), _removedDeadUnitIds.end(), id) != _removedDeadUnitIds.end();
        };
        if (std::erase_if(killUnitEvent->unitIds, left) > 0 && killUnitEvent->unitIds.empty()) return;
    }
    if (!isValidated && !factory.IsKillUnitsEventValid(*killUnitEvent)) {
        // Retried every frame until its units are in the scene.
        _invalidKilledUnitsEvents.push_back(std::move(killUnitEvent));
        return;
    }
    LogicPtr logic =
        factory.CreateKillUnitsLogic(std::move(killUnitEvent), isMainLogic, needRestoreCameraPosition, weaponId);
    if (!logic) throw korv::InvalidOperationException("Can't create logic");
    _logics.push_back(std::move(logic));
    ActionPtr step = NewUpdateLogicsAction();
    step->SetIsParallel(!isMainLogic);
    AddGameAction(std::move(step), 1);
}

// The damage by quest object hits the level's living units of the object id,
// or every unit in the trigger zone of that id, when the action's turn comes.
LogicProcessor::ActionPtr LogicProcessor::NewDamageAction(int32_t questObjectId, int32_t value, bool inTriggerZone) {
    auto action = std::make_shared<CallFuncGameAction>(
        [this, questObjectId, value, inTriggerZone] {
            KorvaneServer::GameData::LevelData* level = _controller ? _controller->GetLevel() : nullptr;
            if (!level) return;
            std::vector<KorvaneServer::ServerUnit*> targets;
            if (inTriggerZone) {
                for (const auto& zone : level->triggerZones)
                    if (zone.questObjectId == questObjectId) {
                        targets = zone.GetUnitsInZone();
                        break;
                    }
            } else {
                for (KorvaneServer::ServerUnit* unit : level->units)
                    if (unit->questObjectId == questObjectId && !unit->IsDead()) targets.push_back(unit);
            }
            for (KorvaneServer::ServerUnit* unit : targets) unit->Damage(value, nullptr, nullptr, -1);
        },
        0.0f, false);
    action->SetPassable(true);
    action->SetIsParallel(true);
    return action;
}
