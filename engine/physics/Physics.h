#pragma once
// Ray and capsule queries over the colliders of active objects.
//
// A query looks at the enabled colliders of active objects whose layer is in
// its mask; trigger colliders are hit like solid ones unless the query leaves
// them out. A ray that starts inside a collider does not hit it (it is leaving,
// not entering). A capsule that already overlaps a collider where it starts
// reports it at distance 0, with the point on the collider nearest to the
// capsule's segment and the normal against the sweep.

#include <limits>
#include <vector>

#include "engine/maths/Plane.h"

namespace korv::engine {

class Collider;
class GameObject;
class Transform;

struct RaycastHit {
    // Where the query first touches the collider, in world space.
    Vector3 point;
    // The collider's surface normal there (unit length).
    Vector3 normal;
    // Along the ray, or how far the capsule moved.
    float distance = 0;
    Collider* collider = nullptr;

    Transform* transform() const;
    GameObject* gameObject() const;
};

enum class QueryTriggers { Hit, Ignore };

class Physics {
public:
    // Every layer but layer 2 ("Ignore Raycast").
    static constexpr int IgnoreRaycastLayer = 2;
    static constexpr int DefaultRaycastLayers = ~(1 << IgnoreRaycastLayer);
    static constexpr int AllLayers = ~0;
    static constexpr float Infinity = std::numeric_limits<float>::infinity();

    // The nearest collider along the ray within maxDistance; false (hit untouched) when none.
    static bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance = Infinity,
                        int layerMask = DefaultRaycastLayers, QueryTriggers triggers = QueryTriggers::Hit);
    // True when some collider lies along the ray within maxDistance.
    static bool Raycast(const Ray& ray, float maxDistance = Infinity, int layerMask = DefaultRaycastLayers,
                        QueryTriggers triggers = QueryTriggers::Hit);
    // Every collider along the ray within maxDistance, nearest first (ties by the colliders' age).
    static std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance = Infinity,
                                              int layerMask = DefaultRaycastLayers,
                                              QueryTriggers triggers = QueryTriggers::Hit);
    // Every collider that the capsule (the centres of its end spheres and its radius) meets when
    // moved along direction by at most maxDistance, nearest first.
    static std::vector<RaycastHit> CapsuleCastAll(Vector3 point1, Vector3 point2, float radius, Vector3 direction,
                                                  float maxDistance = Infinity, int layerMask = DefaultRaycastLayers,
                                                  QueryTriggers triggers = QueryTriggers::Hit);
};

}  // namespace korv::engine
