// The board's grid helpers of GameUtils.

#include <cstdlib>
#include <vector>

#include "rules/board/GameUtils.h"
#include "rules/board/CellMapData.h"
#include "rules/units/ServerUnit.h"

using KorvaneServer::ServerUnit;
using KorvaneServer::UnitDirection;
using KorvaneServer::GameData::CellData;
using KorvaneServer::GameData::CellMapData;

int32_t GameUtils::GetCreepGroup(int32_t spawnerId) { return spawnerId + ServerUnit::SPAWNER_GROUP_OFFSET; }

int32_t GameUtils::GetSpawnerId(int32_t creepGroup) { return creepGroup - ServerUnit::SPAWNER_GROUP_OFFSET; }

bool GameUtils::CanUnitOccupyCell(const CellData* cell, const ServerUnit* unit) {
    const std::vector<CellData*> cells = unit->GetOccupiedCells(cell);
    if (cells.empty()) return false;
    for (const CellData* c : cells)
        if (!c || (c->isBusy() && c->occupant() != unit)) return false;
    return true;
}

bool GameUtils::CanUnitOccupyCellIgnoreUnits(const CellData* cell, const ServerUnit* unit) {
    const std::vector<CellData*> cells = unit->GetOccupiedCells(cell);
    if (cells.empty()) return false;
    for (const CellData* c : cells)
        if (!c || (c->isBusy() && !c->occupant())) return false;
    return true;
}

UnitDirection GameUtils::GetDirection(const CellData* from, const CellData* to) {
    const int32_t di = to->i - from->i;
    const int32_t dj = to->j - from->j;
    if (di == 0 || std::abs(di) < std::abs(dj)) return to->j < from->j ? UnitDirection::Down : UnitDirection::Up;
    return to->i < from->i ? UnitDirection::Left : UnitDirection::Right;
}

CellData* GameUtils::GetCellInDirection(const CellMapData& map, const CellData* cell, UnitDirection direction,
                                        int32_t distance) {
    switch (direction) {
        case UnitDirection::Up: return map.GetCellData(cell->i, cell->j + distance);
        case UnitDirection::Down: return map.GetCellData(cell->i, cell->j - distance);
        case UnitDirection::Right: return map.GetCellData(cell->i + distance, cell->j);
        case UnitDirection::Left: return map.GetCellData(cell->i - distance, cell->j);
    }
    return nullptr;
}
