#pragma once
// The battle client's own board: the level, units and mission script that the
// battle scene keeps beside the server's (or the local engine's) battle. It is
// built as the scene builds it (the level file, then the saved battle or the
// mission script) and follows the battle only through what this side receives:
// every answer and event is applied to it in order, as the battle client's
// logics apply them, without animation (each replay is applied as a whole when
// its turn in the queue comes). The unit views are the board's units; a view is
// removed when its unit died, except the main hero, which stays as the died hero.

#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <variant>
#include <vector>

#include "battle/WorkQueue.h"
#include "core/Dictionary.h"
#include "rules/board/GameLogic.h"
#include "rules/board/LevelData.h"
#include "rules/engine/GameEvents.h"
#include "rules/units/ServerUnit.h"

namespace KorvaneServer {
namespace Events {
class AbstractEvent;
class AbstractGameEvent;
class CardUsedEvent;
class KillUnitsEvent;
class SpawnEvent;
class SpawnedUnitEvent;
class UnitTurnEvent;
}  // namespace Events
namespace Operations {
class AbstractResponse;
}
namespace Utils {
class UseCardProcessor;
}
}  // namespace KorvaneServer

namespace korv::client {

// It is the battle scene's controller as the rules see it (the scene's GameLogic)
// while it lives, unless the scene has one already.
class ClientBoard : public ::GameLogic, public KorvaneServer::GameEvents::IGameEventsListener {
public:
    using ServerUnit = KorvaneServer::ServerUnit;
    using LevelData = KorvaneServer::GameData::LevelData;
    using AbstractEvent = KorvaneServer::Events::AbstractEvent;
    using AbstractResponse = KorvaneServer::Operations::AbstractResponse;

    // Builds the board of the loaded scene for the session's account and mission
    // (both may be null), with the session's humanity of the teams. A scene
    // without level file throws "No level data found at ".
    ClientBoard(const KorvaneServer::GameData::AccountData* account,
                const KorvaneServer::GameData::MissionData* mission, korv::Dictionary<int32_t, bool> teamsHumanity);
    ~ClientBoard() override;
    ClientBoard(const ClientBoard&) = delete;
    ClientBoard& operator=(const ClientBoard&) = delete;

    // ---- what this side receives ----
    // A server event as the battle controller dispatches it (after its gate).
    void HandleServerEvent(const AbstractEvent& e);
    // An answer to one of this side's own commands (the player's, or the AI
    // playing a unit of this side's human team).
    void OnServerResponse(const AbstractResponse& answer);

    // ---- this side's own commands, as the logics that send them record them ----
    // A use of the current unit's card (moves: action 1; an equipped card: index 6 + slot).
    void UseCard(int32_t unitId, int32_t cardIndex, int32_t targetI, int32_t targetJ, uint8_t action,
                 int32_t slotIndex);
    // The facing the player chose for the current unit; it is set when the answer comes.
    void SetUnitDirection(ServerUnit::Direction direction);
    // The player's drop: the cards leave the hand at once, the new ones come with the answer.
    void DropCards(int32_t unitId, const std::vector<int32_t>& cardIndexes);
    // The end of the current unit's turn (passed by this side, or announced by the server).
    void OnEndTurn();

    // ---- state ----
    const LevelData& Level() const { return *_level; }
    // The unit views' ids in registration order (the died hero included).
    std::vector<int32_t> UnitIds() const;
    const ServerUnit* CurrentUnit() const { return _currentUnit; }
    const ServerUnit* DiedHero() const { return _diedHero; }
    // Nothing of the battle is waiting to be played here: no spawn, summon or kill
    // held for its game event, no death card waiting for its unit.
    bool IsIdle() const {
        return _work.Empty() && _spawnedUnitsEvents.empty() && _spawnedUnits.empty() && _killedUnitsEvents.empty() &&
               _unitsToRemove.empty();
    }
    // How this board differs from the battle's own board (unit ids, each unit's
    // state as a synchronisation compares it, its statuses' ids); none when equal.
    std::optional<std::string> Difference(const LevelData& battle) const;

    void OnGameEvent(KorvaneServer::GameEvents::GameEvent& e) override;
    // The board has no HUD, so no initiative bar.
    IInitiativeBarService* InitiativeBarService() override { return nullptr; }

    // A fault for the tests of the check: the board leaves out the nth adding of
    // drawn cards from now on (1 is the next).
    void SkipAddCardsForTests(int32_t nth) { _skipAddCards = nth; }

private:
    // A logic's work, played in order: the replay of a card-used event, a step of
    // this side's own use (its move, equip or reload, or use), a kill, a quest
    // object's damage, or the spawns held for a game event. The events and
    // processors pointed at are parts of the copies in _received.
    struct ReplayWork {
        KorvaneServer::Events::CardUsedEvent* used;
    };
    struct OwnMoveWork {
        ServerUnit* unit;
        const KorvaneServer::GameData::CardData* card;
        int32_t targetI, targetJ;
    };
    struct OwnEquipWork {
        ServerUnit* unit;
        const KorvaneServer::GameData::CardData* card;
        int32_t slot;
        bool reload;
    };
    struct OwnUseWork {
        ServerUnit* unit;
        const KorvaneServer::GameData::CardData* card;
        KorvaneServer::Utils::UseCardProcessor* processor;
    };
    struct KillWork {
        const KorvaneServer::Events::KillUnitsEvent* kill;
    };
    struct DamageWork {
        int32_t questObjectId;
        int32_t damage;
        // The units in the quest object's trigger zone, else the units of the quest object.
        bool inTriggerZone;
    };
    // Its spawns are the first of _heldSpawnBatches (the spawn steps are only ever
    // appended, so they are played in the order their batches were held).
    struct SpawnWork {};
    // Every step is a few plain values: the queue moves them as bytes.
    using Work = std::variant<ReplayWork, OwnMoveWork, OwnEquipWork, OwnUseWork, KillWork, DamageWork, SpawnWork>;
    static_assert(std::is_trivially_copyable_v<Work>);
    void Play(ReplayWork& work);
    void Play(OwnMoveWork& work);
    void Play(OwnEquipWork& work);
    void Play(OwnUseWork& work);
    void Play(KillWork& work);
    void Play(DamageWork& work);
    void Play(SpawnWork& work);

