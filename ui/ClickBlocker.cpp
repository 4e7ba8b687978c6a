/*
 * Puts a yes-or-no check into the shared input manager, answered from two flags that the pointer
 * events set.
 */
#include "ui/ClickBlocker.h"

#include "battle/input/InputManager.h"

#include "engine/ComponentType.h"
#include "engine/input/Input.h"
#include "engine/platform/SystemInfo.h"

namespace KorvaneCommon::UI {

namespace engine = korv::engine;

void ClickBlocker::RegisterType() { engine::ComponentTypes::Register<ClickBlocker>("ClickBlocker"); }

void ClickBlocker::OnEnable() {
    StartCoroutine(InstallChecker());
}

void ClickBlocker::OnDisable() {
    if (InputManager::IsExists()) InputManager::Instance()->MouseAllowedChecker = nullptr;
}

korv::engine::Routine ClickBlocker::InstallChecker() {
    while (!InputManager::IsExists()) co_await korv::engine::WaitForNextFrame{};
    // The manager may outlive this panel, so the check holds a Ref and allows the mouse once the
    // panel is gone.
    InputManager::Instance()->MouseAllowedChecker = [self = korv::engine::Ref<ClickBlocker>(this)] {
        return !self || self->MouseAllowChecker();
    };
}

void ClickBlocker::Update() {
    const engine::RuntimePlatform platform = engine::ApplicationInfo::platform();
    // Elsewhere the flags must survive, since a mouse has no touches and would be unblocked each
    // frame.
    if (platform != engine::RuntimePlatform::Android && platform != engine::RuntimePlatform::IPhonePlayer) return;
    if (engine::Input::touchCount() > 0) return;
    _canProcessMouse = true;
    _isDragged = false;
}

}  // namespace KorvaneCommon::UI
