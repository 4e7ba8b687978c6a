/*
 * Passes the colliders of its direct children to the CameraMovement found in the world, and does
 * nothing when there is none.
 */
#include "presentation/camera/CameraLevelBounds.h"

#include "engine/ComponentType.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/physics/Collider.h"
#include "presentation/camera/CameraMovement.h"

namespace engine = korv::engine;

void CameraLevelBounds::RegisterType() {
    engine::ComponentTypes::Register<CameraLevelBounds>("CameraLevelBounds");
}

// CameraMovement::Init empties the bound list, so this has to run after the rig's Awake.
void CameraLevelBounds::Start() {
    CameraMovement* rig = engine::World::Current().FindObjectOfType<CameraMovement>();
    if (!rig) return;
    for (engine::Transform* child : transform()->children())
        if (engine::Collider* collider = child->gameObject()->GetComponent<engine::Collider>())
            rig->AddLevelBound(collider);
}
