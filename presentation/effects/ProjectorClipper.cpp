/*
 * Casts one ray from the projector and sets its planes around the distance found; with no
 * projector, or no hit within the far plane, the planes stay as they were.
 */
#include "presentation/effects/ProjectorClipper.h"

#include <algorithm>

#include "engine/ComponentType.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/physics/Physics.h"

void ProjectorClipper::RegisterType() {
    korv::engine::ComponentTypes::Register<ProjectorClipper>(TYPE_NAME)
        .Field("projector", &ProjectorClipper::projector)
        .Field("distanceTolerance", &ProjectorClipper::distanceTolerance);
}

void ProjectorClipper::Start() {
    if (!projector) projector = gameObject()->GetComponentInChildren<korv::engine::Projector>(true);
    korv::engine::Projector* p = projector.get();
    if (!p) return;
    _origNearClipPlane = p->nearClipPlane;
    _origFarClipPlane = p->farClipPlane;
    const korv::engine::Transform* t = p->transform();
    korv::engine::RaycastHit hit;
    if (!korv::engine::Physics::Raycast(korv::engine::Ray(t->position(), t->forward().normalized()), hit, _origFarClipPlane))
        return;
    // A hit at 10 with near 0.1 and tolerance 0.5 gives near 9.6 and far 10.6; for a very close
    // surface the near plane is held at 0.
    p->nearClipPlane = std::max(hit.distance + _origNearClipPlane - distanceTolerance, 0.0f);
    p->farClipPlane = hit.distance + _origNearClipPlane + distanceTolerance;
}
