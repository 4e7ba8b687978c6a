#pragma once
// Setting the settings windows' texts on widgets that may be absent.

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
};

}  // namespace KorvaneCommon::UI
