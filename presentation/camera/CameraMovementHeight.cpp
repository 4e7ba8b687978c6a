#include "presentation/camera/CameraMovement.h"

#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/physics/Physics.h"

namespace engine = korv::engine;

// A ray from far above the point, straight down and unlimited, against the cells' layer only.
bool CameraMovement::CellHeightUnder(Vector3 point, float& height) {
    const int mask = engine::World::Current().settings().GetMask({"Cell"});
    engine::RaycastHit hit;
    if (!engine::Physics::Raycast(engine::Ray(Vector3(point.x, 99999.0f, point.z), Vector3(0, -1, 0)), hit,
                                  engine::Physics::Infinity, mask))
        return false;
    height = hit.transform()->position().y;
    return true;
}
