/*
 * Times a press on one portrait button and turns it into events for its listeners. Pointer down
 * starts the timer at 0, Update advances it by the frame time, and pointer up chooses between
 * click and unhold and sets it back to -1, which keeps Update idle between presses. Both durations
 * start at 0, so they must be set before the first press.
 */
#include "hud/UnitInitiativeBarButtonView.h"

#include <algorithm>

#include "engine/ComponentType.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "hud/EffortLabelView.h"
#include "hud/HealthBar.h"

namespace KorvaneClient {

void UnitInitiativeBarButtonView::RegisterType() {
    using V = UnitInitiativeBarButtonView;
    korv::engine::ComponentTypes::Register<V>("UnitInitiativeBarButtonView")
        .Field("_gameObject", &V::_gameObject)
        .Field("_rectTransform", &V::_rectTransform)
        .Field("_unitPortraitImage", &V::_unitPortraitImage)
        .Field("_portraitHightlightCanvasGroup", &V::_portraitHightlightCanvasGroup)
        .Field("_effortLabel", &V::_effortLabel)
        .Field("_effortChangeLable", &V::_effortChangeLable)
        .Field("healthBar", &V::healthBar)
        .Field("_canvasGroup", &V::_canvasGroup)
        .Field("_deadPortraitCanvas", &V::_deadPortraitCanvas)
        .Field("_teamIdentifierImage", &V::_teamIdentifierImage)
        .Field("_unitInfoPanelAnchor", &V::_unitInfoPanelAnchor)
        .Field("_highlightBorder", &V::_highlightBorder);
}

void UnitInitiativeBarButtonView::SetDurationForHoldingAndClickActions(float hold, float click) {
    _durationForHoldingAction = hold;
    // A click limit above the hold duration is cut to it: hold 0.5 and click 0.8 give 0.5.
    _maxDurationForClickAction = std::min(click, hold);
}

void UnitInitiativeBarButtonView::OnPointerDown(korv::engine::PointerEventData&) {
    OnButtonHoldBegin.Invoke();
    _holdingTimer = 0;
}

void UnitInitiativeBarButtonView::Update() {
    if (_holdingTimer < 0) return;
    // The frame that reaches the duration only adds time; the hold event starts on the next one.
    if (_holdingTimer < _durationForHoldingAction)
        _holdingTimer += korv::engine::Time::deltaTime();
    else
        OnButtonHolded.Invoke();
}

void UnitInitiativeBarButtonView::OnPointerUp(korv::engine::PointerEventData& data) {
    if (_holdingTimer <= _maxDurationForClickAction && !data.dragging)
        OnButtonClick.Invoke();
    else
        OnButtonUnholded.Invoke();
    // Reset last, so that handlers of the events above can still read how long the press lasted.
    _holdingTimer = -1;
}

}  // namespace KorvaneClient
