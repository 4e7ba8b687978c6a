/*
 * Times a press frame by frame to tell a hold from a click. Pointer down restarts the timer,
 * Update raises the hold once, and pointer up raises the unhold or the click, never both.
 */
#include "ui/HoldButtonView.h"

#include "engine/ComponentType.h"
#include "engine/Time.h"

namespace KorvaneCommon::UI {

void HoldButtonView::RegisterType() {
    korv::engine::ComponentTypes::Register<HoldButtonView>("HoldButtonView").Field("HoldDuration", &HoldButtonView::_holdDuration);
}

void HoldButtonView::OnPointerDown(korv::engine::PointerEventData&) {
    _buttonIsPressed = true;
    _holdTimer = 0;
}

void HoldButtonView::Update() {
    if (!_buttonIsPressed || _buttonIsHolded) return;
    _holdTimer += korv::engine::Time::deltaTime();
    // With a duration of 0.5 and frames of 0.2, the hold comes on the third frame, at 0.6.
    if (_holdDuration > 0 && _holdTimer > _holdDuration) {
        _buttonIsHolded = true;
        OnButtonHolded.Invoke();
    }
}

void HoldButtonView::OnPointerUp(korv::engine::PointerEventData& data) {
    if (_buttonIsHolded) {
        _buttonIsHolded = false;
        OnButtonUnholded.Invoke();
    } else if (_buttonIsPressed && !data.dragging) {
        OnButtonClick.Invoke();
    }
    // Cleared after the events, so their handlers still see IsPressed() as true.
    _buttonIsPressed = false;
}

}  // namespace KorvaneCommon::UI
