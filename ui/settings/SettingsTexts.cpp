/*
 * Null-tolerant text setters and a message box wrapper, so callers can pass optional widgets and
 * callbacks unchecked.
 */
#include "ui/settings/SettingsTexts.h"

#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "ui/MessageBox.h"

namespace KorvaneCommon::UI {

void SettingsTexts::Set(korv::engine::Text* label, const std::string& text) {
    if (label) label->SetText(text);
}

void SettingsTexts::SetPlaceholder(korv::engine::InputField* field, const std::string& text) {
    // The cast gives null for a missing or non-text placeholder, which Set then ignores.
    if (field) Set(dynamic_cast<korv::engine::Text*>(field->placeholder.get()), text);
}

void SettingsTexts::ShowMessage(const std::string& textKey, std::function<void()> onOk) {
    // An empty callback is passed on as null instead of being wrapped.
    MessageBox::ShowMessage(textKey, "button_ok", onOk ? MakeAction(std::move(onOk)) : nullptr, "", nullptr, "", nullptr);
}

}  // namespace KorvaneCommon::UI
