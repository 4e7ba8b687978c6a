#pragma once
// The selected card enlarged, with its Use, Equip, Move and Reload buttons; a
// tap on the background or the cancel button closes it. The tutorial locks
// every button but one and asks where the buttons are.

#include <functional>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/maths/Vector.h"
#include "tutorial/ChooseCardActionTutorial.h"

namespace korv::engine {
class GameObject;
class RectTransform;
}  // namespace korv::engine
namespace korv::client {
class GameUIWidgetHost;
}

namespace KorvaneCommon::UI {

class CardActionButton;
class CardUI;

class BigCardContainer : public korv::engine::Behaviour {
public:
    template <class T>
    using Ref = korv::engine::Ref<T>;
    using ActionType = ChooseCardActionTutorial::ActionType;
    using Action = std::function<void()>;
    static void RegisterType();

    Ref<CardActionButton> _background;
    Ref<korv::engine::GameObject> _backgroundDimmer;
    Ref<korv::engine::RectTransform> _cardAnchor;
    Ref<CardActionButton> _useButton, _equipButton, _moveButton, _reloadButton, _cancelButton;
    // Kept for the template, not read by the code.
    Ref<korv::engine::GameObject> _backsideHint;
    Ref<korv::engine::GameObject> _uniqueMateHint;

    void Awake() override;
    void InitCard(const CardUI* cardPrefab, korv::client::GameUIWidgetHost* gameUI);
    // A button per given action; one without an action is hidden.
    void Init(Action useCallback, Action equipCallback, Action moveCallback, Action reloadCallback);
    void SetButtonCallback(CardActionButton* button, Action callback);
    void Toggle(bool show);
    void OnCancelClick();
    void AllowOnlyOneAction(ActionType actionType);
    void AllowAllActions();
    korv::engine::Vector3 GetButtonPosition(ActionType actionType) const;
    korv::engine::RectTransform* GetFirstActiveFint() const;

    CardUI* Card() const { return _card.get(); }
    korv::engine::RectTransform* CardAnchor() const { return _cardAnchor.get(); }
    korv::engine::GameObject* BackgroundDimmer() const { return _backgroundDimmer.get(); }
    korv::engine::GameObject* UniqueMateHint() const { return _uniqueMateHint.get(); }

private:
    CardActionButton* ButtonOf(ActionType actionType) const;

    Ref<CardUI> _card;
    korv::client::GameUIWidgetHost* _gameUI = nullptr;
};

}  // namespace KorvaneCommon::UI
