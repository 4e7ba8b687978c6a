/*
 * Ties a played card to the host that hears its cancellation; Init fills both private members, and
 * the accessors hand out plain pointers that can be null.
 */
#pragma once
// The card being played, with its cancel button and the using hint on it.

#include "engine/Component.h"
#include "engine/Object.h"

namespace korv::engine {
class Button;
class CanvasGroup;
class Transform;
}  // namespace korv::engine
namespace korv::client {
class GameUIWidgetHost;
}

namespace KorvaneCommon::UI {

class CardUI;

class CurrentUseCardPanel : public korv::engine::Behaviour {
public:
    template <class T>
    using Ref = korv::engine::Ref<T>;
    static void RegisterType();

    // Optional: the card goes under the panel's own transform when this is null.
    Ref<korv::engine::Transform> _cardContainer;
    Ref<korv::engine::Button> _cancelButton;
    Ref<korv::engine::CanvasGroup> _canvasGroup;

    void Init(korv::client::GameUIWidgetHost* gameUI, const CardUI* cardPrefab);
    void OnCancelClick();
    void LockUI(bool isLocked);

    CardUI* Card() const { return _card.get(); }
    korv::engine::Button* CancelButton() const { return _cancelButton.get(); }

private:
    Ref<CardUI> _card;
    // Not owned; the host has to outlive its use here.
    korv::client::GameUIWidgetHost* _gameUI = nullptr;
};

}  // namespace KorvaneCommon::UI
