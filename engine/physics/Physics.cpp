/*
 * Answers ray and capsule-sweep queries against the current world's box and capsule colliders.
 * Both kinds of query take the same path: Candidates filters the world's list, a loose bounding
 * sphere rejects what is far off, ShapeOf builds the exact world-space shape, the narrow test
 * finds the hit, and the hits are sorted by distance. Shapes are rebuilt from the transforms for
 * each query, so no state has to be kept in step with moving objects. A ray that starts inside a
 * shape does not hit it, while a sweep that starts overlapping one reports it at distance 0.
 */
#include "engine/physics/Physics.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ComponentType.h"
#include "engine/World.h"
#include "engine/physics/Collider.h"

namespace korv::engine {

// A hit that was never filled in has no collider and gives null here.
Transform* RaycastHit::transform() const { return collider ? collider->transform() : nullptr; }
GameObject* RaycastHit::gameObject() const { return collider ? collider->gameObject() : nullptr; }

namespace {

constexpr float kInf = std::numeric_limits<float>::infinity();

float Axis(Vector3 v, int i) { return i == 0 ? v.x : i == 1 ? v.y : v.z; }
void SetAxis(Vector3& v, int i, float value) { (i == 0 ? v.x : i == 1 ? v.y : v.z) = value; }

// By the registered type record: cheaper than a cast, and the query's two shapes are exact types.
bool IsBox(const Component& c) {
    // The record's address is looked up once, on the first call. The static_casts in BoundOf and
    // ShapeOf rely on this test.
    static const ComponentType* const box = &TypeOf<BoxCollider>();
    return &c.Type() == box;
}
bool IsCapsule(const Component& c) {
    static const ComponentType* const capsule = &TypeOf<CapsuleCollider>();
    return &c.Type() == capsule;
}

// A box in world space: centre, rotation and half sizes (the object's scale applied).
struct WorldBox {
    Vector3 center;
    Quaternion rotation;
    Vector3 half;

