#pragma once
// The lobby's queue of dialogs that open by themselves: one at a time, only
// while the lobby rests on its main screen, each after the one before has
// reported that it was hidden.

#include <deque>
#include <functional>
#include <optional>

#include "engine/Object.h"
#include "engine/Routine.h"
#include "shell/SceneSingleton.h"
#include "ui/IDialogWindow.h"

namespace KorvaneCommon {

class DialogOpenAction {
public:
    DialogOpenAction(UI::IDialogWindow* dialog, std::function<void()> openAction);
    UI::IDialogWindow* Dialog() const;
    const std::function<void()>& OpenAction() const { return openAction_; }

private:
    UI::IDialogWindow* dialog_;
    // Set when the dialog is a scene object: it tells when the dialog is gone.
    korv::engine::Ref<korv::engine::Object> alive_;
    bool isObject_ = false;
    std::function<void()> openAction_;
};

class DialogsManager : public SceneSingleton<DialogsManager> {
public:
    static constexpr const char* SINGLETON_NAME = "KorvaneCommon.DialogsManager";
    static void RegisterType();

    // Queues the dialog and its opening; it opens at once when nothing stands in the way.
    void TryShowDialog(UI::IDialogWindow* dialog, std::function<void()> openAction);
    // The current dialog was hidden (the subscriber of its hide event).
    void ClearCurrentDialog(UI::IDialogWindow* dialog);

    UI::IDialogWindow* CurrentDialog() const { return _currentDialog ? _currentDialog->Dialog() : nullptr; }
    bool HasCurrentDialog() const { return _currentDialog.has_value(); }
    size_t PendingCount() const { return _pendingDialogs.size(); }

private:
    korv::engine::Routine OpenWhenFree();

    std::deque<DialogOpenAction> _pendingDialogs;
    // The dialog opened last that has not reported its hide yet.
    std::optional<DialogOpenAction> _currentDialog;
    korv::ListenerId _hideListener;
};

}  // namespace KorvaneCommon
