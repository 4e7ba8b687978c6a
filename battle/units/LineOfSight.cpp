/*
 * Turns a radius into the row spans of a diamond and hands them out by number.
 */
#include "battle/units/LineOfSight.h"

#include <cstdlib>

void LineOfSight::Build(int32_t radius) {
    if (radius == _radius) return;
    _radius = radius;
    if (!_lines) _lines.emplace();
    _lines->clear();
    if (radius <= 0) return;
    _lines->reserve(static_cast<size_t>(2 * radius + 1));
    // Radius 2 gives rows of 1, 3, 5, 3 and 1 cells, for y from 2 down to -2.
    for (int32_t y = radius; y >= -radius; --y) _lines->push_back({y, std::abs(y) - radius, radius - std::abs(y)});
}

LineOfSight::Line LineOfSight::LineAt(int32_t n) const {
    if (!_lines || n < 0 || n >= GetLinesNum()) return {};
    return (*_lines)[static_cast<size_t>(n)];
}
