/*
 * Keeps the board as one flat array of borrowed cell pointers, with change counts that the placed
 * cells share. Build must come before adding cells, since without a grid each position is out of
 * the map. Links are worked out on demand and reused until the layout count or the size moves.
 */
#include "rules/board/CellMapData.h"

#include <utility>

namespace KorvaneServer::GameData {

void CellMapData::Build(int32_t numI, int32_t numJ) {
    // A refused size leaves the former grid as it was.
    if (numI < 1 || numJ < 1) return;
    cellNumI = numI;
    cellNumJ = numJ;
    _map.clear();
    // A 3 by 4 grid gets 12 holes; cell (2, 1) then goes to index 2 * 4 + 1 = 9.
    _map.assign(static_cast<size_t>(numI) * static_cast<size_t>(numJ), nullptr);
    CountGridChange();
}

void CellMapData::CountGridChange() {
    ++_changes->occupancy;
    ++_changes->shooting;
    ++_changes->layout;
}

const GridLinks& CellMapData::Links() const {
    // The sizes are public and can change without a count, so they are compared too.
    if (!_linksMade || _linksLayout != _changes->layout || _linksI != cellNumI || _linksJ != cellNumJ) {
        _links.Make(*this);
        _linksMade = true;
        _linksLayout = _changes->layout;
        _linksI = cellNumI;
        _linksJ = cellNumJ;
    }
    return _links;
}

void CellMapData::KeepLinks(GridLinks links) {
    if (!links.Usable()) return;
    _links = std::move(links);
    _linksMade = true;
    _linksLayout = _changes->layout;
    _linksI = cellNumI;
    _linksJ = cellNumJ;
}

void CellMapData::AddCellData(CellData* cell) {
    if (!cell || OutOfMap(cell->i, cell->j)) return;
    cell->CountChangesIn(_changes);
    CountGridChange();
    _map[static_cast<size_t>(cell->i) * static_cast<size_t>(cellNumJ) + static_cast<size_t>(cell->j)] = cell;
}

void CellMapData::AddCells(std::span<CellData> cells) {
    if (!HasGrid()) return;
    // OutOfMap on the sizes read once: a negative coordinate is past them as unsigned.
    const auto rows = static_cast<uint32_t>(cellNumI);
    const auto columns = static_cast<uint32_t>(cellNumJ);
    bool added = false;
    for (CellData& cell : cells) {
        const auto i = static_cast<uint32_t>(cell.i);
        const auto j = static_cast<uint32_t>(cell.j);
        if (i >= rows || j >= columns) continue;
        cell.CountChangesIn(_changes);
        _map[static_cast<size_t>(i) * columns + j] = &cell;
        added = true;
    }
    // One step is enough, as Links only checks whether the count differs.
    if (added) CountGridChange();
}

// Before Build this is true everywhere, though GetCellData gives null.
bool CellMapData::IsExist(int32_t i, int32_t j) const { return OutOfMap(i, j) || GetCellData(i, j) != nullptr; }

bool CellMapData::IsExistAndCanJumpOver(int32_t i, int32_t j) const {
    const CellData* cell = GetCellData(i, j);
    return cell && cell->canJumpOver();
}

}  // namespace KorvaneServer::GameData
