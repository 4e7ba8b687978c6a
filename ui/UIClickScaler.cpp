/*
 * Multiplies the object's scale from Awake by a hover or pressed factor and puts it back
 * afterwards. Every scale is worked out from that stored original, so repeated hovers never
 * compound. While Press waits, _isPressed makes enter, exit and further clicks do nothing.
 */
#include "ui/UIClickScaler.h"

#include "engine/ComponentType.h"
#include "engine/GameObject.h"

namespace KorvaneCommon::UI {

namespace engine = korv::engine;

void UIClickScaler::RegisterType() {
    engine::ComponentTypes::Register<UIClickScaler>("UIClickScaler")
        .Field("_hoverScale", &UIClickScaler::_hoverScale)
        .Field("_pressedScale", &UIClickScaler::_pressedScale)
        .Field("_duration", &UIClickScaler::_duration);
}

void UIClickScaler::OnPointerEnter(engine::PointerEventData&) {
    if (!_isPressed) transform()->SetLocalScale(engine::Vector3::Scale(_originalScale, _hoverScale));
}

void UIClickScaler::OnPointerExit(engine::PointerEventData&) {
    if (!_isPressed) transform()->SetLocalScale(_originalScale);
}

void UIClickScaler::OnDisable() {
    if (!_isPressed) return;
    if (_pressedScaleCoroutine) StopCoroutine(_pressedScaleCoroutine);
    transform()->SetLocalScale(_originalScale);
    // The stopped coroutine does not reach its own reset, so the flag is cleared here; left true,
    // it would make OnPointerClick ignore later clicks.
    _isPressed = false;
}

void UIClickScaler::OnPointerClick(engine::PointerEventData&) {
    if (_isPressed || !gameObject()->activeInHierarchy()) return;
    if (_pressedScaleCoroutine) StopCoroutine(_pressedScaleCoroutine);
    _pressedScaleCoroutine = StartCoroutine(Press());
}

engine::Routine UIClickScaler::Press() {
    _isPressed = true;
    transform()->SetLocalScale(engine::Vector3::Scale(_originalScale, _pressedScale));
    co_await engine::WaitForSeconds{_duration};
    transform()->SetLocalScale(_originalScale);
    _isPressed = false;
}

}  // namespace KorvaneCommon::UI
