#pragma once
// A dialog that tells when it is hidden, which the dialog queue waits for.

#include <functional>

#include "core/Event.h"

namespace KorvaneCommon::UI {

class IDialogWindow {
public:
    using HideHandler = std::function<void(IDialogWindow*)>;
    virtual ~IDialogWindow() = default;
    // Subscribers are told every time the dialog is hidden, with the dialog.
    virtual korv::ListenerId AddOnDialogHide(HideHandler handler) = 0;
    virtual void RemoveOnDialogHide(korv::ListenerId id) = 0;
};

// The event most dialogs keep, with the two operations over it.
class DialogHideEvent {
public:
    korv::ListenerId Add(IDialogWindow::HideHandler handler) { return event_.Add(std::move(handler)); }
    void Remove(korv::ListenerId id) { event_.Remove(id); }
    void Raise(IDialogWindow* dialog) { event_.Invoke(dialog); }
    size_t Count() const { return event_.Count(); }

private:
    korv::Event<IDialogWindow*> event_;
};

}  // namespace KorvaneCommon::UI
