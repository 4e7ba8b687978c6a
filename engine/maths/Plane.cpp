/*
 * Intersects a ray with a plane by dividing the signed distance to the plane by the ray's speed
 * along the normal.
 */
#include "engine/maths/Plane.h"

#include "engine/maths/Mathf.h"

namespace korv::engine {

bool Plane::Raycast(const Ray& ray, float& enter) const {
    const float along = Vector3::Dot(ray.direction, normal);
    const float toPlane = -Vector3::Dot(ray.origin, normal) - distance;
    if (Mathf::Approximately(along, 0.0f)) {
        enter = 0;
        return false;
    }
    // From (0, 10, 0) straight down to the plane y = 0: -10 / -1 = 10. An origin on the plane
    // gives 0, a miss.
    enter = toPlane / along;
    return enter > 0;
}

}  // namespace korv::engine
