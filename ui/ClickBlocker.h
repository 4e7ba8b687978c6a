#pragma once
// Keeps touches on a panel from reaching the touch input of a 3D view behind
// it: while the pointer is over the panel, or drags from it, its checker says no.

#include "engine/ui/EventSystem.h"

namespace KorvaneCommon::UI {

class ClickBlocker : public korv::engine::UIBehaviour,
                     public korv::engine::IPointerEnterHandler,
                     public korv::engine::IPointerExitHandler,
                     public korv::engine::IBeginDragHandler,
                     public korv::engine::IEndDragHandler {
public:
    static void RegisterType();

    // Whether the view behind may take the mouse and touches now.
    bool MouseAllowChecker() const { return _canProcessMouse && !_isDragged; }

    void OnPointerEnter(korv::engine::PointerEventData&) override { _canProcessMouse = false; }
    void OnPointerExit(korv::engine::PointerEventData&) override { _canProcessMouse = true; }
    void OnBeginDrag(korv::engine::PointerEventData&) override { _isDragged = true; }
    void OnEndDrag(korv::engine::PointerEventData&) override { _isDragged = false; }
    // On a phone, no finger on the screen clears both (a touch can leave without an exit).
    void Update() override;

private:
    bool _canProcessMouse = true;
    bool _isDragged = false;
};

}  // namespace KorvaneCommon::UI
