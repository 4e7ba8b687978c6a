#pragma once
// The board index of the battle scene: the [i, j] table of the scene's cells
// (index i along world x, j along world z), built once when the map is
// created. It finds the cell under a world position, computes where a unit of
// a given size stands, answers range and flag queries, and applies the
// player's grid setting.

#include <cstdint>
#include <vector>

#include "battle/units/Cell.h"
#include "engine/Component.h"

class Unit;

class CellMap : public korv::engine::Behaviour {
public:
    static constexpr const char* TYPE_NAME = "CellMap";
    // The player's grid option (1: shown); levels whose name holds ARENA_LEVEL_MARK never show it.
    static constexpr const char* VISIBLE_GRID_KEY = "visible_grid";
    static constexpr const char* ARENA_LEVEL_MARK = "p_arena";

    // Edge length used to turn positions into indices, and the board size in cells.
    float cellSize = 1;
    int32_t cellNumX = 0;
    int32_t cellNumZ = 0;

    static void RegisterType();

    // The cell at ((int)(x / cellSize), (int)(z / cellSize)): truncation toward
    // zero, so x -0.3 is column 0; none outside the board or on an empty entry.
    Cell* FindCell(korv::engine::Vector3 position) const;
    // None outside 0 <= i < cellNumX, 0 <= j < cellNumZ.
    Cell* GetCell(int32_t i, int32_t j) const;
    // A unit of size 1 stands at the cell's centre; a larger one halfway between
    // the anchor cell and the far corner cell (i + size - 1, j + size - 1), or at
    // the anchor cell when that corner has no cell. Zero for no cell.
    korv::engine::Vector3 CalculateUnitPosition(const Unit* unit, const Cell* cell) const;
    // The grid is shown when "visible_grid" is 1 and the level is no arena.
    void UpdateGrid();
    // Within Manhattan distance radius of start; false for an absent cell and any radius of 0 or less.
    bool IsCellInRange(const Cell* start, int32_t radius, const Cell* cell) const;
    // True outside the board, before the map is built and on an empty entry.
    bool IsShootable(int32_t i, int32_t j) const;
    // True outside the board and before the map is built; else whether a cell stands there.
    bool IsExist(int32_t i, int32_t j) const;
    // False where IsExist is false; true outside the board (no cell to ask).
    bool IsExistAndCanJumpOver(int32_t i, int32_t j) const;
    // The three size fields, before the map is built.
    void Setup(int32_t cellNumX, int32_t cellNumZ, float cellSize);

    const std::vector<korv::engine::Ref<Cell>>& Cells() const { return _cells; }
    int32_t cellsCount() const { return _cellsCount; }

    // Builds the table from the scene's cells.
    void Awake() override;

private:
    bool IsBuilt() const { return !_map.empty(); }
    bool IsInside(int32_t i, int32_t j) const { return i >= 0 && i < cellNumX && j >= 0 && j < cellNumZ; }
    Cell* Entry(int32_t i, int32_t j) const {
        return _map[static_cast<size_t>(i) * static_cast<size_t>(cellNumZ) + static_cast<size_t>(j)].get();
    }

    // [cellNumX, cellNumZ], i outer.
    std::vector<korv::engine::Ref<Cell>> _map;
    std::vector<korv::engine::Ref<Cell>> _cells;
    int32_t _cellsCount = 0;
};
