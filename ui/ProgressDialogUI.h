#pragma once
// The blocking spinner with a status text shown while a request runs: the
// scene registers one, and class-wide calls show and hide it (nothing while
// none is registered or it is gone). There is no counting: one Hide hides it
// whatever number of shows came before. The older toolkit's twin has the same
// calls on its own registration, which no current scene makes.

#include <string>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/oldui/OldToolkit.h"
#include "engine/ui/Text.h"

namespace progress_dialog {
// The status text: a non-empty one looked up as a key when doLocalize.
std::string StatusText(bool doLocalize, const std::string& text);
// Shows or hides the dialog's object through its show/hide animation, if any.
void ShowObject(korv::engine::GameObject* object, bool shown);
}  // namespace progress_dialog

// What both progress dialogs do; Self is the dialog, Label its status label's type.
template <class Self, class Label>
class ProgressDialogBase : public korv::engine::Behaviour {
public:
    korv::engine::Ref<Label> textLabel;

    static void SetInstance(Self* dialog) { _instance = dialog; }
    static Self* Instance() { return _instance.get(); }
    static void ShowProgress(const std::string& text, bool doLocalize) {
        if (Self* dialog = _instance.get()) dialog->Show(doLocalize, text);
    }
    static void Hide() {
        if (Self* dialog = _instance.get()) dialog->Close();
    }
    // Sets the status text (a non-empty one looked up as a key when doLocalize) and shows the dialog.
    void Show(bool doLocalize, const std::string& text) {
        if (Label* label = textLabel.get()) label->SetText(progress_dialog::StatusText(doLocalize, text));
        progress_dialog::ShowObject(gameObject(), true);
    }
    void Close() { progress_dialog::ShowObject(gameObject(), false); }

private:
    static inline korv::engine::Ref<Self> _instance;
};

namespace KorvaneCommon::UI {

class ProgressDialogUI : public ProgressDialogBase<ProgressDialogUI, korv::engine::Text> {
public:
    static void RegisterType();
};

}  // namespace KorvaneCommon::UI

class ProgressDialogUI : public ProgressDialogBase<::ProgressDialogUI, korv::engine::UILabel> {
public:
    static void RegisterType();
};