    // Only rotation and translation are undone, since the scale is already in the half sizes.
    // Lengths measured in local space are therefore world lengths.
    Vector3 ToLocal(Vector3 p) const { return Quaternion::Inverse(rotation) * (p - center); }
    Vector3 ToWorld(Vector3 p) const { return center + rotation * p; }
};

WorldBox BoxOf(const BoxCollider& box) {
    const Transform& t = *box.transform();
    const Vector3 scale = t.lossyScale();
    const Quaternion rotation = t.rotation();
    const Vector3 size = Vector3::Scale(box.size, scale);
    // A mirrored (negative) scale would give negative half sizes; the clamps to -half..half need
    // them at zero or above.
    return {t.position() + rotation * Vector3::Scale(box.center, scale), rotation,
            Vector3(std::fabs(size.x), std::fabs(size.y), std::fabs(size.z)) * 0.5f};
}

// A capsule in world space: the segment between its end spheres' centres, and the radius.
struct WorldCapsule {
    Vector3 a, b;
    float radius = 0;
};

// The radius grows with the larger scale across the axis, the height with the scale along it.
WorldCapsule CapsuleOf(const CapsuleCollider& capsule) {
    const Transform& t = *capsule.transform();
    const Vector3 scale = t.lossyScale();
    const int axis = static_cast<int>(capsule.direction);
    float across = 0;
    for (int i = 0; i < 3; ++i)
        if (i != axis) across = std::max(across, std::fabs(Axis(scale, i)));
    const float radius = std::fabs(capsule.radius) * across;
    // The height is held to at least the diameter, so the half segment below cannot be negative;
    // at equality both ends meet and the capsule is a sphere. Example along Y: radius 0.5, height
    // 2 and scale (2, 3, 1) give across 2, radius 1, height 6 and ends 2 either side of the
    // centre.
    const float height = std::max(std::fabs(capsule.height) * std::fabs(Axis(scale, axis)), radius * 2);
    Vector3 localAxis;
    SetAxis(localAxis, axis, 1);
    const Quaternion rotation = t.rotation();
    const Vector3 center = t.position() + rotation * Vector3::Scale(capsule.center, scale);
    const Vector3 along = rotation * localAxis * (height * 0.5f - radius);
    return {center - along, center + along, radius};
}

// A collider's shape in world space, with the sphere and the box around it (for quick rejects).
struct WorldShape {
    const Collider* collider = nullptr;
    // Tells which of box and capsule is filled in; the other keeps its defaults.
    bool isBox = false;
    WorldBox box;
    WorldCapsule capsule;
    Vector3 centre;
    float radius = 0;
    Vector3 min, max;
};

std::optional<WorldShape> ShapeOf(const Collider& collider) {
    WorldShape s;
    s.collider = &collider;
    if (IsBox(collider)) {
        s.isBox = true;
        s.box = BoxOf(static_cast<const BoxCollider&>(collider));
        s.centre = s.box.center;
        s.radius = s.box.half.magnitude();
        const Vector3 ax = s.box.rotation * Vector3::right(), ay = s.box.rotation * Vector3::up(),
                      az = s.box.rotation * Vector3::forward();
        const Vector3 h = s.box.half;
        // The half size of the upright box around the turned one: on each world axis, the three
        // half sizes weighted by how far their own axes lean along it. Half sizes (2, 1, 1) turned
        // 90 degrees about z reach 1 in x and 2 in y.
        const Vector3 reach(std::fabs(ax.x) * h.x + std::fabs(ay.x) * h.y + std::fabs(az.x) * h.z,
                            std::fabs(ax.y) * h.x + std::fabs(ay.y) * h.y + std::fabs(az.y) * h.z,
                            std::fabs(ax.z) * h.x + std::fabs(ay.z) * h.y + std::fabs(az.z) * h.z);
        s.min = s.centre - reach;
        s.max = s.centre + reach;
        return s;
    }
    if (IsCapsule(collider)) {
        s.capsule = CapsuleOf(static_cast<const CapsuleCollider&>(collider));
        const WorldCapsule& c = s.capsule;
        s.centre = (c.a + c.b) * 0.5f;
        // From the middle, the farthest point of the capsule is the tip of a cap: half the segment
        // plus the radius.
        s.radius = (c.b - c.a).magnitude() * 0.5f + c.radius;
        const Vector3 r(c.radius, c.radius, c.radius);
        s.min = Vector3(std::min(c.a.x, c.b.x), std::min(c.a.y, c.b.y), std::min(c.a.z, c.b.z)) - r;
        s.max = Vector3(std::max(c.a.x, c.b.x), std::max(c.a.y, c.b.y), std::max(c.a.z, c.b.z)) + r;
        return s;
    }
    return std::nullopt;
}

// The sphere around a collider's shape, found without turning its axes (a quick reject first).
bool BoundOf(const Collider& collider, Vector3& centre, float& radius) {
    const Transform& t = *collider.transform();
    const Vector3 scale = t.lossyScale();
    Vector3 offset;
    if (IsBox(collider)) {
        const auto& box = static_cast<const BoxCollider&>(collider);
        offset = Vector3::Scale(box.center, scale);
        radius = Vector3::Scale(box.size, scale).magnitude() * 0.5f;
    } else if (IsCapsule(collider)) {
        const auto& capsule = static_cast<const CapsuleCollider&>(collider);
        const float largest = std::max({std::fabs(scale.x), std::fabs(scale.y), std::fabs(scale.z)});
        offset = Vector3::Scale(capsule.center, scale);
        // The largest scale is applied to both measures, which can only overstate the size. With
        // radius 0.5, height 2 and scale (3, 1, 1) along Y this gives 3, where the capsule itself
        // reaches 1.5.
        radius = std::max(std::fabs(capsule.height) * 0.5f, std::fabs(capsule.radius)) * largest;
    } else {
        return false;
    }
    centre = t.position();
    // A zero offset stays zero under any rotation, so the rotation is fetched only when it
    // matters.
    if (offset.x != 0 || offset.y != 0 || offset.z != 0) centre = centre + t.rotation() * offset;
    return true;
}

// The distance from the point to the stretch [0, length] of the line through origin along the unit direction.
float DistanceToStretch(Vector3 point, Vector3 origin, Vector3 direction, float length) {
    // The dot product is a distance only because the direction has unit length. The clamp makes
    // points behind the origin measure to the origin: for a stretch along +x from 0, the point
    // (-3, 4, 0) is 5 away.
    const float along = std::clamp(Vector3::Dot(point - origin, direction), 0.0f, length);
    return (point - (origin + direction * along)).magnitude();
}

// The broad phase's reject: true only when the point is surely farther than reach from the
// stretch (compared squared, with a little slack, so that it never rejects what
// DistanceToStretch(...) <= reach would keep).
bool SurelyFarFromStretch(Vector3 point, Vector3 origin, Vector3 direction, float length, float reach) {
    const float along = std::clamp(Vector3::Dot(point - origin, direction), 0.0f, length);
    // The slack has a relative part for large reaches and a fixed part for tiny ones: a reach of 1
    // becomes 1.0002 and a reach of 0 becomes 0.0001.
    const float limit = reach * 1.0001f + 1e-4f;
    return (point - (origin + direction * along)).sqrMagnitude() > limit * limit;
}

Vector3 ClosestOnSegment(Vector3 a, Vector3 b, Vector3 p) {
    const Vector3 ab = b - a;
    const float len2 = Vector3::Dot(ab, ab);
    // A sphere-like capsule has both ends in one place; this avoids dividing by zero.
    if (len2 <= 0) return a;
    return a + ab * std::clamp(Vector3::Dot(p - a, ab) / len2, 0.0f, 1.0f);
}

// The closest points of two segments (p on the first, q on the second).
void ClosestOfSegments(Vector3 p1, Vector3 q1, Vector3 p2, Vector3 q2, Vector3& p, Vector3& q) {
    const Vector3 d1 = q1 - p1, d2 = q2 - p2, r = p1 - p2;
    const float a = Vector3::Dot(d1, d1), e = Vector3::Dot(d2, d2), f = Vector3::Dot(d2, r);
    float s = 0, t = 0;
    if (a <= 1e-12f && e <= 1e-12f) {
        p = p1;
        q = p2;
        return;
    }
    if (a <= 1e-12f) {
        t = std::clamp(f / e, 0.0f, 1.0f);
    } else {
        const float c = Vector3::Dot(d1, r);
        // The second segment is a point: t stays 0 and only s is projected.
        if (e <= 1e-12f) {
            s = std::clamp(-c / a, 0.0f, 1.0f);
        } else {
            const float b = Vector3::Dot(d1, d2);
            const float denom = a * e - b * b;
            // Parallel segments make denom vanish and have many equally near pairs; s starts at 0
            // and the steps below settle the rest.
            s = denom > 1e-12f ? std::clamp((b * f - c * e) / denom, 0.0f, 1.0f) : 0.0f;
            t = (b * s + f) / e;
            if (t < 0) {
                t = 0;
                s = std::clamp(-c / a, 0.0f, 1.0f);
            } else if (t > 1) {
                t = 1;
                s = std::clamp((b - c) / a, 0.0f, 1.0f);
            }
        }
    }
    p = p1 + d1 * s;
    q = p2 + d2 * t;
}

// ---- rays ----

// Where the ray enters the sphere (distance along it, origin outside), if it does.
std::optional<float> RayIntoSphere(const Ray& ray, Vector3 center, float radius) {
    const Vector3 oc = ray.origin - center;
    const float b = Vector3::Dot(oc, ray.direction);
    const float c = Vector3::Dot(oc, oc) - radius * radius;
    const float h = b * b - c;
    if (h < 0) return std::nullopt;
    // The smaller root is the entry, given a unit direction. For radius 1 centred 5 ahead, b = -5,
    // c = 24 and h = 1, so t = 4. It is negative when the sphere lies behind the origin or holds
    // it.
    const float t = -b - std::sqrt(h);
    if (t < 0) return std::nullopt;
    return t;
}

struct RayHit {
    float distance;
    Vector3 point, normal;
};

// Cuts the ray against the three pairs of faces in the box's space and keeps the latest entry and
// the earliest exit; the ray meets the box only while entry does not pass exit. Turning the ray
// keeps its length, so the distances hold in world space too.
std::optional<RayHit> RayIntoBox(const Ray& ray, const WorldBox& box) {
    const Vector3 o = box.ToLocal(ray.origin);
    const Vector3 d = Quaternion::Inverse(box.rotation) * ray.direction;
    float enter = -kInf, exit = kInf;
    int enterAxis = -1;
    for (int i = 0; i < 3; ++i) {
        const float oi = Axis(o, i), di = Axis(d, i), hi = Axis(box.half, i);
        // A ray parallel to this pair of faces never crosses them: it misses when it starts
        // outside them, otherwise the pair sets no limit.
        if (std::fabs(di) < 1e-12f) {
            if (oi < -hi || oi > hi) return std::nullopt;
            continue;
        }
        float t1 = (-hi - oi) / di, t2 = (hi - oi) / di;
        if (t1 > t2) std::swap(t1, t2);
        // Strictly greater, so a ray that enters exactly through an edge takes the normal of the
        // lower axis.
        if (t1 > enter) {
            enter = t1;
            enterAxis = i;
        }
        exit = std::min(exit, t2);
        if (enter > exit) return std::nullopt;
    }
    if (enterAxis < 0 || enter < 0) return std::nullopt;  // inside (or a box of no extent along the ray)
    Vector3 local;
    // The face entered looks against the ray. With half sizes of 1, a ray from x = -3 along +x
    // enters at 2 through the face whose normal is -x.
    SetAxis(local, enterAxis, Axis(d, enterAxis) > 0 ? -1.0f : 1.0f);
    return RayHit{enter, ray.GetPoint(enter), box.rotation * local};
}

std::optional<RayHit> RayIntoCapsule(const Ray& ray, const WorldCapsule& capsule) {
    const Vector3 nearest = ClosestOnSegment(capsule.a, capsule.b, ray.origin);
    if ((ray.origin - nearest).sqrMagnitude() < capsule.radius * capsule.radius) return std::nullopt;  // inside
    // The capsule is its two end spheres and the cylinder between them: the ray enters it
    // where it first enters one of them (a ray through an end disc entered that end's sphere first).
    std::optional<float> best;
    auto keep = [&best](std::optional<float> t) {
        if (t && (!best || *t < *best)) best = t;
    };
    keep(RayIntoSphere(ray, capsule.a, capsule.radius));
    keep(RayIntoSphere(ray, capsule.b, capsule.radius));
    const Vector3 ba = capsule.b - capsule.a, oa = ray.origin - capsule.a;
    const float baba = Vector3::Dot(ba, ba);
    // Without a length between the ends there is no cylinder, and the spheres have said
    // everything.
    if (baba > 0) {
        const float bard = Vector3::Dot(ba, ray.direction), baoa = Vector3::Dot(ba, oa);
        const float k2 = baba - bard * bard;
        const float k1 = baba * Vector3::Dot(oa, ray.direction) - baoa * bard;
        const float k0 = baba * Vector3::Dot(oa, oa) - baoa * baoa - capsule.radius * capsule.radius * baba;
        const float h = k1 * k1 - k2 * k0;
        // k2 is near zero when the ray runs along the axis; the division is skipped, and such a
        // ray can only come in through an end sphere.
        if (k2 > 1e-12f && h >= 0) {
            const float t = (-k1 - std::sqrt(h)) / k2;
            // The height of the hit along the axis, times the segment's length, so 0..baba lies
            // between the end discs. For ends (0,0,0) and (0,2,0), radius 1 and a ray from
            // (-5,1,0) along +x: k2 = 4, k1 = -20, k0 = 96, h = 16, t = 4 and y = 2 of 4.
            const float y = baoa + t * bard;
            if (t >= 0 && y >= 0 && y <= baba) keep(t);
        }
    }
    if (!best) return std::nullopt;
    const Vector3 point = ray.GetPoint(*best);
    // Measured from the nearest point of the segment, one formula serves both the side and the
    // caps.
    const Vector3 normal = (point - ClosestOnSegment(capsule.a, capsule.b, point)).normalized();
    return RayHit{*best, point, normal};
}

// maxDistance serves only the sphere reject here, so the hit returned may lie beyond it; the
// caller has to check.
std::optional<RayHit> RayInto(const Ray& ray, const WorldShape& shape, float maxDistance) {
    if (DistanceToStretch(shape.centre, ray.origin, ray.direction, maxDistance) > shape.radius) return std::nullopt;
    return shape.isBox ? RayIntoBox(ray, shape.box) : RayIntoCapsule(ray, shape.capsule);
}

// ---- capsule sweeps ----

// The distance from the segment to the box, with the nearest points (s on the segment, q on the box).
float SegmentToBox(Vector3 a, Vector3 b, const WorldBox& box, Vector3& s, Vector3& q) {
    const Vector3 la = box.ToLocal(a), lb = box.ToLocal(b);
    auto clampToBox = [&box](Vector3 p) {
        return Vector3(std::clamp(p.x, -box.half.x, box.half.x), std::clamp(p.y, -box.half.y, box.half.y),
                       std::clamp(p.z, -box.half.z, box.half.z));
    };
    auto gap = [&](float u) {
        const Vector3 p = Vector3::LerpUnclamped(la, lb, u);
        return (p - clampToBox(p)).sqrMagnitude();
    };
    // The distance from a point moving along the segment to a convex box is convex: golden-section search.
    float lo = 0, hi = 1;
    constexpr float kRatio = 0.618034f;
    float u1 = hi - kRatio * (hi - lo), u2 = lo + kRatio * (hi - lo);
    float g1 = gap(u1), g2 = gap(u2);
    for (int i = 0; i < 32; ++i) {
        // The lowest point lies on the side of the smaller probe. With this ratio the surviving
        // probe falls where the next round needs one, so each round costs a single new gap. After
        // 32 rounds the stretch is about 2e-7 of the segment.
        if (g1 <= g2) {
            hi = u2;
            u2 = u1;
            g2 = g1;
            u1 = hi - kRatio * (hi - lo);
            g1 = gap(u1);
        } else {
            lo = u1;
            u1 = u2;
            g1 = g2;
            u2 = lo + kRatio * (hi - lo);
            g2 = gap(u2);
        }
    }
    float u = (lo + hi) * 0.5f;
    // The search closes in on an end without landing on it, so both ends are tried outright.
    for (float end : {0.0f, 1.0f})
        if (gap(end) < gap(u)) u = end;
    const Vector3 p = Vector3::LerpUnclamped(la, lb, u);
    const Vector3 c = clampToBox(p);
    s = box.ToWorld(p);
    q = box.ToWorld(c);
    return (p - c).magnitude();
}

struct Contact {
    float gap;  // distance between the swept capsule and the collider's surface (negative when overlapping)
    Vector3 onCapsule, onCollider;
};

// Moves a capsule along a unit direction and finds where it first touches a collider. Into narrows
// the sweep to the stretch where the bounding boxes meet, then searches that stretch with the
// exact gap.
class Sweep {
public:
    Sweep(Vector3 p1, Vector3 p2, float radius, Vector3 direction)
        : p1_(p1), p2_(p2), radius_(radius), direction_(direction) {}

