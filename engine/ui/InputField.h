#pragma once
// A text entry: selected (by a click or Select) it takes the focus and the
// frame's typed text; Return submits; losing the focus, or being
// deactivated, commits the text (onEndEdit).

#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

namespace korv::engine {

class InputField : public Selectable, public IUpdateSelectedHandler, public IPointerClickHandler, public ISubmitHandler {
public:
    static void RegisterType();

    Ref<Text> textComponent;
    // Shown while the text is empty.
    Ref<Graphic> placeholder;
    // 0: no limit (in characters).
    int characterLimit = 0;
    UIEvent<const std::string&> onValueChanged;
    UIEvent<const std::string&> onEndEdit;
    UIEvent<const std::string&> onSubmit;

    const std::string& text() const { return text_; }
    void SetText(const std::string& text);
    void SetTextWithoutNotify(const std::string& text);
    bool isFocused() const { return focused_; }
    void ActivateInputField();
    // Ends editing and commits the text.
    void DeactivateInputField();

    void OnSelect(BaseEventData& data) override;
    void OnDeselect(BaseEventData& data) override;
    void OnPointerClick(PointerEventData& data) override;
    void OnSubmit(BaseEventData&) override {}
    void OnUpdateSelected(BaseEventData& data) override;
    void OnEnable() override { UpdateLabel(); }
    void OnDisable() override;

private:
    void Apply(std::string text, bool notify);
    void UpdateLabel();
    std::string text_;
    bool focused_ = false;
};

}  // namespace korv::engine
