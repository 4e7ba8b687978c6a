#include "ui/ClickBlocker.h"

#include "engine/ComponentType.h"
#include "engine/input/Input.h"
#include "engine/platform/SystemInfo.h"

namespace KorvaneCommon::UI {

namespace engine = korv::engine;

void ClickBlocker::RegisterType() { engine::ComponentTypes::Register<ClickBlocker>("ClickBlocker"); }

void ClickBlocker::Update() {
    const engine::RuntimePlatform platform = engine::ApplicationInfo::platform();
    if (platform != engine::RuntimePlatform::Android && platform != engine::RuntimePlatform::IPhonePlayer) return;
    if (engine::Input::touchCount() > 0) return;
    _canProcessMouse = true;
    _isDragged = false;
}

}  // namespace KorvaneCommon::UI
