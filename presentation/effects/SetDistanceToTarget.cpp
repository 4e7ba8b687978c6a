/*
 * Turns a direction into a distance: only the vector's length counts, so (3, 0, 4) puts the point
 * at local (0, 0, 5).
 */
#include "presentation/effects/SetDistanceToTarget.h"

#include "engine/ComponentType.h"
#include "engine/GameObject.h"

namespace engine = korv::engine;

void SetDistanceToTarget::RegisterType() {
    engine::ComponentTypes::Register<SetDistanceToTarget>(TYPE_NAME).Field("PointTarget", &SetDistanceToTarget::PointTarget);
}

void SetDistanceToTarget::SetTargetDirection(engine::Vector3 direction) {
    if (engine::Transform* point = PointTarget.get()) point->SetLocalPosition({0, 0, direction.magnitude()});
}
