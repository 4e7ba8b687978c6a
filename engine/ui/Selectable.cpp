/*
 * Implements the input widgets on top of Selectable, which records pointer and selection events in
 * three flags and derives its state from them when asked. Button and Toggle act on a left click or
 * a submit, provided they are enabled and interactable. Slider and Scrollbar send value changes
 * through their own Set, which limits and rounds the value, ignores one that is unchanged, moves
 * the visuals and then notifies if asked. The silent setters let an owner such as a scroll view
 * show a value without being called back.
 */
#include "engine/ui/Selectable.h"

#include <cmath>

#include "engine/GameObject.h"
#include "engine/maths/Mathf.h"

namespace korv::engine {

namespace {

bool Reversed(SliderDirection d) { return d == SliderDirection::RightToLeft || d == SliderDirection::TopToBottom; }
int AxisOf(SliderDirection d) { return d == SliderDirection::BottomToTop || d == SliderDirection::TopToBottom ? 1 : 0; }

// Places a child rect along a bar from `from` to `to` (fractions) on an axis.
void Span(RectTransform& rect, int axis, float from, float to) {
    // Only the anchors on the given axis change; those across the bar are written back as they
    // were. Equal fractions, as for a slider's handle, bring both anchors to one point.
    Vector2 lo = rect.anchorMin(), hi = rect.anchorMax();
    if (axis == 0) lo.x = from, hi.x = to;
    else lo.y = from, hi.y = to;
    rect.SetAnchorMin(lo);
    rect.SetAnchorMax(hi);
}

// Where a screen point lies along a rect, 0..1.
float Fraction(const RectTransform& rect, Vector2 point, int axis, bool reversed) {
    Vector3 local = rect.InverseTransformPoint({point.x, point.y, 0});
    Rect r = rect.rect();
    // The rect's own origin is subtracted because local coordinates start at the pivot. With r.x
    // at -100 and a width of 200, a local x of 50 gives 0.75, or 0.25 when reversed. A rect with
    // no length counts as 0 instead of dividing by zero.
    float f = axis == 0 ? (r.width > 0 ? (local.x - r.x) / r.width : 0) : (r.height > 0 ? (local.y - r.y) / r.height : 0);
    f = Mathf::Clamp01(f);
    return reversed ? 1 - f : f;
}

}  // namespace

// ---- selectable ----

void Selectable::RegisterBaseType() {
    // The widgets below call this at the start of their own registration, so Selectable is known
    // before they name it as their base.
    ComponentTypes::Register<Selectable>("Selectable")
        .Field("interactable", &Selectable::interactable)
        .Field("transition", &Selectable::transition)
        .Field("targetGraphic", &Selectable::targetGraphic);
}

bool Selectable::IsInteractable() const { return interactable && CanvasGroup::AllowsInteraction(*gameObject()); }

Selectable::SelectionState Selectable::currentSelectionState() const {
    // The order of the tests is the priority. A press counts only while the pointer is still
    // inside, so dragging off a pressed widget that took the selection shows it as Selected.
    if (!IsInteractable()) return SelectionState::Disabled;
    if (pointerDown_ && pointerInside_) return SelectionState::Pressed;
    if (selected_) return SelectionState::Selected;
    if (pointerInside_) return SelectionState::Highlighted;
    return SelectionState::Normal;
}

void Selectable::Select() {
    // Does nothing without a current event system. The selected_ flag isn't touched here; it
    // changes when OnSelect arrives.
    if (EventSystem* events = EventSystem::current()) events->SetSelectedGameObject(gameObject());
}

void Selectable::OnPointerDown(PointerEventData& data) {
    if (data.button != PointerEventData::InputButton::Left || !IsInteractable()) return;
    pointerDown_ = true;
    Select();
}
// Clears the press for any button and without asking IsInteractable, so a widget disabled while
// held down doesn't stay pressed. Entering and leaving are likewise tracked while disabled, which
// keeps the state right once it is enabled again.
void Selectable::OnPointerUp(PointerEventData&) { pointerDown_ = false; }
void Selectable::OnPointerEnter(PointerEventData&) { pointerInside_ = true; }
void Selectable::OnPointerExit(PointerEventData&) { pointerInside_ = false; }
void Selectable::OnSelect(BaseEventData&) { selected_ = true; }
void Selectable::OnDeselect(BaseEventData&) { selected_ = false; }

// ---- button ----

void Button::RegisterType() {
    RegisterBaseType();
    ComponentTypes::Register<Button>("Button").Base<Selectable>();
}

void Button::OnPointerClick(PointerEventData& data) {
    if (data.button != PointerEventData::InputButton::Left || !isActiveAndEnabled() || !IsInteractable()) return;
    onClick.Invoke();
}

void Button::OnSubmit(BaseEventData&) {
    if (isActiveAndEnabled() && IsInteractable()) onClick.Invoke();
}

// ---- toggle ----

void Toggle::RegisterType() {
    RegisterBaseType();
    ComponentTypes::Register<Toggle>("Toggle").Base<Selectable>().Field("isOn", &Toggle::isOn_).Field("graphic", &Toggle::graphic);
}

void Toggle::SetIsOnWithoutNotify(bool value) {
    isOn_ = value;
    // Applied even when the value is the same, so this call can also bring the graphic in line
    // with isOn_.
    if (graphic) graphic->SetEnabled(value);
}

void Toggle::SetIsOn(bool value) {
    if (value == isOn_) return;
    // The value and graphic are updated before the event, so listeners already see the new state.
    SetIsOnWithoutNotify(value);
    onValueChanged.Invoke(value);
}

void Toggle::OnPointerClick(PointerEventData& data) {
    if (data.button != PointerEventData::InputButton::Left || !isActiveAndEnabled() || !IsInteractable()) return;
    SetIsOn(!isOn_);
}

void Toggle::OnSubmit(BaseEventData&) {
    if (isActiveAndEnabled() && IsInteractable()) SetIsOn(!isOn_);
}

// ---- slider ----

void Slider::RegisterType() {
    RegisterBaseType();
    ComponentTypes::Register<Slider>("Slider")
        .Base<Selectable>()
        .Field("minValue", &Slider::minValue)
        .Field("maxValue", &Slider::maxValue)
        .Field("wholeNumbers", &Slider::wholeNumbers)
        .Field("value", &Slider::value_)
        .Field("direction", &Slider::direction)
        .Field("fillRect", &Slider::fillRect)
        .Field("handleRect", &Slider::handleRect);
}

void Slider::Set(float v, bool notify) {
    // Sorting the limits lets minValue be the larger one: with 10 and 0, a value of 12 is limited
    // to 10.
    float lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
    v = Mathf::Clamp(v, lo, hi);
    if (wholeNumbers) v = Mathf::Round(v);
    // An unchanged value neither redraws nor notifies, so a listener that sets the same value
    // again doesn't start a loop.
    if (v == value_) return;
    value_ = v;
    UpdateVisuals();
    if (notify) onValueChanged.Invoke(v);
}
void Slider::SetValue(float v) { Set(v, true); }
void Slider::SetValueWithoutNotify(float v) { Set(v, false); }

float Slider::normalizedValue() const {
    // Equal limits leave no range to divide by, so the position is given as 0.
    return Mathf::Approximately(minValue, maxValue) ? 0 : Mathf::InverseLerp(minValue, maxValue, value_);
}
void Slider::SetNormalizedValue(float v) { SetValue(Mathf::Lerp(minValue, maxValue, v)); }

void Slider::UpdateVisuals() {
    int axis = AxisOf(direction);
    float n = normalizedValue();
    bool reversed = Reversed(direction);
    // A reversed bar fills from the far end: at 0.3 the fill covers 0.7..1 and the handle sits at
    // 0.7.
    if (fillRect) Span(*fillRect, axis, reversed ? 1 - n : 0, reversed ? 1 : n);
    if (handleRect) Span(*handleRect, axis, reversed ? 1 - n : n, reversed ? 1 - n : n);
}

void Slider::MoveTo(Vector2 point) {
    // The pointer is measured over the fill's parent, the area its anchors refer to, so the end of
    // the fill lands under the pointer.
    RectTransform* area = fillRect && fillRect->parent() ? AsRect(fillRect->parent()) : rectTransform();
    if (!area) return;
    SetNormalizedValue(Fraction(*area, point, AxisOf(direction), Reversed(direction)));
}

void Slider::OnPointerDown(PointerEventData& data) {
    Selectable::OnPointerDown(data);
    // The base call doesn't report whether it accepted the press, so the same tests are repeated
    // before the value jumps to the pointer.
    if (data.button == PointerEventData::InputButton::Left && IsInteractable()) MoveTo(data.position);
}

void Slider::OnDrag(PointerEventData& data) {
    // Works from the pointer's place and not its movement, so beyond either end of the area the
    // value simply stays at its limit.
    if (data.button == PointerEventData::InputButton::Left && IsInteractable()) MoveTo(data.position);
}

// ---- scrollbar ----

void Scrollbar::RegisterType() {
    RegisterBaseType();
    ComponentTypes::Register<Scrollbar>("Scrollbar")
        .Base<Selectable>()
        .Field("direction", &Scrollbar::direction)
        .Field("handleRect", &Scrollbar::handleRect)
        .Field("value", &Scrollbar::value_)
        .Field("size", &Scrollbar::size)
        .Field("numberOfSteps", &Scrollbar::numberOfSteps);
}

void Scrollbar::Set(float v, bool notify) {
    v = Mathf::Clamp01(v);
    // Steps include both ends: 5 steps allow 0, 0.25, 0.5, 0.75 and 1, so 0.3 becomes 0.25.
    // Requiring more than one step also avoids a division by zero.
    if (numberOfSteps > 1) v = Mathf::Round(v * (numberOfSteps - 1)) / (numberOfSteps - 1);
    if (v == value_) return;
    value_ = v;
    UpdateVisuals();
    if (notify) onValueChanged.Invoke(v);
}
void Scrollbar::SetValue(float v) { Set(v, true); }
void Scrollbar::SetValueWithoutNotify(float v) { Set(v, false); }
void Scrollbar::SetSize(float v) {
    size = Mathf::Clamp01(v);
    // Redraws every time, since the handle's place depends on size as well as value. The value
    // stays the same and no event is raised.
    UpdateVisuals();
}

void Scrollbar::UpdateVisuals() {
    if (!handleRect) return;
    // The handle's start travels over the part of the bar it doesn't cover. With size 0.2, a value
    // of 0.5 spans 0.4..0.6 and a value of 1 ends exactly at the far edge. Reversed, a value of
    // 0.25 spans 0.6..0.8.
    float start = value_ * (1 - size);
    if (Reversed(direction)) start = 1 - start - size;
    Span(*handleRect, AxisOf(direction), start, start + size);
}

void Scrollbar::OnDrag(PointerEventData& data) {
    if (data.button != PointerEventData::InputButton::Left || !IsInteractable()) return;
    RectTransform* area = rectTransform();
    if (!area || size >= 1) return;
    int axis = AxisOf(direction);
    Rect r = area->rect();
    // The movement is divided by the handle's free travel, not the whole bar, so the handle keeps
    // pace with the pointer. On a bar 200 long with size 0.2 there are 160 to travel, and a move
    // of 16 changes the value by 0.1.
    float length = (axis == 0 ? r.width : r.height) * (1 - size);
    if (length <= 0) return;
    float delta = (axis == 0 ? data.delta.x : data.delta.y) / length;
    SetValue(value_ + (Reversed(direction) ? -delta : delta));
}

}  // namespace korv::engine
