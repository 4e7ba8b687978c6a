#pragma once
// A diamond of cells (every cell within a Manhattan distance of a centre) as
// horizontal spans: line n covers the cells i + xStartOffset .. i + xEndOffset
// of row j + yOffset around a centre (i, j), from the top row down. Building
// for the radius of the last build keeps the lines.

#include <cstdint>
#include <optional>
#include <vector>

class LineOfSight {
public:
    struct Line {
        int32_t yOffset = 0;
        int32_t xStartOffset = 0;
        int32_t xEndOffset = 0;
    };

    // 2 x radius + 1 lines, none for a radius of 0 or less.
    void Build(int32_t radius);
    // Never built, or built for a radius of 0 or less.
    bool IsEmpty() const { return !_lines || _lines->empty(); }
    int32_t GetLinesNum() const { return _lines ? static_cast<int32_t>(_lines->size()) : 0; }
    // The fields of line n; 0 when there is no such line.
    int32_t GetYOffset(int32_t n) const { return LineAt(n).yOffset; }
    int32_t GetXStartOffset(int32_t n) const { return LineAt(n).xStartOffset; }
    int32_t GetXEndOffset(int32_t n) const { return LineAt(n).xEndOffset; }

private:
    Line LineAt(int32_t n) const;

    int32_t _radius = 0;
    std::optional<std::vector<Line>> _lines;
};
