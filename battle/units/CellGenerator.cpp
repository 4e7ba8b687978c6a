/*
 * Builds a board of cell objects and a checker floor under two new roots, then links the cells
 * that lie next to each other. Generate stores the same cells twice: in a flat list, which
 * FindNeighbours walks, and in a table with x outer, which GeneratedCell indexes. FindNeighbours
 * works on what the last Generate made, so it has to run after it, and again after each new
 * generation.
 */
#include "battle/units/CellGenerator.h"

#include <string>

#include "engine/ComponentType.h"
#include "engine/World.h"

using korv::engine::GameObject;
using korv::engine::Vector3;

void CellGenerator::RegisterType() {
    korv::engine::ComponentTypes::Register<CellGenerator>(TYPE_NAME)
        .Field("cellSize", &CellGenerator::cellSize)
        .Field("cellNumX", &CellGenerator::cellNumX)
        .Field("cellNumZ", &CellGenerator::cellNumZ)
        .Field("cellPrefab", &CellGenerator::cellPrefab)
        .Field("checkerGenerateSizeX", &CellGenerator::checkerGenerateSizeX)
        .Field("checkerGenerateSizeZ", &CellGenerator::checkerGenerateSizeZ)
        .Field("checkerTilePrefab", &CellGenerator::checkerTilePrefab);
}

GameObject* CellGenerator::MakeRoot(const char* name) {
    GameObject* root = gameObject()->world().CreateGameObject(name, gameObject()->scene());
    root->transform()->SetParent(transform(), false);
    return root;
}

void CellGenerator::Generate() {
    korv::engine::World& world = gameObject()->world();
    // Both old roots go before new ones are made, so repeated runs do not stack boards on top of
    // each other.
    for (GameObject* old : {_root.get(), _checkerRoot.get()})
        if (old) world.DestroyImmediate(old);
    _cells.clear();
    _cellMap.clear();
    // With 0 here, GeneratedCell finds none for any index if this run makes no cells.
    _generatedNumZ = 0;
    _root = MakeRoot("Cells");
    _checkerRoot = MakeRoot("Checker");
    if (cellPrefab && cellNumX > 0 && cellNumZ > 0) {
        // The row length is kept apart from the public cellNumZ, so editing that field later does
        // not shift lookups in the table already built.
        _generatedNumZ = cellNumZ;
        _cellMap.resize(static_cast<size_t>(cellNumX) * static_cast<size_t>(cellNumZ));
        for (int32_t x = 0; x < cellNumX; ++x)
            for (int32_t z = 0; z < cellNumZ; ++z) {
                GameObject* made = world.Instantiate(cellPrefab.get(), _root->transform());
                made->SetName("Cell_" + std::to_string(x) + "_" + std::to_string(z));
                made->transform()->SetPosition(
                    {(x + 0.5f) * cellSize, cellPrefab->transform()->position().y, (z + 0.5f) * cellSize});
                Cell* cell = made->GetComponent<Cell>();
                // An instance without a Cell stays in the scene, but its table entry remains
                // empty.
                if (!cell) continue;
                // Written again because the node was moved after the instance was made.
                cell->position = made->transform()->position();
                cell->size = cellSize;
                cell->i = x;
                cell->j = z;
                _cells.emplace_back(cell);
                // With cellNumZ 10, cell (2, 3) goes to entry 2 * 10 + 3 = 23.
                _cellMap[static_cast<size_t>(x) * static_cast<size_t>(cellNumZ) + static_cast<size_t>(z)] = cell;
            }
    }
    if (checkerTilePrefab)
        for (int32_t x = 0; x < checkerGenerateSizeX; ++x)
            for (int32_t z = 0; z < checkerGenerateSizeZ; ++z) {
                if ((x + z) % 2 != 0) continue;
                GameObject* tile = world.Instantiate(checkerTilePrefab.get(), _checkerRoot->transform());
                tile->SetName("Tile_" + std::to_string(x) + "_" + std::to_string(z));
                tile->transform()->SetPosition(
                    {(x + 0.5f) * cellSize, checkerTilePrefab->transform()->position().y, (z + 0.5f) * cellSize});
            }
}

Cell* CellGenerator::GeneratedCell(int32_t x, int32_t z) const {
    if (x < 0 || z < 0 || z >= _generatedNumZ) return nullptr;
    const size_t index = static_cast<size_t>(x) * static_cast<size_t>(_generatedNumZ) + static_cast<size_t>(z);
    // An x that is too large is caught by the table size: on a 10 by 10 board, (10, 0) gives 100,
    // one past the end.
    return index < _cellMap.size() ? _cellMap[index].get() : nullptr;
}

void CellGenerator::FindNeighbours() {
    if (!_root) return;
    for (const korv::engine::Ref<Cell>& cell : _cells)
        if (cell) cell->neighbours.clear();
    // Visits ordered pairs, so a link is offered from both sides and AddNeighbour drops the
    // repeat. The cost is quadratic: 100 cells make 10,000 pairs.
    for (const korv::engine::Ref<Cell>& a : _cells)
        for (const korv::engine::Ref<Cell>& b : _cells) {
            if (!a || !b || a == b || !a->CanBeNeighbour(b.get())) continue;
            a->AddNeighbour(b.get());
            b->AddNeighbour(a.get());
        }
}
