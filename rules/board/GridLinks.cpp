#include "rules/board/GridLinks.h"

#include <cstdlib>
#include <utility>

#include "rules/board/CellMapData.h"

namespace KorvaneServer::GameData {

namespace {

// A bit for the side (di, dj) of a cell, each of -1, 0 and 1 (nine bits for the nine).
constexpr uint32_t SideBit(int32_t di, int32_t dj) { return 1u << (((di + 1) * 3 + (dj + 1)) & 31); }

}  // namespace

void GridLinks::Make(const CellMapData& map) {
    _usable = false;
    _stepsFollowGrid = -1;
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

void GridLinks::Start(std::vector<uint32_t> counts) {
    _usable = false;
    _stepsFollowGrid = -1;
    // The counts become the starts, one place on: _first[p + 1] is where p's links start.
    _first = std::move(counts);
    uint32_t start = 0;
    for (size_t p = 1; p < _first.size(); ++p) start += std::exchange(_first[p], start);
    if (_room < start) {
        _links = std::make_unique_for_overwrite<GridLink[]>(start);
        _room = start;
    }
}

bool GridLinks::StepsFollowGrid(const CellMapData& map) const {
    if (!_usable) return false;
    if (_stepsFollowGrid >= 0) return _stepsFollowGrid != 0;
    const int32_t rows = map.cellNumI;
    const int32_t columns = map.cellNumJ;
    bool follows = true;
    size_t p = 0;
    for (int32_t i = 0; i < rows && follows; ++i)
        for (int32_t j = 0; j < columns; ++j, ++p) {
            if (!map.CellAt(p)) continue;
            // The sides of (i, j) that hold a cell and the sides its links of cost one lead to,
            // a bit each: the side (di, dj) is bit SideBit(di, dj).
            const uint32_t beside = (i + 1 < rows && map.CellAt(p + columns) ? SideBit(1, 0) : 0u) |
                                    (i > 0 && map.CellAt(p - columns) ? SideBit(-1, 0) : 0u) |
                                    (j + 1 < columns && map.CellAt(p + 1) ? SideBit(0, 1) : 0u) |
                                    (j > 0 && map.CellAt(p - 1) ? SideBit(0, -1) : 0u);
            uint32_t linked = 0;
            for (const GridLink& link : Of(static_cast<int32_t>(p)))
                linked |= link.cost == 1 ? SideBit(link.i - i, link.j - j) : 0u;
            if (linked != beside) follows = false;
        }
    _stepsFollowGrid = follows ? 1 : 0;
    return follows;
}

}  // namespace KorvaneServer::GameData
