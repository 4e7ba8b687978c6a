/*
 * Runs one card slot: makes its card, plays the show and hide animations, slides it into place and
 * passes taps to the HUD host. Retiring takes two steps: Retire sets a flag and starts hiding, and
 * FinishRetire completes it when the animation ends or when the slot is hidden first. The flag
 * makes the later of the two do nothing. Show and ResetAnim clear it, so a slot back in use is not
 * retired by a late callback.
 */
#include "hud/SmallCardContainer.h"

#include "engine/ComponentType.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/ui/RectTransform.h"
#include "hud/CardUI.h"
#include "hud/GameUIWidgetHost.h"
#include "hud/MovingOnDemandObject.h"
#include "shell/UtilitesScene.h"

namespace KorvaneCommon::UI {

namespace engine = korv::engine;

void SmallCardContainer::RegisterType() {
    engine::ComponentTypes::Register<SmallCardContainer>("SmallCardContainer").Field("_cardHolder",
                                                                                    &SmallCardContainer::_cardHolder);
}

void SmallCardContainer::Awake() { _isEnabled = true; }

void SmallCardContainer::SetCard(const CardUI* cardPrefab, const std::string& name) {
    if (!cardPrefab) return;
    CardUI* card = engine::World::Current().Instantiate(cardPrefab);
    if (!name.empty()) card->gameObject()->SetName(name);
    UtilitesScene::ParentTo(card->gameObject(), _cardHolder ? _cardHolder.get() : transform());
    _card = card;
}

void SmallCardContainer::SetVisible(bool val) {
    // Without a real change nothing is done, so a slot shown twice keeps its card's picture.
    if (gameObject()->activeSelf() == val) return;
    if (_card) _card->HideCardImage();
    // Hidden before its hide animation ended, a retired slot would keep its
    // place in the row: it goes last now, as the animation's end would place it.
    if (!val) FinishRetire(false);
    gameObject()->SetActive(val);
}

void SmallCardContainer::Show(std::function<void()> callback) {
    _isRetiring = false;
    if (_card) _card->SetActivate(true, std::move(callback));
}

void SmallCardContainer::Hide(std::function<void()> callback) {
    if (_card) _card->SetActivate(false, std::move(callback));
}

void SmallCardContainer::ResetAnim() {
    _isRetiring = false;
    if (_card) _card->ResetCardAnimation();
}

void SmallCardContainer::Retire() {
    _isRetiring = true;
    Hide([this] { FinishRetire(true); });
}

void SmallCardContainer::FinishRetire(bool deactivate) {
    if (!_isRetiring) return;
    _isRetiring = false;
    if (deactivate) gameObject()->SetActive(false);
    if (engine::Transform* parent = transform()->parent()) {
        // Leaving the parent and joining it again is what moves the slot behind its siblings.
        transform()->SetParent(nullptr, false);
        transform()->SetParent(parent, false);
    }
}

void SmallCardContainer::StartMoveAnimation(engine::Vector3 from, engine::Vector3 to, bool isLocalMovement) {
    ResetAnim();
    // The end position is set before any movement, so a slot whose card has no mover still lands
    // in its place.
    transform()->SetLocalPosition(to);
    // Compares squares: 1e-10 stands for a distance of 0.00001. Such a slot counts as already in
    // place, and returning here also skips the appear animation.
    if ((from - to).sqrMagnitude() < 1e-10f) return;
    if (_card && _card->MovingComponent()) _card->MovingComponent()->Move(MOVE_DURATION, from, to, isLocalMovement);
    Show(nullptr);
}

bool SmallCardContainer::IsAnimationEnd() const {
    // An empty slot reports its animation as not ended, while a card without a mover reports it as
    // ended.
    if (!_card) return false;
    const MovingOnDemandObject* mover = _card->MovingComponent();
    return !mover || !mover->IsMoving();
}

void SmallCardContainer::OnPointerClick(engine::PointerEventData&) {
    if (!_isEnabled || !_card || _card->IsDimmed() || !_gameUI) return;
    _gameUI->OnCardClick(this);
}

void SmallCardContainer::OnCancelClick() {
    if (_gameUI) _gameUI->OnCancelLogicClick();
}

}  // namespace KorvaneCommon::UI
