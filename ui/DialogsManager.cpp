/*
 * Opens queued dialogs one after another. Each request adds an entry and starts its own coroutine,
 * which waits until the lobby is free and then takes the entry at the front, so dialogs open in
 * the order of their requests.
 */
#include "ui/DialogsManager.h"

#include <utility>

#include "engine/ComponentType.h"
#include "shell/LobbyUI.h"

namespace KorvaneCommon {

namespace engine = korv::engine;

DialogOpenAction::DialogOpenAction(UI::IDialogWindow* dialog, std::function<void()> openAction)
    : dialog_(dialog), openAction_(std::move(openAction)) {
    // A bare interface pointer cannot tell that its object was destroyed, so scene objects are
    // also held by a Ref.
    if (auto* object = dynamic_cast<engine::Object*>(dialog)) {
        alive_ = object;
        isObject_ = true;
    }
}

UI::IDialogWindow* DialogOpenAction::Dialog() const { return isObject_ && !alive_ ? nullptr : dialog_; }

void DialogsManager::RegisterType() { engine::ComponentTypes::Register<DialogsManager>("KorvaneCommon.DialogsManager"); }

void DialogsManager::TryShowDialog(UI::IDialogWindow* dialog, std::function<void()> openAction) {
    _pendingDialogs.emplace_back(dialog, std::move(openAction));
    StartCoroutine(OpenWhenFree());
}

engine::Routine DialogsManager::OpenWhenFree() {
    // The first check runs inside TryShowDialog, the next ones at the ends of frames.
    while (_currentDialog || !LobbyUI::Current().IsDefaultScreen()) co_await engine::WaitForEndOfFrame{};
    if (_pendingDialogs.empty()) co_return;
    DialogOpenAction entry = std::move(_pendingDialogs.front());
    _pendingDialogs.pop_front();
    UI::IDialogWindow* dialog = entry.Dialog();
    // A dialog that vanished while waiting uses up its entry; the other entries have coroutines of
    // their own.
    if (!dialog) co_return;
    _currentDialog = entry;
    engine::Ref<DialogsManager> self(this);
    // Subscribed before the opening action runs, so a dialog that hides during its own opening is
    // still noticed.
    _hideListener = dialog->AddOnDialogHide([self](UI::IDialogWindow* hidden) {
        if (self) self->ClearCurrentDialog(hidden);
    });
    if (entry.OpenAction()) entry.OpenAction()();
}

void DialogsManager::ClearCurrentDialog(UI::IDialogWindow* dialog) {
    if (!_currentDialog) return;
    UI::IDialogWindow* current = _currentDialog->Dialog();
    if (current) current->RemoveOnDialogHide(_hideListener);
    if (dialog == current) _currentDialog.reset();
}

}  // namespace KorvaneCommon
