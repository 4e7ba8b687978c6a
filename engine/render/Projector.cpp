/*
 * Finds where a projector's square lands by casting one ray and building the corners around the
 * chosen hit. The square lies across the ray, whatever the slope of the surface, and is worked out
 * afresh on each call.
 */
#include "engine/render/Projector.h"

#include "engine/ComponentType.h"
#include "engine/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/Transform.h"
#include "engine/render/AssetFields.h"

namespace korv::engine {

namespace {
// How far the square floats above the surface, so that it is drawn over it.
constexpr float kLift = 0.01f;
}  // namespace

void Projector::RegisterType() {
    ComponentTypes::Register<Projector>("Projector")
        .Field("orthographicSize", &Projector::orthographicSize)
        .Field("nearClipPlane", &Projector::nearClipPlane)
        .Field("farClipPlane", &Projector::farClipPlane)
        .Field("material", &Projector::material)
        .Field("ignoreLayers", &Projector::ignoreLayers);
}

bool Projector::ProjectedSquare(std::array<Vector3, 4>& corners) const {
    const Transform& t = *transform();
    const Vector3 forward = t.forward();
    const Ray ray(t.position(), forward);
    // The nearest surface at or past the near plane.
    const RaycastHit* surface = nullptr;
    // The mask is inverted, so a bit set in ignoreLayers lets the ray pass that layer, and 0
    // ignores none.
    const std::vector<RaycastHit> hits = Physics::RaycastAll(ray, farClipPlane, ~ignoreLayers, QueryTriggers::Ignore);
    // The loop stops at the first hit that qualifies, so it relies on the hits being ordered by
    // distance. The projector's own object is skipped.
    for (const RaycastHit& hit : hits)
        if (hit.distance >= nearClipPlane && hit.collider->gameObject() != gameObject()) {
            surface = &hit;
            break;
        }
    if (!surface) return false;
    const Vector3 centre = surface->point - forward * kLift;
    const Vector3 right = t.right() * orthographicSize, up = t.up() * orthographicSize;
    corners = {centre - right - up, centre - right + up, centre + right + up, centre + right - up};
    return true;
}

}  // namespace korv::engine
