#pragma once
// Scroll-view helpers: boxes across rect spaces and centring a child.

#include "engine/maths/Shapes.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

class ScrollRectHelper {
public:
    // The box in the target's local space spanned by the source's four world corners;
    // an empty box at the origin without a source.
    static korv::engine::Bounds TransformBoundsTo(const korv::engine::RectTransform* source,
                                                  const korv::engine::Transform* target);
    // The distance as a fraction of the scrollable range along axis 0, 1 or 2; another
    // axis raises IndexOutOfRangeException "Invalid Vector3 index!".
    static float NormalizeScrollDistance(const korv::engine::ScrollRect* scrollRect, int axis, float distance);
    // Scrolls vertically so that the target's centre meets the viewport's centre.
    static void ScrollToCeneter(korv::engine::ScrollRect* scrollRect, const korv::engine::RectTransform* target);
};
