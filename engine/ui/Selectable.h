#pragma once
// Widgets that take input: buttons, toggles, sliders and scrollbars. A
// widget that is not interactable, or sits under a group that is not, takes
// no clicks, drags or selection.

#include "engine/ui/EventSystem.h"
#include "engine/ui/UIEvent.h"

namespace korv::engine {

class Selectable : public UIBehaviour,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler,
                   public ISelectHandler,
                   public IDeselectHandler {
public:
    enum class Transition { None, ColorTint, SpriteSwap, Animation };
    enum class SelectionState { Normal, Highlighted, Pressed, Selected, Disabled };

    bool interactable = true;
    Transition transition = Transition::ColorTint;
    // The graphic a colour tint acts on.
    Ref<Graphic> targetGraphic;

    bool IsInteractable() const;
    void SetInteractable(bool v) { interactable = v; }
    SelectionState currentSelectionState() const;
    // Selects it in the current event system.
    void Select();

    void OnPointerDown(PointerEventData& data) override;
    void OnPointerUp(PointerEventData& data) override;
    void OnPointerEnter(PointerEventData& data) override;
    void OnPointerExit(PointerEventData& data) override;
    void OnSelect(BaseEventData& data) override;
    void OnDeselect(BaseEventData& data) override;

protected:
    static void RegisterBaseType();

private:
    bool pointerInside_ = false, pointerDown_ = false, selected_ = false;
};

class Button : public Selectable, public IPointerClickHandler, public ISubmitHandler {
public:
    static void RegisterType();
    UIEvent<> onClick;
    void OnPointerClick(PointerEventData& data) override;
    void OnSubmit(BaseEventData& data) override;
};

class Toggle : public Selectable, public IPointerClickHandler, public ISubmitHandler {
public:
    static void RegisterType();
    // The check mark shown while on.
    Ref<Graphic> graphic;
    UIEvent<bool> onValueChanged;

    bool isOn() const { return isOn_; }
    // Fires onValueChanged only when the value changes.
    void SetIsOn(bool value);
    void SetIsOnWithoutNotify(bool value);
    void OnPointerClick(PointerEventData& data) override;
    void OnSubmit(BaseEventData& data) override;

private:
    bool isOn_ = true;
};

enum class SliderDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

class Slider : public Selectable, public IDragHandler {
public:
    static void RegisterType();
    float minValue = 0, maxValue = 1;
    bool wholeNumbers = false;
    SliderDirection direction = SliderDirection::LeftToRight;
    // Stretched from the start to the value (its anchors are set).
    Ref<RectTransform> fillRect, handleRect;
    UIEvent<float> onValueChanged;

    float value() const { return value_; }
    void SetValue(float v);
    void SetValueWithoutNotify(float v);
    float normalizedValue() const;
    void SetNormalizedValue(float v);

    void OnPointerDown(PointerEventData& data) override;
    void OnDrag(PointerEventData& data) override;

private:
    void Set(float v, bool notify);
    void UpdateVisuals();
    void MoveTo(Vector2 screenPoint);
    float value_ = 0;
};

class Scrollbar : public Selectable, public IDragHandler {
public:
    static void RegisterType();
    SliderDirection direction = SliderDirection::LeftToRight;
    Ref<RectTransform> handleRect;
    // The handle's share of the bar (0..1); 0 steps means continuous.
    float size = 0.2f;
    int numberOfSteps = 0;
    UIEvent<float> onValueChanged;

    float value() const { return value_; }
    void SetValue(float v);
    void SetValueWithoutNotify(float v);
    void SetSize(float v);

    void OnDrag(PointerEventData& data) override;

private:
    void Set(float v, bool notify);
    void UpdateVisuals();
    float value_ = 0;
};

}  // namespace korv::engine
