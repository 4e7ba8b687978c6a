/*
 * Carries an account deletion from the mailed code to the server request. A send click gets a code
 * from AccountDeletion, starts the countdown on the send button and mails the code. A confirm
 * click lets AccountDeletion judge the typed text; a match updates the account's day counter,
 * raises OnDeletingAccountConfirmed and sends the request with the address kept in preferences.
 * Init has to run first, since it supplies the account, the settings content and the listeners.
 * Update drives the countdown that the coroutine waits on.
 */
#include "ui/settings/DeleteAccountPanel.h"

#include "core/LocalizationUtils.h"
#include "core/Preferences.h"
#include "data/tables/GameParameters.h"
#include "engine/ComponentType.h"
#include "engine/FieldCodecList.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "protocol/session/ServerRequest.h"
#include "ui/GameButtonUI.h"
#include "ui/settings/AccountDeletion.h"
#include "ui/settings/SettingsTexts.h"

namespace KorvaneCommon::UI {

namespace engine = korv::engine;
using KorvaneServer::ServerRequest;

// Each field is registered under a text name separate from the C++ identifier, so renaming a
// member leaves the registered name as it was unless the string is changed too.
void DeleteAccountPanel::RegisterType() {
    engine::ComponentTypes::Register<DeleteAccountPanel>("DeleteAccountPanel")
        .Field("_deleteAccountPanelHeader", &DeleteAccountPanel::_deleteAccountPanelHeader)
        .Field("_sendCodeDescription", &DeleteAccountPanel::_sendCodeDescription)
        .Field("_confirmCodeDescription", &DeleteAccountPanel::_confirmCodeDescription)
        .Field("_deleteAccountWarning", &DeleteAccountPanel::_deleteAccountWarning)
        .Field("_emailInputField", &DeleteAccountPanel::_emailInputField)
        .Field("_confirmationCodeInputField", &DeleteAccountPanel::_confirmationCodeInputField)
        .Field("_sendDeleteConfirmationCodeButton", &DeleteAccountPanel::_sendDeleteConfirmationCodeButton)
        .Field("_confirmDeleteAccountButton", &DeleteAccountPanel::_confirmDeleteAccountButton);
}

// A missing input field reads as empty text, which the button checks treat like a field with
// nothing typed.
std::string DeleteAccountPanel::EmailText() const { return _emailInputField ? _emailInputField->text() : std::string(); }
std::string DeleteAccountPanel::CodeText() const {
    return _confirmationCodeInputField ? _confirmationCodeInputField->text() : std::string();
}

void DeleteAccountPanel::Init(engine::GameObject* settingsContent) {
    _account = ServerRequest::account();
    _settingsContent = settingsContent;
    // The listeners capture this Ref and test it before calling in, so a click or edit that
    // arrives after the panel is gone does nothing.
    engine::Ref<DeleteAccountPanel> self(this);
    if (_sendDeleteConfirmationCodeButton && _sendDeleteConfirmationCodeButton->Button()) {
        // Earlier listeners are dropped first; otherwise a second Init would make one click send
        // two letters.
        _sendDeleteConfirmationCodeButton->Button()->onClick.RemoveAllListeners();
        _sendDeleteConfirmationCodeButton->Button()->onClick.AddListener([self] {
            if (self) self->SendDeleteAccountConfirmationCode();
        });
    }
    if (_emailInputField) {
        _emailInputField->onValueChanged.RemoveAllListeners();
        _emailInputField->onValueChanged.AddListener([self](const std::string& text) {
            if (self) self->CheckEmailInputField(text);
        });
    }
    if (_confirmDeleteAccountButton && _confirmDeleteAccountButton->Button()) {
        _confirmDeleteAccountButton->Button()->onClick.RemoveAllListeners();
        _confirmDeleteAccountButton->Button()->onClick.AddListener([self] {
            if (self) self->CheckConfirmationCode();
        });
    }
    if (_confirmationCodeInputField) {
        _confirmationCodeInputField->onValueChanged.AddListener([self](const std::string& text) {
            if (self) self->CheckConfirmationCodeInputField(text);
        });
    }
    SettingsTexts::Set(_deleteAccountPanelHeader.get(), LocalizationUtils::LocalizeTextToUpper("delete_account_panel_header_text"));
    SettingsTexts::SetPlaceholder(_emailInputField.get(), LocalizationUtils::LocalizeText("email_input_field_placeholder_text"));
    if (_sendDeleteConfirmationCodeButton) {
        _sendDeleteConfirmationCodeButton->SetText(LocalizationUtils::LocalizeTextToUpper("send_delete_confirmation_code_button_text"), false);
    }
    if (_confirmDeleteAccountButton) {
        _confirmDeleteAccountButton->SetText(LocalizationUtils::LocalizeTextToUpper("confirm_delete_account_button_text"), false);
    }
    SettingsTexts::SetPlaceholder(_confirmationCodeInputField.get(), LocalizationUtils::LocalizeText("confirmation_code_placeholder_text"));
    SettingsTexts::Set(_sendCodeDescription.get(), LocalizationUtils::LocalizeText("send_code_description_text"));
    SettingsTexts::Set(_confirmCodeDescription.get(), LocalizationUtils::LocalizeText("confirm_code_description_text"));
    SettingsTexts::Set(_deleteAccountWarning.get(), LocalizationUtils::LocalizeText("delete_account_warning_text"));
    // Starts closed. This must come after _settingsContent is assigned, because closing the form
    // is what shows that content again. It also raises OnToggleActivation, so a subscriber added
    // before Init hears of it.
    ToggleActivation(false);
}

void DeleteAccountPanel::ToggleActivation(bool isActive) {
    // Stored before the event is raised, so a listener that asks IsActive() gets the new state.
    // The event fires even when the state has not changed.
    _isActive = isActive;
    gameObject()->SetActive(isActive);
    if (_settingsContent) _settingsContent->SetActive(!isActive);
    OnToggleActivation.Invoke();
    _blockingSendCodeButtonElapsedTime = 0;
    CheckEmailInputField(EmailText());
    if (_confirmationCodeInputField) _confirmationCodeInputField->SetText("");
    CheckConfirmationCodeInputField("");
    // Together with the zeroed timer this drops a countdown in progress, so a waiting coroutine
    // cannot switch the send button on later and override the state just taken from the email
    // text.
    StopAllCoroutines();
}

void DeleteAccountPanel::CancelAccountRemoval() {
    SettingsTexts::ShowMessage("cancel_delete_account_message_text");
    // Replaces the day count set on confirmation, without waiting for the server to answer.
    if (_account) _account->daysLeftForDelete = -1;
    ServerRequest::CancelAccountDeletion();
}

void DeleteAccountPanel::CheckEmailInputField(const std::string& email) {
    // Only emptiness is tested: "a" is enough to enable the button.
    if (_sendDeleteConfirmationCodeButton) _sendDeleteConfirmationCodeButton->SetEnabled(!email.empty(), true);
}

void DeleteAccountPanel::CheckConfirmationCodeInputField(const std::string& code) {
    if (_confirmDeleteAccountButton) {
        // Needs both a stored code and typed text. With no code stored, typing "1234" leaves the
        // button disabled; whether the two match is tested later, on the click.
        _confirmDeleteAccountButton->SetEnabled(!GetCurrentConfirmationCode().empty() && !code.empty(), true);
    }
}

void DeleteAccountPanel::SendDeleteAccountConfirmationCode() {
    const std::string code = GetOrGenerateDeleteConfirmationCode();
    StartCoroutine(BlockSendCodeButton());
    SendCodeLetter(code);
}

std::string DeleteAccountPanel::GetOrGenerateDeleteConfirmationCode() {
    CheckConfirmationCodeInputField(CodeText());
    return AccountDeletion::GetOrGenerateCode(MAX_RANDOM_CODE_NUMBER);
}

engine::Routine DeleteAccountPanel::BlockSendCodeButton() {
    if (_sendDeleteConfirmationCodeButton) _sendDeleteConfirmationCodeButton->SetEnabled(false, true);
    // Update takes the frame time off this value. At 0.5 seconds a frame, the 5 seconds are used
    // up after 10 updates; the do-while waits at least one frame before its first test.
    _blockingSendCodeButtonElapsedTime = BLOCKING_SEND_CODE_BUTTON_TIME;
    do {
        co_await engine::WaitForEndOfFrame{};
    } while (_blockingSendCodeButtonElapsedTime > 0);
    if (_sendDeleteConfirmationCodeButton) _sendDeleteConfirmationCodeButton->SetEnabled(true, true);
}

bool DeleteAccountPanel::SendCodeLetter(const std::string& code) {
    return AccountDeletion::SendCodeLetter(EmailText(), code, EMAIL_PREF);
}

std::string DeleteAccountPanel::GetCurrentConfirmationCode() const { return AccountDeletion::StoredCode(); }

void DeleteAccountPanel::CheckConfirmationCode() {
    // A rejected code ends here with the typed text left in place, so the player can correct it.
    if (!AccountDeletion::ConfirmCode(CodeText())) return;
    if (_confirmationCodeInputField) _confirmationCodeInputField->SetText("");
    // The field has just been emptied, so this disables the confirm button.
    CheckConfirmationCodeInputField(CodeText());
    engine::Ref<DeleteAccountPanel> self(this);
    // The form closes from the message's callback, which keeps the Ref because the panel may be
    // gone by then.
    SettingsTexts::ShowMessage("delete_account_confirmed_message_text", [self] {
        if (self) self->ToggleActivation(false);
    });
    if (_account) _account->daysLeftForDelete = GameParameters::deletingAccountProcessDuration;
    OnDeletingAccountConfirmed.Invoke();
    // The address comes from the preference, not from the field, so the field's present text plays
    // no part. It is empty if nothing was stored.
    ServerRequest::DeleteAccountRequest(korv::Preferences::Current().GetString(EMAIL_PREF, ""));
}

void DeleteAccountPanel::Update() {
    // The last step may go below zero, for example 0.010 - 0.016 = -0.006, so readers test for ">
    // 0" and not for equality with zero.
    if (_blockingSendCodeButtonElapsedTime > 0) _blockingSendCodeButtonElapsedTime -= engine::Time::deltaTime();
}

}  // namespace KorvaneCommon::UI
