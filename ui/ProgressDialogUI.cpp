#include "ui/ProgressDialogUI.h"

#include "core/LocalizationUtils.h"
#include "engine/ComponentType.h"
#include "engine/GameObject.h"
#include "engine/oldui/OldToolkit.h"
#include "engine/ui/Text.h"
#include "ui/UIUtils.h"

namespace {

std::string StatusText(bool doLocalize, const std::string& text) {
    return doLocalize && !text.empty() ? LocalizationUtils::LocalizeText(text) : text;
}

}  // namespace

namespace KorvaneCommon::UI {

void ProgressDialogUI::RegisterType() {
    korv::engine::ComponentTypes::Register<ProgressDialogUI>("KorvaneCommon.UI.ProgressDialogUI")
        .Field("textLabel", &ProgressDialogUI::textLabel);
}

void ProgressDialogUI::ShowProgress(const std::string& text, bool doLocalize) {
    if (ProgressDialogUI* dialog = _instance.get()) dialog->Show(doLocalize, text);
}

void ProgressDialogUI::Hide() {
    if (ProgressDialogUI* dialog = _instance.get()) dialog->Close();
}

void ProgressDialogUI::Show(bool doLocalize, const std::string& text) {
    if (korv::engine::Text* label = textLabel.get()) label->SetText(StatusText(doLocalize, text));
    UIUtils::SetActive(gameObject(), true);
}

void ProgressDialogUI::Close() { UIUtils::SetActive(gameObject(), false); }

}  // namespace KorvaneCommon::UI

void ProgressDialogUI::RegisterType() {
    korv::engine::ComponentTypes::Register<ProgressDialogUI>("ProgressDialogUI").Field("textLabel", &ProgressDialogUI::textLabel);
}

void ProgressDialogUI::ShowProgress(const std::string& text, bool doLocalize) {
    if (ProgressDialogUI* dialog = _instance.get()) dialog->Show(doLocalize, text);
}

void ProgressDialogUI::Hide() {
    if (ProgressDialogUI* dialog = _instance.get()) dialog->Close();
}

void ProgressDialogUI::Show(bool doLocalize, const std::string& text) {
    if (korv::engine::UILabel* label = textLabel.get()) label->SetText(StatusText(doLocalize, text));
    UIUtils::SetActive(gameObject(), true);
}

void ProgressDialogUI::Close() { UIUtils::SetActive(gameObject(), false); }
