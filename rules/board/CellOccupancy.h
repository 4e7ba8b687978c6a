#pragma once
// Whether a unit can stand on a cell, asked for every cell a walk or a path search enters:
// GameUtils::CanUnitOccupyCell, its one-cell case inline.

#include "rules/board/GameUtils.h"
#include "rules/board/LevelData.h"
#include "rules/units/ServerUnit.h"

namespace KorvaneServer::GameData {

// A cell of the unit's block it can take: there, and free or the unit's own.
inline bool IsFreeFor(const CellData* c, const ServerUnit* unit) { return c && (!c->isBusy() || c->occupant() == unit); }

// GameUtils::CanUnitOccupyCell, a one-cell unit's case in place: the block's one cell (its
// board's cell at the position, the cell itself for a unit of no board, as
// ServerUnit::OccupiedCellAt finds it) is free for it.
inline bool CanOccupy(const CellData* cell, const ServerUnit* unit) {
    if (unit->size != 1) return GameUtils::CanUnitOccupyCell(cell, unit);
    if (!cell) return false;
    const LevelData* board = unit->GetLevelData();
    return IsFreeFor(board ? board->map.GetCellData(cell->i, cell->j) : cell, unit);
}

}  // namespace KorvaneServer::GameData
