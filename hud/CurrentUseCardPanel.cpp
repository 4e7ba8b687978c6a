/*
 * Shows a copy of the card prefab with a cancel button whose taps are passed to the game UI host.
 * Init has to come first, because it stores the host and creates the card; OnCancelClick does
 * nothing before that. LockUI switches interaction through a canvas group, looked up when none is
 * linked.
 */
#include "hud/CurrentUseCardPanel.h"

#include "engine/ComponentType.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "hud/CardUI.h"
#include "hud/GameUIWidgetHost.h"
#include "shell/UtilitesScene.h"

namespace KorvaneCommon::UI {

namespace engine = korv::engine;

void CurrentUseCardPanel::RegisterType() {
    engine::ComponentTypes::Register<CurrentUseCardPanel>("CurrentUseCardPanel")
        .Field("_cardContainer", &CurrentUseCardPanel::_cardContainer)
        .Field("_cancelButton", &CurrentUseCardPanel::_cancelButton)
        .Field("_canvasGroup", &CurrentUseCardPanel::_canvasGroup);
}

void CurrentUseCardPanel::Init(korv::client::GameUIWidgetHost* gameUI, const CardUI* cardPrefab) {
    _gameUI = gameUI;
    if (_cancelButton) {
        // Clearing first keeps a repeated Init from stacking listeners and cancelling twice per
        // tap.
        _cancelButton->onClick.RemoveAllListeners();
        _cancelButton->onClick.AddListener([this] { OnCancelClick(); });
    }
    // Without a prefab the cancel button is still wired, but no card is created.
    if (!cardPrefab) return;
    CardUI* card = engine::World::Current().Instantiate(cardPrefab);
    UtilitesScene::ParentTo(card->gameObject(), _cardContainer ? _cardContainer.get() : transform());
    _card = card;
}

void CurrentUseCardPanel::OnCancelClick() {
    if (_gameUI) _gameUI->OnCancelLogicClick();
}

void CurrentUseCardPanel::LockUI(bool isLocked) {
    if (!_canvasGroup) _canvasGroup = gameObject()->GetComponent<engine::CanvasGroup>();
    if (_canvasGroup) _canvasGroup->interactable = !isLocked;
}

}  // namespace KorvaneCommon::UI
