#pragma once
// Line of fire on the cell grid: whether the segment between two cell centres
// passes. Cell (i, j) is the unit square from (i, j) to (i + 1, j + 1); all
// geometry is in single precision.

#include <algorithm>
#include <cstdint>
#include <functional>

#include "protocol/common/BulletTracer.h"

namespace KorvaneServer {

class BulletTracer {
public:
    // Whether a position lets the line pass.
    using CellTest = std::function<bool(int32_t, int32_t)>;

    // Blocked when the end position is refused, when the segment meets the
    // inner square (side 0.805) of a refused position, or when it grazes the
    // full squares of two refused positions.
    static bool Trace(int32_t startI, int32_t startJ, int32_t endI, int32_t endJ, const CellTest& IsShootable);
    // The same with the test called directly (no std::function between): the AI
    // traces many lines a decision.
    template <class Test>
    static bool TraceWith(int32_t startI, int32_t startJ, int32_t endI, int32_t endJ, const Test& isShootable);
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

template <class Test>
bool BulletTracer::TraceWith(int32_t startI, int32_t startJ, int32_t endI, int32_t endJ, const Test& isShootable) {
    using Common = ::BulletTracer;
    constexpr float FULL_SQUARE = 1.0f;
    if (!isShootable(endI, endJ)) return false;
    const float sx = Common::Centre(startI), sz = Common::Centre(startJ);
    const float ex = Common::Centre(endI), ez = Common::Centre(endJ);
    bool grazedOne = false;
    for (int32_t i = std::min(startI, endI); i <= std::max(startI, endI); ++i) {
        for (int32_t j = std::min(startJ, endJ); j <= std::max(startJ, endJ); ++j) {
            if (isShootable(i, j)) continue;
            const float cx = Common::Centre(i), cz = Common::Centre(j);
            if (Common::IsCollide(cx, cz, Common::INNER_SQUARE, sx, sz, ex, ez)) return false;
            if (Common::IsCollide(cx, cz, FULL_SQUARE, sx, sz, ex, ez)) {
                if (grazedOne) return false;
                grazedOne = true;
            }
        }
    }
    return true;
}

}  // namespace KorvaneServer
