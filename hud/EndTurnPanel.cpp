/*
 * Drives the end-turn controls from the state of the scene's current unit and forwards button
 * clicks to the HUD. Awake hooks up the clicks once; after that nothing here updates by itself, so
 * the HUD has to call the Toggle and Set methods whenever the unit, its actions or its cards
 * change. Scene references are checked before use, so a panel with some of them unset still works
 * with the rest.
 */
#include "hud/EndTurnPanel.h"

#include "battle/units/Unit.h"
#include "core/TextFormat.h"
#include "engine/ComponentType.h"
#include "engine/GameObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "hud/GameUIWidgetHost.h"
#include "hud/IngameHints.h"
#include "ui/HighlightSwappers.h"
#include "ui/UIUtils.h"

namespace KorvaneCommon::UI {

namespace engine = korv::engine;
using korv::client::GameUIWidgetHost;

void EndTurnPanel::RegisterType() {
    engine::ComponentTypes::Register<EndTurnPanel>("EndTurnPanel")
        .Field("_endTurnButton", &EndTurnPanel::_endTurnButton)
        .Field("_dropCardsButton", &EndTurnPanel::_dropCardsButton)
        .Field("_skipTurnHint", &EndTurnPanel::_skipTurnHint)
        .Field("_actionsLeftLabel", &EndTurnPanel::_actionsLeftLabel)
        .Field("_dropCardsButtonMustBeHidden", &EndTurnPanel::_dropCardsButtonMustBeHidden)
        .Field("_skipTurnHintMustBeHidden", &EndTurnPanel::_skipTurnHintMustBeHidden)
        .Field("_canvasGroup", &EndTurnPanel::_canvasGroup);
}

namespace {
::Unit* SceneUnit() {
    // Null when the scene has no HUD or the HUD has no current unit; the callers then hide or
    // unhighlight their control.
    GameUIWidgetHost* gameUI = GameUIWidgetHost::Scene();
    return gameUI ? gameUI->CurrentUnit() : nullptr;
}
}  // namespace

GameUIWidgetHost* EndTurnPanel::GameUI() const { return _gameUI ? _gameUI : GameUIWidgetHost::Scene(); }

void EndTurnPanel::Awake() {
    UIUtils::SetActive(_skipTurnHint.get(), false);
    engine::Button* endTurn = nullptr;
    // Prefers the button that the highlight wrapper exposes and falls back to a Button component
    // found through it.
    if (_endTurnButton)
        endTurn = _endTurnButton->Button() ? _endTurnButton->Button() : _endTurnButton->GetComponent<engine::Button>();
    if (endTurn)
        endTurn->onClick.AddListener([this] {
            // Resolved at click time, so a controller linked through SetGameUI after Awake is
            // still the one called.
            if (GameUIWidgetHost* gameUI = GameUI()) gameUI->OnEndTurnClick();
        });
    if (_dropCardsButton)
        _dropCardsButton->onClick.AddListener([this] {
            if (GameUIWidgetHost* gameUI = GameUI()) gameUI->OnDropCardsClick();
        });
}

void EndTurnPanel::ToggleSkipTurnHint() {
    ::Unit* unit = SceneUnit();
    const bool need = IngameHints::NeedToShowEndTurnHint(unit);
    UIUtils::SetActive(_skipTurnHint.get(), need && !_skipTurnHintMustBeHidden);
    // The highlight ignores _skipTurnHintMustBeHidden: a suppressed hint still leaves the button
    // lit. It also lights at 0 actions left when no hint is needed, and without a unit it is off.
    if (_endTurnButton) _endTurnButton->SetHighlight(unit && (need || unit->GetActionsLeft() == 0));
}

void EndTurnPanel::SetActionsLeft(int32_t leftActions, int32_t totalActions) {
    if (_actionsLeftLabel) _actionsLeftLabel->SetText(korv::Format(ACTIONS_LEFT_FORMAT, leftActions, totalActions));
}

void EndTurnPanel::ToggleActionsLeft(bool show) {
    if (_actionsLeftLabel) UIUtils::SetActive(_actionsLeftLabel->gameObject(), show);
}

void EndTurnPanel::ToggleDropCardsButton() {
    if (!_dropCardsButton) return;
    ::Unit* unit = SceneUnit();
    UIUtils::SetActive(_dropCardsButton->gameObject(), unit && unit->CanDropCards() && !_dropCardsButtonMustBeHidden);
}

void EndTurnPanel::LockUI(bool isLocked) {
    // Looks the group up on first use and keeps it; without one, locking has no effect.
    if (!_canvasGroup) _canvasGroup = gameObject()->GetComponent<engine::CanvasGroup>();
    if (_canvasGroup) _canvasGroup->interactable = !isLocked;
}

}  // namespace KorvaneCommon::UI
