#pragma once
// Marks an obstacle whose renderers (its own and its children's) fade together.

#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"

namespace korv::engine {
class Renderer;
}

class CameraHideGroup : public korv::engine::Behaviour {
public:
    static void RegisterType();
    // Gathered on first use and kept from then on.
    const std::vector<korv::engine::Ref<korv::engine::Renderer>>& GetChildren();

private:
    bool _gathered = false;
    std::vector<korv::engine::Ref<korv::engine::Renderer>> _cachedChildren;
};
