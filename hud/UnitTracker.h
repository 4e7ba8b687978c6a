#pragma once
// The marker at the screen's edge that points at the battle's current unit
// while that unit is off screen; a tap on it brings the camera to the unit
// (the marker then hides until the camera stops).

#include "core/Event.h"
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/maths/Vector.h"

class CameraMovement;

namespace korv::engine {
class Button;
class Canvas;
class GameObject;
class RectTransform;
}  // namespace korv::engine

namespace KorvaneCommon::UI {

class UnitTracker : public korv::engine::Behaviour {
public:
    template <class T>
    using Ref = korv::engine::Ref<T>;
    using Vector2 = korv::engine::Vector2;
    using Vector3 = korv::engine::Vector3;

    static void RegisterType();

    Ref<korv::engine::RectTransform> _trackerObject;
    // The arrow (optional).
    Ref<korv::engine::GameObject> _directionRoot;
    Ref<korv::engine::Canvas> _canvas;
    Ref<korv::engine::Button> _trackerButton;
    bool _waitCameraMove = false;
    Ref<CameraMovement> _cameraMovement;

    void SetVisible(bool visible);
    bool IsVisible() const;
    void OnGoToUnit();

    // Where the marker goes for a viewport point (x, y, and z < 0 behind the camera)
    // on a canvas of that size: mirrored behind the camera, rounded halves to even,
    // kept inside the canvas by the marker's own rect and rounded again.
    Vector2 TrackerPosition(Vector3 viewport, Vector2 canvasSize) const;
    // The arrow's angle about Z (degrees) for a viewport point on a camera of that pixel size.
    static float ArrowAngle(Vector3 viewport, Vector2 pixelSize);

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void Update() override;

private:
    Ref<korv::engine::RectTransform> _canvasRect;
    korv::ListenerId _clickId;
};

}  // namespace KorvaneCommon::UI
