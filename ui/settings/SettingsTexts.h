#pragma once
// Setting the settings windows' texts on widgets that may be absent, and
// their one-button messages.

#include <functional>
#include <string>

namespace korv::engine {
class InputField;
class Text;
}  // namespace korv::engine

namespace KorvaneCommon::UI {

struct SettingsTexts {
    static void Set(korv::engine::Text* label, const std::string& text);
    // The field's placeholder, when it is a text label.
    static void SetPlaceholder(korv::engine::InputField* field, const std::string& text);
    // A one-button message box with the text key and "button_ok", which runs onOk when given.
    static void ShowMessage(const std::string& textKey, std::function<void()> onOk = nullptr);
};

}  // namespace KorvaneCommon::UI
