#pragma once
// Keeps touches on a panel from reaching the touch input of a 3D view behind
// it: while the pointer is over the panel, or drags from it, its checker says no.
// While active it is the battle input's checker (installed once the scene's input
// manager exists); made inactive, it takes the checker away.

#include "engine/Routine.h"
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
    void OnEnable() override;
    void OnDisable() override;

private:
    // Waits a frame at a time for the scene's input manager, then installs the checker.
    korv::engine::Routine InstallChecker();

    bool _canProcessMouse = true;
    bool _isDragged = false;
};

}  // namespace KorvaneCommon::UI
