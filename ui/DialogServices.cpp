/*
 * Forwards the session's calls to the static functions of the two dialogs and keeps no state.
 */
#include "ui/DialogServices.h"

#include "ui/MessageBox.h"
#include "ui/ProgressDialogUI.h"

namespace KorvaneCommon::UI {

bool MessageBoxService::Exists() { return MessageBox::IsExists(); }

bool MessageBoxService::IsShowing() { return MessageBox::IsShowing(); }

void MessageBoxService::Show(const std::string& text, const std::string& middleButton) {
    // The leading false shows the server's text without localisation; empty texts and null actions
    // leave the other buttons unused.
    MessageBox::ShowMessage(false, text, middleButton, nullptr, "", nullptr, "", nullptr);
}

void ProgressDialogService::Show(const std::string& text) { ProgressDialogUI::ShowProgress(text, false); }

void ProgressDialogService::Hide() { ProgressDialogUI::Hide(); }

}  // namespace KorvaneCommon::UI
