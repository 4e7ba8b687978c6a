#include "engine/render/RenderTypes.h"

#include "engine/render/Camera.h"

namespace korv::engine {

void RegisterRenderTypes() {
    static bool done = false;
    if (done) return;
    done = true;
    Camera::RegisterType();
}

}  // namespace korv::engine
