/*
 * Stores two actions and runs the matching one when a button is tapped. Awake ties the buttons to
 * the click methods, and those read the stored actions at tap time, so SetupConfirmDialog can be
 * called again without touching the listeners. A tap leaves the stored actions in place.
 */
#include "hud/ConfirmDialog.h"

#include "engine/ComponentType.h"
#include "engine/GameObject.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

namespace KorvaneCommon::UI {

namespace engine = korv::engine;

void ConfirmDialog::RegisterType() {
    engine::ComponentTypes::Register<ConfirmDialog>("ConfirmDialog")
        .Field("_confirmButton", &ConfirmDialog::_confirmButton)
        .Field("_denyButton", &ConfirmDialog::_denyButton)
        .Field("_confirmText", &ConfirmDialog::_confirmText)
        .Field("_confirmButtonText", &ConfirmDialog::_confirmButtonText)
        .Field("_denyButtonText", &ConfirmDialog::_denyButtonText)
        .Message("OnConfirmClick", &ConfirmDialog::OnConfirmClick)
        .Message("OnDenyClick", &ConfirmDialog::OnDenyClick);
}

void ConfirmDialog::Awake() {
    if (_confirmButton) _confirmButton->onClick.AddListener([this] { OnConfirmClick(); });
    if (_denyButton) _denyButton->onClick.AddListener([this] { OnDenyClick(); });
}

// Both actions are replaced on each call, so an empty one clears what an earlier setup left;
// unlinked texts are skipped.
void ConfirmDialog::SetupConfirmDialog(Action confirmAction, Action denyAction, const std::string& confirmText,
                                       const std::string& confirmButtonText, const std::string& denyButtonText) {
    _confirmCallback = std::move(confirmAction);
    _denyCallback = std::move(denyAction);
    if (_confirmText) _confirmText->SetText(confirmText);
    if (_confirmButtonText) _confirmButtonText->SetText(confirmButtonText);
    if (_denyButtonText) _denyButtonText->SetText(denyButtonText);
}

void ConfirmDialog::OnConfirmClick() {
    // A copy: the action may set the dialog up again.
    if (Action action = _confirmCallback) action();
}

// As with confirming, a copy is run, and an empty action makes the tap do nothing.
void ConfirmDialog::OnDenyClick() {
    if (Action action = _denyCallback) action();
}

}  // namespace KorvaneCommon::UI
