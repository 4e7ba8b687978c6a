// Units on the board: creating, placing and removing them, the battle start,
// noticing enemies and the kill count.

#include <algorithm>
#include <climits>
#include <cstdlib>

#include "core/Exceptions.h"
#include "data/tables/UnitsDB.h"
#include "protocol/messages/events/SpawnedUnitEvent.h"
#include "rules/board/LevelData.h"
#include "rules/engine/ServerGameLogic.h"

namespace KorvaneServer::GameData {

using GameEvents::GameEvent;
using GameEvents::GameEventType;
using GameEvents::GameUnitEvent;

namespace {

template <class T>
void Erase(std::vector<T*>& list, const T* item) {
    list.erase(std::remove(list.begin(), list.end(), item), list.end());
}

// The smallest Manhattan distance between the unit's block at the cell (looked at in place) and
// the cells; empty entries are skipped.
int32_t Distance(const ServerUnit& unit, const CellData* cell, const std::vector<CellData*>& cells) {
    int32_t best = INT32_MAX;
    unit.EveryOccupiedCell(cell, [&](const CellData* a) {
        for (const CellData* b : cells)
            if (a && b) best = std::min(best, std::abs(a->i - b->i) + std::abs(a->j - b->j));
        return true;
    });
    return best;
}

}  // namespace

ServerUnit* LevelData::CreateUnit(int32_t questObjectId, int32_t unitDataId, int32_t team, int32_t unitLevel) {
    const UnitData* definition = UnitsDB::Get(unitDataId);
    if (!definition) throw korv::KeyNotFoundException("Unknown unit definition id: " + std::to_string(unitDataId));
    const int32_t unitId = _createUnitIndex++;
    return AdoptUnit(std::make_unique<ServerUnit>(questObjectId, unitId, *definition, unitLevel, this, team,
                                                  ServerUnit::DECK_FROM_LIST_ID));
}

ServerUnit* LevelData::SpawnUnit(ServerUnit* user, int32_t unitDataId, int32_t team, CellData* cell,
                                 ServerUnit::Direction direction, int32_t unitLevel) {
    ServerUnit* unit = CreateUnit(0, unitDataId, team, unitLevel);
    unit->SetCell(cell);
    UnitCreated(unit);
    UnitSpawnedSomeone(user, unit);
    unit->SetDirection(direction);
    if (_serverLogic)
        _serverLogic->AddTriggeredEvent(std::make_unique<Events::SpawnedUnitEvent>(
            unit->id, unit->deckId, unit->unitLevel, unit->dataId, *cell, team, direction, unit->TurnIndex()));
    return unit;
}

void LevelData::CheckAndApplySpawnUnit(ServerUnit* user, ServerUnit* unit) {
    if (user) user->CheckAndApplySpawnUnit(unit);
}

ServerUnit* LevelData::AdoptUnit(std::unique_ptr<ServerUnit> unit) {
    _ownedUnits.push_back(std::move(unit));
    return _ownedUnits.back().get();
}

void LevelData::UnitCreated(ServerUnit* unit) {
    units.push_back(unit);
    if (unit->IsReactsOnStep() || unit->IsReactOnLastStep()) landMines.push_back(unit);
    if (unit->IsOoze()) oozes.push_back(unit);
    if (unit->IsMovable() && unit->team == _teamForTurnCounter && !_unitTurnFlags.ContainsKey(unit->id))
        _unitTurnFlags.Add(unit->id, false);
    VisitTriggers(unit, unit->GetCell(), false);
    VisitCell(unit, unit->GetCell(), true, true);
    unit->CheckAndApplyOozes();
    GameUnitEvent created(GameEventType::UnitCreated, unit);
    SendGameEvent(created);
}

void LevelData::RemoveUnit(int32_t unitId) {
    ServerUnit* unit = GetUnitById(unitId);
    if (!unit) return;
    Erase(units, unit);
    unit->SetCell(nullptr);
    Erase(landMines, unit);
    _aggredUnits.Remove(unit->id);
    _unitTurnFlags.Remove(unit->id);
    for (TriggerZoneData& zone : triggerZones) zone.RemoveUnit(unit);
    CountKill(*unit);
}

void LevelData::CountKill(const ServerUnit& unit) {
    using Type = ServerUnit::UnitType;
    const Type type = unit.GetUnitType();
    if (type != Type::Unit && type != Type::Pet && type != Type::UnitOneTurn && type != Type::Turret) return;
    if (ExcludeUnitsKillCounting(&unit, _missionData)) return;
    const int32_t team = unit.killedByTeam != -1 ? unit.killedByTeam : (unit.team != 1 ? 1 : 0);
    IncreaseEnemyKilledForTeam(team, 1);
}

void LevelData::StartMission() {
    _teamForTurnCounter = INT32_MAX;
    for (const auto& [team, human] : _teamsHumanity) _teamForTurnCounter = std::min(_teamForTurnCounter, team);
    for (ServerUnit* unit : units)
        if (unit->IsMovable() && unit->team == _teamForTurnCounter) _unitTurnFlags.Set(unit->id, false);
    _currentTurn = FIRST_TURN;
    for (size_t n = 0; n < units.size(); ++n) VisitTriggers(units[n], units[n]->GetCell(), false);
    GameEvent start(GameEventType::MissionStart);
    SendGameEvent(start);
}

void LevelData::VisitTriggers(ServerUnit* movedUnit, CellData* cell, bool isLastStep) {
    if (movedUnit->CanVisitTriggerZone())
        for (size_t n = 0; n < triggerZones.size(); ++n) triggerZones[n].Visit(movedUnit, cell, isLastStep);
    if (!movedUnit->CanInteractWithAI()) return;
    // Only an Aggro call below changes who is aggred: the moved unit's mark is read again after
    // each. A pair already both aggred has nothing to notice, and its distance is not measured.
    // Nothing below changes the list or a unit (Aggro only marks): the walk reads both in place.
    // The moved unit is of its own team, so the team test passes it by too.
    bool movedAggred = IsUnitAggred(movedUnit);
    const int32_t movedTeam = movedUnit->team;
    for (ServerUnit* other : units) {
        if (other->team == movedTeam || other->IsDead() || !other->CanInteractWithAI()) continue;
        const bool otherAggred = IsUnitAggred(other);
        if (otherAggred && movedAggred) continue;
        const int32_t distance = Distance(*movedUnit, cell, other->GetOccupiedCells());
        if (!otherAggred && other->visibilityRange >= distance) {
            Aggro(*other);
            movedAggred = IsUnitAggred(movedUnit);  // the same creep group
        }
        if (!movedAggred && movedUnit->visibilityRange >= distance) {
            Aggro(*movedUnit);
            movedAggred = true;
        }
    }
}

void LevelData::Aggro(const ServerUnit& unit) {
    _aggredUnits.Add(unit.id);
    _aggredGroups.Add(unit.creepGroup);
}

}  // namespace KorvaneServer::GameData
