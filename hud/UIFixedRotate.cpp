/*
 * Turns an object about its Y axis by drag or tap and settles it on multiples of _angleStep. A
 * press zeroes _angleAmount, and OnDrag turns the object directly while adding up the angle.
 * Passing _maxDragAngle, or letting go, calls RotateToNearest, which hands the rest to _rotator
 * for Update to step. _ignoreDrag then mutes the remaining gesture until the pointer goes up or
 * the drag ends.
 */
#include "hud/UIFixedRotate.h"

#include <cmath>

#include "engine/ComponentType.h"
#include "engine/GameObject.h"
#include "engine/input/Screen.h"
#include "engine/maths/Mathf.h"
#include "shell/UtilitesScene.h"

namespace KorvaneCommon::UI {

namespace engine = korv::engine;

void UIFixedRotate::RegisterType() {
    engine::ComponentTypes::Register<UIFixedRotate>("UIFixedRotate")
        .Field("_objectToRotate", &UIFixedRotate::_objectToRotate)
        .Field("_angleStep", &UIFixedRotate::_angleStep)
        .Field("_maxDragAngle", &UIFixedRotate::_maxDragAngle)
        .Field("_rotationTime", &UIFixedRotate::_rotationTime)
        .Field("_rotateOnClick", &UIFixedRotate::_rotateOnClick)
        .Field("_allIgnoreDrag", &UIFixedRotate::_allIgnoreDrag);
}

void UIFixedRotate::ResetToIdentity() {
    if (!_objectToRotate) _objectToRotate = transform();
    _objectToRotate->SetLocalRotation(engine::Quaternion::identity());
}

void UIFixedRotate::OnEnable() { ResetToIdentity(); }
void UIFixedRotate::OnDisable() { ResetToIdentity(); }

void UIFixedRotate::RotateToStart() {
    if (!enabled() || !_objectToRotate) return;
    // The current position is passed as the target position, so only the rotation changes.
    _rotator.Prepare(_objectToRotate.get(), _objectToRotate->localPosition(), engine::Quaternion::identity(),
                     _rotationTime, true, true);
    _isUpdating = true;
    _ignoreDrag = true;
}

void UIFixedRotate::SnapToStart() {
    // The rotator is stopped first, or its next step would overwrite the snapped rotation.
    _rotator.Stop();
    _isUpdating = false;
    if (_objectToRotate) _objectToRotate->SetLocalRotation(engine::Quaternion::identity());
}

void UIFixedRotate::RotateToNearest(float lastDragValue) {
    if (!_objectToRotate) return;
    const float a = engine::Mathf::Repeat(_objectToRotate->localEulerAngles().y, 360);
    const float s = _angleStep;
    const float dir = lastDragValue < 0 ? 0.0f : 1.0f;
    // Picks the next multiple in the given direction, not the closest one. With a step of 90 and
    // an angle of 100, a positive value gives 180 and a negative one 90. From exactly 90, a
    // positive value moves a full step to 180 and a negative one stays. _angleStep must not be
    // zero, as it is the divisor.
    float target = a + s * (dir - (a / s - std::floor(a / s)));
    target = UtilitesScene::ClampAngle(target);
    _rotator.Prepare(_objectToRotate.get(), _objectToRotate->localPosition(), engine::Quaternion::Euler(0, target, 0),
                     _rotationTime, true, true);
    // Zeroed so that a pointer-up arriving after the drag has ended does not count the same drag
    // again.
    _angleAmount = 0;
    _isUpdating = true;
    _ignoreDrag = true;
}

void UIFixedRotate::ApplyRotation(float x, float y, float z) {
    if (!_objectToRotate) return;
    const engine::Vector3 e = _objectToRotate->localEulerAngles();
    _objectToRotate->SetLocalEulerAngles({engine::Mathf::Repeat(e.x, 360) + x, engine::Mathf::Repeat(e.y, 360) + y,
                                          engine::Mathf::Repeat(e.z, 360) + z});
}

void UIFixedRotate::Update() {
    if (_isUpdating && !_rotator.Update()) _isUpdating = false;
}

void UIFixedRotate::OnPointerDown(engine::PointerEventData&) {
    if (Blocked()) return;
    _angleAmount = 0;
}

void UIFixedRotate::OnPointerUp(engine::PointerEventData&) {
    if (Blocked()) return;
    // Only the sign of 0.9f matters: release goes up to the next multiple, so with a step of 90 an
    // object left at 80 settles at 90.
    if (!_ignoreDrag && (_rotateOnClick || _angleAmount != 0)) RotateToNearest(0.9f);
    _ignoreDrag = false;
}

void UIFixedRotate::OnDrag(engine::PointerEventData& data) {
    if (Blocked()) return;
    const float dx = data.delta.x;
    if (dx == 0 || _allIgnoreDrag || _ignoreDrag) return;
    const float width = static_cast<float>(engine::Screen::width());
    if (width <= 0) return;
    // A drag across the full screen width is one full turn, with the sign reversed: 100 pixels on
    // a 1000 pixel screen give -36 degrees.
    const float d = dx * -360.0f / width;
    ApplyRotation(0, d, 0);
    _angleAmount += d;
    // The summed angle decides when to let go, but the sign of the last movement decides which way
    // to settle.
    if (std::fabs(_angleAmount) > _maxDragAngle) RotateToNearest(d);
}

void UIFixedRotate::OnEndDrag(engine::PointerEventData&) {
    if (Blocked()) return;
    _ignoreDrag = false;
}

}  // namespace KorvaneCommon::UI