    std::optional<RaycastHit> Into(Collider& collider, const WorldShape& shape, float maxDistance) const {
        // The capsule's centre moves along the sweep; nothing within its reach of that path, no touch.
        const Vector3 middle = (p1_ + p2_) * 0.5f;
        const float reach = (p2_ - p1_).magnitude() * 0.5f + radius_;
        if (DistanceToStretch(shape.centre, middle, direction_, maxDistance) > reach + shape.radius) return std::nullopt;
        float lo = 0, hi = 0;
        Bounds target;
        target.center = (shape.min + shape.max) * 0.5f;
        target.extents = (shape.max - shape.min) * 0.5f;
        if (!Window(target, maxDistance, lo, hi)) return std::nullopt;
        // The gap and nearest points with the capsule moved by t. onCapsule stays on the swept
        // capsule's axis, not on its surface.
        auto at = [&](float t) {
            const Vector3 a = p1_ + direction_ * t, b = p2_ + direction_ * t;
            Contact c;
            if (shape.isBox) {
                c.gap = SegmentToBox(a, b, shape.box, c.onCapsule, c.onCollider) - radius_;
            } else {
                ClosestOfSegments(a, b, shape.capsule.a, shape.capsule.b, c.onCapsule, c.onCollider);
                const Vector3 towards = (c.onCapsule - c.onCollider).normalized();
                c.gap = (c.onCapsule - c.onCollider).magnitude() - radius_ - shape.capsule.radius;
                // Moves the point from the other capsule's axis out to its surface, since it
                // becomes the hit point.
                c.onCollider = c.onCollider + towards * shape.capsule.radius;
            }
            return c;
        };
        float t = lo;
        Contact contact = at(lo);
        // A gap of zero or less at the start of the stretch is already the first touch, and the
        // search is skipped.
        if (contact.gap > 0) {
            // The gap is convex in the distance moved: find its lowest point, then the first touch before it.
            float a = lo, b = hi;
            constexpr float kRatio = 0.618034f;
            float t1 = b - kRatio * (b - a), t2 = a + kRatio * (b - a);
            float g1 = at(t1).gap, g2 = at(t2).gap;
            // Any touching position will do as the far end of the bisection, so the search stops
            // at the first probe that touches, without going on to the lowest point.
            for (int i = 0; i < 48 && g1 > 0 && g2 > 0; ++i) {
                if (g1 <= g2) {
                    b = t2;
                    t2 = t1;
                    g2 = g1;
                    t1 = b - kRatio * (b - a);
                    g1 = at(t1).gap;
                } else {
                    a = t1;
                    t1 = t2;
                    g1 = g2;
                    t2 = a + kRatio * (b - a);
                    g2 = at(t2).gap;
                }
            }
            float touching = g1 <= g2 ? t1 : t2;
            if (std::min(g1, g2) > 0) {
                // The gap may still be falling at the end of the stretch, which the probes do not
                // reach, so the end decides between a touch and a miss.
                if (at(hi).gap > 0) return std::nullopt;
                touching = hi;
            }
            float before = lo;
            // Keeps before apart and touching in contact while halving the distance between them.
            // The convex gap crosses zero once between the two, so this closes in on the first
            // touch.
            for (int i = 0; i < 40; ++i) {
                const float mid = (before + touching) * 0.5f;
                if (at(mid).gap > 0)
                    before = mid;
                else
                    touching = mid;
            }
            // Taken from the touching side, so the reported position is one where the gap is not
            // positive.
            t = touching;
            contact = at(t);
        }
        RaycastHit hit;
        hit.collider = &collider;
        hit.distance = t;
        hit.point = contact.onCollider;
        const Vector3 away = contact.onCapsule - contact.onCollider;
        // When the two points fall together, as when the swept axis runs into a box or the radius
        // is 0, they give no direction, and the normal is set against the sweep.
        hit.normal = away.sqrMagnitude() > 1e-12f ? away.normalized() : direction_ * -1.0f;
        return hit;
    }

private:
    // The stretch of the sweep over which the capsule's box meets the collider's box.
    bool Window(const Bounds& target, float maxDistance, float& lo, float& hi) const {
        const Vector3 r(radius_, radius_, radius_);
        const Vector3 min = Vector3(std::min(p1_.x, p2_.x), std::min(p1_.y, p2_.y), std::min(p1_.z, p2_.z)) - r;
        const Vector3 max = Vector3(std::max(p1_.x, p2_.x), std::max(p1_.y, p2_.y), std::max(p1_.z, p2_.z)) + r;
        const Vector3 tmin = target.min(), tmax = target.max();
        // Starts from the whole sweep and is cut down axis by axis, so a hit cannot lie beyond
        // maxDistance.
        lo = 0;
        hi = maxDistance;
        for (int i = 0; i < 3; ++i) {
            const float d = Axis(direction_, i);
            const float gapLow = Axis(tmin, i) - Axis(max, i);   // the capsule's box must move at least this
            const float gapHigh = Axis(tmax, i) - Axis(min, i);  // and at most this
            // With no movement along this axis the boxes must already overlap on it.
            if (std::fabs(d) < 1e-12f) {
                if (gapLow > 0 || gapHigh < 0) return false;
                continue;
            }
            // Example along +x: a capsule spanning -0.5 to 0.5 and a target from 5 to 7 give gaps
            // of 4.5 and 7.5, so the boxes meet from 4.5 to 7.5. Moving along a negative direction
            // turns the two round, hence the swap.
            float t1 = gapLow / d, t2 = gapHigh / d;
            if (t1 > t2) std::swap(t1, t2);
            lo = std::max(lo, t1);
            hi = std::min(hi, t2);
            if (lo > hi) return false;
        }
        // Each axis with movement brings an endless maxDistance down to a finite end; the search
        // in Into cannot divide an infinite stretch.
        return std::isfinite(hi);
    }

