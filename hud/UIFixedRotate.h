#pragma once
// Lets the player turn a card over by dragging it sideways or tapping it: the
// turn snaps to fixed steps about the vertical axis (180 degrees by default)
// and eases there. A release always snaps to the next step forwards; a drag
// past the drag angle snaps at once in its own direction.

#include "engine/Object.h"
#include "engine/ui/EventSystem.h"
#include "shell/SmoothMovement.h"

namespace KorvaneCommon::UI {

class UIFixedRotate : public korv::engine::UIBehaviour,
                      public korv::engine::IPointerDownHandler,
                      public korv::engine::IPointerUpHandler,
                      public korv::engine::IDragHandler,
                      public korv::engine::IEndDragHandler {
public:
    static void RegisterType();

    korv::engine::Ref<korv::engine::Transform> _objectToRotate;
    float _angleStep = 180;
    float _maxDragAngle = 10;
    float _rotationTime = 0.15f;
    bool _isUpdating = false;
    bool _ignoreDrag = false;
    bool _allIgnoreDrag = false;
    SmoothMovement _rotator;
    float _angleAmount = 0;
    bool _rotateOnClick = true;

    // The turned object; its own transform until one is set.
    korv::engine::Transform* ObjectToRotate() const { return _objectToRotate.get(); }

    // Eases the turned object back to the identity rotation.
    void RotateToStart();
    // At once: any snap stops and the turned object takes the identity rotation.
    void SnapToStart();
    // Snaps to the step at or below the angle for a negative value, else to the next one above.
    void RotateToNearest(float lastDragValue);
    // Adds the angles (degrees) to the turned object's positive Euler angles.
    void ApplyRotation(float x, float y, float z);
    void SetRotateOnClick(bool value) { _rotateOnClick = value; }
    void SetObjectToRotate(korv::engine::Transform* transform) { _objectToRotate = transform; }
    void SetIgnoreDrag(bool value) { _allIgnoreDrag = value; }
    bool IsUpdating() const { return _isUpdating; }

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void OnPointerDown(korv::engine::PointerEventData& data) override;
    void OnPointerUp(korv::engine::PointerEventData& data) override;
    void OnDrag(korv::engine::PointerEventData& data) override;
    void OnEndDrag(korv::engine::PointerEventData& data) override;

private:
    bool Blocked() const { return !enabled() || _rotator.IsMove(); }
    void ResetToIdentity();
};

}  // namespace KorvaneCommon::UI
