/*
 * Measures rectangles in the viewport's local space and turns distances there into scroll
 * positions. ScrollToCeneter finds how far the target is from the viewport's centre, has
 * NormalizeScrollDistance turn that into a fraction of the range, and moves the scroll rect by it.
 */
#include "shell/ScrollRectHelper.h"

#include <algorithm>

#include "core/Exceptions.h"

namespace engine = korv::engine;

namespace {

float Component(engine::Vector3 v, int axis) {
    switch (axis) {
        case 0: return v.x;
        case 1: return v.y;
        case 2: return v.z;
        default: throw korv::IndexOutOfRangeException("Invalid Vector3 index!");
    }
}

// A scroll rect with no viewport of its own is measured by its own rectangle instead.
const engine::RectTransform* ViewportOf(const engine::ScrollRect* scrollRect) {
    if (const engine::RectTransform* viewport = scrollRect->viewport.get()) return viewport;
    return scrollRect->transform()->AsRectTransform();
}

}  // namespace

engine::Bounds ScrollRectHelper::TransformBoundsTo(const engine::RectTransform* source,
                                                  const engine::Transform* target) {
    if (!source || !target) return engine::Bounds{};
    const auto corners = source->GetWorldCorners();
    // Starts from the first corner with no size; starting from a default box would pull the origin
    // into the result.
    engine::Bounds box(target->InverseTransformPoint(corners[0]), engine::Vector3{});
    for (size_t i = 1; i < corners.size(); ++i) box.Encapsulate(target->InverseTransformPoint(corners[i]));
    return box;
}

// The range is the content's size less the viewport's: content 300 high in a viewport 100 high
// leaves 200, so a distance of 50 gives 0.25. The sign of the distance is kept.
float ScrollRectHelper::NormalizeScrollDistance(const engine::ScrollRect* scrollRect, int axis, float distance) {
    const engine::RectTransform* viewport = ViewportOf(scrollRect);
    const engine::Bounds content = TransformBoundsTo(scrollRect->content.get(), viewport);
    const engine::Rect view = viewport->rect();
    const engine::Vector3 viewSize{view.width, view.height, 0};
    return distance / (Component(content.size(), axis) - Component(viewSize, axis));
}

void ScrollRectHelper::ScrollToCeneter(engine::ScrollRect* scrollRect, const engine::RectTransform* target) {
    const engine::RectTransform* viewport = ViewportOf(scrollRect);
    const engine::Bounds box = TransformBoundsTo(target, viewport);
    const float offset = viewport->rect().center().y - box.center.y;
    // A target centred 50 below the viewport's centre gives an offset of +50; with a range of 200,
    // a position of 1 becomes 0.75. The clamp stops targets near either end from pushing the
    // position outside 0 to 1.
    const float position = scrollRect->verticalNormalizedPosition() - NormalizeScrollDistance(scrollRect, 1, offset);
    scrollRect->SetVerticalNormalizedPosition(std::clamp(position, 0.0f, 1.0f));
}
