#pragma once
// Rays and infinite planes.

#include "engine/maths/Vector.h"

namespace korv::engine {

struct Ray {
    Vector3 origin;
    // Unit length (normalised when made).
    Vector3 direction = Vector3::forward();

    Ray() = default;
    Ray(Vector3 origin_, Vector3 direction_) : origin(origin_), direction(direction_.normalized()) {}

    Vector3 GetPoint(float distance) const { return origin + direction * distance; }
};

// The points p with Dot(normal, p) + distance == 0.
struct Plane {
    Vector3 normal = Vector3::up();
    float distance = 0;

    Plane() = default;
    // Through a point, facing along the normal (normalised).
    Plane(Vector3 normal_, Vector3 point) : normal(normal_.normalized()), distance(-Vector3::Dot(normal, point)) {}
    Plane(Vector3 normal_, float distance_) : normal(normal_.normalized()), distance(distance_) {}

    // Signed: positive on the side the normal points to.
    float GetDistanceToPoint(Vector3 point) const { return Vector3::Dot(normal, point) + distance; }
    bool GetSide(Vector3 point) const { return GetDistanceToPoint(point) > 0; }
    Vector3 ClosestPointOnPlane(Vector3 point) const { return point - normal * GetDistanceToPoint(point); }

    // True when the ray meets the plane ahead of its origin; enter is the distance along the ray.
    // A ray parallel to the plane misses with enter 0; a plane behind the origin misses with
    // enter negative (the distance backwards along the ray).
    bool Raycast(const Ray& ray, float& enter) const;
};

}  // namespace korv::engine
