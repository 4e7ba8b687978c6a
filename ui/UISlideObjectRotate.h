#pragma once
// Turns a model about its up axis by horizontal drags over this panel: a drag
// across the whole screen width is one turn (to the left for a drag to the
// right). With momentum, a released model keeps turning and slows down.

#include <functional>

#include "engine/Object.h"
#include "engine/ui/EventSystem.h"
#include "shell/Momentum.h"

namespace KorvaneCommon::UI {

class UISlideObjectRotate : public korv::engine::UIBehaviour,
                            public korv::engine::IBeginDragHandler,
                            public korv::engine::IDragHandler,
                            public korv::engine::IEndDragHandler {
public:
    static void RegisterType();
    static constexpr float MOMENTUM_BREAK = 0.75f;

    // The model; this object's own transform when not set.
    korv::engine::Ref<korv::engine::Transform> objectToRotate;
    bool addMomentum = true;

    // Told true when a drag begins and false when it ends.
    void SetCallback(std::function<void(bool)> callback) { _rotatorCallback = std::move(callback); }
    // The touch's press and release (bound in the scene).
    void OnPress(bool pressed);
    // Adds the angles (degrees) to the model's local Euler angles.
    void ApplyRotation(korv::engine::Vector3 angles);
    const Momentum& momentum() const { return _momentum; }
    bool IsUpdating() const { return _isUpdating; }

    void OnEnable() override { ResetRotation(); }
    void OnDisable() override { ResetRotation(); }
    void Update() override;
    void OnBeginDrag(korv::engine::PointerEventData& data) override;
    void OnDrag(korv::engine::PointerEventData& data) override;
    void OnEndDrag(korv::engine::PointerEventData& data) override;

private:
    korv::engine::Transform* Model() const;
    void ResetRotation();

    Momentum _momentum{MOMENTUM_BREAK};
    bool _isUpdating = false;
    std::function<void(bool)> _rotatorCallback;
};

}  // namespace KorvaneCommon::UI