    Vector3 p1_, p2_;
    float radius_;
    Vector3 direction_;
};

// The colliders a query looks at: the world's list, filtered as the scene walk would
// (enabled, on an active object of a loaded scene, in the mask, triggers if asked).
std::vector<Collider*> Candidates(int layerMask, QueryTriggers triggers) {
    std::vector<Collider*> out;
    World* world = World::CurrentOrNull();
    // With no current world the queries find nothing.
    if (!world) return out;
    const std::vector<Collider*>& colliders = world->Colliders();
    out.reserve(colliders.size());
    for (Collider* c : colliders) {
        if (!c->enabled() || !(IsBox(*c) || IsCapsule(*c))) continue;
        if (triggers == QueryTriggers::Ignore && c->isTrigger()) continue;
        const GameObject& o = *c->gameObject();
        if (!o.activeInHierarchy() || !o.scene() || !o.scene()->isLoaded()) continue;
        const int layer = o.layer();
        // The range check comes first because shifting by a negative count or by 32 and more is
        // undefined. The mask is made unsigned so that -1 selects all 32 layers; a mask of 5
        // passes layers 0 and 2.
        if (layer < 0 || layer > 31 || ((static_cast<unsigned>(layerMask) >> layer) & 1u) == 0) continue;
        out.push_back(c);
    }
    return out;
}

void SortByDistance(std::vector<RaycastHit>& hits) {
    std::sort(hits.begin(), hits.end(), [](const RaycastHit& a, const RaycastHit& b) {
        // Ties go by creation index, since std::sort keeps no order among equals and the results
        // would otherwise be open to change.
        if (a.distance != b.distance) return a.distance < b.distance;
        return a.collider->CreationIndex() < b.collider->CreationIndex();
    });
}

}  // namespace

std::vector<RaycastHit> Physics::RaycastAll(const Ray& ray, float maxDistance, int layerMask, QueryTriggers triggers) {
    std::vector<RaycastHit> hits;
    // Written as a negation so that a NaN distance is refused as well. The formulas take a unit
    // direction, and a zero one ends here.
    if (!(maxDistance >= 0) || ray.direction.sqrMagnitude() < 0.5f) return hits;
    for (Collider* c : Candidates(layerMask, triggers)) {
        Vector3 centre;
        float radius = 0;
        // The loose sphere comes first because it is cheaper than building the full shape.
        if (!BoundOf(*c, centre, radius) || SurelyFarFromStretch(centre, ray.origin, ray.direction, maxDistance, radius))
            continue;
        const std::optional<WorldShape> shape = ShapeOf(*c);
        if (!shape) continue;
        const std::optional<RayHit> h = RayInto(ray, *shape, maxDistance);
        // A shape's sphere can reach into range while its surface does not: a cube of size 2
        // centred 11.5 ahead passes the reject for a distance of 10, but is hit at 10.5 and
        // dropped.
        if (!h || h->distance > maxDistance) continue;
        hits.push_back({h->point, h->normal, h->distance, c});
    }
    SortByDistance(hits);
    return hits;
}

// Gathers and sorts every hit, then takes the nearest. On a miss the caller's hit is left as it
// was.
bool Physics::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, int layerMask, QueryTriggers triggers) {
    std::vector<RaycastHit> hits = RaycastAll(ray, maxDistance, layerMask, triggers);
    if (hits.empty()) return false;
    hit = hits.front();
    return true;
}

