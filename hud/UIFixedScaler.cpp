/*
 * Eases the X scale of an object to its new side, with _isUpdating as the lock: PrepareScaler
 * raises it, Update drops it when the time is up, and pointer events are ignored in between. A
 * drag only nudges the scale, and the release after it starts the flip. OnEnable falls back to the
 * component's own transform, and until an object is set the other methods leave the scale alone.
 */
#include "hud/UIFixedScaler.h"

#include <algorithm>
#include <cmath>

#include "engine/ComponentType.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/input/Screen.h"

namespace KorvaneCommon::UI {

namespace engine = korv::engine;

void UIFixedScaler::RegisterType() {
    engine::ComponentTypes::Register<UIFixedScaler>("UIFixedScaler")
        .Field("_objectToScale", &UIFixedScaler::_objectToScale)
        .Field("_rotationStep", &UIFixedScaler::_rotationStep)
        .Field("_rotationTime", &UIFixedScaler::_rotationTime)
        .Field("_maxScale", &UIFixedScaler::_maxScale)
        .Field("_rotateOnClick", &UIFixedScaler::_rotateOnClick)
        .Field("_allIgnoreDrag", &UIFixedScaler::_allIgnoreDrag);
}

void UIFixedScaler::ResetToFullScale() {
    if (!_objectToScale) _objectToScale = transform();
    _objectToScale->SetLocalScale({_maxScale, _maxScale, _maxScale});
}

void UIFixedScaler::OnEnable() { ResetToFullScale(); }
void UIFixedScaler::OnDisable() { ResetToFullScale(); }

void UIFixedScaler::ScaleToStart() {
    if (!enabled() || !_objectToScale) return;
    PrepareScaler(_maxScale, _maxScale, _maxScale);
}

void UIFixedScaler::SnapToStart() {
    _isUpdating = false;
    if (_objectToScale) _objectToScale->SetLocalScale({_maxScale, _maxScale, _maxScale});
}

void UIFixedScaler::ScaleToNearest() {
    const bool wasNegative = _isNegativeScale;
    // The flag names the side being flipped to: from false the target is -_maxScale and the flag
    // becomes true.
    _isNegativeScale = !_isNegativeScale;
    PrepareScaler(wasNegative ? _maxScale : -_maxScale, _maxScale, _maxScale);
}

void UIFixedScaler::PrepareScaler(float x, float y, float z) {
    _destinationScale = {x, y, z};
    _timer = 0;
    // Starts from the present scale, so a flip after a drag that left X at 0.85 goes on from there
    // without a jump.
    if (_objectToScale) _startScale = _objectToScale->localScale();
    _isUpdating = true;
    _ignoreDrag = true;
}

void UIFixedScaler::ApplyScale(float x, float y, float z) {
    if (!_objectToScale) return;
    _objectToScale->SetLocalScale(_objectToScale->localScale() + engine::Vector3(x, y, z));
}

void UIFixedScaler::Update() {
    if (!_isUpdating || !_objectToScale) return;
    // Tested before the timer moves on, so the end comes one call after ratio 1. With 0.15 s and
    // frames of 0.1 s, a flip from 1 to -1 shows X at about -0.33, then -1, and the third call
    // lifts the lock.
    if (_timer >= _rotationTime) {
        _objectToScale->SetLocalScale(_destinationScale);
        _isUpdating = false;
        return;
    }
    _timer += engine::Time::deltaTime();
    _currentScaleTime = _timer;
    float ratio = _rotationTime > 0 ? std::min(_timer / _rotationTime, 1.0f) : 1.0f;
    if (ratio < 0) ratio = 0;
    _progress = ratio;
    _objectToScale->SetLocalScale(
        {_startScale.x + ratio * (_destinationScale.x - _startScale.x), _destinationScale.y, _destinationScale.z});
}

void UIFixedScaler::OnPointerDown(engine::PointerEventData&) {
    if (Blocked()) return;
    _scaleAmount = 0;
    _ignoreDrag = false;
}

void UIFixedScaler::OnPointerUp(engine::PointerEventData&) {
    if (Blocked()) return;
    ScaleToNearest();
    _scaleAmount = 0;
    // PrepareScaler has just set this flag, and OnEndDrag is blocked while the flip runs, so it is
    // cleared here.
    _ignoreDrag = false;
}

void UIFixedScaler::OnDrag(engine::PointerEventData& data) {
    if (Blocked()) return;
    const float dx = data.delta.x;
    if (dx == 0 || _allIgnoreDrag || _ignoreDrag) return;
    const float width = static_cast<float>(engine::Screen::width());
    if (width <= 0) return;
    const float r = std::fabs(dx / width);
    // Either drag direction shrinks X towards zero. On a width of 1000, a delta of 150 takes X
    // from 1 to 0.85, or from -1 to -0.85; a delta of 80 does nothing.
    if (r > 0.1f) ApplyScale(_isNegativeScale ? r : -r, 0, 0);
}

void UIFixedScaler::OnEndDrag(engine::PointerEventData&) {
    if (Blocked()) return;
    _ignoreDrag = false;
}

}  // namespace KorvaneCommon::UI
