/*
 * Decides whether a straight line between two cell centres is clear. Trace goes over the rectangle
 * of cells spanned by the two ends and, for each cell whose inner square the line meets, asks the
 * caller's test. The geometry below it reduces that to segment against segment: IsCollide tries
 * the square's four edges, and IsCollideLineAndLine compares bounds and then sides.
 */
#include "protocol/common/BulletTracer.h"

#include <algorithm>

namespace {

// The sign tells on which side of direction a the vector b lies; 0 means they are parallel.
float Cross(float ax, float az, float bx, float bz) { return ax * bz - az * bx; }

}  // namespace

bool BulletTracer::Trace(int32_t startI, int32_t startJ, int32_t endI, int32_t endJ, const CellTest& IsShootable) {
    if (!IsShootable(endI, endJ)) return false;
    const float sx = Centre(startI), sz = Centre(startJ), ex = Centre(endI), ez = Centre(endJ);
    for (int32_t i = std::min(startI, endI); i <= std::max(startI, endI); ++i)
        for (int32_t j = std::min(startJ, endJ); j <= std::max(startJ, endJ); ++j)
            if (IsCollide(Centre(i), Centre(j), INNER_SQUARE, sx, sz, ex, ez) && !IsShootable(i, j)) return false;
    // The start cell is tested too once the line leaves it. From (0,0) to (1,1) the inner squares
    // of (0,1) and (1,0) are missed, so those neighbours cannot block a diagonal; squares of side
    // 1 would touch the line at their corner.
    return true;
}

bool BulletTracer::TraceNullAndJumpOver(int32_t startI, int32_t startJ, int32_t endI, int32_t endJ,
                                        const CellTest& IsExistAndCanJumpOver) {
    return Trace(startI, startJ, endI, endJ, IsExistAndCanJumpOver);
}

bool BulletTracer::IsCollide(float centerX, float ceneterZ, float size, float startX, float startZ, float endX,
                             float endZ) {
    const float h = size / 2.0f;
    const float left = centerX - h, right = centerX + h, bottom = ceneterZ - h, top = ceneterZ + h;
    return IsCollideLineAndLine(left, bottom, right, bottom, startX, startZ, endX, endZ) ||
           IsCollideLineAndLine(right, bottom, right, top, startX, startZ, endX, endZ) ||
           IsCollideLineAndLine(right, top, left, top, startX, startZ, endX, endZ) ||
           IsCollideLineAndLine(left, top, left, bottom, startX, startZ, endX, endZ);
}

bool BulletTracer::IsCollideLineAndLine(float p1StartX, float p1StartZ, float p1EndX, float p1EndZ, float p2StartX,
                                        float p2StartZ, float p2EndX, float p2EndZ) {
    // Needed for segments on one line: their cross products are all 0, so the side test alone
    // would report a hit even when they lie apart.
    if (!IntersectBound(p1StartX, p1EndX, p2StartX, p2EndX) || !IntersectBound(p1StartZ, p1EndZ, p2StartZ, p2EndZ))
        return false;
    const float px = p1EndX - p1StartX, pz = p1EndZ - p1StartZ;
    const float qx = p2EndX - p2StartX, qz = p2EndZ - p2StartZ;
    // Zero or less when the ends of the second segment lie on opposite sides of the first, or one
    // lies on its line.
    const float sideOfQ = Cross(px, pz, p2StartX - p1StartX, p2StartZ - p1StartZ) *
                          Cross(px, pz, p2EndX - p1StartX, p2EndZ - p1StartZ);
    const float sideOfP = Cross(qx, qz, p1StartX - p2StartX, p1StartZ - p2StartZ) *
                          Cross(qx, qz, p1EndX - p2StartX, p1EndZ - p2StartZ);
    return sideOfQ <= 0.0f && sideOfP <= 0.0f;
}

// The ends may come in either order: 3 to 1 and 2 to 5 overlap because 2 <= 3.
bool BulletTracer::IntersectBound(float a, float b, float c, float d) {
    return std::max(std::min(a, b), std::min(c, d)) <= std::min(std::max(a, b), std::max(c, d));
}

float BulletTracer::Area(float x1, float y1, float x2, float y2, float x3, float y3) {
    return (x2 - x1) * (y3 - y1) - (y2 - y1) * (x3 - x1);
}

void BulletTracer::Swap(float& a, float& b) { std::swap(a, b); }

