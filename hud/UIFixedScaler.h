#pragma once
// Turns a card over by animating its X scale between plus and minus its full
// scale, for cards without a rotate component. Every release flips to the
// other side; the direction flag toggles with each flip and nothing else.

#include "engine/Object.h"
#include "engine/maths/Vector.h"
#include "engine/ui/EventSystem.h"

namespace KorvaneCommon::UI {

class UIFixedScaler : public korv::engine::UIBehaviour,
                      public korv::engine::IPointerDownHandler,
                      public korv::engine::IPointerUpHandler,
                      public korv::engine::IDragHandler,
                      public korv::engine::IEndDragHandler {
public:
    static void RegisterType();

    korv::engine::Ref<korv::engine::Transform> _objectToScale;
    // Kept from the scene data; not read.
    float _rotationStep = 1;
    float _rotationTime = 0.15f;
    float _maxScale = 1;
    bool _isUpdating = false;
    bool _ignoreDrag = false;
    bool _allIgnoreDrag = false;
    // Reset on press; not read otherwise.
    float _scaleAmount = 0;
    // Settable; not read.
    bool _rotateOnClick = true;
    korv::engine::Vector3 _destinationScale;
    // Not read.
    korv::engine::Vector3 _direction;
    float _timer = 0;
    bool _isNegativeScale = false;
    korv::engine::Vector3 _startScale;
    // Written during a flip; not read.
    float _currentScaleTime = 0, _progress = 0;

    korv::engine::Transform* ObjectToScale() const { return _objectToScale.get(); }

    // Flips towards the full positive scale (the flag is left as it is).
    void ScaleToStart();
    // At once: any flip stops and the scaled object takes the full scale.
    void SnapToStart();
    // Flips to the other side, as a release does.
    void ScaleToNearest();
    void PrepareScaler(float x, float y, float z);
    void ApplyScale(float x, float y, float z);
    void SetRotateOnClick(bool value) { _rotateOnClick = value; }
    void SetObjectToRotate(korv::engine::Transform* transform) { _objectToScale = transform; }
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
    bool Blocked() const { return !enabled() || _isUpdating; }
    void ResetToFullScale();
};

}  // namespace KorvaneCommon::UI
