#pragma once
// The common library's line of fire on the cell grid. Cell (i, j) has its
// centre at (i + 0.5, j + 0.5); all geometry is in single precision. The rules
// engine's tracer (rules/board/BulletTracer.h) shares this geometry and adds
// the rule that grazing two obstacles blocks.

#include <cstdint>
#include <functional>

class BulletTracer {
public:
    using CellTest = std::function<bool(int32_t, int32_t)>;

    // False when the end cell fails the test or a cell whose inner square
    // (side 0.805) the segment meets fails it.
    static bool Trace(int32_t startI, int32_t startJ, int32_t endI, int32_t endJ, const CellTest& IsShootable);
    static bool TraceNullAndJumpOver(int32_t startI, int32_t startJ, int32_t endI, int32_t endJ,
                                     const CellTest& IsExistAndCanJumpOver);
    // Whether the segment meets an edge of the square of that side centred
    // there; edges tested bottom, right, top, left. A segment wholly inside meets none.
    static bool IsCollide(float centerX, float ceneterZ, float size, float startX, float startZ, float endX,
                          float endZ);
    // Whether two segments meet; touching counts.
    static bool IsCollideLineAndLine(float p1StartX, float p1StartZ, float p1EndX, float p1EndZ, float p2StartX,
                                     float p2StartZ, float p2EndX, float p2EndZ);
    static bool IntersectBound(float a, float b, float c, float d);
    // Twice the signed area of the triangle.
    static float Area(float x1, float y1, float x2, float y2, float x3, float y3);
    static void Swap(float& a, float& b);

    // The side of a cell's inner square, and the centre of a cell coordinate.
    static constexpr float INNER_SQUARE = 0.805f;
    static float Centre(int32_t coordinate) { return static_cast<float>(coordinate) + 0.5f; }
};
