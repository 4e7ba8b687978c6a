#pragma once
// Scales its object while the pointer hovers it, and briefly on a click.

#include "engine/Routine.h"
#include "engine/ui/EventSystem.h"

namespace KorvaneCommon::UI {

class UIClickScaler : public korv::engine::UIBehaviour,
                      public korv::engine::IPointerClickHandler,
                      public korv::engine::IPointerEnterHandler,
                      public korv::engine::IPointerExitHandler {
public:
    static void RegisterType();

    korv::engine::Vector3 _hoverScale = korv::engine::Vector3::one();
    korv::engine::Vector3 _pressedScale = korv::engine::Vector3::one();
    float _duration = 0.01f;

    bool IsPressed() const { return _isPressed; }
    korv::engine::Vector3 OriginalScale() const { return _originalScale; }

    void Awake() override { _originalScale = transform()->localScale(); }
    // A press cut short by a deactivation still ends at the original scale.
    void OnDisable() override;
    void OnPointerClick(korv::engine::PointerEventData& data) override;
    void OnPointerEnter(korv::engine::PointerEventData& data) override;
    void OnPointerExit(korv::engine::PointerEventData& data) override;

private:
    korv::engine::Routine Press();

    bool _isPressed = false;
    korv::engine::Coroutine _pressedScaleCoroutine;
    korv::engine::Vector3 _originalScale = korv::engine::Vector3::one();
};

}  // namespace KorvaneCommon::UI
