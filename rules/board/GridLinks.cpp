#include "rules/board/GridLinks.h"

#include <cstdlib>

#include "rules/board/CellMapData.h"

namespace KorvaneServer::GameData {

void GridLinks::Make(const CellMapData& map) {
    _usable = false;
    if (!map.HasGrid()) return;
    const int32_t rows = map.cellNumI;
    const int32_t columns = map.cellNumJ;
    const size_t positions = static_cast<size_t>(rows) * static_cast<size_t>(columns);
    if (rows < 1 || columns < 1 || positions != map.Positions()) return;
    size_t count = 0;
    for (size_t p = 0; p < positions; ++p)
        if (const CellData* cell = map.CellAt(p)) count += cell->neighbours.size();
    _first.resize(positions + 1);
    if (_room < count) {
        _links = std::make_unique_for_overwrite<GridLink[]>(count);
        _room = count;
    }
    GridLink* const links = _links.get();
    GridLink* link = links;
    size_t p = 0;
    for (int32_t i = 0; i < rows; ++i)
        for (int32_t j = 0; j < columns; ++j, ++p) {
            _first[p] = static_cast<uint32_t>(link - links);
            const CellData* cell = map.CellAt(p);
            if (!cell) continue;
            // Every cell the grid holds is where it stands and counts its changes in the grid's.
            if (cell->i != i || cell->j != j || !map.CountsChangesOf(cell)) return;
            for (CellData* n : cell->neighbours) {
                // A link must lead to a cell the grid holds where it stands (whose changes are
                // checked at its own position).
                if (!n) return;
                const int32_t ni = n->i;
                const int32_t nj = n->j;
                if (static_cast<uint32_t>(ni) >= static_cast<uint32_t>(rows) ||
                    static_cast<uint32_t>(nj) >= static_cast<uint32_t>(columns))
                    return;
                const int32_t at = ni * columns + nj;
                if (map.CellAt(static_cast<size_t>(at)) != n) return;
                *link++ = {n, at, std::abs(i - ni) + std::abs(j - nj), ni, nj};
            }
        }
    _first[p] = static_cast<uint32_t>(link - links);
    _usable = true;
}

}  // namespace KorvaneServer::GameData
