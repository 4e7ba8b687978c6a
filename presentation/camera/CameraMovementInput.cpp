/*
 * Takes one snapshot of the input manager's readings and returns it as a plain value.
 */
#include "presentation/camera/CameraMovement.h"

#include "battle/input/InputManager.h"

// The scene's input manager's answers for this frame; nothing without one.
CameraMovement::RigInput CameraMovement::ReadInput() {
    RigInput input;
    const InputManager* manager = InputManager::Instance();
    // `present` is set only past this point, so a caller can tell a missing manager from one that
    // reports no input.
    if (!manager) return input;
    input.present = true;
    input.scrolled = manager->IsScrolled();
    input.rotating = manager->IsRotating();
    input.pressed = manager->IsPressed();
    input.drag = manager->IsDrag();
    input.touchCount = manager->GetTouchCount();
    input.delta = manager->GetDelta();
    input.position = manager->GetPosition();
    input.scrollDelta = manager->GetScrollDelta();
    input.rotationAngle = manager->GetRotationAngle();
    return input;
}
