/*
 * Horizontal drags become turns about the y axis, with two ways of ending. FixedAngleTurn adds up
 * the drag and, past maxDragAngle or on a release that snaps, lets _rotator carry the target to a
 * multiple of angleStep, ignoring input meanwhile. Its two variants differ in which rotation they
 * reset. UISlideObjectRotate turns freely and can run on with momentum after the release.
 */
#include "legacy/widgets/RotateWidgets.h"

#include <cmath>

#include "engine/ComponentType.h"
#include "engine/GameObject.h"
#include "engine/input/Screen.h"
#include "engine/maths/Quaternion.h"
#include "engine/oldui/OldInput.h"

namespace engine = korv::engine;
using engine::Quaternion;
using engine::Vector3;

namespace {

float Positive(float degrees) {
    // fmod keeps the sign of its argument, so negative results are lifted by a full turn: -30
    // becomes 330, 725 becomes 5.
    const float wrapped = std::fmod(degrees, 360.0f);
    return wrapped < 0 ? wrapped + 360.0f : wrapped;
}

// The transform's local Euler angles, each brought into 0..360, plus the turn.
void TurnBy(engine::Transform* target, float x, float y, float z) {
    const Vector3 e = target->localEulerAngles();
    target->SetLocalRotation(Quaternion::Euler(Positive(e.x) + x, Positive(e.y) + y, Positive(e.z) + z));
}

float DragDegrees(engine::Vector2 delta) {
    const int width = engine::Screen::width();
    // A drag across the whole screen is one full turn, and dragging right turns negative: 108
    // pixels on a width of 1080 give -36 degrees. A width of zero gives no turn.
    return width > 0 ? delta.x * -360.0f / static_cast<float>(width) : 0.0f;
}

}  // namespace

void FixedAngleTurn::RegisterBaseType() {
    using T = FixedAngleTurn;
    engine::ComponentTypes::Register<T>("OldToolkit.FixedAngleTurn")
        .Field("objectToRotate", &T::objectToRotate)
        .Field("angleStep", &T::angleStep)
        .Field("maxDragAngle", &T::maxDragAngle)
        .Field("rotationTime", &T::rotationTime)
        .Message("OnPress", &T::OnPress)
        .Message("OnDrag", &T::OnDrag)
        .Message("OnDragOver", &T::OnDragOver);
}

engine::Transform* FixedAngleTurn::Target() {
    // The component's own transform stands in when none is set, and is then kept in the field.
    if (!objectToRotate) objectToRotate = transform();
    return objectToRotate.get();
}

void FixedAngleTurn::TurnTo(float yAngle) {
    engine::Transform* target = Target();
    // The present position is passed as the goal too, which leaves only the rotation to change.
    // The goal has zero x and z angles, so a tilt is not kept.
    _rotator.Prepare(target, target->localPosition(), Quaternion::Euler(0, yAngle, 0), rotationTime, true);
    _isUpdating = true;
    // Blocks the rest of the gesture that caused the turn. It is lifted by the next press or
    // release after the turn has ended, or by OnDragOver.
    _ignoreDrag = true;
}

void FixedAngleTurn::RotateToStart() {
    if (!isActiveAndEnabled() || !Target()) return;
    TurnTo(0);
}

void FixedAngleTurn::SnapToStart() {
    // The rotator is stopped before the reset, since a turn still running would move the target
    // away again.
    _rotator.Stop();
    _isUpdating = false;
    _ignoreDrag = false;
    ResetTarget();
}

void FixedAngleTurn::RotateToNearest(float lastDragValue) {
    const float a = Positive(Target()->localEulerAngles().y);
    // The part of a step already covered: at 100 degrees with steps of 90 it is about 0.11.
    const float f = a / angleStep - std::floor(a / angleStep);
    // The sign alone picks the side, not the distance: from 100 degrees with steps of 90, a
    // negative value leads back to 90, and zero or a positive one on to 180.
    const float k = lastDragValue < 0 ? 0.0f : 1.0f;
    float angle = a + angleStep * (k - f);
    // Brings the goal back into one turn when the steps do not divide it evenly: with steps of
    // 100, 350 leads to 400, which becomes 40.
    if (angle < 0) angle += 360;
    else if (angle > 360) angle -= 360;
    TurnTo(angle);
    _angleAmount = 0;
}

