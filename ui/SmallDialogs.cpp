/*
 * Passes dialog input on to what is attached: the name dialog hands its text to a stored callback,
 * the play dialog has its buttons refresh their own access, and the pop-up fills its label and
 * switches its object. Scene references are tested before use, so a field left empty skips only
 * its own part.
 */
#include "ui/SmallDialogs.h"

#include "core/LocalizationUtils.h"
#include "engine/ComponentType.h"
#include "engine/FieldCodecList.h"
#include "engine/GameObject.h"
#include "engine/oldui/OldToolkit.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Selectable.h"
#include "ui/BlockableContentButton.h"
#include "ui/UIUtils.h"

namespace KorvaneCommon::UI {

namespace engine = korv::engine;

void NameDialogUI::RegisterType() {
    engine::ComponentTypes::Register<NameDialogUI>("NameDialogUI")
        .Field("_nameInputField", &NameDialogUI::_nameInputField)
        .Field("_confirmButton", &NameDialogUI::_confirmButton);
}

void NameDialogUI::Awake() {
    // The listener captures this reference instead of a bare pointer, so each click can test it
    // before calling the dialog.
    engine::Ref<NameDialogUI> self(this);
    if (_confirmButton)
        _confirmButton->onClick.AddListener([self] {
            if (self) self->OnConfirmClick();
        });
}

void NameDialogUI::OnConfirmClick() {
    if (!_confirmCallback) return;
    const std::string text = _nameInputField ? _nameInputField->text() : std::string();
    // Runs a copy, because the callback may replace or clear _confirmCallback while it is still
    // executing.
    const auto callback = _confirmCallback;
    callback(text);
}

void PlayDialog::RegisterType() {
    engine::ComponentTypes::Register<PlayDialog>("PlayDialog").Field("blockableButtons", &PlayDialog::blockableButtons);
}

void PlayDialog::OnActivate() {
    for (const auto& button : blockableButtons)
        if (button) button->UpdateAccess();
}

void GenericDialogUI::RegisterType() { engine::ComponentTypes::Register<GenericDialogUI>("GenericDialogUI"); }

}  // namespace KorvaneCommon::UI

void PopupMessageUI::RegisterType() {
    korv::engine::ComponentTypes::Register<PopupMessageUI>("PopupMessageUI").Field("textLabel", &PopupMessageUI::textLabel);
}

void PopupMessageUI::ShowDialog(bool doLocalize, const std::string& text, bool autohide) {
    if (korv::engine::UILabel* label = textLabel.get()) label->SetText(doLocalize ? LocalizationUtils::LocalizeText(text) : text);
    // Switched on directly, while both hides go through UIUtils::SetActive. The label is filled
    // first, so the object does not appear with its old message.
    gameObject()->SetActive(true);
    if (autohide) UIUtils::SetActive(gameObject(), false);
}

void PopupMessageUI::Close() { UIUtils::SetActive(gameObject(), false); }