    void BindPlacedUnits();
    void UnitCreated(ServerUnit* unit);
    void RemoveUnit(ServerUnit* unit);
    ServerUnit* GetUnitById(int32_t id) const;
    void SetCurrentUnit(int32_t unitId);
    void AddCards(ServerUnit* unit, const std::vector<int32_t>& cardIds);
    void EndCurrentTurn();

    // Plays the queue to its end, removing the units that died between replays.
    void Drain();
    // The copy of an answer to one of this side's own commands, applied.
    void Apply(AbstractResponse& answer);
    // Frees the copies of what was received once nothing points into them.
    void ReleaseUnusedCopies();
    void Append(Work work) { _work.Append(std::move(work)); }
    void Prepend(Work work) { _work.Prepend(std::move(work)); }

    // ---- dispatch of server events ----
    void Dispatch(AbstractEvent& e);
    void OnUnitTurn(const KorvaneServer::Events::UnitTurnEvent& e);
    void OnCardUsed(KorvaneServer::Events::CardUsedEvent& e);
    void OnSpawn(const KorvaneServer::Events::SpawnEvent& e);
    void OnSpawnedUnit(const KorvaneServer::Events::SpawnedUnitEvent& e);
    void OnUnitChangedDirection(ServerUnit::Direction direction);

    // ---- the logic queue ----
    // The replay of a card-used event: the logic its card and action make, then its triggered events.
    void Replay(KorvaneServer::Events::CardUsedEvent& e);
    // The triggered events of an answer or event, routed into the queue or handled at once.
    // A move's logic unit (the replay's or own command's unit) takes the facing events among them.
    void ParseTriggeredEvents(std::vector<std::unique_ptr<KorvaneServer::Events::AbstractGameEvent>>* events,
                              ServerUnit* logicUnit = nullptr);
    void KillUnits(const std::vector<int32_t>& unitIds);
    void ProcessKillUnitsGameEvent(KorvaneServer::GameEvents::GameEvent& e);
    void SpawnHeldUnits(int32_t questObjectId);

    // ---- what the logics do to the board ----
    enum class LogicKind { Move, EquipOrReload, Use };
    static LogicKind KindOf(const KorvaneServer::GameData::CardData& card, int32_t action);
    // A walk or jump of the unit to the cell, cell by cell, with the cells' and trigger zones' visits.
    void Move(ServerUnit* unit, const KorvaneServer::GameData::CardData& card, int32_t targetI, int32_t targetJ);
    void EquipOrReload(ServerUnit* unit, const KorvaneServer::GameData::CardData& card, int32_t slot, bool reload);
    void Equip(ServerUnit* unit, const KorvaneServer::GameData::CardData* card, int32_t slot);
    void ApplyUse(KorvaneServer::Utils::UseCardProcessor* processor);
    void ResetRageOfRageAttack(ServerUnit* unit, const KorvaneServer::GameData::CardData& card);
    // The units the use enraged jump ahead of the queue.
    void JumpEnragedUnits();
    // The turn index below every unit's that stays on the board.
    int64_t TurnIndexForBecomingCurrentUnit() const;
    void ApplyOwnUse(AbstractResponse& answer);

    struct OwnUse {
        int32_t unitId = 0;
        int32_t cardIndex = -1;
        int32_t targetI = 0;
        int32_t targetJ = 0;
        uint8_t action = 0;
        int32_t slotIndex = -1;
    };

    const KorvaneServer::GameData::AccountData* _account;
    std::unique_ptr<LevelData> _level;
    std::vector<ServerUnit*> _units;
    ServerUnit* _currentUnit = nullptr;
    ServerUnit* _diedHero = nullptr;
    bool _isMissionStarted = false;
    // The current unit's turn was ended here already.
    bool _turnEnded = false;
    std::optional<OwnUse> _ownUse;
    std::optional<ServerUnit::Direction> _ownDirection;
    WorkQueue<Work> _work;
    bool _draining = false;
    int32_t _skipAddCards = 0;
    // Held until their game events: summons by unit id, spawns, kills for a game event;
    // death cards until their unit dies; dead units until no replay runs.
    // (The events are parts of the copies in _received.)
    std::map<int32_t, const KorvaneServer::Events::SpawnedUnitEvent*> _spawnedUnitsEvents;
    std::vector<const KorvaneServer::Events::SpawnEvent*> _spawnedUnits;
    std::deque<const KorvaneServer::Events::KillUnitsEvent*> _killedUnitsEvents;
    std::map<int32_t, KorvaneServer::Events::CardUsedEvent*> _diedUnitsEvents;
    std::vector<ServerUnit*> _unitsToRemove;
    // The spawns of each queued spawn step, in the steps' order.
    std::deque<std::vector<const KorvaneServer::Events::SpawnEvent*>> _heldSpawnBatches;
    // The wire copies of what was received: the queue and the held events point into them
    // (kept until nothing waits any more).
    std::vector<std::unique_ptr<AbstractEvent>> _receivedEvents;
    std::vector<std::unique_ptr<AbstractResponse>> _receivedAnswers;
};

}  // namespace korv::client