bool Physics::Raycast(const Ray& ray, float maxDistance, int layerMask, QueryTriggers triggers) {
    RaycastHit hit;
    return Raycast(ray, hit, maxDistance, layerMask, triggers);
}

std::vector<RaycastHit> Physics::CapsuleCastAll(Vector3 point1, Vector3 point2, float radius, Vector3 direction,
                                                float maxDistance, int layerMask, QueryTriggers triggers) {
    std::vector<RaycastHit> hits;
    // A radius of 0 is allowed, negative and NaN values are not. The direction may have any length
    // but zero, as it is normalized below.
    if (!(maxDistance >= 0) || direction.sqrMagnitude() <= 0 || !(radius >= 0)) return hits;
    const Sweep sweep(point1, point2, radius, direction.normalized());
    const Vector3 middle = (point1 + point2) * 0.5f;
    // Equal end points make this a sphere sweep, with reach equal to the radius.
    const float reach = (point2 - point1).magnitude() * 0.5f + radius;
    const Vector3 along = direction.normalized();
    for (Collider* c : Candidates(layerMask, triggers)) {
        Vector3 centre;
        float bound = 0;
        // Adding the capsule's reach to the collider's sphere lets the path of the capsule's
        // middle stand for the whole sweep.
        if (!BoundOf(*c, centre, bound) || SurelyFarFromStretch(centre, middle, along, maxDistance, reach + bound))
            continue;
        if (const std::optional<WorldShape> shape = ShapeOf(*c))
            if (std::optional<RaycastHit> h = sweep.Into(*c, *shape, maxDistance)) hits.push_back(*h);
    }
    SortByDistance(hits);
    return hits;
}

}  // namespace korv::engine
