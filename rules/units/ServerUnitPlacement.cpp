// Where a unit stands: its anchor cell, the block it occupies and its front.

#include "rules/board/CellOccupancy.h"
#include "rules/board/GameUtils.h"
#include "rules/board/LevelData.h"
#include "rules/units/ServerUnit.h"

namespace KorvaneServer {

using GameData::CellData;

namespace {

// The entry (di, dj) of a block at cell on the level (without a level, the cell itself is the block).
inline CellData* BlockCellAt(const GameData::LevelData* level, const CellData* cell, int32_t di, int32_t dj) {
    return level ? level->map.GetCellData(cell->i + di, cell->j + dj)
                 : (di == 0 && dj == 0 ? const_cast<CellData*>(cell) : nullptr);
}

}  // namespace

CellData* ServerUnit::OccupiedCellAt(const CellData* cell, int32_t di, int32_t dj) const {
    return BlockCellAt(_levelData, cell, di, dj);
}

void ServerUnit::ListOccupiedCells(const CellData* cell, std::vector<CellData*>& cells) const {
    cells.clear();
    if (!cell) return;
    if (size > 0) cells.reserve(static_cast<size_t>(size) * static_cast<size_t>(size));
    for (int32_t di = 0; di < size; ++di)
        for (int32_t dj = 0; dj < size; ++dj) cells.push_back(OccupiedCellAt(cell, di, dj));
}

std::vector<CellData*> ServerUnit::GetOccupiedCells(const CellData* cell) const {
    std::vector<CellData*> cells;
    ListOccupiedCells(cell, cells);
    return cells;
}

void ServerUnit::SetCell(CellData* cell) {
    if (_cell && IsBlockingCell())
        for (CellData* occupied : _cells) {
            if (!occupied) continue;
            // Marked first, so the wreck's cells never read free.
            if (_type == UnitType::StaticUnit) occupied->alwaysBusy = true;
            occupied->SetOccupant(nullptr);
        }
    _prevCell = _cell;
    _cell = cell;
    ListOccupiedCells(cell, _cells);  // the block's list keeps its room from one step to the next
    if (cell && IsBlockingCell())
        for (CellData* occupied : _cells)
            if (occupied) occupied->SetOccupant(this);
}

void ServerUnit::RestoreCell() {
    if (!_cell && !_prevCell) return;
    _cell = _prevCell;
    ListOccupiedCells(_cell, _cells);
}

std::vector<CellData*> ServerUnit::GetFrontCells(const CellData* cell) const {
    std::vector<CellData*> front;
    GetFrontCells(cell, front);
    return front;
}

void ServerUnit::GetFrontCells(const CellData* cell, std::vector<CellData*>& front) const {
    front.clear();
    if (size == 1 || !cell) {
        front.push_back(const_cast<CellData*>(cell));
        return;
    }
    front.reserve(static_cast<size_t>(size));
    const int32_t i = cell->i, j = cell->j, last = size - 1;
    auto at = [&](int32_t ci, int32_t cj) { return _levelData ? _levelData->map.GetCellData(ci, cj) : nullptr; };
    for (int32_t k = 0; k < size; ++k) {
        switch (direction) {
            case Direction::Up: front.push_back(at(i + k, j + last)); break;
            case Direction::Down: front.push_back(at(i + k, j)); break;
            case Direction::Right: front.push_back(at(i + last, j + k)); break;
            case Direction::Left: front.push_back(at(i, j + k)); break;
        }
    }
}

}  // namespace KorvaneServer

// The occupancy tests live beside OccupiedCellAt, which they call for every cell
// of the block: the path search asks them for every cell it enters.
bool GameUtils::CanUnitOccupyCell(const KorvaneServer::GameData::CellData* cell,
                                  const KorvaneServer::ServerUnit* unit) {
    return unit->EveryOccupiedCell(
        cell, [unit](const KorvaneServer::GameData::CellData* c) { return KorvaneServer::GameData::IsFreeFor(c, unit); });
}

bool GameUtils::CanUnitOccupyCellIgnoreUnits(const KorvaneServer::GameData::CellData* cell,
                                             const KorvaneServer::ServerUnit* unit) {
    return unit->EveryOccupiedCell(
        cell, [](const KorvaneServer::GameData::CellData* c) { return c && (!c->isBusy() || c->occupant()); });
}
