#pragma once
// The authoring tool of a board: generates a root of cells from the cell
// template (cell (x, z) centred at ((x + 0.5) * cellSize, (z + 0.5) *
// cellSize) at the template's height, so that its position over the cell
// size truncates to its own indices) with a checker floor of tiles on every
// other square, and links each cell to its neighbours.

#include <cstdint>
#include <vector>

#include "battle/units/Cell.h"
#include "engine/GameObject.h"

class CellGenerator : public korv::engine::Behaviour {
public:
    static constexpr const char* TYPE_NAME = "CellGenerator";

    float cellSize = 1;
    int32_t cellNumX = 10;
    int32_t cellNumZ = 10;
    korv::engine::Ref<korv::engine::GameObject> cellPrefab;
    // Tiles on every other square of this many columns and rows.
    int32_t checkerGenerateSizeX = 10;
    int32_t checkerGenerateSizeZ = 10;
    korv::engine::Ref<korv::engine::GameObject> checkerTilePrefab;

    static void RegisterType();

    // Replaces the generated board: a root "Cells" under this object holding the
    // cells (without a cell template, none) and a root "Checker" with the tiles.
    void Generate();
    // Nothing without a generated board; else every generated cell's neighbour
    // list is made anew from the pairs that can be neighbours.
    void FindNeighbours();

    korv::engine::GameObject* root() const { return _root.get(); }
    const std::vector<korv::engine::Ref<Cell>>& GeneratedCells() const { return _cells; }
    // The generated cell at (x, z), or none.
    Cell* GeneratedCell(int32_t x, int32_t z) const;

private:
    korv::engine::GameObject* MakeRoot(const char* name);

    korv::engine::Ref<korv::engine::GameObject> _root;
    korv::engine::Ref<korv::engine::GameObject> _checkerRoot;
    std::vector<korv::engine::Ref<Cell>> _cells;
    // [cellNumX, cellNumZ] of the generation, x outer.
    std::vector<korv::engine::Ref<Cell>> _cellMap;
    int32_t _generatedNumZ = 0;
};
