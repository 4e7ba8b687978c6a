#pragma once
// A button that tells a long press from a click: held once the press has
// lasted longer than HoldDuration (0: never), released after a hold, or
// clicked on a release without a drag.

#include "core/Event.h"
#include "engine/ui/EventSystem.h"

namespace KorvaneCommon::UI {

class HoldButtonView : public korv::engine::UIBehaviour,
                       public korv::engine::IPointerDownHandler,
                       public korv::engine::IPointerUpHandler {
public:
    static void RegisterType();

    korv::Event<> OnButtonHolded;
    korv::Event<> OnButtonUnholded;
    korv::Event<> OnButtonClick;

    float HoldDuration() const { return _holdDuration; }
    void SetHoldDuration(float seconds) { _holdDuration = seconds; }
    bool IsPressed() const { return _buttonIsPressed; }
    bool IsHolded() const { return _buttonIsHolded; }

    void OnPointerDown(korv::engine::PointerEventData& data) override;
    void OnPointerUp(korv::engine::PointerEventData& data) override;
    void Update() override;

private:
    float _holdDuration = 0;
    bool _buttonIsPressed = false;
    bool _buttonIsHolded = false;
    float _holdTimer = 0;
};

}  // namespace KorvaneCommon::UI
