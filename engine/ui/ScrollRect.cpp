/*
 * Scrolls content by changing its anchored position and keeps two optional scrollbars in step with
 * it. Drags, the wheel and LateUpdate go through SetContentAnchoredPosition, while the scrollbars
 * and the normalized setters place the content directly. Both paths refresh the scrollbars
 * silently and then raise onValueChanged. Edges are found by comparing the world bounds of content
 * and view in CalculateOffset. During a drag OnDrag moves the content and LateUpdate measures its
 * velocity, which LateUpdate then uses for inertia and the elastic return after the release.
 */
#include "engine/ui/ScrollRect.h"

#include <cmath>

#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/maths/Mathf.h"

namespace korv::engine {

namespace {
// Axis 0 is x and 1 is y throughout. At returns a reference for writing, Of reads from a copy.
float& At(Vector2& v, int axis) { return axis == 0 ? v.x : v.y; }
float Of(Vector2 v, int axis) { return axis == 0 ? v.x : v.y; }
}  // namespace

void ScrollRect::RegisterType() {
    ComponentTypes::Register<ScrollRect>("ScrollRect")
        .Field("content", &ScrollRect::content)
        .Field("viewport", &ScrollRect::viewport)
        .Field("horizontal", &ScrollRect::horizontal)
        .Field("vertical", &ScrollRect::vertical)
        .Field("movementType", &ScrollRect::movementType)
        .Field("elasticity", &ScrollRect::elasticity)
        .Field("inertia", &ScrollRect::inertia)
        .Field("decelerationRate", &ScrollRect::decelerationRate)
        .Field("scrollSensitivity", &ScrollRect::scrollSensitivity)
        .Field("horizontalScrollbar", &ScrollRect::horizontalScrollbar)
        .Field("verticalScrollbar", &ScrollRect::verticalScrollbar);
}

RectTransform* ScrollRect::viewRect() const { return viewport ? viewport.get() : rectTransform(); }

// A scroll rect on a plain object with no viewport has an empty view at the origin.
ScrollRect::Bounds2 ScrollRect::ViewBounds() const {
    const RectTransform* view = viewRect();
    if (!view) return {};
    Rect r = view->WorldRect();
    return {{r.xMin(), r.yMin()}, {r.xMax(), r.yMax()}};
}

// The content's bounds, grown to the view's size around the content's pivot where smaller.
ScrollRect::Bounds2 ScrollRect::ContentBounds() const {
    // Callers check content for null before coming here.
    Rect r = content->WorldRect();
    Bounds2 b{{r.xMin(), r.yMin()}, {r.xMax(), r.yMax()}};
    Bounds2 view = ViewBounds();
    for (int axis = 0; axis < 2; ++axis) {
        // Growing short content lets the edge tests treat it like long content. For a view of
        // 0..100 and content at 40..70 with pivot 1, the excess of 70 all goes below, giving
        // -30..70. CalculateOffset then asks for +30, which rests the content against the top.
        float excess = (Of(view.max, axis) - Of(view.min, axis)) - (Of(b.max, axis) - Of(b.min, axis));
        if (excess > 0) {
            float pivot = Of(content->pivot(), axis);
            At(b.min, axis) -= excess * pivot;
            At(b.max, axis) += excess * (1 - pivot);
        }
    }
    return b;
}

Vector2 ScrollRect::CalculateOffset(Vector2 delta) const {
    Vector2 offset;
    if (movementType == MovementType::Unrestricted || !content) return offset;
    Bounds2 c = ContentBounds(), v = ViewBounds();
    for (int axis = 0; axis < 2; ++axis) {
        if (!(axis == 0 ? horizontal : vertical)) continue;
        float lo = Of(c.min, axis) + Of(delta, axis), hi = Of(c.max, axis) + Of(delta, axis);
        // The grown bounds are at least as long as the view, so a gap can open at one end only and
        // a single correction per axis is enough. With the view starting at 0 and the content's
        // start at 10, a delta of 5 gives an offset of -15.
        if (lo > Of(v.min, axis)) At(offset, axis) = Of(v.min, axis) - lo;
        else if (hi < Of(v.max, axis)) At(offset, axis) = Of(v.max, axis) - hi;
    }
    return offset;
}

float ScrollRect::NormalizedPosition(int axis) const {
    if (!content) return 0;
    Bounds2 c = ContentBounds(), v = ViewBounds();
    // The span is the length of content that doesn't fit in the view. Content at -50..150 in a
    // view of 0..100 has a span of 100 and a position of 0.5.
    float span = (Of(c.max, axis) - Of(c.min, axis)) - (Of(v.max, axis) - Of(v.min, axis));
    // With nothing to scroll there is no span to divide by, so the answer is one of the two ends,
    // depending on whether the content starts before the view.
    if (span <= 0) return Of(v.min, axis) > Of(c.min, axis) ? 1.0f : 0.0f;
    return (Of(v.min, axis) - Of(c.min, axis)) / span;
}

void ScrollRect::SetNormalizedPosition(Vector2 v) {
    // The axes are applied one after the other, so onValueChanged can fire twice, the first time
    // with only x moved.
    SetNormalizedPosition(v.x, 0);
    SetNormalizedPosition(v.y, 1);
}

void ScrollRect::SetNormalizedPosition(float value, int axis) {
    if (!content) return;
    Bounds2 c = ContentBounds(), v = ViewBounds();
    float span = (Of(c.max, axis) - Of(c.min, axis)) - (Of(v.max, axis) - Of(v.min, axis));
    // The inverse of NormalizedPosition: for a value of 0.25, a span of 200 and a view starting at
    // 0, the content has to start at -50. The value isn't clamped, so one outside 0..1 places the
    // content past an edge.
    float wantedMin = Of(v.min, axis) - value * span;
    float scale = axis == 0 ? content->lossyScale().x : content->lossyScale().y;
    // Bounds are in world units but the anchored position is in local ones, hence the division by
    // scale. A zero scale is replaced by 1 to avoid dividing by it.
    float moveBy = (wantedMin - Of(c.min, axis)) / (scale != 0 ? scale : 1.0f);
    Vector2 position = content->anchoredPosition();
    // Moves of 0.01 or less are dropped, with no event and no change to the velocity.
    if (std::fabs(moveBy) > 0.01f) {
        At(position, axis) += moveBy;
        content->SetAnchoredPosition(position);
        // Stops inertia on both axes, so LateUpdate doesn't carry the content away from the
        // requested place.
        velocity_ = {};
        UpdateScrollbars();
        onValueChanged.Invoke(normalizedPosition());
    }
}

void ScrollRect::SetContentAnchoredPosition(Vector2 position) {
    // An axis that is switched off keeps its present coordinate, whatever the caller computed for
    // it. If nothing is left to change, no event is raised.
    if (!horizontal) position.x = content->anchoredPosition().x;
    if (!vertical) position.y = content->anchoredPosition().y;
    if (position == content->anchoredPosition()) return;
    content->SetAnchoredPosition(position);
    UpdateScrollbars();
    onValueChanged.Invoke(normalizedPosition());
}

void ScrollRect::UpdateScrollbars() {
    if (!content) return;
    Bounds2 c = ContentBounds(), v = ViewBounds();
    auto update = [&](Scrollbar* bar, int axis) {
        if (!bar) return;
        float contentSize = Of(c.max, axis) - Of(c.min, axis);
        // The handle shows the visible share: a view of 100 over content of 400 gives 0.25.
        bar->SetSize(contentSize > 0 ? Mathf::Clamp01((Of(v.max, axis) - Of(v.min, axis)) / contentSize) : 1.0f);
        // Must stay silent. The bar clamps its value to 0..1 and may round it to steps, so a
        // notification would come back through the OnEnable listeners, pull overshooting content
        // to the edge and clear the velocity.
        bar->SetValueWithoutNotify(NormalizedPosition(axis));
    };
    update(horizontalScrollbar.get(), 0);
    update(verticalScrollbar.get(), 1);
}

void ScrollRect::OnEnable() {
    // The listeners capture this, so their ids are kept for OnDisable to remove them.
    if (horizontalScrollbar)
        horizontalListener_ = horizontalScrollbar->onValueChanged.AddListener([this](float v) { SetNormalizedPosition(v, 0); });
    if (verticalScrollbar)
        verticalListener_ = verticalScrollbar->onValueChanged.AddListener([this](float v) { SetNormalizedPosition(v, 1); });
}

void ScrollRect::OnDisable() {
    if (horizontalScrollbar) horizontalScrollbar->onValueChanged.RemoveListener(horizontalListener_);
    if (verticalScrollbar) verticalScrollbar->onValueChanged.RemoveListener(verticalListener_);
    // Dropping the drag and the speed keeps the content from moving on by itself when the
    // component is enabled again.
    dragging_ = false;
    velocity_ = {};
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData& data) {
    // Stops coasting content before a drag has begun; OnBeginDrag itself leaves the velocity
    // alone.
    if (data.button == PointerEventData::InputButton::Left) velocity_ = {};
}

void ScrollRect::OnBeginDrag(PointerEventData& data) {
    if (data.button != PointerEventData::InputButton::Left || !content) return;
    pointerStart_ = data.position;
    // OnDrag measures from this pair of start points, so damping at an edge in one event isn't
    // carried into the next.
    contentStart_ = content->anchoredPosition();
    dragging_ = true;
}

void ScrollRect::OnDrag(PointerEventData& data) {
    if (!dragging_ || !content) return;
    float scale = content->lossyScale().x != 0 ? content->lossyScale().x : 1.0f;
    // The pointer distance is converted to the content's units: 50 at a scale of 2 moves it by 25.
    Vector2 position = contentStart_ + (data.position - pointerStart_) / scale;
    Vector2 offset = CalculateOffset(position - content->anchoredPosition());
    // This puts the content exactly at the edge. Clamped mode stops there, and elastic mode adds
    // part of the pull back below.
    position = position + offset;
    if (movementType == MovementType::Elastic) {
        // Pulled past an edge, the content follows by less and less.
        const RectTransform* viewTransform = viewRect();
        Rect view = viewTransform ? viewTransform->rect() : Rect{};
        for (int axis = 0; axis < 2; ++axis) {
            float o = Of(offset, axis), size = axis == 0 ? view.width : view.height;
            // The visible overshoot grows ever more slowly and stays below the view's size.
            // Pulling 100 past the edge of a view 200 long shows about 43.
            if (o != 0 && size > 0) At(position, axis) -= (1 - 1 / ((std::fabs(o) * 0.55f / size) + 1)) * size * Mathf::Sign(o);
        }
    }
    SetContentAnchoredPosition(position);
}

void ScrollRect::OnEndDrag(PointerEventData& data) {
    // The velocity is kept, and LateUpdate carries on with it from the next call.
    if (data.button == PointerEventData::InputButton::Left) dragging_ = false;
}

void ScrollRect::OnScroll(PointerEventData& data) {
    if (!content || !isActiveAndEnabled()) return;
    Vector2 delta = data.scrollDelta;
    // Wheel up shows what is above: the content moves down.
    delta.y *= -1;
    if (vertical && !horizontal) {
        // With one axis enabled, the stronger wheel direction drives it, so a sideways scroll also
        // moves a vertical list. A delta of (3, -1) becomes (0, 3).
        if (std::fabs(delta.x) > std::fabs(delta.y)) delta.y = delta.x;
        delta.x = 0;
    }
    if (horizontal && !vertical) {
        if (std::fabs(delta.y) > std::fabs(delta.x)) delta.x = delta.y;
        delta.y = 0;
    }
    Vector2 position = content->anchoredPosition() + delta * scrollSensitivity;
    // Only clamped mode is trimmed here. In elastic mode the wheel can push past an edge, and
    // LateUpdate brings the content back.
    if (movementType == MovementType::Clamped) position = position + CalculateOffset(position - content->anchoredPosition());
    SetContentAnchoredPosition(position);
}

void ScrollRect::LateUpdate() {
    if (!content) return;
    float dt = gameObject()->world().time().unscaledDeltaTime;
    // An empty delta asks how far the content is out of place right now. With no offset and no
    // speed, the content is left alone.
    Vector2 offset = CalculateOffset({});
    if (!dragging_ && (offset != Vector2{} || velocity_ != Vector2{}) && dt > 0) {
        Vector2 position = content->anchoredPosition();
        for (int axis = 0; axis < 2; ++axis) {
            float& speed = At(velocity_, axis);
            if (movementType == MovementType::Elastic && Of(offset, axis) != 0) {
                // The target is the position plus its offset, which is the edge itself. The speed
                // left from the drag goes into the damping, so the return starts from the current
                // motion.
                At(position, axis) = Mathf::SmoothDamp(Of(position, axis), Of(position, axis) + Of(offset, axis), speed, elasticity, dt);
                if (std::fabs(speed) < 1) speed = 0;
            } else if (inertia) {
                speed *= std::pow(decelerationRate, dt);
                // Decay alone only approaches zero, so speeds under 1 unit per second count as
                // stopped. Otherwise the content would creep on, raising events as it went.
                if (std::fabs(speed) < 1) speed = 0;
                At(position, axis) += speed * dt;
            } else {
                speed = 0;
            }
        }
        if (movementType == MovementType::Clamped) position = position + CalculateOffset(position - content->anchoredPosition());
        SetContentAnchoredPosition(position);
    }
    if (dragging_ && inertia && dt > 0) {
        Vector2 newVelocity = (content->anchoredPosition() - previousPosition_) / dt;
        // Blends the new reading in by dt * 10, a fifth at 0.02 s per frame, which evens out jerky
        // input. Holding still lets the speed fade over several frames, so a pause before the
        // release weakens the throw.
        velocity_ = Vector2::Lerp(velocity_, newVelocity, dt * 10);
    }
    // Recorded outside drags too, so the first velocity reading of a drag covers one frame of
    // motion and not the distance since the last drag.
    previousPosition_ = content->anchoredPosition();
}

}  // namespace korv::engine
