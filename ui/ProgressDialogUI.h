#pragma once
// The blocking spinner with a status text shown while a request runs: the
// scene registers one, and class-wide calls show and hide it (nothing while
// none is registered or it is gone). There is no counting: one Hide hides it
// whatever number of shows came before. The older toolkit's twin has the same
// calls on its own registration, which no current scene makes.

#include <string>

#include "engine/Component.h"
#include "engine/Object.h"

namespace korv::engine {
class Text;
class UILabel;
}  // namespace korv::engine

namespace KorvaneCommon::UI {

class ProgressDialogUI : public korv::engine::Behaviour {
public:
    static void RegisterType();

    korv::engine::Ref<korv::engine::Text> textLabel;

    static void SetInstance(ProgressDialogUI* dialog) { _instance = dialog; }
    static ProgressDialogUI* Instance() { return _instance.get(); }
    static void ShowProgress(const std::string& text, bool doLocalize);
    static void Hide();
    // Sets the status text (a non-empty one looked up as a key when doLocalize) and shows the dialog.
    void Show(bool doLocalize, const std::string& text);
    void Close();

private:
    static inline korv::engine::Ref<ProgressDialogUI> _instance;
};

}  // namespace KorvaneCommon::UI

class ProgressDialogUI : public korv::engine::Behaviour {
public:
    static void RegisterType();

    korv::engine::Ref<korv::engine::UILabel> textLabel;

    static void SetInstance(ProgressDialogUI* dialog) { _instance = dialog; }
    static void ShowProgress(const std::string& text, bool doLocalize);
    static void Hide();
    void Show(bool doLocalize, const std::string& text);
    void Close();

private:
    static inline korv::engine::Ref<ProgressDialogUI> _instance;
};
