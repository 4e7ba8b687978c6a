/*
 * Holds the panel's scene references, two flags that suppress controls and an optional link to the
 * HUD. The flags are only stored when set and are read at the next toggle, so a caller changing
 * one must also call the matching toggle to see the result.
 */
#pragma once
// The end-turn button (highlighted to invite ending the turn), the drop-cards
// button, the skip-turn hint and the label of actions left out of the total.

#include <cstdint>

#include "engine/Component.h"
#include "engine/Object.h"

namespace korv::engine {
class Button;
class CanvasGroup;
class GameObject;
class Text;
}  // namespace korv::engine
namespace korv::client {
class GameUIWidgetHost;
}

namespace KorvaneCommon::UI {

class ButtonWithExtraHighlight;

class EndTurnPanel : public korv::engine::Behaviour {
public:
    template <class T>
    using Ref = korv::engine::Ref<T>;
    static void RegisterType();
    // Filled with the actions left, then the total: 2 and 3 show as "2 / 3".
    static constexpr const char* ACTIONS_LEFT_FORMAT = "{0} / {1}";

    Ref<ButtonWithExtraHighlight> _endTurnButton;
    Ref<korv::engine::Button> _dropCardsButton;
    Ref<korv::engine::GameObject> _skipTurnHint;
    Ref<korv::engine::Text> _actionsLeftLabel;
    // Overrides the unit's state: while true, ToggleDropCardsButton hides the button even if the
    // unit can drop cards.
    bool _dropCardsButtonMustBeHidden = false;
    bool _skipTurnHintMustBeHidden = false;
    Ref<korv::engine::CanvasGroup> _canvasGroup;

    void Awake() override;
    // The pointer is not owned. Null is allowed and makes clicks go to the scene's HUD.
    void SetGameUI(korv::client::GameUIWidgetHost* gameUI) { _gameUI = gameUI; }
    void ToggleSkipTurnHint();
    void SetActionsLeft(int32_t leftActions, int32_t totalActions);
    void ToggleActionsLeft(bool show);
    void ToggleDropCardsButton();
    void LockUI(bool isLocked);

    ButtonWithExtraHighlight* EndTurnButton() const { return _endTurnButton.get(); }
    korv::engine::Button* DropCardsButton() const { return _dropCardsButton.get(); }
    korv::engine::GameObject* SkipTurnHint() const { return _skipTurnHint.get(); }
    bool DropCardsButtonMustBeHidden() const { return _dropCardsButtonMustBeHidden; }
    void SetDropCardsButtonMustBeHidden(bool value) { _dropCardsButtonMustBeHidden = value; }
    void SetSkipTurnHintMustBeHidden(bool value) { _skipTurnHintMustBeHidden = value; }

private:
    // The linked controller, else the scene's.
    korv::client::GameUIWidgetHost* GameUI() const;

    korv::client::GameUIWidgetHost* _gameUI = nullptr;
};

}  // namespace KorvaneCommon::UI
