#pragma once
// Line of fire on the cell grid: whether the segment between two cell centres
// passes. Cell (i, j) is the unit square from (i, j) to (i + 1, j + 1); all
// geometry is in single precision.

#include <cstdint>
#include <functional>

namespace KorvaneServer {

class BulletTracer {
public:
    // Whether a position lets the line pass.
    using CellTest = std::function<bool(int32_t, int32_t)>;

    // Blocked when the end position is refused, when the segment meets the
    // inner square (side 0.805) of a refused position, or when it grazes the
    // full squares of two refused positions.
    static bool Trace(int32_t startI, int32_t startJ, int32_t endI, int32_t endJ, const CellTest& IsShootable);
    // Trace for jumps and teleports.
    static bool TraceNullAndJumpOver(int32_t startI, int32_t startJ, int32_t endI, int32_t endJ,
                                     const CellTest& IsExistAndCanJumpOver);
    // Whether the segment meets an edge of the square of that side centred
    // there; edges tested bottom, right, top, left.
    static bool IsCollide(float centerX, float ceneterZ, float size, float startX, float startZ, float endX,
                          float endZ);
    // Whether two segments meet; touching counts.
    static bool IsCollideLineAndLine(float p1StartX, float p1StartZ, float p1EndX, float p1EndZ, float p2StartX,
                                     float p2StartZ, float p2EndX, float p2EndZ);
    static bool IntersectBound(float a, float b, float c, float d);
    // Twice the signed area of the triangle.
    static float Area(float x1, float y1, float x2, float y2, float x3, float y3);
    static void Swap(float& a, float& b);
};

}  // namespace KorvaneServer
