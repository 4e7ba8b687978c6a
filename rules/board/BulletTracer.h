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
    // A segment between two cell centres met by the refused positions of the box between
    // them, given one by one: the line is stopped by one whose inner square the segment meets
    // or by a second whose full square it grazes, so the positions may come in any order.
    class Segment {
    public:
        Segment(int32_t startI, int32_t startJ, int32_t endI, int32_t endJ);
        // Takes a refused position of the box; true once the segment is stopped.
        bool StoppedBy(int32_t i, int32_t j);

    private:
        float _sx, _sz, _ex, _ez;
        bool _grazedOne = false;
    };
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

inline BulletTracer::Segment::Segment(int32_t startI, int32_t startJ, int32_t endI, int32_t endJ)
    : _sx(::BulletTracer::Centre(startI)),
      _sz(::BulletTracer::Centre(startJ)),
      _ex(::BulletTracer::Centre(endI)),
      _ez(::BulletTracer::Centre(endJ)) {}

inline bool BulletTracer::Segment::StoppedBy(int32_t i, int32_t j) {
    using Common = ::BulletTracer;
    constexpr float FULL_SQUARE = 1.0f;
    const float cx = Common::Centre(i), cz = Common::Centre(j);
    if (Common::IsCollide(cx, cz, Common::INNER_SQUARE, _sx, _sz, _ex, _ez)) return true;
    if (!Common::IsCollide(cx, cz, FULL_SQUARE, _sx, _sz, _ex, _ez)) return false;
    if (_grazedOne) return true;
    _grazedOne = true;
    return false;
}

template <class Test>
bool BulletTracer::TraceWith(int32_t startI, int32_t startJ, int32_t endI, int32_t endJ, const Test& isShootable) {
    if (!isShootable(endI, endJ)) return false;
    Segment segment(startI, startJ, endI, endJ);
    for (int32_t i = std::min(startI, endI); i <= std::max(startI, endI); ++i)
        for (int32_t j = std::min(startJ, endJ); j <= std::max(startJ, endJ); ++j)
            if (!isShootable(i, j) && segment.StoppedBy(i, j)) return false;
    return true;
}

}  // namespace KorvaneServer
