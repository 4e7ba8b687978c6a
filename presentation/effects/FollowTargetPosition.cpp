/*
 * Copies the target's position to its own object axis by axis in LateUpdate; once the target is
 * gone, the object stays where it is.
 */
#include "presentation/effects/FollowTargetPosition.h"

#include "engine/ComponentType.h"
#include "engine/GameObject.h"

namespace engine = korv::engine;

void FollowTargetPosition::RegisterType() {
    engine::ComponentTypes::Register<FollowTargetPosition>(TYPE_NAME)
        .Field("target", &FollowTargetPosition::target)
        .Field("ignoreHeight", &FollowTargetPosition::ignoreHeight);
}

void FollowTargetPosition::Awake() {
    if (!target) SetEnabled(false);
}

void FollowTargetPosition::LateUpdate() {
    engine::Transform* followed = target.get();
    if (!followed) return;
    const engine::Vector3 to = followed->position();
    // Starting from the object's own position keeps its y when ignoreHeight is set.
    engine::Vector3 at = transform()->position();
    at.x = to.x;
    at.z = to.z;
    if (!ignoreHeight) at.y = to.y;
    transform()->SetPosition(at);
}