void FixedAngleTurn::ApplyRotation(float x, float y, float z) { TurnBy(Target(), x, y, z); }

void FixedAngleTurn::Update() {
    if (_isUpdating) _isUpdating = _rotator.Update();
}

void FixedAngleTurn::OnPress(bool isPressed) {
    if (!enabled() || _isUpdating) return;
    if (isPressed) _angleAmount = 0;
    else if (!_ignoreDrag && SnapsOnRelease()) RotateToNearest(0.9f);
    _ignoreDrag = false;
}

void FixedAngleTurn::OnDrag(engine::Vector2 delta) {
    // Drags during a turn are dropped, not saved up for later.
    if (!enabled() || delta.x == 0 || DragsBlocked() || _ignoreDrag || _isUpdating) return;
    const float d = DragDegrees(delta);
    ApplyRotation(0, d, 0);
    // The sum is signed, so moving back and forth cancels out. With a limit of 30, drags of -12
    // reach -24 and then -36, and the third one starts the turn.
    _angleAmount += d;
    if (std::fabs(_angleAmount) > maxDragAngle) RotateToNearest(d);
}

void FixedAngleTurn::OnDragOver() {
    engine::UICamera::MouseOrTouch& touch = engine::UICamera::currentTouch();
    // This object takes over the touch in every role, so a drag begun on another object goes on
    // here.
    if (touch.dragged.get() != gameObject()) touch.current = touch.dragged = touch.pressed = touch.last = gameObject();
    _ignoreDrag = false;
}

void UIFixedRotate::RegisterType() {
    RegisterBaseType();
    engine::ComponentTypes::Register<UIFixedRotate>("OldToolkit.UIFixedRotate").Base<FixedAngleTurn>();
}

// Resets the rotation relative to the parent: below a parent turned by 90 degrees, the target ends
// up turned by 90 as well.
void UIFixedRotate::ResetTarget() { Target()->SetLocalRotation(Quaternion::identity()); }

void UIFixedScroll::RegisterType() {
    RegisterBaseType();
    engine::ComponentTypes::Register<UIFixedScroll>("OldToolkit.UIFixedScroll").Base<FixedAngleTurn>();
}

// Resets the world rotation, so the target faces the same way however its parent is turned.
void UIFixedScroll::ResetTarget() { Target()->SetRotation(Quaternion::identity()); }

void UISlideObjectRotate::RegisterType() {
    engine::ComponentTypes::Register<UISlideObjectRotate>("OldToolkit.UISlideObjectRotate")
        .Field("objectToRotate", &UISlideObjectRotate::objectToRotate)
        .Field("addMomentum", &UISlideObjectRotate::addMomentum)
        .Message("OnPress", &UISlideObjectRotate::OnPress)
        .Message("OnDrag", &UISlideObjectRotate::OnDrag);
}

void UISlideObjectRotate::ResetTarget() {
    // Filled in here and in ApplyRotation, as either may be the first to need it.
    if (!objectToRotate) objectToRotate = transform();
    objectToRotate->SetRotation(Quaternion::identity());
}

void UISlideObjectRotate::ApplyRotation(float x, float y, float z) {
    if (!objectToRotate) objectToRotate = transform();
    TurnBy(objectToRotate.get(), x, y, z);
}

void UISlideObjectRotate::OnDrag(engine::Vector2 delta) {
    if (delta.x == 0) return;
    const float d = DragDegrees(delta);
    ApplyRotation(0, d, 0);
    // Each drag's turn feeds the momentum as it is applied, so the motion after the release
    // follows the last drags.
    if (addMomentum) _momentum.AddMove({0, d, 0});
}

void UISlideObjectRotate::OnPress(bool isPressed) {
    if (!addMomentum) return;
    // Momentum runs only while the finger is up. A new press halts it and clears what was left, so
    // an old spin does not come back at the next release.
    _isUpdating = !isPressed;
    if (isPressed) _momentum.Reset();
}

void UISlideObjectRotate::Update() {
    if (!_isUpdating) return;
    _momentum.Update(0);
    if (_momentum.IsMomentumLeft()) ApplyRotation(_momentum.val.x, _momentum.val.y, _momentum.val.z);
    else _isUpdating = false;
}
