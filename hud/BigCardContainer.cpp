/*
 * Shows one enlarged card and routes taps on its buttons to callbacks supplied from outside.
 * InitCard creates the card once and remembers the host, while Init gives each action button its
 * callback and hides those without one. The background and the cancel button share one handler,
 * which hides the container and then tells the host. Locking is separate from visibility, so a
 * locked button stays on screen but does nothing.
 */
#include "hud/BigCardContainer.h"

#include "engine/ComponentType.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "hud/CardActionButton.h"
#include "hud/CardUI.h"
#include "hud/GameUIWidgetHost.h"
#include "shell/UtilitesScene.h"
#include "ui/UIUtils.h"

namespace KorvaneCommon::UI {

namespace engine = korv::engine;

void BigCardContainer::RegisterType() {
    engine::ComponentTypes::Register<BigCardContainer>("BigCardContainer")
        .Field("_background", &BigCardContainer::_background)
        .Field("_backgroundDimmer", &BigCardContainer::_backgroundDimmer)
        .Field("_cardAnchor", &BigCardContainer::_cardAnchor)
        .Field("_useButton", &BigCardContainer::_useButton)
        .Field("_equipButton", &BigCardContainer::_equipButton)
        .Field("_moveButton", &BigCardContainer::_moveButton)
        .Field("_reloadButton", &BigCardContainer::_reloadButton)
        .Field("_cancelButton", &BigCardContainer::_cancelButton)
        .Field("_backsideHint", &BigCardContainer::_backsideHint)
        .Field("_uniqueMateHint", &BigCardContainer::_uniqueMateHint);
}

void BigCardContainer::Awake() {
    if (_background) _background->SetCallback([this] { OnCancelClick(); });
    if (_cancelButton) _cancelButton->SetCallback([this] { OnCancelClick(); });
}

void BigCardContainer::InitCard(const CardUI* cardPrefab, korv::client::GameUIWidgetHost* gameUI) {
    // Once a card exists, a later call changes neither the card nor _gameUI, even when it passes
    // another host.
    if (_card || !cardPrefab) return;
    CardUI* card = engine::World::Current().Instantiate(cardPrefab);
    UtilitesScene::ParentTo(card->gameObject(), _cardAnchor ? _cardAnchor.get() : transform());
    // CardUI ignores this call unless it has a rotator, a scaler or an info panel button, and it
    // looks up the first two in its Awake.
    card->SetCanRotate(true);
    _card = card;
    _gameUI = gameUI;
}

void BigCardContainer::Init(Action useCallback, Action equipCallback, Action moveCallback, Action reloadCallback) {
    SetButtonCallback(_useButton.get(), std::move(useCallback));
    SetButtonCallback(_equipButton.get(), std::move(equipCallback));
    SetButtonCallback(_moveButton.get(), std::move(moveCallback));
    SetButtonCallback(_reloadButton.get(), std::move(reloadCallback));
}

void BigCardContainer::SetButtonCallback(CardActionButton* button, Action callback) {
    if (!button) return;
    // Tested before the move, because a moved-from std::function no longer tells whether it held a
    // callback.
    const bool shown = static_cast<bool>(callback);
    button->SetCallback(std::move(callback));
    button->gameObject()->SetActive(shown);
}

void BigCardContainer::Toggle(bool show) { UIUtils::SetActive(gameObject(), show); }

void BigCardContainer::OnCancelClick() {
    UIUtils::SetActive(gameObject(), false);
    // _gameUI stays null until InitCard stores it. It is a plain pointer, so the host has to
    // outlive the taps that can arrive here.
    if (_gameUI) _gameUI->OnCancelCardClick();
}

CardActionButton* BigCardContainer::ButtonOf(ActionType actionType) const {
    switch (actionType) {
        case ActionType::Move: return _moveButton.get();
        case ActionType::Use: return _useButton.get();
        case ActionType::Equip: return _equipButton.get();
        case ActionType::Reload: return _reloadButton.get();
        default: return nullptr;
    }
}

void BigCardContainer::AllowOnlyOneAction(ActionType actionType) {
    // Both ways of closing the card are locked too, so only the allowed action is left.
    if (_background) _background->LockAction(true);
    if (_cancelButton) _cancelButton->LockAction(true);
    // For Use, _useButton is unlocked and the other three are locked. A type without a button
    // gives null here, which locks all the action buttons present.
    CardActionButton* allowed = ButtonOf(actionType);
    for (CardActionButton* button : {_moveButton.get(), _useButton.get(), _equipButton.get(), _reloadButton.get()})
        if (button) button->LockAction(button != allowed);
}

void BigCardContainer::AllowAllActions() {
    for (CardActionButton* button : {_background.get(), _cancelButton.get(), _moveButton.get(), _useButton.get(),
                                     _equipButton.get(), _reloadButton.get()})
        if (button) button->LockAction(false);
}

engine::Vector3 BigCardContainer::GetButtonPosition(ActionType actionType) const {
    const CardActionButton* button = ButtonOf(actionType);
    // A missing button yields a default vector, which the caller cannot tell from a real position.
    return button ? button->transform()->position() : engine::Vector3{};
}

engine::RectTransform* BigCardContainer::GetFirstActiveFint() const {
    // Searches the children instead of reading _card, so a card that InitCard did not create is
    // found as well.
    const CardUI* card = gameObject()->GetComponentInChildren<CardUI>(true);
    return card ? card->FirstActiveDescriptionHint() : nullptr;
}

}  // namespace KorvaneCommon::UI
