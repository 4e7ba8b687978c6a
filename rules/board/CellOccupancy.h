#pragma once
// Whether a unit can stand on a cell, asked for every cell a walk or a path search enters:
// GameUtils::CanUnitOccupyCell, its one-cell case inline.

#include "rules/board/GameUtils.h"
#include "rules/board/LevelData.h"
#include "rules/units/ServerUnit.h"

namespace KorvaneServer::GameData {

// For a one-cell unit: its board's cell at the position (the cell itself for a unit of no
// board) exists and is free or the unit's own; for a larger one, GameUtils::CanUnitOccupyCell.
inline bool CanOccupy(const CellData* cell, const ServerUnit* unit) {
    if (unit->size != 1) return GameUtils::CanUnitOccupyCell(cell, unit);
    if (!cell) return false;
    const LevelData* board = unit->GetLevelData();
    const CellData* at = board ? board->map.GetCellData(cell->i, cell->j) : cell;
    return at && (!at->isBusy() || at->occupant() == unit);
}

}  // namespace KorvaneServer::GameData
