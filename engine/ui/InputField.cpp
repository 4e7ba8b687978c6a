/*
 * Keeps an entry's text in step with its label and placeholder and tells listeners about changes,
 * submits and the end of editing. Text set by code and text typed by the user both pass through
 * Apply, which cuts, compares, stores, refreshes the label and then notifies. Typed input is taken
 * only while focused_ is set, and clearing that flag is what commits the text.
 */
#include "engine/ui/InputField.h"

#include "engine/World.h"
#include "engine/input/Input.h"

namespace korv::engine {

namespace {

// The text cut to a number of UTF-8 characters.
std::string CutToCharacters(const std::string& text, int limit) {
    // Continuation bytes (10xxxxxx) stay with their lead byte, so no character is split: with
    // limit 2, "aéb" (4 bytes) is cut after byte 3.
    if (limit <= 0) return text;
    size_t i = 0;
    for (int n = 0; i < text.size() && n < limit; ++n) {
        ++i;
        while (i < text.size() && (static_cast<unsigned char>(text[i]) & 0xC0) == 0x80) ++i;
    }
    return text.substr(0, i);
}

void DropLastCharacter(std::string& text) {
    while (!text.empty() && (static_cast<unsigned char>(text.back()) & 0xC0) == 0x80) text.pop_back();
    if (!text.empty()) text.pop_back();
}

}  // namespace

void InputField::RegisterType() {
    RegisterBaseType();
    ComponentTypes::Register<InputField>("InputField")
        .Base<Selectable>()
        .Field("text", &InputField::text_)
        .Field("textComponent", &InputField::textComponent)
        .Field("placeholder", &InputField::placeholder)
        .Field("characterLimit", &InputField::characterLimit);
}

void InputField::Apply(std::string text, bool notify) {
    text = CutToCharacters(text, characterLimit);
    // Compared after the cut, so a character typed past the limit raises no event.
    if (text == text_) return;
    text_ = std::move(text);
    UpdateLabel();
    if (notify) onValueChanged.Invoke(text_);
}

void InputField::SetText(const std::string& text) { Apply(text, true); }
void InputField::SetTextWithoutNotify(const std::string& text) { Apply(text, false); }

void InputField::UpdateLabel() {
    if (textComponent) textComponent->SetText(text_);
    if (placeholder) placeholder->SetEnabled(text_.empty());
}

void InputField::ActivateInputField() {
    if (!isActiveAndEnabled() || !IsInteractable()) return;
    focused_ = true;
}

void InputField::DeactivateInputField() {
    if (!focused_) return;
    // Cleared before the event, so a listener that deactivates the field again stops at the check
    // above instead of raising onEndEdit twice.
    focused_ = false;
    onEndEdit.Invoke(text_);
}

void InputField::OnSelect(BaseEventData& data) {
    Selectable::OnSelect(data);
    ActivateInputField();
}

void InputField::OnDeselect(BaseEventData& data) {
    DeactivateInputField();
    Selectable::OnDeselect(data);
}

void InputField::OnPointerClick(PointerEventData& data) {
    if (data.button == PointerEventData::InputButton::Left) ActivateInputField();
}

void InputField::OnDisable() { DeactivateInputField(); }

void InputField::OnUpdateSelected(BaseEventData& data) {
    if (!focused_) return;
    InputState& input = gameObject()->world().Service<InputState>();
    // Edits a copy, so that several characters typed in one frame reach listeners as one change.
    std::string text = text_;
    for (char c : input.inputString()) {
        if (c == '\b') {
            DropLastCharacter(text);
        } else if (c == '\n' || c == '\r') {
            Apply(text, true);
            onSubmit.Invoke(text_);
            DeactivateInputField();
            data.Use();
            // Leaves at once: the rest of the frame's text is dropped, and the Return key test
            // below cannot submit a second time.
            return;
        } else {
            text += c;
        }
    }
    if (input.GetKeyDown(KeyCode::Backspace)) DropLastCharacter(text);
    Apply(text, true);
    if (input.GetKeyDown(KeyCode::Return) || input.GetKeyDown(KeyCode::KeypadEnter)) {
        onSubmit.Invoke(text_);
        DeactivateInputField();
    }
    data.Use();
}

}  // namespace korv::engine
