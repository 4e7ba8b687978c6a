#include "ui/settings/SettingsTexts.h"

#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"

namespace KorvaneCommon::UI {

void SettingsTexts::Set(korv::engine::Text* label, const std::string& text) {
    if (label) label->SetText(text);
}

void SettingsTexts::SetPlaceholder(korv::engine::InputField* field, const std::string& text) {
    if (field) Set(dynamic_cast<korv::engine::Text*>(field->placeholder.get()), text);
}

}  // namespace KorvaneCommon::UI
