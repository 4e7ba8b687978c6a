// The settings dialog's account-deletion and pending-deletion panels.

#include "core/LocalizationUtils.h"
#include "core/Preferences.h"
#include "data/tables/GameParameters.h"
#include "engine/GameObject.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Selectable.h"
#include "protocol/session/ServerRequest.h"
#include "shell/SettingsConfig.h"
#include "ui/GameButtonUI.h"
#include "ui/settings/AccountDeletion.h"
#include "ui/settings/SettingsDialogController.h"
#include "ui/settings/SettingsDialogView.h"
#include "ui/settings/SettingsTexts.h"

namespace KorvaneCommon::UI {

namespace engine = korv::engine;
using KorvaneServer::ServerRequest;

// A view without an email field reads as an empty string, the same as a field with nothing typed,
// so callers need no null check of their own and CheckEmailInputField leaves the send button
// disabled.
std::string SettingsDialogController::EmailText() const {
    return _settingsDialogView->EmailInputField ? _settingsDialogView->EmailInputField->text() : std::string();
}

// A missing field gives an empty string here too, which CheckConfirmationCodeInputField takes as
// no code entered.
std::string SettingsDialogController::CodeText() const {
    return _settingsDialogView->ConfirmationCodeInputField ? _settingsDialogView->ConfirmationCodeInputField->text()
                                                           : std::string();
}

void SettingsDialogController::InitDeleteAccountPanel() {
    SettingsDialogView& view = *_settingsDialogView;
    // The listeners hold a weak pointer, so they don't keep the controller's shared slot alive.
    // Each call tests twice: lock() fails once the controller is destroyed, and the inner pointer
    // is null once it has been disposed but still exists.
    std::weak_ptr<SettingsDialogController*> self = _self;
    if (view.EmailInputField) {
        view.EmailInputField->onValueChanged.AddListener([self](const std::string& text) {
            if (auto alive = self.lock(); alive && *alive) (*alive)->CheckEmailInputField(text);
        });
    }
    Bind(view.SendDeleteConfirmationCodeButton.get(), &SettingsDialogController::SendDeleteAccountConfirmationCode);
    Bind(view.ConfirmDeleteAccountButton.get(), &SettingsDialogController::CheckConfirmationCode);
    if (view.ConfirmationCodeInputField) {
        view.ConfirmationCodeInputField->onValueChanged.AddListener([self](const std::string& text) {
            if (auto alive = self.lock(); alive && *alive) (*alive)->CheckConfirmationCodeInputField(text);
        });
    }
    // Zero means no wait is running. A BlockSendCodeButton routine still polling this count leaves
    // its loop at its next check.
    view.BlockingSendCodeButtonElapsedTime = 0;
    // The listener reacts only to later changes, so the check runs once by hand to match the send
    // button to whatever text the field already holds.
    CheckEmailInputField(EmailText());
    if (view.ConfirmationCodeInputField) view.ConfirmationCodeInputField->SetText("");
    // Passing an empty code disables the confirm button whatever code is stored, and does so even
    // when the view has no code field to clear.
    CheckConfirmationCodeInputField("");
}

void SettingsDialogController::InitDeletedAccountPanel() {
    Bind(_settingsDialogView->CancelAccountRemovalButton.get(), &SettingsDialogController::CancelAccountRemoval);
    UpdateDeletedAccountPanelDescription();
}

// Headers, button captions and the warning are put in upper case, while descriptions and
// placeholders keep the case of their translation. Buttons are tested for null here because
// SetText is called on them directly. The pending-deletion description is rebuilt by its own
// method at the end, so it follows the same language as the rest.
void SettingsDialogController::LocalizeDeleteAccountTexts() {
    SettingsDialogView& view = *_settingsDialogView;
    const SettingsConfig& config = *_settingsConfig;
    const auto upper = [](const std::string& key) { return LocalizationUtils::LocalizeTextToUpper(key); };
    const auto text = [](const std::string& key) { return LocalizationUtils::LocalizeText(key); };
    SettingsTexts::Set(view.DeleteAccountPanelHeader.get(), upper(config.DeleteAccountPanelHeaderTextKey()));
    SettingsTexts::Set(view.SendCodeDescription.get(), text(config.SendDeleteAccountCodeDescriptionTextKey()));
    SettingsTexts::SetPlaceholder(view.EmailInputField.get(), text(config.EmailInputPlaceholderTextKey()));
    if (view.SendDeleteConfirmationCodeButton) {
        view.SendDeleteConfirmationCodeButton->SetText(upper(config.SendDeleteConfirmationCodeButtonTextKey()), false);
    }
    SettingsTexts::Set(view.ConfirmCodeDescription.get(), text(config.ConfirmCodeDescriptionTextKey()));
    SettingsTexts::SetPlaceholder(view.ConfirmationCodeInputField.get(), text(config.ConfirmationCodeInputPlaceholderTextKey()));
    if (view.ConfirmDeleteAccountButton) {
        view.ConfirmDeleteAccountButton->SetText(upper(config.ConfirmDeleteAccountButtonTextKey()), false);
    }
    SettingsTexts::Set(view.DeleteAccountWarning.get(), upper(config.DeleteAccountWarningTextKey()));
    SettingsTexts::Set(view.DeletedAccountPanelHeader.get(), upper(config.DeletedAccountPanelHeaderTextKey()));
    UpdateDeletedAccountPanelDescription();
}

void SettingsDialogController::CheckEmailInputField(const std::string& email) {
    // Only emptiness is tested: "a" enables the button just as a full address does.
    if (auto* send = _settingsDialogView->SendDeleteConfirmationCodeButton.get()) send->SetEnabled(!email.empty(), true);
}

void SettingsDialogController::CheckConfirmationCodeInputField(const std::string& code) {
    if (auto* confirm = _settingsDialogView->ConfirmDeleteAccountButton.get()) {
        // Both a stored code and typed text are required, but they aren't compared here. With
        // "1234" stored, typing "9" enables the button and ConfirmCode decides on the click; with
        // nothing stored, typing "1234" leaves it disabled.
        confirm->SetEnabled(!GetCurrentConfirmationCode().empty() && !code.empty(), true);
    }
}

std::string SettingsDialogController::GetOrGenerateDeleteConfirmationCode() {
    CheckConfirmationCodeInputField(CodeText());
    return AccountDeletion::GetOrGenerateCode(_settingsConfig->MaxDeleteAccountRandomCodeNumber());
}

void SettingsDialogController::SendDeleteAccountConfirmationCode() {
    const std::string code = GetOrGenerateDeleteConfirmationCode();
    // The routine is started on the view, whose Update also runs the countdown that the routine
    // waits for.
    _settingsDialogView->StartCoroutine(BlockSendCodeButton());
    SendCodeLetter(code);
}

engine::Routine SettingsDialogController::BlockSendCodeButton() {
    // A local reference is kept because the view may go away during the wait. After the first
    // suspension the routine uses only this reference and no controller member.
    engine::Ref<SettingsDialogView> view = _settingsDialogView;
    if (auto* send = view->SendDeleteConfirmationCodeButton.get()) send->SetEnabled(false, true);
    view->BlockingSendCodeButtonElapsedTime = _settingsConfig->BlockingAccountDeleteSendCodeButtonTime();
    // The body runs before the test, so the button stays blocked for at least one frame even if
    // the configured time is zero. The view is tested again after each wait, before its count is
    // read.
    do {
        co_await engine::WaitForEndOfFrame{};
    } while (view && view->BlockingSendCodeButtonElapsedTime > 0);
    if (view && view->SendDeleteConfirmationCodeButton) view->SendDeleteConfirmationCodeButton->SetEnabled(true, true);
}

// EMAIL_PREF is the same preferences key from which CheckConfirmationCode later reads the address
// for the deletion request.
bool SettingsDialogController::SendCodeLetter(const std::string& code) {
    return AccountDeletion::SendCodeLetter(EmailText(), code, EMAIL_PREF);
}

std::string SettingsDialogController::GetCurrentConfirmationCode() const { return AccountDeletion::StoredCode(); }

void SettingsDialogController::CheckConfirmationCode() {
    // A code that isn't accepted ends the method here: the typed text, the account and the open
    // panel stay as they were.
    if (!AccountDeletion::ConfirmCode(CodeText())) return;
    if (_settingsDialogView->ConfirmationCodeInputField) _settingsDialogView->ConfirmationCodeInputField->SetText("");
    CheckConfirmationCodeInputField(CodeText());
    // The local account gets the full waiting period before the section buttons and the
    // pending-deletion panel are refreshed. CancelAccountRemoval keeps the same order with -1, the
    // value for no pending deletion.
    if (_account) _account->daysLeftForDelete = GameParameters::deletingAccountProcessDuration;
    SettingsTexts::ShowMessage("delete_account_confirmed_message_text");
    UpdateDeleteAccountSettingsButtons();
    ShowSettingsPanel(SettingsPanelType::DeletedAccount);
    UpdateDeletedAccountPanelDescription();
    // The address comes from the preferences and not from the input field, so text typed there
    // later doesn't alter the request by itself. If none is stored, an empty string is sent.
    ServerRequest::DeleteAccountRequest(korv::Preferences::Current().GetString(EMAIL_PREF, ""));
}

// Mirrors CheckConfirmationCode: the account's day count is reset first, then the buttons are
// refreshed and the player returns to the deletion panel. The panel changes before the server
// request is made and doesn't wait for a reply.
void SettingsDialogController::CancelAccountRemoval() {
    SettingsTexts::ShowMessage("cancel_delete_account_message_text");
    if (_account) _account->daysLeftForDelete = -1;
    UpdateDeleteAccountSettingsButtons();
    ShowSettingsPanel(SettingsPanelType::DeleteAccount);
    ServerRequest::CancelAccountDeletion();
}

}  // namespace KorvaneCommon::UI
