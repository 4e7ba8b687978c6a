/*
 * Holds 2D rectangles as a minimum corner plus size, and 3D boxes as a centre plus half size. The
 * box tests work on corners derived through min and max, so changing centre or extents takes
 * effect at once.
 */
#pragma once
// Axis-aligned rectangles and boxes.

#include "engine/maths/Vector.h"

namespace korv::engine {

struct Rect {
    float x = 0, y = 0, width = 0, height = 0;

    constexpr Rect() = default;
    constexpr Rect(float x_, float y_, float w, float h) : x(x_), y(y_), width(w), height(h) {}

    float xMin() const { return x; }
    float yMin() const { return y; }
    float xMax() const { return x + width; }
    float yMax() const { return y + height; }
    Vector2 center() const { return {x + width / 2, y + height / 2}; }
    Vector2 size() const { return {width, height}; }
    // Edges included at the minimum, excluded at the maximum.
    bool Contains(Vector2 p) const { return p.x >= xMin() && p.x < xMax() && p.y >= yMin() && p.y < yMax(); }
    // Strict comparisons: rectangles that only share an edge do not overlap.
    bool Overlaps(const Rect& o) const { return o.xMax() > xMin() && o.xMin() < xMax() && o.yMax() > yMin() && o.yMin() < yMax(); }
    bool operator==(const Rect&) const = default;
};

struct Bounds {
    Vector3 center;
    // Half the size: a box of size 4 at 0 spans -2..2. Default bounds are the single point at the
    // origin, which Encapsulate then keeps inside.
    Vector3 extents;

    Bounds() = default;
    Bounds(Vector3 center_, Vector3 size) : center(center_), extents(size * 0.5f) {}

    Vector3 size() const { return extents * 2.0f; }
    Vector3 min() const { return center - extents; }
    Vector3 max() const { return center + extents; }
    bool Contains(Vector3 p) const {
        Vector3 lo = min(), hi = max();
        return p.x >= lo.x && p.x <= hi.x && p.y >= lo.y && p.y <= hi.y && p.z >= lo.z && p.z <= hi.z;
    }
    // Faces count here, so boxes that merely touch do intersect, unlike Rect::Overlaps.
    bool Intersects(const Bounds& o) const {
        Vector3 a = min(), b = max(), c = o.min(), d = o.max();
        return a.x <= d.x && b.x >= c.x && a.y <= d.y && b.y >= c.y && a.z <= d.z && b.z >= c.z;
    }
    // Grows to hold the point.
    void Encapsulate(Vector3 p);
};

}  // namespace korv::engine
