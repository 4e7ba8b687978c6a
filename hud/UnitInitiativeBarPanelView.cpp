/*
 * Slides the scroll content sideways to a target over a set time. ScrollToPosition stores start,
 * target and duration and restarts the timer; Update then moves the content until the timer
 * reaches the duration. Both start at 0, so nothing moves before the first call.
 */
#include "hud/UnitInitiativeBarPanelView.h"

#include <algorithm>

#include "engine/ComponentType.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "ui/GameButtonUI.h"

namespace KorvaneClient {

void UnitInitiativeBarPanelView::RegisterType() {
    using V = UnitInitiativeBarPanelView;
    korv::engine::ComponentTypes::Register<V>("UnitInitiativeBarPanelView")
        .Field("_scroll", &V::_scroll)
        .Field("_scrollPrevButton", &V::_scrollPrevButton)
        .Field("_scrollNextButton", &V::_scrollNextButton)
        .Field("_canvasGroup", &V::_canvasGroup);
}

void UnitInitiativeBarPanelView::ScrollToPosition(korv::engine::Vector2 targetPosition, float animationDuration) {
    _currentAnimationTimer = 0;
    _scrollAnimationDuration = animationDuration;
    korv::engine::RectTransform* content = _scroll ? _scroll->content.get() : nullptr;
    // Starting from the present position lets a call during a running scroll take over without a
    // jump.
    _startContentPosition = content ? content->anchoredPosition() : korv::engine::Vector2{};
    _targetContentPosition = {targetPosition.x, _startContentPosition.y};
    // A zero duration jumps there at once.
    if (animationDuration <= 0 && content) content->SetAnchoredPosition(_targetContentPosition);
}

void UnitInitiativeBarPanelView::Update() {
    // This also ends a zero duration here, before the division below.
    if (_currentAnimationTimer >= _scrollAnimationDuration) return;
    _currentAnimationTimer += korv::engine::Time::deltaTime();
    korv::engine::RectTransform* content = _scroll ? _scroll->content.get() : nullptr;
    if (!content) return;
    // The clamp keeps a long last frame from overshooting: from x 0 to -300 over 0.5 s, 0.25 s
    // gives -150 and 0.6 s gives -300.
    const float t = std::clamp(_currentAnimationTimer / _scrollAnimationDuration, 0.0f, 1.0f);
    content->SetAnchoredPosition(_startContentPosition + (_targetContentPosition - _startContentPosition) * t);
}

}  // namespace KorvaneClient
