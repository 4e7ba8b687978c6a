#pragma once
// The scroll position of a recycling list, in items (0 shows the first item
// at the list's reference point): dragged along one axis of its viewport,
// with inertia, edges and a snap to the nearest item after a release. It
// raises the position on every change and the item it settled on.

#include "core/Event.h"
#include "engine/ui/EventSystem.h"

namespace korv::engine {

class RectTransform;

class ScrollPositionController : public UIBehaviour,
                                 public IBeginDragHandler,
                                 public IDragHandler,
                                 public IEndDragHandler {
public:
    enum class Axis { Horizontal = 0, Vertical = 1 };
    enum class MovementType { Unrestricted = 0, Elastic = 1, Clamped = 2 };
    static void RegisterType();

    // The rect a drag across moves the list by one viewport; its own when not set.
    Ref<RectTransform> viewport;
    Axis directionOfRecognize = Axis::Vertical;
    MovementType movementType = MovementType::Elastic;
    // Seconds an elastic overshoot takes to come back.
    float elasticity = 0.1f;
    // Items moved by a drag across the whole viewport.
    float scrollSensitivity = 1;
    bool inertia = true;
    // The share of speed kept after one second.
    float decelerationRate = 0.03f;
    bool snapEnabled = true;
    // Below this speed (items per second) the list snaps.
    float snapVelocityThreshold = 0.5f;
    float snapDuration = 0.3f;

    korv::Event<float> OnUpdatePosition;
    korv::Event<int> OnItemSelected;

    int dataCount() const { return dataCount_; }
    void SetDataCount(int count);
    float position() const { return position_; }
    float velocity() const { return velocity_; }
    bool dragging() const { return dragging_; }
    // Moves to the item over `duration` seconds (at once for 0) and selects it when there.
    void ScrollTo(int index, float duration);
    void JumpTo(int index) { ScrollTo(index, 0); }

    void OnBeginDrag(PointerEventData& data) override;
    void OnDrag(PointerEventData& data) override;
    void OnEndDrag(PointerEventData& data) override;
    void Update() override;

private:
    float ViewportLength() const;
    float AxisOf(Vector2 v) const { return directionOfRecognize == Axis::Horizontal ? v.x : v.y; }
    // How far the position lies outside 0..count-1 (0 inside).
    float Overshoot(float position) const;
    void SetPosition(float position);
    void StartSnap(float target, float duration);

    int dataCount_ = 0;
    float position_ = 0;
    float velocity_ = 0;
    bool dragging_ = false;
    float dragStartPosition_ = 0;
    float pointerStart_ = 0;
    float previousPosition_ = 0;
    bool snapping_ = false;
    float snapFrom_ = 0, snapTo_ = 0, snapTime_ = 0, snapLength_ = 0;
};

}  // namespace korv::engine
