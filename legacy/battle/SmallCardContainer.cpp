/*
 * Moves one card slot by playing the tweens on its own object. Hide and StartMoveAnimation aim the
 * position tween through SetTweenPositionX just before they play it, while Show replays it the
 * other way with the aim it last got. The end of an animation is judged by a separate spring
 * component fetched in Awake.
 */
#include "legacy/battle/SmallCardContainer.h"

#include "engine/ComponentType.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/oldui/OldTweens.h"
#include "engine/oldui/OldWidgets.h"
#include "engine/physics/Collider.h"
#include "hud/GameUIWidgetHost.h"
#include "legacy/widgets/CardUI.h"
#include "ui/UIUtils.h"

namespace engine = korv::engine;

void SmallCardContainer::RegisterType() {
    using S = SmallCardContainer;
    engine::ComponentTypes::Register<S>("OldToolkit.SmallCardContainer")
        .Field("cardHolder", &S::cardHolder)
        .Field("card", &S::card)
        .Message("OnCancelClick", &S::OnCancelClick)
        .Message("OnClick", &S::OnClick);
}

void SmallCardContainer::Awake() {
    _animation = GetComponent<engine::SpringPosition>();
    _tweenPosition = GetComponent<engine::TweenPosition>();
}

engine::TweenPosition* SmallCardContainer::GetTweenPosition() {
    // Fetched again on demand, so the tween can be aimed even before Awake has run.
    if (!_tweenPosition) _tweenPosition = GetComponent<engine::TweenPosition>();
    return _tweenPosition.get();
}

void SmallCardContainer::SetTweenPositionX(bool directionUp) {
    engine::TweenPosition* tween = GetTweenPosition();
    if (!tween) return;
    // Both ends take the slot's present x, so the tween only moves it vertically: a slot at x 240
    // gets 240 in from and to. The start height is left alone.
    const float x = transform()->localPosition().x;
    tween->from.x = x;
    tween->to.x = x;
    tween->to.y = directionUp ? HIDE_Y : RISE_FROM_Y;
}

void SmallCardContainer::Hide() {
    SetTweenPositionX(true);
    UIUtils::PlayTweens(gameObject(), true, true, false);
}

void SmallCardContainer::Show() { UIUtils::PlayTweens(gameObject(), false, true, false); }

void SmallCardContainer::ResetAnim() { UIUtils::ResetTweens(gameObject(), true, false); }

void SmallCardContainer::StartMoveAnimation(engine::Vector3 from, engine::Vector3 to) {
    ResetAnim();
    // Placed after the reset, so the slot stands at `to` whatever the reset did, and before
    // SetTweenPositionX, which reads the x from here.
    transform()->SetLocalPosition(to);
    const engine::Vector3 d = to - from;
    // Compares the squared distance, so moves shorter than 0.00001 units place the slot without a
    // rise.
    if (d.x * d.x + d.y * d.y + d.z * d.z < 1e-10f) return;
    SetTweenPositionX(false);
    UIUtils::PlayTweens(gameObject(), false, true, false);
}

// A slot without a spring counts as finished at once.
bool SmallCardContainer::IsAnimationEnd() const { return !_animation || !_animation->enabled(); }

void SmallCardContainer::OnAnimationEnd() {
    if (!_animation) return;
    _animation->onFinished.Clear();
    _animation->finishCallbacks.clear();
    UIUtils::SetActive(gameObject(), false, true);
    UIUtils::SetActive(gameObject(), true, true);
}

void SmallCardContainer::SetEnabled(bool isEnabled) {
    _isEnabled = isEnabled;
    if (auto* area = GetComponent<engine::Collider>()) area->SetEnabled(isEnabled);
}

void SmallCardContainer::SetVisible(bool val) {
    // Without a real change the card keeps its picture.
    if (gameObject()->activeSelf() == val) return;
    if (card) card->HideCardImage();
    gameObject()->SetActive(val);
}

void SmallCardContainer::OnCancelClick() {
    korv::client::GameUIWidgetHost* gameUI = _gameUI ? _gameUI : korv::client::GameUIWidgetHost::Scene();
    if (gameUI) gameUI->OnCancelLogicClick();
}
