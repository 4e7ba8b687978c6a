/*
 * Answers whether a line of fire passes and keeps each answer by its start and end positions. A
 * lookup finds its start's row, made by NewRow when missing, and an entry still at -1 is filled
 * through TraceInGrid from a bit set of refused positions. Hold rebuilds that set and drops the
 * rows once LinesFrom sees another grid, size or shooting count, so it has to run before a row is
 * used. Lines with an end off the grid go to Trace and are not kept.
 */
#include "rules/board/FireLines.h"

#include <algorithm>
#include <bit>
#include <optional>

#include "rules/board/BulletTracer.h"

namespace KorvaneServer::GameData {

bool FireLines::Trace(const CellMapData& map, int32_t fromI, int32_t fromJ, int32_t toI, int32_t toJ) {
    return BulletTracer::TraceWith(fromI, fromJ, toI, toJ,
                                   [&map](int32_t i, int32_t j) { return map.IsShootable(i, j); });
}

bool FireLines::TraceInGrid(const Refused& refused, int32_t fromI, int32_t fromJ, int32_t toI, int32_t toJ) {
    // A refused end settles the answer before any segment is made.
    if (refused.At(toI, toJ)) return false;
    // The refused positions of the box between the ends, row by row and each row's from the left
    // (as BulletTracer::TraceWith meets them): its rows' bits within the box's columns. Most
    // boxes hold none, and the segment is made for the first one met.
    std::optional<BulletTracer::Segment> segment;
    const auto stopped = [&](int32_t i, int32_t j) {
        if (!segment) segment.emplace(fromI, fromJ, toI, toJ);
        return segment->StoppedBy(i, j);
    };
    const auto minJ = static_cast<uint32_t>(std::min(fromJ, toJ)), maxJ = static_cast<uint32_t>(std::max(fromJ, toJ));
    const auto lastI = static_cast<size_t>(std::max(fromI, toI));
    const uint64_t* bits = refused.bits.data();
    if (refused.words == 1) {  // a grid of at most 64 columns: a word a row
        // Columns 2 to 5 give bits 2 to 5: the left shift clears bits 0 and 1, the right shift by
        // 58 keeps bits 0 to 5. Both shifts stay within 0 to 63 because the columns lie on a grid
        // of at most 64.
        const uint64_t columns = (~uint64_t{0} << minJ) & (~uint64_t{0} >> (63 - maxJ));
        for (auto i = static_cast<size_t>(std::min(fromI, toI)); i <= lastI; ++i)
            for (uint64_t row = bits[i] & columns; row != 0; row &= row - 1)
                if (stopped(static_cast<int32_t>(i), std::countr_zero(row))) return false;
        return true;
    }
    const size_t firstWord = minJ / 64, lastWord = maxJ / 64;
    // Columns 60 to 70 span words 0 and 1: firstMask keeps bits 60 to 63 of word 0, lastMask bits
    // 0 to 6 of word 1. A box within one word gets both masks.
    const uint64_t firstMask = ~uint64_t{0} << (minJ % 64), lastMask = ~uint64_t{0} >> (63 - maxJ % 64);
    for (auto i = static_cast<size_t>(std::min(fromI, toI)); i <= lastI; ++i) {
        const uint64_t* row = bits + i * refused.words;
        for (size_t w = firstWord; w <= lastWord; ++w) {
            uint64_t word = row[w];
            if (w == firstWord) word &= firstMask;
            if (w == lastWord) word &= lastMask;
            for (; word != 0; word &= word - 1)
                if (stopped(static_cast<int32_t>(i), static_cast<int32_t>(w * 64) + std::countr_zero(word)))
                    return false;
        }
    }
    return true;
}

void FireLines::Hold(const CellMapData& map) {
    _changes = &map.Changes();
    _shooting = _changes->shooting;
    _columns = static_cast<size_t>(std::max(map.cellNumJ, 0));
    _positions = static_cast<size_t>(std::max(map.cellNumI, 0)) * _columns;
    _rows.clear();
    _rows.resize(_positions);
    _bytes = 0;
    _refused.words = (_columns + 63) / 64;
    // Positions divided by columns is the row count; the divisor of at least 1 covers a grid
    // without columns.
    _refused.bits.assign(_positions / std::max<size_t>(_columns, 1) * _refused.words, 0);
    // Positions beyond the map's own count are not read and keep a clear bit, as holes do.
    const size_t held = std::min(_positions, map.Positions());
    for (size_t at = 0, i = 0, j = 0; at < held; ++at) {
        const CellData* cell = map.CellAt(at);
        if (cell && !cell->isShootable()) _refused.bits[i * _refused.words + j / 64] |= uint64_t{1} << (j % 64);
        if (++j == _columns) {
            j = 0;
            ++i;
        }
    }
}

int8_t* FireLines::NewRow(size_t from) {
    // A 100 by 100 grid takes 10,000 bytes a row, so 838 rows fit and the next one drops them all.
    // That frees the row an earlier From points into, which is why a From lasts only until another
    // start is looked up.
    if (_bytes + _positions > MAX_BYTES) {
        for (auto& kept : _rows) kept.reset();
        _bytes = 0;
    }
    std::unique_ptr<int8_t[]>& row = _rows[from];
    row = std::make_unique<int8_t[]>(_positions);
    // make_unique fills the row with 0, which would read as a blocked line; -1 marks it untraced.
    std::fill_n(row.get(), _positions, int8_t{-1});
    _bytes += _positions;
    return row.get();
}

}  // namespace KorvaneServer::GameData
