#pragma once
// The grid of the board: cellNumI columns by cellNumJ rows; a position without
// a cell is a hole. The map points at cells its owner (the board) keeps.

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "rules/board/CellData.h"
#include "rules/board/GridLinks.h"

namespace KorvaneServer::GameData {

class CellMapData {
public:
    int32_t cellNumI = 0;
    int32_t cellNumJ = 0;

    // Nothing unless both sizes are at least 1; else an empty grid of that size.
    void Build(int32_t cellNumI, int32_t cellNumJ);
    // Puts the cell at its position; ignored for null, a negative coordinate,
    // before Build and outside the size; a later cell replaces one at the same position.
    // The cell's changes count in this grid's from then on.
    void AddCellData(CellData* cell);
    // AddCellData of each cell in turn, the grid's change counted once for them all (when any
    // is put in place).
    void AddCells(std::span<CellData> cells);
    // Every change to the grid's cells (and to the grid) counts here.
    const GridChanges& Changes() const { return *_changes; }
    // Whether the cell's changes count in this grid's.
    bool CountsChangesOf(const CellData* cell) const { return cell->Changes() == _changes.get(); }
    // A change the cells do not count themselves (their links): what was worked out from the
    // grid no longer holds.
    void CountGridChange();
    // The cells' links by position, made afresh after the grid's cells, their links or its size
    // changed (see GridLinks::Usable).
    const GridLinks& Links() const;
    // Keeps links, a usable table made for the cells' links as they stand, as Links() from now
    // until the grid's next change of layout or size (an unusable one is left to be made).
    void KeepLinks(GridLinks links);

    // Null outside the grid, before Build, or for a hole.
    CellData* GetCellData(int32_t i, int32_t j) const {
        if (OutOfMap(i, j)) return nullptr;
        return _map[static_cast<size_t>(i) * static_cast<size_t>(cellNumJ) + static_cast<size_t>(j)];
    }
    // The cell at a position's index (i * cellNumJ + j, below Positions()); null for a hole.
    CellData* CellAt(size_t position) const { return _map[position]; }
    // The positions the grid was built with (0 before Build).
    size_t Positions() const { return _map.size(); }
    bool OutOfMap(const CellData* cell) const { return !cell || OutOfMap(cell->i, cell->j); }
    bool OutOfMap(int32_t i, int32_t j) const {
        return i < 0 || j < 0 || !HasGrid() || i >= cellNumI || j >= cellNumJ;
    }
    // True outside the grid and for a hole, else the cell's flag.
    bool IsShootable(int32_t i, int32_t j) const {
        const CellData* cell = GetCellData(i, j);
        return !cell || cell->isShootable();
    }
    // False only for a hole inside the grid.
    bool IsExist(int32_t i, int32_t j) const;
    // False for a hole, else the cell's flag; asked only inside the grid.
    bool IsExistAndCanJumpOver(int32_t i, int32_t j) const;
    bool HasGrid() const { return !_map.empty(); }

private:
    std::vector<CellData*> _map;  // [i * cellNumJ + j]
    std::shared_ptr<GridChanges> _changes = std::make_shared<GridChanges>();
    // Links() as made at a layout count and size.
    mutable GridLinks _links;
    mutable bool _linksMade = false;
    mutable uint64_t _linksLayout = 0;
    mutable int32_t _linksI = 0;
    mutable int32_t _linksJ = 0;
};

}  // namespace KorvaneServer::GameData
