/*
 * Keeps a scroll position in items and moves it by drag, snap, elastic return or inertia. Changes
 * go through SetPosition, which trims to the edges in clamped mode and raises OnUpdatePosition
 * when the value differs. The drag handlers set the position straight from the pointer, while
 * Update measures speed during a drag and moves the list on its own afterwards. In Update a drag
 * comes before a snap, a snap before the elastic return, and that before inertia.
 */
#include "engine/ui/ScrollPositionController.h"

#include <algorithm>
#include <cmath>

#include "engine/Time.h"
#include "engine/ui/RectTransform.h"

namespace korv::engine {

void ScrollPositionController::RegisterType() {
    ComponentTypes::Register<ScrollPositionController>("ScrollPositionController")
        .Field("viewport", &ScrollPositionController::viewport)
        .Field("directionOfRecognize", &ScrollPositionController::directionOfRecognize)
        .Field("movementType", &ScrollPositionController::movementType)
        .Field("elasticity", &ScrollPositionController::elasticity)
        .Field("scrollSensitivity", &ScrollPositionController::scrollSensitivity)
        .Field("inertia", &ScrollPositionController::inertia)
        .Field("decelerationRate", &ScrollPositionController::decelerationRate)
        .Field("snapEnabled", &ScrollPositionController::snapEnabled)
        .Field("snapVelocityThreshold", &ScrollPositionController::snapVelocityThreshold)
        .Field("snapDuration", &ScrollPositionController::snapDuration)
        .Field("dataCount", &ScrollPositionController::dataCount_);
}

// A negative count becomes 0. The position is left where it is; in elastic mode a later Update
// brings it back if it now lies past the last item.
void ScrollPositionController::SetDataCount(int count) { dataCount_ = std::max(0, count); }

float ScrollPositionController::ViewportLength() const {
    const RectTransform* rect = viewport ? viewport.get() : AsRect(transform());
    // Falling back to 1 here and for an empty rect keeps the division in OnDrag away from zero.
    if (!rect) return 1;
    const Rect r = rect->rect();
    const float length = directionOfRecognize == Axis::Horizontal ? r.width : r.height;
    return length > 0 ? length : 1;
}

float ScrollPositionController::Overshoot(float position) const {
    // The result is signed, so position minus overshoot is the nearest edge. With 5 items, 5.5
    // gives 1.5 and -0.5 gives -0.5. An empty list behaves as if its only valid position were 0.
    const float last = static_cast<float>(std::max(0, dataCount_ - 1));
    if (position < 0) return position;
    if (position > last) return position - last;
    return 0;
}

void ScrollPositionController::SetPosition(float position) {
    if (movementType == MovementType::Clamped) position -= Overshoot(position);
    if (position == position_) return;
    position_ = position;
    OnUpdatePosition.Invoke(position_);
}

void ScrollPositionController::StartSnap(float target, float duration) {
    snapping_ = true;
    snapFrom_ = position_;
    snapTo_ = target;
    snapTime_ = 0;
    snapLength_ = duration;
    // Clearing the speed keeps inertia from resuming once the snap has ended.
    velocity_ = 0;
}

void ScrollPositionController::ScrollTo(int index, float duration) {
    // Ends a drag in progress, so further OnDrag calls are ignored until the next OnBeginDrag.
    dragging_ = false;
    // The inner max keeps the upper bound from dropping below 0, which std::clamp requires when
    // the list is empty.
    index = std::clamp(index, 0, std::max(0, dataCount_ - 1));
    if (duration <= 0) {
        snapping_ = false;
        velocity_ = 0;
        SetPosition(static_cast<float>(index));
        OnItemSelected.Invoke(index);
        return;
    }
    StartSnap(static_cast<float>(index), duration);
}

void ScrollPositionController::OnBeginDrag(PointerEventData& data) {
    if (!isActiveAndEnabled()) return;
    dragging_ = true;
    snapping_ = false;
    velocity_ = 0;
    pointerStart_ = AxisOf(data.position);
    // OnDrag works from this start rather than adding up steps, so rounding and edge damping don't
    // accumulate.
    dragStartPosition_ = position_;
    previousPosition_ = position_;
}

void ScrollPositionController::OnDrag(PointerEventData& data) {
    if (!dragging_ || !isActiveAndEnabled()) return;
    // Up a vertical list and left along a horizontal one bring the later items in.
    const float sign = directionOfRecognize == Axis::Horizontal ? -1.0f : 1.0f;
    // With a viewport 400 long and a sensitivity of 1, a move of 100 along the axis shifts the
    // list by 0.25 items.
    float position = dragStartPosition_ + sign * (AxisOf(data.position) - pointerStart_) / ViewportLength() * scrollSensitivity;
    // Past an edge the list follows at half the pace: a wanted position of -1 becomes -0.5.
    if (movementType == MovementType::Elastic) position -= Overshoot(position) * 0.5f;
    SetPosition(position);
}

void ScrollPositionController::OnEndDrag(PointerEventData&) {
    if (!dragging_) return;
    dragging_ = false;
    if (!inertia) velocity_ = 0;
    // Only a slow release inside the range snaps at once. A faster one is left to Update, which
    // snaps when inertia has faded, and an elastic overshoot first returns to the edge.
    if (snapEnabled && std::fabs(velocity_) < snapVelocityThreshold && Overshoot(position_) == 0)
        StartSnap(std::round(position_), snapDuration);
}

void ScrollPositionController::Update() {
    const float dt = Time::unscaledDeltaTime();
    if (dt <= 0) return;
    if (dragging_) {
        // A move of 0.1 items in 0.02 s reads as 5 items per second. Holding the pointer still for
        // a frame brings the speed to 0, so the release doesn't throw the list.
        velocity_ = (position_ - previousPosition_) / dt;
        previousPosition_ = position_;
        return;
    }
    if (snapping_) {
        snapTime_ += dt;
        const float t = std::min(1.0f, snapTime_ / snapLength_);
        // Cubic ease-out: halfway through the time, 0.875 of the distance is already covered.
        const float eased = 1 - (1 - t) * (1 - t) * (1 - t);
        SetPosition(snapFrom_ + (snapTo_ - snapFrom_) * eased);
        if (t >= 1) {
            // Cleared before the event, so a listener that calls ScrollTo can start a new snap
            // without it being cancelled here.
            snapping_ = false;
            OnItemSelected.Invoke(static_cast<int>(snapTo_));
        }
    } else if (const float offset = Overshoot(position_); offset != 0 && movementType == MovementType::Elastic) {
        // Back over the edge, most of the way within `elasticity` seconds.
        velocity_ = 0;
        const float back = elasticity > 0 ? std::min(1.0f, dt / elasticity) : 1.0f;
        // Each step removes only a share of the overshoot, 0.2 of it for dt 0.02 and elasticity
        // 0.1, so the last 0.001 is closed in one go to land exactly on the edge.
        SetPosition(std::fabs(offset) < 0.001f ? position_ - offset : position_ - offset * back);
        // The position is already on the edge item here, so this snap moves nothing and serves to
        // raise OnItemSelected after snapDuration.
        if (Overshoot(position_) == 0 && snapEnabled) StartSnap(std::round(position_), snapDuration);
    } else if (velocity_ != 0) {
        // Raising the rate to dt makes the slowdown independent of frame rate: two half-second
        // steps slow the list as much as one full second.
        velocity_ *= std::pow(decelerationRate, dt);
        const float before = position_;
        SetPosition(position_ + velocity_ * dt);
        if (position_ == before) velocity_ = 0;  // held at a clamped edge
        if (std::fabs(velocity_) < snapVelocityThreshold) {
            velocity_ = 0;
            if (snapEnabled && Overshoot(position_) == 0) StartSnap(std::round(position_), snapDuration);
        }
    }
    previousPosition_ = position_;
}

}  // namespace korv::engine
