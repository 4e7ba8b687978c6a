/*
 * Gives callers compiled entry points to the line-of-fire test: the traces run the header's
 * TraceWith through a std::function, and the geometry helpers forward to the global BulletTracer
 * that Segment uses too.
 */
#include "rules/board/BulletTracer.h"

#include "protocol/common/BulletTracer.h"

namespace KorvaneServer {

namespace {

using Common = ::BulletTracer;

}  // namespace

// The start is tested like the rest of the box: from (0, 0) to (2, 0) a refused (0, 0) stops the
// line, since the segment crosses its inner square's edge on the way out.
bool BulletTracer::Trace(int32_t startI, int32_t startJ, int32_t endI, int32_t endJ, const CellTest& IsShootable) {
    return TraceWith(startI, startJ, endI, endJ, IsShootable);
}

// Only the test's meaning differs from Trace.
bool BulletTracer::TraceNullAndJumpOver(int32_t startI, int32_t startJ, int32_t endI, int32_t endJ,
                                        const CellTest& IsExistAndCanJumpOver) {
    return Trace(startI, startJ, endI, endJ, IsExistAndCanJumpOver);
}

bool BulletTracer::IsCollide(float centerX, float ceneterZ, float size, float startX, float startZ, float endX,
                             float endZ) {
    return Common::IsCollide(centerX, ceneterZ, size, startX, startZ, endX, endZ);
}

bool BulletTracer::IsCollideLineAndLine(float p1StartX, float p1StartZ, float p1EndX, float p1EndZ, float p2StartX,
                                        float p2StartZ, float p2EndX, float p2EndZ) {
    return Common::IsCollideLineAndLine(p1StartX, p1StartZ, p1EndX, p1EndZ, p2StartX, p2StartZ, p2EndX, p2EndZ);
}

bool BulletTracer::IntersectBound(float a, float b, float c, float d) { return Common::IntersectBound(a, b, c, d); }

float BulletTracer::Area(float x1, float y1, float x2, float y2, float x3, float y3) {
    return Common::Area(x1, y1, x2, y2, x3, y3);
}

void BulletTracer::Swap(float& a, float& b) { Common::Swap(a, b); }

}  // namespace KorvaneServer
