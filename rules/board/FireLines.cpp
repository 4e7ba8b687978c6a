#include "rules/board/FireLines.h"

#include <algorithm>

#include "rules/board/BulletTracer.h"

namespace KorvaneServer::GameData {

bool FireLines::Trace(const CellMapData& map, int32_t fromI, int32_t fromJ, int32_t toI, int32_t toJ) {
    return BulletTracer::TraceWith(fromI, fromJ, toI, toJ,
                                   [&map](int32_t i, int32_t j) { return map.IsShootable(i, j); });
}

bool FireLines::TraceInGrid(const CellMapData& map, int32_t fromI, int32_t fromJ, int32_t toI, int32_t toJ) {
    // Both ends on the grid: so is every position the tracer looks at (the box between them),
    // and each is read straight from its place.
    const size_t columns = static_cast<size_t>(map.cellNumJ);
    return BulletTracer::TraceWith(fromI, fromJ, toI, toJ, [&map, columns](int32_t i, int32_t j) {
        const CellData* cell = map.CellAt(static_cast<size_t>(i) * columns + static_cast<size_t>(j));
        return !cell || cell->isShootable();
    });
}

void FireLines::Hold(const CellMapData& map) {
    _changes = &map.Changes();
    _shooting = _changes->shooting;
    _columns = static_cast<size_t>(std::max(map.cellNumJ, 0));
    _positions = static_cast<size_t>(std::max(map.cellNumI, 0)) * _columns;
    _rows.clear();
    _rows.resize(_positions);
    _bytes = 0;
}

int8_t* FireLines::NewRow(size_t from) {
    if (_bytes + _positions > MAX_BYTES) {
        for (auto& kept : _rows) kept.reset();
        _bytes = 0;
    }
    std::unique_ptr<int8_t[]>& row = _rows[from];
    row = std::make_unique<int8_t[]>(_positions);
    std::fill_n(row.get(), _positions, int8_t{-1});
    _bytes += _positions;
    return row.get();
}

}  // namespace KorvaneServer::GameData
