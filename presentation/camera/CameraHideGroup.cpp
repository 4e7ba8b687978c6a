/*
 * Collects an obstacle's renderers once and hands out the same list afterwards.
 */
#include "presentation/camera/CameraHideGroup.h"

#include "engine/ComponentType.h"
#include "engine/GameObject.h"
#include "engine/render/Renderer.h"

namespace engine = korv::engine;

void CameraHideGroup::RegisterType() { engine::ComponentTypes::Register<CameraHideGroup>("CameraHideGroup"); }

const std::vector<engine::Ref<engine::Renderer>>& CameraHideGroup::GetChildren() {
    // The flag, not an empty list, marks the search as done, so a group without renderers is not
    // searched again.
    if (!_gathered) {
        _gathered = true;
        for (engine::Renderer* renderer : gameObject()->GetComponentsInChildren<engine::Renderer>())
            _cachedChildren.emplace_back(renderer);
    }
    return _cachedChildren;
}
