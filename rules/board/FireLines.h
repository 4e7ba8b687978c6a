#pragma once
// The lines of fire a board's grid let pass, traced once each while no cell's shootable
// flag changes: BulletTracer over the grid's flags gives the same answer for a line until
// one does (or the grid itself changes), whoever asks and whenever.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "rules/board/CellMapData.h"

namespace KorvaneServer::GameData {

class FireLines {
    // The positions of the grid whose cell refuses a line (a hole lets it pass), one bit each:
    // a row of words for each row of the grid, bit j % 64 of word j / 64.
    struct Refused {
        std::vector<uint64_t> bits;
        size_t words = 0;  // a row's
        bool At(int32_t i, int32_t j) const {
            const uint64_t word = bits[static_cast<size_t>(i) * words + static_cast<size_t>(j) / 64];
            return ((word >> (static_cast<uint32_t>(j) % 64)) & 1) != 0;
        }
    };

public:
    // The lines from one start position, looked up one after another: its row of lines is found
    // once. Valid until lines from another start are looked up or the grid or a flag changes.
    class From {
    public:
        bool Passes(int32_t toI, int32_t toJ) const {
            if (!_row || _map->OutOfMap(toI, toJ)) return Trace(*_map, _fromI, _fromJ, toI, toJ);
            int8_t& known = _row[static_cast<size_t>(toI) * _columns + static_cast<size_t>(toJ)];
            if (known < 0) known = TraceInGrid(*_refused, _fromI, _fromJ, toI, toJ) ? 1 : 0;
            return known != 0;
        }

    private:
        friend class FireLines;
        From(const CellMapData& map, const Refused* refused, int32_t fromI, int32_t fromJ, int8_t* row,
             size_t columns)
            : _map(&map), _refused(refused), _fromI(fromI), _fromJ(fromJ), _row(row), _columns(columns) {}
        const CellMapData* _map;
        const Refused* _refused;  // the grid's refused positions, with a row
        int32_t _fromI;
        int32_t _fromJ;
        int8_t* _row;  // null for a start off the grid: every line traced
        size_t _columns;
    };

    // The lines from (fromI, fromJ), as Passes gives them.
    From LinesFrom(const CellMapData& map, int32_t fromI, int32_t fromJ) {
        if (map.OutOfMap(fromI, fromJ)) return From(map, nullptr, fromI, fromJ, nullptr, 0);
        const GridChanges& changes = map.Changes();
        if (&changes != _changes || changes.shooting != _shooting || static_cast<size_t>(map.cellNumJ) != _columns ||
            static_cast<size_t>(map.cellNumI) * _columns != _positions)
            Hold(map);
        const size_t from = static_cast<size_t>(fromI) * _columns + static_cast<size_t>(fromJ);
        int8_t* row = _rows[from].get();
        if (!row) row = NewRow(from);
        return From(map, &_refused, fromI, fromJ, row, _columns);
    }
    // Whether the line of fire from (fromI, fromJ) to (toI, toJ) passes on the grid, as
    // BulletTracer::TraceWith over map.IsShootable traces it; positions off the grid are
    // traced each time.
    bool Passes(const CellMapData& map, int32_t fromI, int32_t fromJ, int32_t toI, int32_t toJ) {
        if (map.OutOfMap(fromI, fromJ) || map.OutOfMap(toI, toJ)) return Trace(map, fromI, fromJ, toI, toJ);
        return LinesFrom(map, fromI, fromJ).Passes(toI, toJ);
    }

    // What the lines kept may take; past it they are dropped and traced again.
    static constexpr size_t MAX_BYTES = size_t{8} << 20;

private:
    static bool Trace(const CellMapData& map, int32_t fromI, int32_t fromJ, int32_t toI, int32_t toJ);
    // Trace for two positions on the grid, from its refused positions: only those of the box
    // between the ends are looked at, a row's few words at a time.
    static bool TraceInGrid(const Refused& refused, int32_t fromI, int32_t fromJ, int32_t toI, int32_t toJ);
    // Drops the lines kept: they held for another grid, or before a flag changed; the refused
    // positions are read afresh from the grid.
    void Hold(const CellMapData& map);
    // A row of untraced lines for the start position.
    int8_t* NewRow(size_t from);

    // The grid's counts and size the lines kept were traced at.
    const GridChanges* _changes = nullptr;
    uint64_t _shooting = 0;
    size_t _positions = 0;
    size_t _columns = 0;
    // By the line's start position, a row by its end position: -1 untraced, else whether it passes.
    std::vector<std::unique_ptr<int8_t[]>> _rows;
    size_t _bytes = 0;
    // The refused positions as they stood at those counts.
    Refused _refused;
};

}  // namespace KorvaneServer::GameData
